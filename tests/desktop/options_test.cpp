/*
 * Passes command lines to ParseOptions for both programs, the game and the driver. A good line
 * gives LaunchOptions and a bad one gives an exit code, so each test first has to look at which of
 * the two the variant holds.
 */
#include "desktop/options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace desktop {
namespace {

std::variant<LaunchOptions, int> Parse(Program program, std::vector<std::string> words) {
    words.insert(words.begin(), "undertube");
    std::vector<const char*> argv;
    // The pointers refer to the strings in words, so the loop must take them by reference, and
    // words must not change until the parser has returned.
    for (const std::string& word : words) argv.push_back(word.c_str());
    return ParseOptions(program, static_cast<int>(argv.size()), argv.data());
}

TEST(Options, TheGameReadsItsOptions) {
    const auto parsed = Parse(Program::Game, {"--size", "720x1280", "--language", "Japanese", "--fullscreen",
                                              "--data-dir", "/tmp/saves"});
    ASSERT_TRUE(std::holds_alternative<LaunchOptions>(parsed));
    const LaunchOptions& options = std::get<LaunchOptions>(parsed);
    EXPECT_EQ(options.width, 720);
    EXPECT_EQ(options.height, 1280);
    EXPECT_EQ(options.language, engine::SystemLanguage::Japanese);
    EXPECT_TRUE(options.fullscreen);
    EXPECT_EQ(options.dataDirectory, "/tmp/saves");
}

TEST(Options, TheDriverAlsoTakesASeedATimeAFrameRateAndTheAbsenceOfServices) {
    // An empty command line is valid and leaves the defaults, here 60 frames a second.
    EXPECT_EQ(std::get<LaunchOptions>(Parse(Program::Driver, {})).framesPerSecond, 60);
    const auto parsed = Parse(Program::Driver, {"--seed", "42", "--now", "2026-03-02T10:00:00Z", "--offline",
                                                "--no-sdk", "--fps", "144"});
    ASSERT_TRUE(std::holds_alternative<LaunchOptions>(parsed));
    const LaunchOptions& options = std::get<LaunchOptions>(parsed);
    EXPECT_EQ(options.seed, 42u);
    EXPECT_EQ(options.now, engine::DateTime::Of(2026, 3, 2, 10));
    EXPECT_TRUE(options.offline);
    EXPECT_FALSE(options.sdk);
    EXPECT_EQ(options.framesPerSecond, 144);
}

TEST(Options, ABadOptionEndsWithCodeTwo) {
    // Some of these fail for less obvious reasons. 0x960 has the right form but no width, a
    // settings file has to exist when the options are read, and --seed is known to the driver but
    // not to the game.
    const std::vector<std::vector<std::string>> cases = {
        {"--size", "540"},
        {"--size", "0x960"},
        {"--size", "axb"},
        {"--language", "klingon"},
        {"--settings", "/no/such/file.json"},
        {"--seed", "3"},
        {"--unknown"},
        {"surplus"},
    };
    for (const auto& words : cases) {
        const auto parsed = Parse(Program::Game, words);
        ASSERT_TRUE(std::holds_alternative<int>(parsed)) << words[0];
        EXPECT_EQ(std::get<int>(parsed), 2) << words[0];
    }
    EXPECT_EQ(std::get<int>(Parse(Program::Driver, {"--now", "yesterday"})), 2);
    // Zero and negative rates are refused as well as words, since a frame's length is one second
    // divided by the rate.
    for (const char* rate : {"0", "-30", "fast"})
        EXPECT_EQ(std::get<int>(Parse(Program::Driver, {"--fps", rate})), 2) << rate;
}

}  // namespace
}  // namespace desktop
