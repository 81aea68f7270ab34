/*
 * Answers from the current App's Host and from the stored preferences, so nothing is cached here.
 */
#include "engine/host/host.h"

#include <random>

#include "engine/host/preferences.h"
#include "engine/scene/app.h"

namespace engine {

Host& TheHost() {
    return App::Current().host;
}

void OpenLink(const std::string& url) {
    const Host& host = TheHost();
    if (host.openLink) {
        host.openLink(url);
    } else {
        Log::Warning("Nothing here opens web pages: {}", url);
    }
}

// Not from the App's seed: the id is the installation's only credential.
std::string DeviceId() {
    constexpr std::string_view kKey = "DeviceId";
    if (Preferences::GetString(kKey).empty()) {
        std::random_device entropy;
        // Each draw prints as eight zero-padded hex digits, 32 in all. It is stored before it is
        // returned, so later calls find the same id.
        Preferences::SetString(
            kKey, fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy()));
    }
    return Preferences::GetString(kKey);
}

}  // namespace engine
