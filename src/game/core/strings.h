// The texts a player reads, in the language chosen at start-up. Screens, popups and catalogue records
// name a text by its LanguageKey; the texts come from one packaged locale file per language.
#pragma once

#include <string>
#include <string_view>

#include "game/core/language_key.h"

namespace game {

class Strings {
public:
    // How the locale files are written: "[KEY] text" pairs, or comma-separated records.
    enum class DocumentFormat { TXT, CSV };

    static constexpr const char* LOCALE_FILES_MANDATORY_ENDING = "_locale";

    static DocumentFormat documentFormat();
    // Also picks the folder the locale files are read from: "Text" or "CSV".
    static void SetDocumentFormat(DocumentFormat format);
    static const std::string& LOCALE_FILES_FOLDER();

    // Empty before the first load.
    static const std::string& Language();
    // Loads that language in the current format; the one already loaded is kept as it is. A locale
    // file in the pair format must give every key but NULL a text, or this throws a FatalError that
    // names the file, the line and the cause.
    static void SetLanguage(const std::string& language);

    // Empty for a key that has no text. Before any language was chosen, English is loaded first.
    static std::string Get(LanguageKey key);
    // By the key's name in any letter case; empty for an empty name. Throws std::invalid_argument
    // for a name that is no key.
    static std::string Get(std::string_view name);

    // The two loaders behind SetLanguage. LoadCSV reports false when the file is missing, and checks
    // nothing else but the keys' names.
    static void Load(const std::string& language);
    static bool LoadCSV(const std::string& language);
};

}  // namespace game
