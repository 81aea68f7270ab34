/*
 * Checks the packaged texts of the languages in GlobalInit::Languages: that the locale files match
 * that list, that translations take the same arguments as the English text, and that the installed
 * fonts can draw their characters. ReadAll switches Strings through the languages and collects
 * each key's text, so the tests see what the game's own lookup returns and not the raw file lines.
 * It leaves Strings set to the last language of the list.
 */
#include <fontconfig/fontconfig.h>

#include <filesystem>
#include <regex>
#include <set>

#include "engine/host/files.h"
#include "game/core/global_init.h"
#include "game/core/strings.h"
#include "support/app_test.h"

namespace game {
namespace {

using testing::MatchesRegex;

const std::vector<std::string> kLanguages(GlobalInit::Languages.begin(), GlobalInit::Languages.end());

// Collects the distinct argument numbers of a format text and drops any format after the colon:
// "{1} of {0:N0}, {1}" gives "0" and "1". Being a set, it lets a translation reorder or repeat its
// arguments.
std::set<std::string> Arguments(const std::string& text) {
    static const std::regex argument(R"(\{(\d+)(:[^}]*)?\})");
    std::set<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), argument); it != std::sregex_iterator();
         ++it) {
        found.insert((*it)[1]);
    }
    return found;
}

// Every text of every packaged locale, by language and then by key.
std::map<std::string, std::map<LanguageKey, std::string>> ReadAll() {
    std::map<std::string, std::map<LanguageKey, std::string>> all;
    for (const std::string& language : kLanguages) {
        Strings::SetLanguage(language);
        for (const LanguageKey key : EnumValues<LanguageKey>()) {
            // The zero value of LanguageKey is left out, so no text is expected for it.
            if (key != LanguageKey{}) all[language][key] = Strings::Get(key);
        }
    }
    return all;
}

using LocaleFiles = AppTest;

// A locale file that the list leaves out would be shipped unchecked by the tests below.
TEST_F(LocaleFiles, EveryLocaleFileIsALanguageOfTheGame) {
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(ProgramDirectory() / "data/Text")) {
        const std::string name = entry.path().filename().string();
        // The suffix "_locale.txt" is 11 characters long, so "english_locale.txt" leaves
        // "english".
        if (name.ends_with("_locale.txt")) files.insert(name.substr(0, name.size() - 11));
    }
    EXPECT_EQ(files, std::set<std::string>(kLanguages.begin(), kLanguages.end()));
}

TEST_F(LocaleFiles, EveryLanguageFillsTheSameArgumentsWithItsOwnWords) {
    const auto all = ReadAll();
    const auto& english = all.at("english");
    for (const auto& [language, texts] : all) {
        for (const auto& [key, text] : texts) {
            const std::string_view name = EnumName(key);
            SCOPED_TRACE(fmt::format("{} {}", language, name));
            EXPECT_FALSE(text.empty());
            // A text that merely repeats its key's name, in whatever case, counts as not
            // translated.
            EXPECT_FALSE(EqualsIgnoringCase(text, name));
            EXPECT_EQ(Arguments(text), Arguments(english.at(key)));
            if (name.starts_with("ATLAS_")) {
                EXPECT_THAT(text, MatchesRegex("[a-z0-9_]+"));
            }
        }
    }
    // English alone is enough here, since the loop above already holds the other languages to the
    // same arguments.
    for (const auto& [key, text] : english) {
        const std::string_view name = EnumName(key);
        if (name.starts_with("TASK_") && !name.starts_with("TASK_POPUP_")) {
            EXPECT_TRUE(Arguments(text).contains("0")) << name << " does not show the mission's goal";
        }
    }
}

// The families the labels draw with, in the order they are tried.
const char* const kFontFamilies[] = {"M PLUS 1", "WenQuanYi Micro Hei"};

TEST_F(LocaleFiles, EveryCharacterIsInTheFontsWeShip) {
    FcConfig* config = FcInitLoadConfigAndFonts();
    FcCharSet* covered = FcCharSetCreate();
    std::vector<std::string> found;
    for (const char* family : kFontFamilies) {
        FcPattern* pattern = FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family, nullptr);
        FcObjectSet* wanted = FcObjectSetBuild(FC_CHARSET, nullptr);
        FcFontSet* fonts = FcFontList(config, pattern, wanted);
        for (int i = 0; fonts && i < fonts->nfont; ++i) {
            FcCharSet* characters = nullptr;
            if (FcPatternGetCharSet(fonts->fonts[i], FC_CHARSET, 0, &characters) == FcResultMatch) {
                // The character set still belongs to the pattern inside fonts, so it is merged
                // into covered before the font set is destroyed, and is not destroyed itself.
                FcCharSetMerge(covered, characters, nullptr);
            }
        }
        if (fonts && fonts->nfont > 0) found.emplace_back(family);
        if (fonts) FcFontSetDestroy(fonts);
        FcObjectSetDestroy(wanted);
        FcPatternDestroy(pattern);
    }
    // One installed family is enough to run the check, against that family alone. GTEST_SKIP
    // returns from the test, so the fontconfig objects are released before it.
    if (found.empty()) {
        FcCharSetDestroy(covered);
        FcConfigDestroy(config);
        GTEST_SKIP()
            << "Neither M PLUS 1 (fonts-mplus) nor WenQuanYi Micro Hei (fonts-wqy-microhei) is installed";
    }

    for (const auto& [language, texts] : ReadAll()) {
        std::set<char32_t> missing;
        for (const auto& [key, text] : texts) {
            for (const char32_t c : DecodeUtf8(text)) {
                // A line break needs no glyph. The set reports a character once, however many
                // texts use it.
                if (c != '\n' && !FcCharSetHasChar(covered, c)) missing.insert(c);
            }
        }
        std::string list;
        for (const char32_t c : missing)
            list +=
                fmt::format(" U+{:04X} {}", static_cast<std::uint32_t>(c), EncodeUtf8(std::u32string(1, c)));
        EXPECT_TRUE(missing.empty()) << language << " needs glyphs that " << Join(found, " and ")
                                     << " lack:" << list;
    }
    FcCharSetDestroy(covered);
    FcConfigDestroy(config);
}

}  // namespace
}  // namespace game
