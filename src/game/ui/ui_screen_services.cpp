// What several screens share on top of the stack and queue: unlock celebrations, the payout of a
// celebrated reward, and the tutorial overlay.
#include "game/core/player_info.h"
#include "game/economy/reward_manager.h"
#include "game/economy/tasks_manager.h"
#include "game/ui/tutorial_overlay.h"
#include "game/ui/ui_base_screen.h"
#include "game/ui/ui_screen_controller.h"

namespace game {
namespace {

CelebrationReward CharacterUnlock(Characters::CharacterType characterType, int themeIndex) {
    CelebrationReward reward;
    reward.CelebrationRewardOrigin = CelebrationRewardOrigin::CharacterUnlock;
    reward.rewardType = CelebrationRewardType::character;
    reward.characterType = characterType;
    reward.characterThemeIndex = themeIndex;
    return reward;
}

CelebrationReward HelmetUnlock(Helmets::HelmType helmType) {
    CelebrationReward reward;
    reward.CelebrationRewardOrigin = CelebrationRewardOrigin::HelmetUnlock;
    reward.rewardType = CelebrationRewardType::specialHelm;
    reward.helmType = helmType;
    return reward;
}

}  // namespace

void UIScreenController::ShowUnlockAnimationForCharacter(Characters::CharacterType characterType,
                                                         int themeIndex) {
    AddUnlockForCharacterToReward(characterType, themeIndex);
    QueueChest();
}

void UIScreenController::ShowUnlockAnimationForHelmet(Helmets::HelmType helmType) {
    AddUnlockForHelmetToReward(helmType);
    QueueChest();
}

void UIScreenController::AddUnlockForCharacterToReward(Characters::CharacterType characterType,
                                                       int themeIndex) {
    RewardManager::AddRewardToUnlock(CharacterUnlock(characterType, themeIndex), true);
}

void UIScreenController::AddUnlockForHelmetToReward(Helmets::HelmType helmType) {
    RewardManager::AddRewardToUnlock(HelmetUnlock(helmType), true);
}

void UIScreenController::PayoutCelebrationReward(const CelebrationReward& reward) {
    PlayerInfo& player = PlayerInfo::Instance();
    switch (reward.rewardType) {
        case CelebrationRewardType::coins:
            player.SetAmountOfCoins(player.amountOfCoins() + reward.amount);
            TasksManager::Instance().PlayerDidThis(TaskTarget::EarnCoin, reward.amount, -1);
            break;
        case CelebrationRewardType::keys:
            player.SetAmountOfKeys(player.amountOfKeys() + reward.amount);
            break;
        case CelebrationRewardType::powerup:
            player.IncreaseUpgradeAmount(reward.powerupType, reward.amount);
            break;
        default: break;
    }
    RewardManager::RewardPayedOut(reward);
    player.SaveIfDirty();
}

void UIScreenController::ReadyTutorial() {
    const Ref<UIBaseScreen> overlay = _LoadPanel(kTutorialPanel);
    if (!overlay) return;
    overlay->Show();
    if (auto* tutorial = dynamic_cast<TutorialOverlay*>(overlay.Get())) tutorial->Ready();
}

void UIScreenController::ShowTutorial(Ref<Node> target, Vec3 offset, float angle) {
    if (auto* tutorial = dynamic_cast<TutorialOverlay*>(GetScreenFromCache(kTutorialPanel).Get()))
        tutorial->Show(target, offset, angle);
}

void UIScreenController::HideTutorial() {
    if (const Ref<UIBaseScreen> overlay = GetScreenFromCache(kTutorialPanel)) overlay->Hide();
}

}  // namespace game
