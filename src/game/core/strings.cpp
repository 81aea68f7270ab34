/*
 * Loads one language's texts from a packaged resource into a shared table and answers look-ups by
 * key or by name. SetLanguage picks the loader by the current format, so the format has to be set
 * first. Each loader empties the table, turns key names into indexes and fills one slot per key.
 * The pair loader then checks that the table is complete, while the CSV loader leaves gaps, which
 * Get reads as empty text. A look-up before any load brings in the default language.
 */
#include "game/core/strings.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/base/errors.h"
#include "engine/scene/resources.h"
#include "game/core/csv_reader.h"
#include "game/core/string_utility.h"

namespace game {
namespace {

constexpr const char* kDefaultLanguage = "english";

struct StringTable {
    std::string language;
    std::string folder = "Text";
    Strings::DocumentFormat format = Strings::DocumentFormat::TXT;
    // One text per key, by the key's value; none where the file gave no text.
    std::vector<std::optional<std::string>> values;
};

StringTable& Table() {
    return Shared<StringTable>();
}

// "english" gives "Text/english_locale" in the pair format and "CSV/english_locale" in the other.
std::string ResourcePath(const std::string& language) {
    return Table().folder + "/" + language + Strings::LOCALE_FILES_MANDATORY_ENDING;
}

// Forgets the texts of the language that was loaded before.
void Reset(const std::string& language) {
    StringTable& table = Table();
    table.language = language;
    table.values.assign(kLanguageKeyCount, std::nullopt);
}

int LineAt(std::string_view text, int position) {
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + position, '\n'));
}

// A line of 0 stands for the file as a whole and is left out of the message.
[[noreturn]] void Fail(const std::string& file, int line, const std::string& cause) {
    throw FatalError(line > 0 ? fmt::format("{}:{}: {}", file, line, cause)
                              : fmt::format("{}: {}", file, cause));
}

// A text may hold no opening bracket: the scan would take it for the next key, and an escaped one
// swallows the rest of the file into one text.
void CheckNoBracket(const std::string& file, std::string_view text, int valueStart,
                    const std::string& value) {
    if (value.find('[') == std::string::npos) return;
    // The search starts at the key's closing bracket, so it passes the key's own opening one and
    // lands on the bracket inside the text.
    const int bracket = static_cast<int>(text.find('[', static_cast<std::size_t>(valueStart)));
    Fail(file, LineAt(text, bracket), "a text may not hold \"[\"");
}

void CheckComplete(const std::string& file) {
    const StringTable& table = Table();
    // Slot 0 belongs to the key that may have no text, so here a filled slot is the error.
    if (table.values[0]) Fail(file, 0, "Strings.Load: String set for NULL");
    for (const LanguageKey key : EnumValues<LanguageKey>()) {
        if (key != LanguageKey{} && !table.values[static_cast<std::size_t>(key)]) {
            Fail(file, 0, fmt::format("Strings.Load: String not set for {}", EnumName(key)));
        }
    }
}

}  // namespace

Strings::DocumentFormat Strings::documentFormat() {
    return Table().format;
}

void Strings::SetDocumentFormat(DocumentFormat format) {
    StringTable& table = Table();
    // Texts already loaded stay in place; SetLanguage ignores the current language, so the new
    // format is first used for a different one.
    table.format = format;
    if (format == DocumentFormat::CSV) table.folder = "CSV";
    if (format == DocumentFormat::TXT) table.folder = "Text";
}

const std::string& Strings::LOCALE_FILES_FOLDER() {
    return Table().folder;
}

const std::string& Strings::Language() {
    return Table().language;
}

void Strings::SetLanguage(const std::string& language) {
    if (language == Table().language) return;
    if (documentFormat() == DocumentFormat::CSV) {
        LoadCSV(language);
    } else {
        Load(language);
    }
}

std::string Strings::Get(LanguageKey key) {
    if (Table().language.empty()) {
        Log::Warning("Strings not loaded. Loading default language. Tried to get string: {}", EnumName(key));
        SetLanguage(kDefaultLanguage);
    }
    const auto index = static_cast<std::size_t>(key);
    const StringTable& table = Table();
    // The bounds check covers a key whose number lies outside the table; an unfilled slot gives an
    // empty text too.
    if (index >= table.values.size() || !table.values[index]) return {};
    return *table.values[index];
}

std::string Strings::Get(std::string_view name) {
    if (name.empty()) return {};
    const std::optional<LanguageKey> key = ParseEnum<LanguageKey>(name, true);
    if (!key) throw std::invalid_argument(fmt::format("No text is called \"{}\"", name));
    return Get(*key);
}

void Strings::Load(const std::string& language) {
    if (language == Table().language) return;
    Reset(language);
    const std::string file = ResourcePath(language);
    const std::optional<std::string> text = Resources::Instance().Text(file);
    if (!text) Fail(file, 0, "the locale file is missing");

    std::vector<std::optional<std::string>>& values = Table().values;
    std::string key, value;
    int start = 0;
    while (start < static_cast<int>(text->size())) {
        // The result is the next key's bracket or the text's size, which ends the loop; whatever
        // precedes the first key is passed over.
        const int next = StringUtility::GetNextKeyValuePair(*text, start, key, value);
        if (next < 0) {
            // Whatever is left must be blank: a lone bracket would drop it unseen.
            const std::size_t rest = text->find_first_not_of(" \t\r\n", static_cast<std::size_t>(start));
            if (rest != std::string::npos)
                Fail(file, LineAt(*text, static_cast<int>(rest)), "a key has no \"]\"");
            break;
        }
        // The first bracket from start is the one the scan used, since an escaped one would have
        // made it return -1.
        const int keyAt = static_cast<int>(text->find('[', static_cast<std::size_t>(start)));
        const std::optional<LanguageKey> parsed = ParseEnum<LanguageKey>(key, true);
        if (!parsed) Fail(file, LineAt(*text, keyAt), fmt::format("\"{}\" is no text key", key));
        CheckNoBracket(file, *text, static_cast<int>(text->find(']', static_cast<std::size_t>(keyAt))),
                       value);
        // A key given twice keeps its later text; a key with a blank text counts as set and passes
        // CheckComplete.
        values[static_cast<std::size_t>(*parsed)] = value;
        start = next;
    }
    CheckComplete(file);
}

bool Strings::LoadCSV(const std::string& language) {
    if (language == Table().language) return true;
    Reset(language);
    const std::string file = ResourcePath(language);
    std::optional<std::string> bytes = Resources::Instance().Text(file);
    if (!bytes) return false;

    CSVReader reader(std::move(*bytes));
    std::vector<std::optional<std::string>>& values = Table().values;
    while (const std::optional<std::vector<std::string>> record = reader.ReadLine()) {
        const std::string& name = record->front();
        // A record whose first field is empty is skipped; fields past the second are ignored.
        if (name.empty()) continue;
        const std::optional<LanguageKey> key = ParseEnum<LanguageKey>(name);
        if (!key) Fail(file, reader.RecordLine(), fmt::format("\"{}\" is no text key", name));
        // A record with a key alone gives an empty text rather than none.
        values[static_cast<std::size_t>(*key)] = record->size() > 1 ? (*record)[1] : std::string();
    }
    return true;
}

}  // namespace game
