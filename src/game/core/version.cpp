/*
 * Waits out a delay and the loading screen, then compares the host's version with the remote
 * configuration's. A mismatch sets a flag in the profile and shows the notice; a later match that
 * finds the flag set asks for the reward popup and clears it. Every outcome other than a mismatch
 * destroys the node.
 */
#include "game/core/version.h"

#include "engine/host/host.h"
#include "game/core/load_scene.h"
#include "game/core/player_info.h"
#include "game/platform/vesk_sdk.h"

namespace game {
namespace {

struct VersionHooks {
    std::function<void(bool)> queueUpdatePopup;
};

constexpr const char* kRemoteVersionKey = "data";

}  // namespace

std::function<void(bool)>& Version::queueUpdatePopup() {
    return Shared<VersionHooks>().queueUpdatePopup;
}

void Version::Awake() {
    if (child) child->SetActive(false);
    StartRoutine(CheckWhenLoaded());
}

// The popups need the screens, which come with the loading screen; on a slow device that takes
// longer than the delay.
Routine Version::CheckWhenLoaded() {
    co_await Seconds{kCheckDelay};
    while (!LoadScene::finished()) co_await NextFrame{};
    Check();
}

void Version::Check() {
    if (!TheHost().http) {
        CancelUpdate();
        return;
    }
    CheckUpdate();
}

void Version::CheckUpdate() {
    const std::string remote = VeskSdk::Instance().GetRemoteConfigString(kRemoteVersionKey);
    if (remote.empty()) {
        CancelUpdate();
        return;
    }
    PlayerInfo& profile = PlayerInfo::Instance();
    if (remote != TheHost().version) {
        profile.SetUpdateFromLastApp(true);
        if (child) child->SetActive(true);
        return;
    }
    // The flag has to be read before the next line clears it: it alone tells an update that was
    // offered earlier from an ordinary start on a matching version.
    if (profile.updateFromLastApp()) GetReward();
    profile.SetUpdateFromLastApp(false);
    CancelUpdate();
}

void Version::CancelUpdate() {
    node().Destroy();
}

void Version::GetReward() {
    if (queueUpdatePopup()) queueUpdatePopup()(false);
}

void Version::ShowUpdate() {
    if (queueUpdatePopup()) queueUpdatePopup()(true);
}

}  // namespace game
