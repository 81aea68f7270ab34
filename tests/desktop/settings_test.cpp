/*
 * Checks how ReadSettings builds the game's configuration from a packaged JSON file and an
 * optional second file laid over it. Most tests write small files into a temporary folder and read
 * them back, while one reads the file that is really packaged. Errors arrive as
 * engine::FatalError, whose text names the file and, where it is known, the line.
 */
#include "desktop/settings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "desktop/launch.h"
#include "engine/base/errors.h"
#include "support/temporary_directory.h"

namespace desktop {
namespace {

using testing::HasSubstr;

class Settings : public testing::Test {
protected:
    std::filesystem::path Write(const std::string& name, const std::string& text) {
        const std::filesystem::path path = folder.Path() / name;
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before anyone reads the path.
        std::ofstream(path) << text;
        return path;
    }

    // Returns the message that reading the given text as the second file produces. The packaged
    // file is valid, so the fault can only come from mine.json. If nothing is thrown the result is
    // "no failure", which matches none of the expected messages.
    std::string FailureOf(const std::string& text) {
        const std::filesystem::path packaged = Write("settings.json", R"({"tokenSalt": "abcdef"})");
        try {
            ReadSettings(packaged, Write("mine.json", text));
        } catch (const engine::FatalError& error) {
            return error.what();
        }
        return "no failure";
    }

    TemporaryDirectory folder;
};

TEST_F(Settings, ThePackagedFileIsComplete) {
    const game::AppConfig config = ReadSettings(PackagedData() / "settings.json");
    EXPECT_EQ(config.saveDigestText.size(), 51u);
    EXPECT_TRUE(std::ranges::all_of(config.saveDigestText, [](char c) { return std::isalnum(c) != 0; }));
    EXPECT_EQ(config.tokenSalt.size(), 6u);
    EXPECT_FALSE(config.appId.empty());
    // Empty addresses stand for the built-in loopback server.
    EXPECT_EQ(config.gameServer, "");
    EXPECT_EQ(config.timeServer, "");
    EXPECT_EQ(config.appServer, "");
    EXPECT_EQ(config.remoteConfig.at("data"), "1.0.0");
    EXPECT_TRUE(config.remoteConfig.contains("ad_test"));
    EXPECT_TRUE(config.remoteConfig.contains("recordtime"));
}

TEST_F(Settings, AFileNamedOnTheCommandLineReplacesSingleValues) {
    const auto packaged = Write("settings.json", R"({"tokenSalt": "abcdef", "appId": "7",
        "remoteConfig": {"ad_test": "A", "recordtime": "30"}})");
    const auto mine = Write("mine.json", R"({"appId": "8", "gameServer": "http://127.0.0.1:9000",
        "remoteConfig": {"recordtime": 15}})");
    // The files are merged key by key, also inside remoteConfig: recordtime is replaced while
    // ad_test keeps its packaged value. The number 15 becomes the text "15".
    const game::AppConfig config = ReadSettings(packaged, mine);
    EXPECT_EQ(config.tokenSalt, "abcdef");
    EXPECT_EQ(config.appId, "8");
    EXPECT_EQ(config.gameServer, "http://127.0.0.1:9000");
    EXPECT_EQ(config.remoteConfig.at("ad_test"), "A");
    EXPECT_EQ(config.remoteConfig.at("recordtime"), "15");
}

TEST_F(Settings, ABadFileIsNamedWithItsLineAndCause) {
    // An unknown key such as tokenSlat is an error and is not ignored, so a slip in spelling is
    // noticed. 1E400 is valid JSON but larger than a double can hold, and its message carries no
    // line number. A remote value may be a number, as above, but not true.
    const struct {
        std::string text, failure;
    } cases[] = {
        {"{\n  \"appId\": \"1\",\n  \"tokenSalt\" \"x\"\n}", "mine.json:3: not valid JSON"},
        {"[1, 2]", "mine.json:1: the settings must be one object"},
        {"{\"appId\": 1E400}", "mine.json: a number is out of range"},
        {"{\n  \"appId\": \"1\",\n  \"tokenSlat\": \"x\"\n}",
         "mine.json:3: there is no setting \"tokenSlat\""},
        {"{\n  \"gameServer\": 8080\n}", "mine.json:2: \"gameServer\" must be text"},
        {"{\"remoteConfig\": [\"B\"]}", "\"remoteConfig\" must be an object"},
        {"{\"remoteConfig\": {\n \"ad_test\": true}}",
         "mine.json:2: the remote value \"ad_test\" must be text"},
    };
    for (const auto& [text, failure] : cases) EXPECT_THAT(FailureOf(text), HasSubstr(failure)) << text;
}

TEST_F(Settings, AMissingFileIsFatal) {
    EXPECT_THROW(ReadSettings(folder.Path() / "absent.json"), engine::FatalError);
}

}  // namespace
}  // namespace desktop
