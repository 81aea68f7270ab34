/*
 * Rewards time spent online: each zone has a deadline in seconds and a list of rewards. The menu
 * button counts the zones reached but not yet collected in PayedOut, which the popup reads to
 * light its collect button and a line lowers when it pays. The popup copies the deadlines in Init,
 * takes the time in Show and Update, and its lines read that time from it. Zones need rising
 * deadlines, because the button and the popup both walk them with an index to the next one.
 */
#include "game/ui/popups/online_rewards_popup.h"

#include <algorithm>

#include "engine/particles/particle_system.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/touch_dispatch.h"
#include "engine/widgets/tween.h"
#include "game/core/player_info.h"
#include "game/core/strings.h"
#include "game/economy/prop_type.h"
#include "game/economy/task_target.h"
#include "game/economy/tasks_manager.h"
#include "game/online/brenn_app.h"
#include "game/platform/vesk_sdk.h"
#include "game/ui/kit_widgets.h"
#include "game/ui/main_screen.h"
#include "game/ui/widget_setters.h"

namespace game {
namespace {

constexpr int kCoinsPerParticle = 25;
constexpr int kMostCoinParticles = 50;
constexpr int kSecondsPerHour = 3600;
const Color kLockedGrey = Color::Hex(0x8A8F99);

using Kind = OnlineReward::OnlineRewardType;

const std::vector<OnlineZone> kNoZones;

// Falls back to an empty list, so callers can loop without checking for a manager. The result is a
// reference, and lines keep pointers into it.
const std::vector<OnlineZone>& Zones() {
    const Ref<OnlineRewardManager> manager = OnlineRewardManager::Instance();
    return manager ? manager->zones : kNoZones;
}

// Where the count goes while no manager is in the scene, so that nothing outlives the App.
struct NoManager {
    int payedOut = 0;
};

// Despite its name, this is the number of reached zones still waiting to be collected. It is
// returned by reference so that the button and the lines change the same count.
int& PayedOut() {
    const Ref<OnlineRewardManager> manager = OnlineRewardManager::Instance();
    return manager ? manager->PayedOut : Shared<NoManager>().payedOut;
}

template <class W>
void SetActive(const Ref<W>& widget, bool shown) {
    if (widget) widget->node().SetActive(shown);
}

int Level() {
    return PlayerInfo::Instance().amountOfLevel();
}

}  // namespace

// Moves step 3 to 8 if no task has been completed, and step 5 to 6. Other steps stay, so the
// repeated calls from Update change nothing once the step has moved.
void OnlineButton::AdvanceTutorial() {
    PlayerInfo& player = PlayerInfo::Instance();
    if (!player.hasTaskCompleted() && player.tutorialStep() == 3) player.SetTutorialStep(8);
    if (player.tutorialStep() == 5) player.SetTutorialStep(6);
}

// Counts from zero, so enabling the button again does not count a zone twice. lastIndex takes all
// reached zones, PayedOut just the uncollected ones. With deadlines 300, 600 and 1,200, 700
// seconds online and the first zone collected, lastIndex is 2 and PayedOut is 1.
void OnlineButton::OnEnable() {
    PlayerInfo& player = PlayerInfo::Instance();
    onlineTime = player.GetOnlineTime();
    lastIndex = 0;
    PayedOut() = 0;
    const std::vector<OnlineZone>& zones = Zones();
    for (std::size_t k = 0; k < zones.size(); ++k) {
        if (onlineTime < zones[k].deadline) continue;
        ++lastIndex;
        if (player.GetOnlineZonePayedOut(static_cast<int>(k))) continue;
        ++PayedOut();
        AdvanceTutorial();
    }
}

void OnlineButton::Update() {
    PlayerInfo& player = PlayerInfo::Instance();
    // With everything collected the button takes itself off the menu.
    if (player.AllOnlineZonePayedOut()) {
        node().SetActive(false);
        return;
    }
    SetActive(tip, PayedOut() > 0);
    onlineTime = player.GetOnlineTime();
    const std::vector<OnlineZone>& zones = Zones();
    // lastIndex doubles as the position of the next zone to reach. One zone at most is added per
    // update, so after a jump in time the rest follow in later frames.
    if (lastIndex < static_cast<int>(zones.size()) &&
        onlineTime >= zones[static_cast<std::size_t>(lastIndex)].deadline) {
        ++PayedOut();
        ++lastIndex;
    }
    if (lastIndex > 0 && PayedOut() > 0) {
        AdvanceTutorial();
        if (mainScreen) mainScreen->RefreshOnlineTutorail();
    }
}

void OnLineRewardHelper::SetIcomAndNumber(const std::string& iconName, int amount) {
    if (icon) icon->spriteName = iconName;
    if (number) number->SetText(std::to_string(amount));
}

// Ties the line to the zone at its index and to the one before it, which the first line lacks. The
// pointers aim into the manager's list, so that list must not be resized or destroyed while the
// lines are in use.
void OnlineRewardLine::Init(OnlineRewardsPopup& popup) {
    onlineRewardsPopup = Ref<OnlineRewardsPopup>(popup);
    const std::vector<OnlineZone>& zones = Zones();
    zone = index >= 0 && index < static_cast<int>(zones.size()) ? &zones[static_cast<std::size_t>(index)]
                                                                : nullptr;
    lastZone = index >= 1 && index - 1 < static_cast<int>(zones.size())
                   ? &zones[static_cast<std::size_t>(index - 1)]
                   : nullptr;
    if (!zone) return;
    for (std::size_t k = 0; k < rewardHelpers.size(); ++k) {
        if (!rewardHelpers[k]) continue;
        // Spare tiles are hidden. A zone with more rewards than tiles shows the first ones, though
        // GetRewards still pays them all.
        const bool used = k < zone->rewards.size();
        rewardHelpers[k]->node().SetActive(used);
        if (used) rewardHelpers[k]->SetIcomAndNumber(zone->rewards[k].icon, zone->rewards[k].number);
    }
}

void OnlineRewardLine::Show(bool expanded) {
    // The deadline is in seconds and the label shows whole minutes: 300 gives 5.
    if (zone && timeLbl)
        timeLbl->SetText(
            Format(Strings::Get(LanguageKey::UI_POPUP_ONLINE_REWARD_INTERVAL_TIME), zone->deadline / 60));
    RefreshSign();
    SetActive(rewardsParent, expanded);
    RefreshMask(expanded);
}

void OnlineRewardLine::RefreshMask(bool on) {
    SetActive(maskSpr, on);
}

// A box has three looks: closed and cyan before the deadline, closed and white when it can be
// collected, open with the sign once collected. The time is the popup's onlineTime, so that must
// be up to date before this runs; the exact second of the deadline already counts as reached.
void OnlineRewardLine::RefreshSign() {
    if (!zone) return;
    const PlayerInfo& player = PlayerInfo::Instance();
    const int seconds = onlineRewardsPopup ? onlineRewardsPopup->onlineTime : 0;
    if (seconds < zone->deadline) {
        SetActive(box_closed_Spr, true);
        if (box_closed_Spr) box_closed_Spr->color = kCyan;
        SetActive(box_opened_Spr, false);
        SetActive(signSpr, false);
    } else if (player.GetOnlineZonePayedOut(index)) {
        SetActive(box_closed_Spr, false);
        SetActive(box_opened_Spr, true);
        SetActive(signSpr, true);
    } else {
        SetActive(box_closed_Spr, true);
        if (box_closed_Spr) box_closed_Spr->color = kWhite;
        SetActive(box_opened_Spr, false);
        SetActive(signSpr, false);
    }
}

// Pays without asking whether the zone is reached or already collected; the caller must check
// both, as OnGetClick does. Otherwise the rewards could be paid twice and PayedOut would drop out
// of step.
void OnlineRewardLine::GetRewards() {
    if (!zone) return;
    PlayerInfo& player = PlayerInfo::Instance();
    VeskSdk& sdk = VeskSdk::Instance();
    for (const OnlineReward& reward : zone->rewards) {
        const int n = reward.number;
        switch (reward.rewardType) {
            case Kind::Coins:
                // Added before the report, so coin_left includes the reward. Coins also count
                // towards the EarnCoin task, which keys do not.
                player.SetAmountOfCoins(player.amountOfCoins() + n);
                TasksManager::Instance().PlayerDidThis(TaskTarget::EarnCoin, n);
                BrennApp::Instance().Statistics("", "", "get_coins_menu_online", 0, n);
                sdk.TrackEvent("gt_get_coins",
                               Format("coin_type,coin,method,online,coin_num,{0},coin_left,{1},lev,{2}", n,
                                      player.amountOfCoins(), Level()));
                break;
            case Kind::Keys:
                player.SetAmountOfKeys(player.amountOfKeys() + n);
                BrennApp::Instance().Statistics("", "", "get_gems_menu_online", 0, n);
                sdk.TrackEvent("gt_get_coins",
                               Format("coin_type,key,method,online,coin_num,{0},coin_left,{1},lev,{2}", n,
                                      player.amountOfKeys(), Level()));
                break;
            case Kind::HeadSprint:
                player.IncreaseUpgradeAmount(PropType::headstart2000, n);
                sdk.TrackEvent(
                    "gt_get_item",
                    Format("item_type,powerup,item_name,headstart2000,method,online,item_num,{0},lev,{1}", n,
                           Level()));
                break;
            case Kind::ScoreBooster:
                player.IncreaseUpgradeAmount(PropType::scorebooster, n);
                sdk.TrackEvent(
                    "gt_get_item",
                    Format("item_type,powerup,item_name,scorebooster,method,online,item_num,{0},lev,{1}", n,
                           Level()));
                break;
            case Kind::Notset: break;
        }
    }
    // The mark, the shared count and the sign change together: the mark stops a second payment,
    // the count can switch off the collect button, and RefreshSign needs the mark to draw the open
    // box.
    player.SetOnlineZonePayedOut(index, true);
    --PayedOut();
    RefreshSign();
}

// Unfolds this line and folds the others, through the popup.
void OnlineRewardLine::OnClick() {
    if (onlineRewardsPopup) onlineRewardsPopup->RefreshRewardsShowed(index);
}

// Hours appear only past a full hour: 3,600 seconds read 60:00, and 3,601 read 01:00:01.
std::string OnlineRewardsPopup::ClockText(int seconds) {
    if (seconds > kSecondsPerHour)
        return fmt::format("{:02}:{:02}:{:02}", seconds / kSecondsPerHour, seconds % kSecondsPerHour / 60,
                           seconds % 60);
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

// Gives each zone an equal part of the bar, however long it lasts, and fills the current part by
// the time since the previous deadline. With deadlines 300, 600, 1,200 and 2,400 and 900 seconds
// online, two parts are full and the third is half full: 0.25 + 0.25 + 0.125 = 0.625.
float OnlineRewardsPopup::SliderValue(const std::vector<int>& deadlines, int seconds) {
    if (deadlines.empty()) return 0;
    const float share = 1.0f / static_cast<float>(deadlines.size());
    float value = 0;
    int from = 0;
    for (const int deadline : deadlines) {
        if (seconds >= deadline) {
            value += share;
            from = deadline;
            continue;
        }
        const int interval = deadline - from;
        if (interval > 0) value += share * static_cast<float>(seconds - from) / static_cast<float>(interval);
        break;
    }
    // Summing rounded shares can land slightly above 1, so the result is capped.
    return std::min(value, 1.0f);
}

// Coins give one particle per 25, up to 50: 500 coins give 20, 5,000 give 50, and fewer than 25
// give none. The other rewards give one particle each.
int OnlineRewardsPopup::ParticlesFor(OnlineReward::OnlineRewardType type, int number) {
    switch (type) {
        case Kind::Coins: return std::min(number / kCoinsPerParticle, kMostCoinParticles);
        case Kind::Keys:
        case Kind::HeadSprint:
        case Kind::ScoreBooster: return number;
        case Kind::Notset: break;
    }
    return 0;
}

void OnlineRewardsPopup::Awake() {
    UIBaseScreen::Awake();
    if (getGo)
        if (const Ref<Button> button = getGo->Get<Button>())
            button->onClick.Subscribe(this, &OnlineRewardsPopup::OnGetClick);
}

void OnlineRewardsPopup::Init() {
    // Must be read before RefreshGetButton first greys the label, or the grey would be kept as the
    // normal colour.
    if (getLbl) getLblOriginColor = getLbl->color;
    deadLines.clear();
    for (const OnlineZone& zone : Zones()) deadLines.push_back(zone.deadline);
    for (const Ref<OnlineRewardLine>& line : rewardLines)
        if (line) line->Init(*this);
    // The number of deadlines already passed is also the index of the next one, which Update waits
    // for. If onlineTime is behind at this point, Update catches up one zone per frame.
    _recentIndex =
        static_cast<int>(std::ranges::count_if(deadLines, [this](int d) { return d <= onlineTime; }));
    UIBaseScreen::Init();
}

void OnlineRewardsPopup::Show() {
    UIBaseScreen::Show();
    PlayerInfo& player = PlayerInfo::Instance();
    // Opening the popup moves the tutorial on from the steps AdvanceTutorial leads to: 6 becomes
    // 11 and 8 becomes 9.
    if (player.tutorialStep() == 6) player.SetTutorialStep(11);
    if (player.tutorialStep() == 8) player.SetTutorialStep(9);
    // Set before the lines are refreshed below, since their signs are worked out from it.
    onlineTime = player.GetOnlineTime();
    if (titleLbl) titleLbl->SetText(Strings::Get(LanguageKey::UI_POPUP_ONLINE_REWARD_TITLE));
    if (getLbl) getLbl->SetText(Strings::Get(LanguageKey::UI_POPUP_ONLINE_REWARD_BUTTON_GET));
    RefreshGetButton();
    // Unfolds the first uncollected zone, whether or not it has been reached. When all are
    // collected, -1 matches no line numbered from 0, and the list stays folded.
    int first = -1;
    for (std::size_t k = 0; k < deadLines.size(); ++k)
        if (!player.GetOnlineZonePayedOut(static_cast<int>(k))) {
            first = static_cast<int>(k);
            break;
        }
    RefreshRewardsShowed(first);
    if (time) time->SetText(ClockText(onlineTime));
    if (slider) slider->SetValue(SliderValue(deadLines, onlineTime));
}

void OnlineRewardsPopup::RefreshRewardsShowed(int index) {
    for (const Ref<OnlineRewardLine>& line : rewardLines)
        if (line) line->Show(line->index == index);
}

void OnlineRewardsPopup::RefreshGetButton() {
    const bool ready = PayedOut() > 0;
    // Remembers what the button shows, so Update can notice when the shared count has moved past
    // it.
    getReady_ = ready;
    if (getSpr) getSpr->color = ready ? kWhite : kCyan;
    // A kit button is its own collider: grey and deaf to touches while nothing can be collected.
    if (getGo)
        if (const Ref<FatButton> look = getGo->Get<FatButton>()) look->SetInteractable(ready);
    if (getLbl) getLbl->color = ready ? getLblOriginColor : kLockedGrey;
    if (getCollider) getCollider->SetEnabled(ready);
    if (getTween) {
        getTween->SetEnabled(ready);
        if (ready) getTween->PlayForward();
    }
}

void OnlineRewardsPopup::Update() {
    onlineTime = PlayerInfo::Instance().GetOnlineTime();
    if (time) time->SetText(ClockText(onlineTime));
    if (slider) slider->SetValue(SliderValue(deadLines, onlineTime));
    // The next line is taken by its place in rewardLines, so the lines must stand in zone order.
    // Both sizes are checked because the scene may hold more or fewer lines than there are zones.
    if (_recentIndex < static_cast<int>(rewardLines.size()) &&
        _recentIndex < static_cast<int>(deadLines.size()) &&
        onlineTime >= deadLines[static_cast<std::size_t>(_recentIndex)]) {
        if (const Ref<OnlineRewardLine>& line = rewardLines[static_cast<std::size_t>(_recentIndex)])
            line->RefreshSign();
        RefreshGetButton();
        ++_recentIndex;
    }
    // The menu's button counts a zone reached in its own update, which may come after this one.
    if ((PayedOut() > 0) != getReady_) RefreshGetButton();
}

// Collects one zone per press: the first line that is reached and unpaid. With two zones waiting,
// the button stays lit after the first press and a second one takes the other. The time is read
// afresh, so a deadline passed since the last update counts.
void OnlineRewardsPopup::OnGetClick() {
    PlayerInfo& player = PlayerInfo::Instance();
    onlineTime = player.GetOnlineTime();
    for (const Ref<OnlineRewardLine>& line : rewardLines) {
        if (!line || !line->zone || onlineTime < line->zone->deadline ||
            player.GetOnlineZonePayedOut(line->index))
            continue;
        line->GetRewards();
        for (const OnlineReward& reward : line->zone->rewards) {
            // Picks the particle system by reward kind. Notset has none, and a system missing from
            // the scene is skipped; the reward itself has already been paid by then.
            const Ref<ParticleSystem>* system = reward.rewardType == Kind::Coins          ? &coinPS
                                                : reward.rewardType == Kind::Keys         ? &keyPS
                                                : reward.rewardType == Kind::HeadSprint   ? &headstartPS
                                                : reward.rewardType == Kind::ScoreBooster ? &scoreboostPS
                                                                                          : nullptr;
            if (system && *system) (*system)->Emit(ParticlesFor(reward.rewardType, reward.number));
        }
        break;
    }
    RefreshGetButton();
}

}  // namespace game
