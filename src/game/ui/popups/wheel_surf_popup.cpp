/*
 * Decides and pays the prize first, then turns the wheel to show it. The spin button leads to
 * OnStartRoll and Roll, which draws a slot, pays it and starts the Rotate routine through GoTo;
 * when the wheel stops, OnEnd opens the reward display and AfterReward unlocks or closes the
 * popup. One slot index joins the rewards, their probabilities and the display weights, so these
 * lists must keep the same order. The shared screenUI selects the menu's or the result screen's
 * rewards and has to be set before Show.
 */
#include "game/ui/popups/wheel_surf_popup.h"

#include <cmath>

#include "engine/host/preferences.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "game/core/player_info.h"
#include "game/core/strings.h"
#include "game/economy/chests_data.h"
#include "game/economy/task_target.h"
#include "game/economy/tasks_manager.h"
#include "game/presentation/audio_player.h"
#include "game/run/game_stats.h"
#include "game/ui/popups/lottery_button_help.h"
#include "game/ui/ui_screen_controller.h"

namespace game {
namespace {

constexpr float kExperienceIconTurn = 30;

// Kept outside the popup, so whoever opens it can choose the mode before the popup is shown.
struct WheelPopupShared {
    WheelSurfPopup::ScreenUI screenUI = WheelSurfPopup::ScreenUI::FrontUI;
};

bool IsExperience(WheelReward::WheelRewardType type) {
    using W = WheelReward::WheelRewardType;
    return type == W::SEB || type == W::MEB || type == W::LEB;
}

std::vector<float> Probabilities(const std::vector<WheelReward>& rewards) {
    std::vector<float> p;
    for (const WheelReward& reward : rewards) p.push_back(reward.probability);
    return p;
}

// Turns boxes into experience points at once: 3 boxes worth 50 points each add 150. A box without
// a template adds nothing.
void PayExperience(PrizeEntryType box, int count) {
    const PrizeEntryTemplate* prize = ChestsData::GetPrizeEntryTemplate(box);
    if (!prize) return;
    PlayerInfo& player = PlayerInfo::Instance();
    player.SetAmountOfExp(player.amountOfExp() + count * prize->ExpPoint);
}

}  // namespace

WheelSurfPopup::ScreenUI& WheelSurfPopup::screenUI() {
    return Shared<WheelPopupShared>().screenUI;
}

void WheelSurfPopup::Init() {
    UIBaseScreen::Init();
    // The popup draws prizes from a generator of its own, seeded from the shared one.
    randomGen_ = RandomSource(Random::Source().Next());
    if (buttonHelp) buttonHelp->OnButtonClick = [this] { OnStartRoll(); };
    // The menu's rewards fill the slots until Show picks the set that fits the mode.
    rewardItems_Selected_ = rewardItems_FrontUI;
    total_ = 0;
    for (const int w : rewardDisplayWeights) total_ += w;
    probability_FrontUI_ = Probabilities(rewardItems_FrontUI);
    probability_GameOverUI_ = Probabilities(rewardItems_GameOverUI);
    probability_ = probability_FrontUI_;
    // Half the angle between two pegs: 12 pegs stand 30 degrees apart and give 15. Without pegs it
    // is 0, which Rotate reads as no swing.
    pointerDeltaAngel_ = pointerFrequency > 0 ? 180.0f / static_cast<float>(pointerFrequency) : 0;
    RefreshUI();
}

void WheelSurfPopup::Show() {
    UIBaseScreen::Show();
    // Clears what a spin cut short by closing the popup may have left behind.
    if (mask) mask->SetActive(false);
    spinning_ = false;
    UpdateCoinUI();
    const bool gameOver = screenUI() == ScreenUI::GameOverUI;
    // Rewards and probabilities must switch together, since the slot drawn from one list is the
    // index into the other.
    rewardItems_Selected_ = gameOver ? rewardItems_GameOverUI : rewardItems_FrontUI;
    probability_ = gameOver ? probability_GameOverUI_ : probability_FrontUI_;
    RefreshUI();
    RefreshLabel();
    UpdateButton();
}

void WheelSurfPopup::GainFocus() {
    UIBaseScreen::GainFocus();
    UpdateCoinUI();
}

void WheelSurfPopup::Hide() {
    // The mode falls back to the menu's at each hiding, so the result screen has to set it again
    // for every opening.
    screenUI() = ScreenUI::FrontUI;
    UIBaseScreen::Hide();
}

void WheelSurfPopup::UpdateCoinUI() {
    if (coinLabel) coinLabel->SetText(std::to_string(PlayerInfo::Instance().amountOfCoins()));
}

void WheelSurfPopup::UpdateButton() {
    if (buttonHelp) buttonHelp->Reload(screenUI() == ScreenUI::GameOverUI);
}

void WheelSurfPopup::RefreshLabel() {
    if (titleLbl) titleLbl->SetText(Strings::Get(LanguageKey::UI_POPUP_LOTTERY_TITLE));
    if (freeSpinLbl) freeSpinLbl->SetText(Strings::Get(LanguageKey::UI_POPUP_LOTTERY_BUTTON_SPIN_FREE));
    if (spinLbl) spinLbl->SetText(Strings::Get(LanguageKey::UI_POPUP_LOTTERY_BUTTON_SPIN_NORMAL));
    if (luckySpr) luckySpr->spriteName = Strings::Get(LanguageKey::ATLAS_UI_LOTTERY_LUCK_SPRITE);
}

void WheelSurfPopup::RefreshUI() {
    if (!willInitUI) return;
    // Stops at the shorter list, so spare widgets keep the template's look and spare rewards go
    // undisplayed.
    for (std::size_t i = 0; i < rewardUIs.size() && i < rewardItems_Selected_.size(); ++i) {
        const WheelReward& reward = rewardItems_Selected_[i];
        const RewardUI& ui = rewardUIs[i];
        if (ui.count) ui.count->SetText("X" + std::to_string(reward.count));
        if (!ui.icon) continue;
        ui.icon->spriteName = reward.icon;
        // Measured after the sprite's name is set, because the natural size belongs to the new
        // picture.
        const Vec2 natural = ui.icon->NaturalSize();
        // Keeps the picture's proportions at a fixed width: 80 by 100 gives a height of 1.25 times
        // kSlotIconWidth, cut to a whole number. A picture without width is drawn square.
        const float aspect = natural.x > 0 ? natural.y / natural.x : 1;
        ui.icon->size = {kSlotIconWidth, std::trunc(kSlotIconWidth * aspect)};
        ui.icon->node().SetLocalEulerAngles({0, 0, IsExperience(reward.type) ? kExperienceIconTurn : 0});
    }
}

// Called by the spin button once a spin has been granted: free, by video or for coins.
void WheelSurfPopup::OnStartRoll() {
    UpdateCoinUI();
    GameStats& stats = GameStats::Instance();
    // Counts spins in both modes; AfterReward reads it to tell a result screen's first spin from
    // its second.
    stats.SetGameOverPlayLotteryCount(stats.gameOverPlayLotteryCount() + 1);
    // Stays up through the turn and the reward display, until AfterReward takes it down.
    if (mask) mask->SetActive(true);
    Roll();
    TasksManager::Instance().PlayerDidThis(TaskTarget::LotteryDrawCount, 1);
}

void WheelSurfPopup::Roll() {
    if (rewardItems_Selected_.empty()) return;
    // The first spin on a result screen is not drawn: it gives the first entry of
    // bestGameoverRewards. The key stored in the preferences makes later ones use the weights,
    // also after a restart.
    if (screenUI() == ScreenUI::GameOverUI && !Preferences::HasKey(kFirstGameOverSpinKey)) {
        currentId_ = bestGameoverRewards.empty() ? 0 : bestGameoverRewards[0];
        Preferences::SetInt(kFirstGameOverSpinKey, 1);
    } else {
        currentId_ = wheel::DrawWeighted(probability_, randomGen_);
    }
    // Both sources can name a slot beyond the selected rewards, one through its configured list
    // and the other through its weights; the clamp keeps the indexing here and in OnEnd in range.
    currentId_ = std::clamp(currentId_, 0, static_cast<int>(rewardItems_Selected_.size()) - 1);
    PayPrize(rewardItems_Selected_[static_cast<std::size_t>(currentId_)]);
    if (const Ref<AudioPlayer> audio = AudioPlayer::Instance()) audio->PlaySound("lottery_sprit", true);
    GoTo(currentId_);
}

// Paid before the wheel turns: closing the popup during the spin loses nothing.
void WheelSurfPopup::PayPrize(const WheelReward& prize) {
    using W = WheelReward::WheelRewardType;
    PlayerInfo& player = PlayerInfo::Instance();
    switch (prize.type) {
        case W::Coin: player.SetAmountOfCoins(player.amountOfCoins() + prize.count); break;
        case W::Key: player.SetAmountOfKeys(player.amountOfKeys() + prize.count); break;
        case W::Scorebooster: player.IncreaseUpgradeAmount(PropType::scorebooster, prize.count); break;
        case W::Headstart: player.IncreaseUpgradeAmount(PropType::headstart2000, prize.count); break;
        case W::LeeSymbol: player.CollectSymbol(Characters::CharacterType::lee, prize.count); break;
        case W::TurtlefokSymbol:
            player.CollectSymbol(Characters::CharacterType::turtlefok, prize.count);
            break;
        case W::SEB: PayExperience(PrizeEntryType::SEB, prize.count); break;
        case W::MEB: PayExperience(PrizeEntryType::MEB, prize.count); break;
        case W::LEB: PayExperience(PrizeEntryType::LEB, prize.count); break;
    }
    // Saved once here, before the animation begins, whichever prize was paid.
    player.SaveIfDirty();
}

void WheelSurfPopup::GoTo(int id) {
    const std::size_t slot = static_cast<std::size_t>(id);
    // A slot without a display weight, or an empty wheel, cannot be aimed at, so no turn starts.
    if (slot >= rewardDisplayWeights.size() || total_ <= 0) return;
    const int s = wheel::SlotStart(rewardDisplayWeights, id);
    const int w = rewardDisplayWeights[slot];
    // Keeps the stop off the slot's borders: a slot starting at 100 with weight 40 stops from 102
    // to 137, as the upper bound is left out. The weight has to be above 4 for the range to hold
    // anything.
    const int a = Random::Range(s + 2, s + w - 2);
    const float travel = wheel::Travel(targetAngel, isClockWise, a, rewardDisplayWeights[0], total_);
    spinning_ = true;
    StartRoutine(Rotate(travel));
}

void WheelSurfPopup::SetWheelAngle(float z) {
    wheelAngle_ = z;
    if (!wheel) return;
    // Only z turns; the tilt set on the other two axes is preserved.
    Vec3 angles = wheel->LocalEulerAngles();
    angles.z = z;
    wheel->SetLocalEulerAngles(angles);
}

Routine WheelSurfPopup::Rotate(float travel) {
    // The start angle joins the travel, so that a clockwise turn ends at the slot whatever it was.
    const float start = std::fmod(std::fmod(wheelAngle_, 360.0f) + 360.0f, 360.0f);
    // Starting at 30 with a travel of 1690, the spin covers 1720 and a clockwise turn ends at 30 -
    // 1720 = -1690, which is 110, the same as from 0.
    wheel::Spin spin(travel + start, targetVelocity, acc, dec);
    const float direction = isClockWise ? -1.0f : 1.0f;
    float z = start;
    SetWheelAngle(z);
    while (!spin.finished()) {
        const float delta = spin.Step(Time::Delta());
        z += direction * delta;
        SetWheelAngle(z);
        if (pointer) {
            // The swing shrinks with the wheel's speed: at half of targetVelocity the pointer
            // reaches half of pointerTargetAngel, so the ticking fades out as the wheel slows.
            const float p = (isClockWise ? 1.0f : -1.0f) * std::abs(spin.speed() / targetVelocity) *
                            static_cast<float>(pointerTargetAngel);
            const float swing =
                pointerDeltaAngel_ > 0
                    ? p * wheel::Tooth(z, pointerDeltaAngel_, pointerFrequency) / pointerDeltaAngel_
                    : 0;
            if (spin.finished())
                pointer->SetLocalEulerAngles({});
            else
                pointer->SetLocalEulerAngles({0, 0, swing});
        }
        // The last step does not wait for another frame, so the final angle and the reward follow
        // at once.
        if (!spin.finished()) co_await NextFrame{};
    }
    // Kept within one turn, so that the angle never grows without bound.
    SetWheelAngle(std::fmod(std::fmod(z, 360.0f) + 360.0f, 360.0f));
    spinning_ = false;
    OnEnd();
}

// The prize was paid in Roll; currentId_ still names it, and this passes it on for display.
void WheelSurfPopup::OnEnd() {
    if (rewardItems_Selected_.empty()) return;
    const WheelReward prize = rewardItems_Selected_[static_cast<std::size_t>(currentId_)];
    FreeRewardManager::Instance().SetWheelReward(prize, "lottery", screenUI() == ScreenUI::FrontUI,
                                                 [self = Ref<WheelSurfPopup>(this)] {
                                                     // The reward display may outlast the wheel, so the
                                                     // popup is tested before it is used.
                                                     if (self) self->AfterReward();
                                                 });
}

// Once the reward popup has closed: the second spin of a result screen closes the wheel too.
void WheelSurfPopup::AfterReward() {
    // The first spin of a result screen leaves the count at 1 and falls through to the unlocking
    // below, where the button is reloaded for the second.
    if (screenUI() == ScreenUI::GameOverUI && GameStats::Instance().gameOverPlayLotteryCount() > 1) {
        if (const Ref<UIScreenController> screens = UIScreenController::Instance()) screens->ClosePopup();
        return;
    }
    if (mask) mask->SetActive(false);
    UpdateButton();
    UpdateCoinUI();
}

}  // namespace game
