/*
 * Checks that a locale's language and country codes choose the right SystemLanguage, and that the
 * engine's UTC time agrees with the standard library's system clock.
 */
#include "engine/host/system.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(SystemLanguage, TheLocaleNamesTheLanguageAndItsScript) {
    const struct {
        const char *language, *country;
        SystemLanguage expected;
    } cases[] = {
        {"en", "US", SystemLanguage::English},
        {"EN", "", SystemLanguage::English},
        {"ja", "JP", SystemLanguage::Japanese},
        {"zh", "CN", SystemLanguage::ChineseSimplified},
        {"zh", "SG", SystemLanguage::ChineseSimplified},
        {"zh", "TW", SystemLanguage::ChineseTraditional},
        {"zh", "HK", SystemLanguage::ChineseTraditional},
        {"zh", "", SystemLanguage::Chinese},
        {"fr", "FR", SystemLanguage::Other},
        {"C", "", SystemLanguage::Other},
    };
    // EN reads as en, and among these cases the country decides only for zh: SG gives simplified,
    // an empty country plain Chinese.
    for (const auto& [language, country, expected] : cases) {
        EXPECT_EQ(LanguageOfLocale(language, country), expected) << language << "_" << country;
    }
}

TEST(SystemClock, TheUtcNowIsTheUnixClock) {
    const auto unix =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    // The clocks are read one after the other, so a second may turn over in between.
    EXPECT_NEAR(static_cast<double>(SystemUtcNow().UnixSeconds()), static_cast<double>(unix), 2);
}

}  // namespace
}  // namespace engine
