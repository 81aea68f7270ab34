// What several screens share on top of the stack and queue: unlock celebrations, the payout of a
// celebrated reward, and the tutorial overlay.
#include "engine/widgets/label.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/tween.h"
#include "game/core/player_info.h"
#include "game/economy/reward_manager.h"
#include "game/economy/tasks_manager.h"
#include "game/ui/layout_widgets.h"
#include "game/ui/tutorial_overlay.h"
#include "game/ui/ui_base_screen.h"
#include "game/ui/ui_screen_controller.h"

namespace game {
namespace {

// Alpha starts at 0, so the text is invisible until FloatCollectText fades it in.
constexpr Color kCollectTextColor = Color::Bytes(250, 198, 60, 0);
constexpr float kCollectTextSize = 20;
constexpr int kCollectTextDepth = 11;
// Measured in the local units of the text's parent, as the rise is added to a local position.
constexpr float kCollectTextRise = 50;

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

// The reward is added before the popup is requested, because QueueChest may show the celebration
// at once. If a celebration is already the head, QueueChest does nothing and the reward simply
// joins the others.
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

// Adds the amount to what the player holds: 120 coins and a reward of 50 give 170, and the
// EarnCoin task advances by 50. Types without a case, such as characters and helmets, change no
// balance here but are still reported as paid out. Saving comes last so that it covers every
// change made before it.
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

// Has to come before ShowTutorial, which looks for the overlay in the cache and never loads it.
// The overlay is shown first and then made ready.
void UIScreenController::ReadyTutorial() {
    const Ref<UIBaseScreen> overlay = _LoadPanel(kTutorialPanel);
    if (!overlay) return;
    overlay->Show();
    if (auto* tutorial = dynamic_cast<TutorialOverlay*>(overlay.Get())) tutorial->Ready();
}

void UIScreenController::ShowTutorial(Ref<Node> target, Vec3 offset, float angle) {
    // The cast yields null both for an overlay that is not cached and for a screen of another
    // class; either way the call does nothing.
    if (auto* tutorial = dynamic_cast<TutorialOverlay*>(GetScreenFromCache(kTutorialPanel).Get()))
        tutorial->Show(target, offset, angle);
}

void UIScreenController::HideTutorial() {
    if (const Ref<UIBaseScreen> overlay = GetScreenFromCache(kTutorialPanel)) overlay->Hide();
}

void UIScreenController::RecalculateViewportRectForClipCamera(Ref<Node> target, bool isPopup) {
    // A missing root is only logged; the clipping is still calculated if the target has the
    // component.
    if (!root) Log::Error("The UI root is not set");
    if (!target) return;
    if (const Ref<UICameraScreenClipping> clipping = target->Get<UICameraScreenClipping>())
        clipping->CalculateClipping(isPopup);
}

void UIScreenController::SpawnCollectText(Vec3 position, const std::string& text) {
    // Without a super popup anchor the text hangs under the controller's own node.
    Node& parent = superPopupAnchor ? *superPopupAnchor : node();
    Node& holder = parent.AddChild("CollectText");
    holder.Add<Panel>().depth = kCollectTextDepth;
    Label& label = holder.Add<Label>();
    label.SetText(text);
    label.style.fontSize = kCollectTextSize;
    // Markup is off so that the text is shown literally, whatever characters it holds.
    label.style.markup = false;
    label.style.multiLine = false;
    label.style.overflow = TextOverflow::ResizeFreely;
    label.color = kCollectTextColor;
    // The world point is converted into the parent's space, and only x and y are taken; the holder
    // keeps its own z. This has to be done before the routine starts, since the rise is computed
    // from the local position.
    const Vec3 local = parent.InverseTransformPoint(position);
    holder.SetLocalPosition({local.x, local.y, holder.LocalPosition().z});
    StartRoutine(FloatCollectText(Ref<Node>(holder)));
}

// Fades in, rises while it lasts, then fades out; all on the game clock.
Routine UIScreenController::FloatCollectText(Ref<Node> label) {
    // The waits are shorter than the tweens, so the steps overlap. The fade-in takes 0 to 0.1 s,
    // the rise runs from 0.1 to 1.1 s, and the fade-out starts at 0.9 s and also ends at 1.1 s,
    // while the text is still moving.
    TweenAlpha& fadeIn = TweenAlpha::Begin(*label, 0.1f, 1);
    fadeIn.ignoreTimeScale = false;
    co_await Seconds{0.1f};
    TweenPosition& rise =
        TweenPosition::Begin(*label, 1.0f, label->LocalPosition() + Vec3(0, kCollectTextRise, 0));
    rise.ignoreTimeScale = false;
    co_await Seconds{0.8f};
    TweenAlpha& fadeOut = TweenAlpha::Begin(*label, 0.2f, 0);
    fadeOut.ignoreTimeScale = false;
    // Slightly longer than the 0.2 s fade, so the node is destroyed at about 1.15 s, after both
    // tweens have ended.
    co_await Seconds{0.25f};
    label->Destroy();
}

}  // namespace game
