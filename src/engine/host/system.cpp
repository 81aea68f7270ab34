/*
 * Answers questions about the clock, time zone, locale, hardware and save folder from the C
 * library, SDL and the environment, and starts the desktop's link opener. The functions keep no
 * state between calls and need no order among themselves, though the display's density is filled
 * in only while SDL's video is up. A query that fails gives a default or leaves a field as it was,
 * rather than throwing.
 */
#include "engine/host/system.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>

#include <unistd.h>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <thread>

#include "engine/text/text.h"

namespace engine {
namespace {

// Part of the save path, so a changed name would leave existing saves behind.
constexpr const char* kFolder = "undertube-runner";

}  // namespace

DateTime SystemUtcNow() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    // A tick is a ten-millionth of a second: 1.5 s after the epoch is 15,000,000 ticks.
    const auto ticks =
        std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(
            sinceEpoch);
    return *DateTime::FromUnixSeconds(0) + TimeSpan{ticks.count()};
}

TimeSpan SystemLocalOffset() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (!localtime_r(&now, &local)) return {};
    // Seconds east of UTC, with daylight saving counted in: 3600 for UTC+1.
    return TimeSpan::FromSeconds(static_cast<double>(local.tm_gmtoff));
}

SystemLanguage LanguageOfLocale(std::string_view language, std::string_view country) {
    const std::string name = ToLowerAscii(language);
    const std::string region = ToLowerAscii(country);
    if (name == "en") return SystemLanguage::English;
    if (name == "ja") return SystemLanguage::Japanese;
    if (name != "zh") return SystemLanguage::Other;
    // The second part may be a country or a script: "zh" with "HK" is Traditional, while "zh"
    // alone falls through to plain Chinese.
    if (region == "tw" || region == "hk" || region == "mo" || region == "hant")
        return SystemLanguage::ChineseTraditional;
    if (region == "cn" || region == "sg" || region == "hans") return SystemLanguage::ChineseSimplified;
    return SystemLanguage::Chinese;
}

SystemLanguage SystemLanguageSetting() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales) return SystemLanguage::English;
    // SDL ends the list with an entry whose language is null, so an empty list reads as English.
    // The country may be null too.
    const SystemLanguage language =
        locales[0].language
            ? LanguageOfLocale(locales[0].language, locales[0].country ? locales[0].country : "")
            : SystemLanguage::English;
    SDL_free(locales);
    return language;
}

Device SystemDevice() {
    Device device;
    utsname system{};
    if (uname(&system) == 0) {
        device.operatingSystem = fmt::format("{} {}", system.sysname, system.release);
        device.processorType = system.machine;
    }
    device.processorCount = SDL_GetCPUCount();
    device.systemMemoryMb = SDL_GetSystemRAM();
    float diagonal = 0, horizontal = 0, vertical = 0;
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetDisplayDPI(0, &diagonal, &horizontal, &vertical) == 0) {
        device.dpi = diagonal;
    }
    return device;
}

void SystemOpenLink(const std::string& url) {
    char opener[] = "xdg-open";
    std::string address = url;
    char* arguments[] = {opener, address.data(), nullptr};
    pid_t child = 0;
    // Returns the error number itself and leaves errno out of it.
    const int failure = posix_spawnp(&child, opener, nullptr, nullptr, arguments, environ);
    if (failure != 0) {
        Log::Warning("Cannot open {}: no {} ({})", url, opener, std::strerror(failure));
        return;
    }
    // The opener hands the address on and ends at once; waiting for it keeps it from lingering.
    std::thread([child] {
        int status = 0;
        waitpid(child, &status, 0);
    }).detach();
}

std::filesystem::path UserDataDirectory() {
    const char* data = std::getenv("XDG_DATA_HOME");
    // A relative path here is ignored. With HOME=/home/a the result is
    // /home/a/.local/share/undertube-runner; without HOME it starts from the working directory.
    if (data && *data == '/') return std::filesystem::path(data) / kFolder;
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : ".") / ".local" / "share" / kFolder;
}

}  // namespace engine
