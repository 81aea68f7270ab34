/*
 * Writes small locale files into a temporary folder and checks how Strings turns them into texts
 * by LanguageKey, in both the bracketed pair format and the CSV record format. A fixture test
 * writes its files first, then sets or loads a language, then reads texts back. Strings keeps the
 * loaded language between calls, so the order of writes and loads decides which text a lookup
 * sees. Two tests do without the fixture: one pins the names and numbers of LanguageKey, the other
 * feeds CSVReader directly.
 */
#include <fstream>

#include "engine/base/errors.h"
#include "game/core/csv_reader.h"
#include "game/core/strings.h"
#include "support/app_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Locale files of the test's own, found ahead of the packaged ones.
class StringsTest : public AppTest {
protected:
    StringsTest() {
        app->host.resourceDirectories.insert(app->host.resourceDirectories.begin(), files.Path());
    }

    // An ofstream does not create missing folders, so they are made first; otherwise the write
    // would fail without a sound. Binary mode keeps "\r\n" and "\n" exactly as given. The stream
    // is a temporary, so the file is closed before this returns and can be loaded at once.
    void Write(const std::string& path, const std::string& text) {
        std::filesystem::create_directories((files.Path() / path).parent_path());
        std::ofstream(files.Path() / path, std::ios::binary) << text;
    }

    // A complete pair file: every key's text is its own name in lower case, then `extra`.
    static std::string CompleteTxt(const std::string& extra = {}, LanguageKey left = LanguageKey{}) {
        std::string text;
        for (const LanguageKey key : EnumValues<LanguageKey>()) {
            // The zero key is the one named NULL, and a file that sets it is refused, so it gets
            // no line. With the default `left` both halves of the condition name that same key and
            // nothing else is dropped.
            if (key == LanguageKey{} || key == left) continue;
            text += fmt::format("[{}] {}\n", EnumName(key), ToLowerAscii(EnumName(key)));
        }
        // Coming after the full set, a pair in `extra` for a key already written is the later one
        // and wins.
        return text + extra;
    }

    // As a member it is built before the constructor's body, which needs its path, and it is
    // destroyed before the AppTest base.
    TemporaryDirectory files;
};

TEST(LanguageKeys, EveryKeyHasItsStoredName) {
    ASSERT_EQ(EnumValues<LanguageKey>().size(), static_cast<std::size_t>(kLanguageKeyCount));
    EXPECT_EQ(EnumValues<LanguageKey>().back(),
              LanguageKey::UI_POPUP_RATE_SUGGESTION_WRITE);  // the end mark is no text
    EXPECT_FALSE(ParseEnum<LanguageKey>("END_OF_KEYS"));
    EXPECT_EQ(EnumName(LanguageKey{}), "NULL");
    EXPECT_EQ(EnumName(LanguageKey::UI_POPUP_RATE_SUGGESTION_CONTENT), "UI_POPUP_RATE_SUGGESTION_CONTENT");
    // The first 739 keys keep the numbers 0 to 738 in their order; texts added later come after them.
    EXPECT_EQ(static_cast<int>(LanguageKey::UI_TOP_TIP_GOOD_JOB), 552);
    EXPECT_EQ(static_cast<int>(LanguageKey::UI_TOP_TIP_FLY_OVER), 553);
    EXPECT_EQ(static_cast<int>(LanguageKey::UI_POPUP_RATE_SUGGESTION_CONTENT), 738);
    EXPECT_GT(static_cast<int>(LanguageKey::TUTORIAL_SWIPE_UP), 738);
    EXPECT_EQ(ParseEnum<LanguageKey>("MYESTERY_POWERUP_PLUS_MULTIPLIER"),
              LanguageKey::MYESTERY_POWERUP_PLUS_MULTIPLIER);
    // The true argument makes the match ignore case, which this key needs: its enumerator ends in
    // the mixed-case "Video".
    EXPECT_EQ(ParseEnum<LanguageKey>("task_popup_refresh_mission_video", true),
              LanguageKey::TASK_POPUP_REFRESH_MISSION_Video);
}

