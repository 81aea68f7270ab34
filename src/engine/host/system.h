// What the operating system tells of the machine and its user, for the Host of a real launch.
// Tests and the driver hand in fixed values instead.
#pragma once

#include <filesystem>

#include "engine/base/date_time.h"
#include "engine/host/host.h"

namespace engine {

DateTime SystemUtcNow();
TimeSpan SystemLocalOffset();  // Of the local time zone, now.
SystemLanguage SystemLanguageSetting();
Device SystemDevice();
// Starts the desktop's opener of web addresses on `url`, with the address as its one argument and
// no shell between. Logs and does nothing when there is no opener.
void SystemOpenLink(const std::string& url);
// Where an installation keeps its saves by default: a folder of the user's data directory.
std::filesystem::path UserDataDirectory();

// Reads the user's first preferred language from a locale name such as "zh_TW" or "ja".
SystemLanguage LanguageOfLocale(std::string_view language, std::string_view country);

}  // namespace engine
