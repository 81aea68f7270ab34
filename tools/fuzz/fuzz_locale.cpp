// The locale files, in both forms: "[KEY] text" pairs and comma-separated records. A file that does
// not read must stop with a fatal error that names it, never with anything else.
#include "engine/base/errors.h"
#include "fuzz_app.h"
#include "game/core/strings.h"

namespace {

// Two names, taken in turn, since a language that is loaded already is not read again.
void LoadBoth(std::string_view text, game::Strings::DocumentFormat format, bool& flip) {
    using game::Strings;
    Strings::SetDocumentFormat(format);
    const std::string language = (flip = !flip) ? "fuzzone" : "fuzztwo";
    fuzz::Put(fuzz::ResourceDirectory() / Strings::LOCALE_FILES_FOLDER() / (language + "_locale.txt"), text);
    try {
        if (format == Strings::DocumentFormat::CSV) {
            Strings::LoadCSV(language);
        } else {
            Strings::Load(language);
        }
        for (const game::LanguageKey key : engine::EnumValues<game::LanguageKey>()) Strings::Get(key);
    } catch (const engine::FatalError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The files must be there before the resources are first listed.
    for (const char* folder : {"Text", "CSV"})
        for (const char* language : {"fuzzone", "fuzztwo"})
            fuzz::Put(fuzz::ResourceDirectory() / folder / (std::string(language) + "_locale.txt"), "");
    fuzz::TheApp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static bool flip = false;
    LoadBoth(fuzz::Bytes(data, size), game::Strings::DocumentFormat::TXT, flip);
    LoadBoth(fuzz::Bytes(data, size), game::Strings::DocumentFormat::CSV, flip);
    return 0;
}
