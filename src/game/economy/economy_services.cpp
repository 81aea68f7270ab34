/*
 * Fills the profile's service slots with callbacks into the trial manager and the free reward
 * manager. Each callback looks its manager up when called instead of capturing it, so connecting
 * does not need a trial manager to exist yet.
 */
#include "game/economy/economy_services.h"

#include "game/core/profile_services.h"
#include "game/economy/free_reward_manager.h"
#include "game/economy/trial_manager.h"

namespace game {
namespace {

// Copies the offer field by field, so the result stays usable after the offer is cleared. Without
// a manager or a current offer the optional is empty.
std::optional<ProfileTrial> CurrentTrial() {
    const Ref<TrialManager> trials = TrialManager::Instance();
    if (!trials || !trials->currentTrialInfo) return std::nullopt;
    const TrialInfo& info = *trials->currentTrialInfo;
    ProfileTrial trial;
    trial.type = info.type == TrialInfo::TrialType::Helmet ? ProfileTrial::Type::Helmet
                                                           : ProfileTrial::Type::Character;
    trial.characterType = info.characterType;
    trial.characterThemeId = info.characterThemeId;
    trial.helmetType = info.helmetType;
    trial.aim = info.aim;
    trial.taskAim = info.taskAim;
    return trial;
}

}  // namespace

void ConnectEconomyToProfile() {
    ProfileServices& services = ProfileServices::Instance();
    // Trial progress belongs to the trial manager's own offers; with none current, nothing counts.
    services.currentTrialIndex = [] {
        const Ref<TrialManager> trials = TrialManager::Instance();
        return trials ? trials->CurrentTrialIndex() : -1;
    };
    services.currentTrialInfo = CurrentTrial;
    services.clearCurrentTrialInfo = [] {
        if (const Ref<TrialManager> trials = TrialManager::Instance()) trials->currentTrialInfo.reset();
    };
    services.setDailyLandingAward = [](const DailyLandingAward& award, std::string_view method,
                                       std::function<void()> done) {
        // `method` is only a view, so it is copied into a string the popup data can own after this
        // call returns.
        FreeRewardManager::Instance().SetDailyLandingAward(award, std::string(method), std::move(done));
    };
}

}  // namespace game
