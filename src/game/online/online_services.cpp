#include "game/online/online_services.h"

#include "engine/host/http.h"
#include "game/core/profile_services.h"
#include "game/online/brenn_app.h"
#include "game/online/image_manager.h"
#include "game/online/server_manager.h"
#include "game/platform/app_counter.h"

namespace game {
namespace {

// Carries the named counters posted anywhere in the game to the app server.
struct AppCounterRelay : Tracked {
    bool connected = false;
};

}  // namespace

void ConnectOnlineServices() {
    // A hook already filled, by a test for one, is left alone.
    ProfileServices& services = ProfileServices::Instance();
    if (!services.uploadPlayerLevel)
        services.uploadPlayerLevel = [](std::string_view level) {
            ServerManager::Instance().UploadPlayerLevel(std::string(level));
        };
    if (!services.countOnAppServer)
        services.countOnAppServer = [](std::string_view counter, int number) {
            BrennApp::Instance().Statistics("", "", counter, 0, number);
        };
    if (!services.hasNetwork) services.hasNetwork = [] { return Http::IsReachable(); };
    AppCounterRelay& relay = Shared<AppCounterRelay>();
    if (!relay.connected) {
        relay.connected = true;
        OnAppCounter().Subscribe(
            &relay, [](std::string counter) { BrennApp::Instance().Statistics("", "", counter, 0, 0); });
    }
    // The pictures of earlier starts, so that avatars show before any download.
    ImageManager::Instance().Load();
}

}  // namespace game
