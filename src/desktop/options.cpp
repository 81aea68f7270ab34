/*
 * Builds one CLI11 command line for both programs and fills LaunchOptions from it. Plain values go
 * straight into the options, while language, size and time are read as text first and converted by
 * the Read helpers once parsing has succeeded. Each helper stores its value and returns an empty
 * string, or returns the complaint. The first complaint, from the parser or a helper, is printed
 * and ends the launch with kBadOption.
 */
#include "desktop/options.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cstdio>

#include "engine/base/enum_names.h"
#include "engine/text/text.h"

namespace desktop {
namespace {

constexpr int kBadOption = 2;
constexpr int kLargestSide = 16384;
// A frame rate the game can be stepped at: from a slide show to well past any screen's.
constexpr int kFewestFramesPerSecond = 1;
constexpr int kMostFramesPerSecond = 1000;

// "WxH" in the desktop's units.
std::string ReadSize(const std::string& text, LaunchOptions& options) {
    // Lower-cased first, so "1280X720" splits into 1280 and 720 like "1280x720". "540" gives one
    // side and "1x2x3" three, and both are refused.
    const std::vector<std::string> sides = engine::Split(engine::ToLowerAscii(text), 'x');
    const std::optional<int> width = sides.size() == 2 ? engine::ParseInt(sides[0]) : std::nullopt;
    const std::optional<int> height = sides.size() == 2 ? engine::ParseInt(sides[1]) : std::nullopt;
    if (!width || !height || *width < 1 || *height < 1 || *width > kLargestSide || *height > kLargestSide) {
        return fmt::format("--size takes a width and a height such as 540x960, not \"{}\"", text);
    }
    // Stored only after both sides have passed, so a refused size leaves the defaults whole.
    options.width = *width;
    options.height = *height;
    return {};
}

std::string ReadLanguage(const std::string& text, LaunchOptions& options) {
    options.language = engine::ParseEnum<engine::SystemLanguage>(text, true);
    if (options.language) return {};
    // The message takes its names from the enum and follows it by itself; the help text of
    // --language is written by hand and has to be changed with the enum.
    std::vector<std::string> names;
    for (const engine::SystemLanguage language : engine::EnumValues<engine::SystemLanguage>()) {
        names.push_back(engine::ToLowerAscii(engine::EnumName(language)));
    }
    return fmt::format("--language takes one of {}, not \"{}\"", fmt::join(names, ", "), text);
}

std::string ReadNow(const std::string& text, LaunchOptions& options) {
    options.now = engine::DateTime::Parse(text);
    return options.now ? ""
                       : fmt::format("--now takes a time such as 2026-03-02T10:00:00Z, not \"{}\"", text);
}

}  // namespace

std::variant<LaunchOptions, int> ParseOptions(Program program, int argc, const char* const* argv) {
    const bool driver = program == Program::Driver;
    CLI::App command(driver ? "Plays Undertube Runner off screen, one command a line from standard input."
                            : "Undertube Runner, a three-lane endless runner.",
                     driver ? "undertube-drive" : "undertube");
    command.set_version_flag("--version", "Undertube Runner 1.0.0");

    LaunchOptions options;
    // Text still empty after parsing counts as not given, and the default stands.
    std::string language, size, now;
    command.add_option("--data-dir", options.dataDirectory, "Where saves and preferences are kept");
    command.add_option("--language", language,
                       "english, chinese, chinesesimplified, chinesetraditional or japanese");
    command.add_option("--size", size, "Window size in desktop units, WxH (540x960)");
    command.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    command
        .add_option("--settings", options.settings, "A settings file whose values replace the packaged ones")
        ->check(CLI::ExistingFile);
    command.add_flag("--developer", options.developer,
                     "Show the frame counter and buttons 1 to 5 that try the runner's clips");
    // Registered for the driver alone, so the game refuses these as unknown options.
    if (driver) {
        command.add_option("--seed", options.seed, "Seed of the random numbers (1)");
        command.add_option("--now", now, "The calendar time of the first frame (the clock's)");
        command.add_flag("--offline", options.offline, "Reach no server");
        // The leading "!" makes this a negative flag: giving --no-sdk stores false, and leaving it
        // out keeps the default of true.
        command.add_flag("!--no-sdk", options.sdk, "Run without the platform SDK");
        command
            .add_option("--fps", options.framesPerSecond, "Frames a second of game time, 1/N s a step (60)")
            ->check(CLI::Range(kFewestFramesPerSecond, kMostFramesPerSecond));
    }

    std::string problem;
    try {
        // Help and version requests arrive as exceptions derived from ParseError, so their
        // handlers must stand before the general one, or --help would end as a bad option.
        command.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        return command.exit(help);
    } catch (const CLI::CallForVersion& version) {
        return command.exit(version);
    } catch (const CLI::ParseError& error) {
        problem = error.what();
    }
    // Each check waits for the ones before it to pass, so that a single problem is reported.
    if (problem.empty() && !language.empty()) problem = ReadLanguage(language, options);
    if (problem.empty() && !size.empty()) problem = ReadSize(size, options);
    if (problem.empty() && !now.empty()) problem = ReadNow(now, options);
    if (!problem.empty()) {
        std::fprintf(stderr, "%s: %s\n", command.get_name().c_str(), problem.c_str());
        return kBadOption;
    }
    return options;
}

}  // namespace desktop