TEST_F(StringsTest, PairFilesIgnoreKeyCaseTrimTextsAndKeepTheLastPair) {
    // These pairs repeat keys the complete set already holds. The first has a lower-case key and
    // blanks around its text. The last runs on to a line without a key, which joins the text after
    // a newline.
    Write("Text/english_locale.txt", CompleteTxt("[ui_popup_setting_title]   Settings  \n"
                                                 "[INGAME_UI_HIGHSCORE] Best\n"
                                                 "[INGAME_UI_HIGHSCORE] Top score\non two lines\n"));
    Strings::SetLanguage("english");
    EXPECT_EQ(Strings::Get(LanguageKey::UI_POPUP_SETTING_TITLE), "Settings");
    EXPECT_EQ(Strings::Get(LanguageKey::INGAME_UI_HIGHSCORE), "Top score\non two lines");
    // A lookup by name ignores case as well, and finds the lower-case text CompleteTxt gave the
    // key. An empty name gives an empty text, but an unknown one throws.
    EXPECT_EQ(Strings::Get("Save_Me_Popup_Button_Label"), "save_me_popup_button_label");
    EXPECT_EQ(Strings::Get(""), "");
    EXPECT_THROW(Strings::Get("NO_SUCH_TEXT"), std::invalid_argument);
}

TEST_F(StringsTest, APairFileThatWouldLoseOrMisreadATextStopsTheLoadNamingTheLine) {
    // The key count includes NULL, which gets no line, so the complete file has one line fewer
    // than the count and `extra` starts on line kLanguageKeyCount.
    const int last = kLanguageKeyCount;  // The line after the complete file's last.
    struct Case {
        std::string file;
        std::string message;
    };
    // The first two faults concern the set of keys as a whole and name the key; the others name a
    // line. A bracket inside a text reads as the start of another key, hence the complaint about
    // "ff0000". Where the fault sits on the second extra line, the expected number is last + 1.
    const std::vector<Case> cases = {
        {CompleteTxt({}, LanguageKey::SCENE_PARIS),
         "Text/english_locale: Strings.Load: String not set for SCENE_PARIS"},
        {CompleteTxt("[NULL] nothing"), "Text/english_locale: Strings.Load: String set for NULL"},
        {CompleteTxt("[SCENE_ROME] Rome"),
         fmt::format("english_locale:{}: \"SCENE_ROME\" is no text key", last)},
        {CompleteTxt("[SCENE_PARIS] Paris in [ff0000]red"),
         fmt::format(":{}: \"ff0000\" is no text key", last)},
        {CompleteTxt("[SCENE_PARIS] Paris\n\\[SCENE_BANGKOK] Bangkok"),
         fmt::format(":{}: a text may not hold", last + 1)},
        {CompleteTxt("[SCENE_PARIS] Paris\n[SCENE_BANGKOK"),
         fmt::format(":{}: a key has no \"]\"", last + 1)},
    };
    for (const Case& c : cases) {
        Write("Text/english_locale.txt", c.file);
        try {
            Strings::Load("english");
            // ADD_FAILURE records the failure and goes on, so the remaining cases still run.
            ADD_FAILURE() << "loaded despite " << c.message;
        } catch (const FatalError& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.message));
        }
        Strings::LoadCSV("none");  // So that the next case loads English afresh.
    }
}

