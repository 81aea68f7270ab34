/*
 * Builds the program's configuration from one or two JSON files, the second laid over the first.
 * ReadSettings hands the same AppConfig to Apply for each file, so a member that a file leaves out
 * keeps the value it already had. Apply matches the members against a table of text fields and
 * treats the remote values apart. A file that cannot be used ends in a FatalError, thrown before
 * the caller has seen any of the config.
 */
#include "desktop/settings.h"

#include <nlohmann/json.hpp>

#include "engine/host/files.h"
#include "engine/text/json.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;
using engine::FatalError;
using engine::Json;

// Ties a member's name in the JSON to the AppConfig field it fills, so a further text field needs
// a row in the table and no change to Apply.
struct TextSetting {
    const char* name;
    std::string game::AppConfig::*field;
};

constexpr TextSetting kTextSettings[] = {
    {"saveDigestText", &game::AppConfig::saveDigestText},
    {"tokenSalt", &game::AppConfig::tokenSalt},
    {"appId", &game::AppConfig::appId},
    {"gameServer", &game::AppConfig::gameServer},
    {"timeServer", &game::AppConfig::timeServer},
    {"appServer", &game::AppConfig::appServer},
    {"videoAdCodeId", &game::AppConfig::videoAdCodeId},
    {"generalAdCodeId", &game::AppConfig::generalAdCodeId},
    {"crossAdCodeId", &game::AppConfig::crossAdCodeId},
    {"crossAdPositionLabel", &game::AppConfig::crossAdPositionLabel},
    {"ingameBannerLabel", &game::AppConfig::ingameBannerLabel},
    {"pauseNativeAdLabel", &game::AppConfig::pauseNativeAdLabel},
    {"reviveVideoLabel", &game::AppConfig::reviveVideoLabel},
    {"gameOverBannerLabel", &game::AppConfig::gameOverBannerLabel},
    {"doubleCoinsVideoLabel", &game::AppConfig::doubleCoinsVideoLabel},
    {"shopFreeVideoLabel", &game::AppConfig::shopFreeVideoLabel},
    {"analyticsLog", &game::AppConfig::analyticsLog},
    {"shareFolder", &game::AppConfig::shareFolder},
    {"onlyCity", &game::AppConfig::onlyCity},
    {"termsUrl", &game::AppConfig::termsUrl},
    {"privacyUrl", &game::AppConfig::privacyUrl},
};
constexpr const char* kRemoteConfig = "remoteConfig";

int LineOf(std::string_view text, std::size_t byte) {
    const std::size_t end = std::min(byte, text.size());
    return 1 +
           static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(end), '\n'));
}

// The line on which a member's name stands; 1 when it cannot be found.
int LineOfMember(std::string_view text, std::string_view name) {
    // Sought with its quotes, so that a short name is not found inside a longer one.
    const std::size_t found = text.find(fmt::format("\"{}\"", name));
    return found == text.npos ? 1 : LineOf(text, found);
}

void Apply(const fs::path& file, game::AppConfig& config) {
    const std::optional<std::string> text = engine::ReadFile(file);
    if (!text) throw FatalError(fmt::format("{}: cannot be read", file.string()));
    Json settings;
    try {
        settings = Json::parse(*text);
    } catch (const Json::parse_error& error) {
        // The library counts the byte after the fault.
        throw FatalError(fmt::format("{}:{}: not valid JSON", file.string(),
                                     LineOf(*text, error.byte > 0 ? error.byte - 1 : 0)));
    } catch (const Json::out_of_range& error) {
        // Unlike a parse error, this one carries no byte position, so the message names the file
        // without a line.
        throw FatalError(fmt::format("{}: a number is out of range: {}", file.string(), error.what()));
    }
    if (!settings.is_object()) {
        throw FatalError(fmt::format("{}:1: the settings must be one object", file.string()));
    }

    const auto fail = [&](std::string_view name, std::string_view cause) {
        return FatalError(fmt::format("{}:{}: {}", file.string(), LineOfMember(*text, name), cause));
    };

    for (const auto& [name, value] : settings.items()) {
        if (name == kRemoteConfig) {
            if (!value.is_object()) throw fail(name, "\"remoteConfig\" must be an object");
            for (const auto& [key, answer] : value.items()) {
                if (answer.is_string()) {
                    // Written key by key, so an override replaces the remote values it names and
                    // leaves the others.
                    config.remoteConfig[key] = answer.get<std::string>();
                } else if (answer.is_number_integer()) {
                    // Kept as text like the other remote values: 3 becomes "3". A fraction, true
                    // or null is refused below.
                    config.remoteConfig[key] = answer.dump();
                } else {
                    throw fail(key,
                               fmt::format("the remote value \"{}\" must be text or a whole number", key));
                }
            }
            continue;
        }
        const auto setting =
            std::ranges::find_if(kTextSettings, [&](const TextSetting& s) { return name == s.name; });
        // A misspelt name stops here instead of leaving its setting silently unchanged.
        if (setting == std::end(kTextSettings))
            throw fail(name, fmt::format("there is no setting \"{}\"", name));
        if (!value.is_string()) throw fail(name, fmt::format("\"{}\" must be text", name));
        config.*setting->field = value.get<std::string>();
    }
}

}  // namespace

game::AppConfig ReadSettings(const fs::path& packaged, const std::optional<fs::path>& overrides) {
    game::AppConfig config;
    Apply(packaged, config);
    if (overrides) Apply(*overrides, config);
    return config;
}

}  // namespace desktop
