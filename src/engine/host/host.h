// Everything that comes from outside the program, handed to the App at launch. The same Host and
// the same input give the same run.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/base/log.h"
#include "engine/host/files.h"

namespace engine {

class HttpTransport;

enum class SystemLanguage { English, Chinese, ChineseSimplified, ChineseTraditional, Japanese, Other };

struct Device {
    std::string model = "Desktop";
    std::string operatingSystem = "Linux";
    std::string processorType;
    int processorCount = 8;
    int systemMemoryMb = 4096;
    int graphicsMemoryMb = 1024;
    float dpi = 0;  // 0 when unknown.
};

struct Host {
    std::uint64_t seed = 1;
    std::function<DateTime()> utcNow;
    std::function<TimeSpan()> localOffset = [] { return TimeSpan{}; };

    std::filesystem::path dataDirectory;                     // Saves, preferences and caches.
    std::vector<std::filesystem::path> resourceDirectories;  // Packaged files; the first to have one wins.
    std::shared_ptr<FileWriter> files = std::make_shared<FileWriter>();
    std::shared_ptr<HttpTransport> http;  // Null when offline.

    SystemLanguage language = SystemLanguage::English;
    Device device;
    std::string version = "1.0.0";
    std::function<void(Log::Level, std::string_view)> log;  // Empty for standard error.
    // Hands a web address to the system, which shows it in the user's browser. Empty where pages
    // cannot be opened: the address is logged instead.
    std::function<void(const std::string& url)> openLink;
};

// The Host of the current App.
Host& TheHost();

// Opens the page at `url` through the Host, or logs that it cannot.
void OpenLink(const std::string& url);

// A random id, made at the first launch of an installation and kept in its preferences.
std::string DeviceId();

}  // namespace engine