TEST_F(StringsTest, TheLanguageIsLoadedOnceAndEnglishStandsInWhenNoneWasChosen) {
    Write("Text/english_locale.txt", CompleteTxt("[SCENE_PARIS] Paris"));
    Write("Text/japanese_locale.txt", CompleteTxt("[SCENE_PARIS] パリ"));
    // No language has been set, so this lookup itself loads English and logs the key it was asked
    // for.
    EXPECT_EQ(Strings::Get(LanguageKey::SCENE_PARIS), "Paris");
    EXPECT_TRUE(Logged("Strings not loaded. Loading default language. Tried to get string: SCENE_PARIS"));
    EXPECT_EQ(Strings::Language(), "english");

    log.clear();
    // Changing the file on disk would make a reload visible. Setting the language that is already
    // loaded must read nothing, so the text stays "Paris" and the log stays empty.
    Write("Text/english_locale.txt", CompleteTxt("[SCENE_PARIS] Lutetia"));
    Strings::SetLanguage("english");
    EXPECT_EQ(Strings::Get(LanguageKey::SCENE_PARIS), "Paris");
    EXPECT_TRUE(log.empty());

    Strings::SetLanguage("japanese");
    EXPECT_EQ(Strings::Get(LanguageKey::SCENE_PARIS), "パリ");
}

TEST_F(StringsTest, RecordFilesReadQuotesEscapesAndBareKeys) {
    // Each record shows one rule: doubled quotes inside a quoted field stand for one, a record
    // with an empty key is skipped, a written \n becomes a newline, a key alone gets an empty
    // text, and a quoted field may span lines. After a comma at the end of a line the record goes
    // on, so "Best" is the text of INGAME_UI_HIGHSCORE and not a key.
    Write("CSV/japanese_locale.csv",
          "UI_POPUP_SETTING_TITLE,\"Settings, \"\"all\"\" of them\"\r\n"
          ",skipped\n"
          "SCENE_PARIS,first\\nsecond\n"
          "SCENE_BANGKOK\n"
          "SCENE_NEWYORK,\"New\nYork\"\n"
          "INGAME_UI_HIGHSCORE,\n"
          "Best\n");
    // The second key is in lower case, which the pair format accepts but this one does not;
    // loading this file throws at the end of the test.
    Write("CSV/english_locale.csv", "SCENE_PARIS,Paris\nui_popup_setting_title,Settings\n");
    // The format has to be chosen before the language, since SetLanguage loads from the folder
    // that belongs to it.
    Strings::SetDocumentFormat(Strings::DocumentFormat::CSV);
    EXPECT_EQ(Strings::LOCALE_FILES_FOLDER(), "CSV");
    Strings::SetLanguage("japanese");
    EXPECT_EQ(Strings::Get(LanguageKey::UI_POPUP_SETTING_TITLE), "Settings, \"all\" of them");
    EXPECT_EQ(Strings::Get(LanguageKey::SCENE_PARIS), "first\nsecond");
    EXPECT_EQ(Strings::Get(LanguageKey::SCENE_BANGKOK), "");
    EXPECT_EQ(Strings::Get(LanguageKey::SCENE_NEWYORK), "New\nYork");
    EXPECT_EQ(Strings::Get(LanguageKey::INGAME_UI_HIGHSCORE), "Best");
    EXPECT_EQ(Strings::Get(LanguageKey::UPGRADES_TITLE), "");  // No completeness check.

    // A failed load also drops the texts of the language before it, so the Japanese title is gone
    // afterwards.
    EXPECT_FALSE(Strings::LoadCSV("chinese"));
    EXPECT_EQ(Strings::Get(LanguageKey::UI_POPUP_SETTING_TITLE), "");

    EXPECT_THROW(Strings::SetLanguage("english"), FatalError);
}

TEST(CsvReader, DropsARecordLeftOpenAtTheEnd) {
    // One record ends inside an open quote, the other after a comma that promises another field.
    // The complete record before them must still come out.
    for (const std::string open : {"A,\"never closed\n", "A,B,"}) {
        CSVReader reader("KEY,text\r\n" + open);
        EXPECT_THAT(*reader.ReadLine(), ElementsAre("KEY", "text"));
        EXPECT_EQ(reader.ReadLine(), std::nullopt) << open;
    }
}

}  // namespace
}  // namespace game
