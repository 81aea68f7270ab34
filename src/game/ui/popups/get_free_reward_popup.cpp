/*
 * Presents one grant at a time and settles it when Get is tapped. Show takes the prepared data
 * into popupData, which decides the icon, the flight's target, the top bar and where the level bar
 * starts. Get then follows one of two paths: coins, gems and items are paid first, fly, and Finish
 * closes the popup, while experience boxes run CountUp and FlyExp together and are paid after
 * Finish. Before that tap, a watched video may add the same gems again. Hide clears popupData, so
 * what outlives the popup works on a copy.
 */
#include "game/ui/popups/get_free_reward_popup.h"

#include <cmath>

#include "engine/particles/particle_system.h"
#include "engine/widgets/label.h"
#include "engine/widgets/touch_dispatch.h"
#include "engine/widgets/ui_texture.h"
#include "game/core/player_info.h"
#include "game/core/strings.h"
#include "game/economy/chests_data.h"
#include "game/economy/in_app.h"
#include "game/economy/level_exp_manager.h"
#include "game/economy/task_target.h"
#include "game/economy/tasks_manager.h"
#include "game/online/brenn_app.h"
#include "game/online/server_manager.h"
#include "game/platform/check_reward_video.h"
#include "game/platform/vesk_sdk.h"
#include "game/platform/vesk_sdk_listener.h"
#include "game/presentation/audio_player.h"
#include "game/ui/coin_box_sizer.h"
#include "game/ui/collection/collection_video.h"
#include "game/ui/kit_widgets.h"
#include "game/ui/popups/player_level_popup.h"
#include "game/ui/reward_fly.h"
#include "game/ui/ui_screen_controller.h"
#include "game/ui/widget_setters.h"

namespace game {
namespace {

constexpr const char* kLevelUpPopup = "LevelUpPopup";
constexpr float kCountUpDelay = 0.15f;
constexpr float kCountUpSeconds = 1.1f;
constexpr float kIPhoneXOffset = -132;
constexpr float kButtonSpread = 135;  // Get and the double, side by side

// Built on the first call and shared from then on, so the shown report, the button state, the
// video request and the payout check all speak of the same placement.
const VideoPlacement& DoublePlacement() {
    static const VideoPlacement placement{GetFreeRewardPopup::kDoubleRewardId,
                                          "click_video_level_up_double",
                                          "show_video_level_up_double",
                                          "get_reward",
                                          "levelupreward",
                                          "商城免费钻石"};
    return placement;
}

int Level() {
    return PlayerInfo::Instance().amountOfLevel();
}

bool IsExperience(RewardType type) {
    return type == RewardType::seb || type == RewardType::meb || type == RewardType::leb;
}

// Anything that is not meb or leb becomes SEB, even coins, so callers make sure the reward is
// experience before they come here.
PrizeEntryType BoxOf(RewardType type) {
    switch (type) {
        case RewardType::meb: return PrizeEntryType::MEB;
        case RewardType::leb: return PrizeEntryType::LEB;
        default: return PrizeEntryType::SEB;
    }
}

// A box without a template is worth 0 points, which leaves the bar where it is.
int ExpPointOf(RewardType type) {
    const PrizeEntryTemplate* prize = ChestsData::GetPrizeEntryTemplate(BoxOf(type));
    return prize ? prize->ExpPoint : 0;
}

// SmoothStep of the count-ups, rounded to the nearest integer with halves to the even one.
int SmoothCount(int amount, float factor) {
    // The last step of a count-up can overshoot 1, and unclamped the curve would turn back down
    // there. For 100 points a factor of 0.25 gives 15.625, shown as 16, and 0.5 gives 50.
    const float f = std::clamp(factor, 0.0f, 1.0f);
    return static_cast<int>(std::nearbyint(static_cast<float>(amount) * (3 * f * f - 2 * f * f * f)));
}

// A grant without an event name is simply not counted.
void Counter(const std::string& name, int number) {
    if (!name.empty()) BrennApp::Instance().Statistics("", "", name, 0, number);
}

void ItemEvent(const char* itemType, const char* name, const FreeRewardPopupData& data) {
    VeskSdk::Instance().TrackEvent(
        "gt_get_item", Format("item_type,{0},item_name,{1},method,{2},item_num,{3},lev,{4}", itemType, name,
                              data.method, data.num, Level()));
}

}  // namespace

// Here exp is the progress inside the level, so a negative remainder means that the gain crossed a
// level. Each step lowers the level first and then adds that lower level's cost. If level 4 takes
// 100 points, level 5 with 30 points after a gain of 50 gives -20, then level 4 with 80. At level
// 1 the walk stops, and a remainder still negative becomes 0.
std::pair<int, int> GetFreeRewardPopup::LevelBefore(int level, int exp, int gained) {
    int before = exp - gained;
    while (before < 0 && level > 1) {
        --level;
        before += LevelExpManager::ExpToPass(level);
    }
    return {level, std::max(before, 0)};
}

// The inverse walk: with 100 points to pass level 4 and 150 to pass level 5, level 4 with 80
// points plus 50 makes 130, so the bar shows level 5 with 30. Reaching the cost exactly also
// passes the level and leaves 0 points, never a full bar.
std::pair<int, int> GetFreeRewardPopup::LevelAfter(int level, int exp, int add) {
    int total = exp + add;
    int need = LevelExpManager::ExpToPass(level);
    while (need <= total) {
        total -= need;
        ++level;
        need = LevelExpManager::ExpToPass(level);
    }
    return {level, total};
}

void GetFreeRewardPopup::Init() {
    UIBaseScreen::Init();
    if (topLeft)
        if (const Ref<CoinBoxSizer> bar = topLeft->GetInChildren<CoinBoxSizer>(Search::IncludeInactive))
            bar->Init(false, true, true, true);
    if (anchor) {
        const Ref<UIScreenController> screens = UIScreenController::Instance();
        const bool notch = screens && screens->curDeviceType == UIScreenController::DeviceType::iPhoneX;
        Vec3 at = anchor->LocalPosition();
        // Only the height changes. It is set outright rather than added to, so running Init again
        // does not shift the anchor further.
        at.y = notch ? kIPhoneXOffset : 0;
        anchor->SetLocalPosition(at);
    }
}

void GetFreeRewardPopup::OnEnable() {
    ResetVideoButton(m_checkrewardvideo);
    ServerManager::Instance().onPictureURLChange.Subscribe(this, &GetFreeRewardPopup::RefreshHeadUI);
    // Dropping an earlier subscription first keeps a single ad handler even when the popup is
    // enabled repeatedly.
    VeskSdkListener::OnAdEvent().Unsubscribe(this);
    VeskSdkListener::OnAdEvent().Subscribe(this, &GetFreeRewardPopup::OnFreeReward);
}

void GetFreeRewardPopup::OnDisable() {
    // The click mark goes together with both subscriptions, so a popup that is off no longer
    // reacts to ad or avatar events.
    if (m_checkrewardvideo) m_checkrewardvideo->SetclickVideoBtn(false);
    ServerManager::Instance().onPictureURLChange.Unsubscribe(this);
    VeskSdkListener::OnAdEvent().Unsubscribe(this);
}

void GetFreeRewardPopup::Show() {
    ReportVideoButtonShown(m_checkrewardvideo, DoublePlacement());
    UIBaseScreen::Show();
    isRewardShowing = true;
    if (const Ref<AudioPlayer> audio = AudioPlayer::Instance()) audio->PlaySound("Get_reward_sfx", true);
    // Everything below reads popupData, so the take has to come before the tip, the icon and the
    // bars are set.
    popupData = FreeRewardManager::Instance().TakeRewardPopupData();

    SetActive(hideGo, true);
    SetActive(bgPs, true);
    if (sharetip) sharetip->SetEnabled(false);
    // The offer starts hidden at each showing and only ShowLevelUp may turn it on, hence its place
    // ahead of that call.
    SetActive(doubleGo, false);
    if (popupData.method == "share" && sharetip) {
        sharetip->SetText("分享奖励");
        sharetip->SetEnabled(true);
    }
    if (popupData.method == "levelup") ShowLevelUp();

    // The popup is reused between grants, so the previous icon has to go before the new one is
    // lit.
    for (const Ref<Node>* icon : Icons()) SetActive(*icon, false);
    if (const Ref<Node> icon = IconOf(popupData.rewardType)) {
        SetActive(icon, true);
        // Experience boxes are left out here because GetBtnOnClick sets up their flight itself,
        // once the count-up has started.
        if (flyHelper && !IsExperience(popupData.rewardType)) {
            flyHelper->item = icon;
            flyHelper->end = popupData.rewardType == RewardType::coins  ? coinEnd
                             : popupData.rewardType == RewardType::keys ? keyEnd
                                                                        : itemEnd;
            if (popupData.rewardType == RewardType::coins)
                flyHelper->Selecte(coinPs, coinBoomPs);
            else if (popupData.rewardType == RewardType::keys)
                flyHelper->Selecte(keyPs, keyBoomPs);
            else
                flyHelper->Selecte(propPs, propBoomPs);
        }
    }

    const bool experience = IsExperience(popupData.rewardType);
    SetActive(topLeft, !experience);
    SetActive(topRight, experience);
    if (experience) {
        template_ = ChestsData::GetPrizeEntryTemplate(BoxOf(popupData.rewardType));
        PlayerInfo& player = PlayerInfo::Instance();
        oriLevel = player.amountOfLevel();
        oriExp = player.amountOfExp();
        // When the data does not ask for payment, the points are already in the profile and the
        // bar must start from the state before them. Otherwise the profile is untouched until
        // PayReward runs after the animation, and its present values are the right start.
        if (!popupData.payReward)
            std::tie(oriLevel, oriExp) = LevelBefore(oriLevel, oriExp, popupData.num * ExpPoint());
        RefreshExp(oriLevel, oriExp);
        RefreshLevel(oriLevel);
        RefreshHeadUI();
    }
    if (amountOfItemLbl) amountOfItemLbl->SetText("x" + std::to_string(popupData.num));
    RefreshLbal();
    // Comes last because it looks at whether ShowLevelUp left the double offer on.
    LayOutButtons();
}

void GetFreeRewardPopup::LayOutButtons() {
    if (!getButton) return;
    Vec3 at = getButton->LocalPosition();
    at.x = doubleGo && doubleGo->ActiveSelf() ? -kButtonSpread : 0;
    getButton->SetLocalPosition(at);
}

// The title names the level this reward is for; the next level's reward, when the player has gained
// it too, is paid now and shown right after this one.
void GetFreeRewardPopup::ShowLevelUp() {
    FreeRewardManager& rewards = FreeRewardManager::Instance();
    // A level of 0 or less means that the data names none, and the last level paid out stands in
    // for it.
    const int rewardLevel = popupData.level > 0 ? popupData.level : rewards.LastPayedoutRewardLevel();
    if (sharetip) {
        sharetip->SetText(
            Format(Strings::Get(LanguageKey::UI_POPUP_GET_FREE_REWARD_LEVEL_UP_TITLE), rewardLevel));
        sharetip->SetEnabled(true);
    }
    // With the player at level 7 and this reward for level 5, level 6 is set up now; its own
    // showing then does the same for level 7, where the chain ends.
    const bool more = Level() >= rewardLevel + 1;
    if (more) rewards.SetLevelupRewardFor(rewardLevel + 1, true);
    // The offer is held back while haveLevelup is set. The flag is cleared below, after this test
    // and only by the last reward of the chain; clearing it earlier would bring the offer back
    // within the same chain.
    if (!ShopManager::Instance().haveLevelup) {
        SetActive(doubleGo, true);
        RefreshVideoButton(m_checkrewardvideo, DoublePlacement());
    }
    if (!more) ShopManager::Instance().haveLevelup = false;
}

// Lowering isRewardShowing turns away a late tap on Get or a late video event, and resetting
// popupData also lets go of the opener's callback.
void GetFreeRewardPopup::Hide() {
    isRewardShowing = false;
    popupData = {};
    UIBaseScreen::Hide();
}

// Hands out pointers to the members, so Show can loop over them without copying handles. IconOf
// indexes this list by kind, so its order is part of the contract.
std::array<Ref<Node>*, 10> GetFreeRewardPopup::Icons() {
    return {&coinIcon,      &keyIcon,    &headstartIcon, &scoreboosterIcon, &leeIcon,
            &turtlefokIcon, &helmetIcon, &sebIcon,       &mebIcon,          &lebIcon};
}

Ref<Node> GetFreeRewardPopup::IconOf(RewardType type) {
    // Pins only the end of the range. Reordering kinds in the middle of the enum would still
    // compile, so Icons has to be changed along with it.
    static_assert(static_cast<int>(RewardType::leb) == 10, "one icon per kind from coins to leb");
    const int kind = static_cast<int>(type);
    // Kinds count from 1, so coins takes slot 0 and leb slot 9; notset and anything out of range
    // gives an empty handle, which Show takes as no icon and no flight.
    return kind >= 1 && kind <= 10 ? *Icons()[static_cast<std::size_t>(kind - 1)] : Ref<Node>();
}

int GetFreeRewardPopup::ExpPoint() const {
    return template_ ? template_->ExpPoint : ExpPointOf(popupData.rewardType);
}

void GetFreeRewardPopup::RefreshHeadUI() {
    ShowAvatar(headTexture);
}

void GetFreeRewardPopup::RefreshLbal() {
    if (getLbl) getLbl->SetText(Strings::Get(LanguageKey::UI_POPUP_GET_FREE_REWARD_BUTTON_GET));
    if (doubleLbl) doubleLbl->SetText(Strings::Get(LanguageKey::BOX_OPEN_SHOW_ALL_REWARD_VIDEO_BTN));
}

void GetFreeRewardPopup::RefreshExp(int level, int amount) {
    const int need = LevelExpManager::ExpToPass(level);
    if (expLabel) expLabel->SetText(std::to_string(amount) + "/" + std::to_string(need));
    // A level with no cost shows an empty bar instead of dividing by zero.
    if (expSlider) expSlider->SetValue(need > 0 ? static_cast<float>(amount) / static_cast<float>(need) : 0);
}

void GetFreeRewardPopup::RefreshLevel(int level) {
    if (levelLabel) levelLabel->SetText("LV. " + std::to_string(level));
}

// The argument is the total gained since the popup opened, not the gain of this frame. Each call
// starts again from oriLevel and oriExp, so repeated calls do not pile up, and a count that
// crosses several levels needs no state of its own.
void GetFreeRewardPopup::AddExps(int add) {
    const auto [level, total] = LevelAfter(oriLevel, oriExp, add);
    RefreshExp(level, total);
    RefreshLevel(level);
}

// The data is copied before the close, which clears it, so the callback and the payment always run.
void GetFreeRewardPopup::GetBtnOnClick() {
    if (!isRewardShowing) return;
    // The first accepted tap hides hideGo, which makes this test the guard against a second
    // payment while the icon is still flying.
    if (!hideGo || !hideGo->ActiveSelf()) return;
    SetActive(bgPs, false);
    SetActive(hideGo, false);
    if (sharetip) sharetip->SetEnabled(false);
    const FreeRewardPopupData data = popupData;
    if (!IsExperience(data.rewardType)) {
        // Paid before the flight, so the grant does not depend on the animation reaching its end.
        PayReward(data);
        const Ref<GetFreeRewardPopup> self(this);
        auto done = [self, data] {
            // If the popup is gone by the time the icon lands there is nothing left to close, but
            // the opener still gets its callback.
            if (self)
                self->Finish(data);
            else if (data.getCallback)
                data.getCallback();
        };
        if (flyHelper)
            flyHelper->Flying(fly_duration, std::move(done));
        else
            done();
        return;
    }
    // Started ahead of FlyExp, which needs this handle to wait for the end of the count.
    countUp_ = StartRoutine(CountUp(data.num * ExpPoint()));
    flyExp_ = StartRoutine(FlyExp(data, countUp_));
    // The box itself flies up into the bar as its points are drawn in.
    if (flyHelper && IconOf(data.rewardType)) {
        flyHelper->item = IconOf(data.rewardType);
        flyHelper->end = itemEnd;
        flyHelper->Selecte(propPs, propBoomPs);
        // No callback here: closing and paying belong to FlyExp, and a second finish would call
        // the opener back twice.
        flyHelper->Flying(fly_duration, {});
    }
}

void GetFreeRewardPopup::Finish(const FreeRewardPopupData& data) {
    isRewardShowing = false;
    // Closes only when this popup is the current one, so another that has come up meanwhile is
    // left alone. The callback follows the close, which lets the opener show something next.
    if (const Ref<UIScreenController> screens = UIScreenController::Instance();
        screens && screens->GetCurrentPopupName() == FreeRewardManager::kPopup)
        screens->ClosePopup();
    if (data.getCallback) data.getCallback();
}

// The popup closes once the sparks have arrived and the bar has counted up to its new value.
Routine GetFreeRewardPopup::FlyExp(FreeRewardPopupData data, RoutineHandle countUp) {
    Ref<TouchArea> panel;
    if (headTexture && headTexture->node().Parent()) panel = headTexture->node().Parent()->Get<TouchArea>();
    // The area around the avatar takes no touches while the sparks and the count run, and is
    // turned on again just before the close.
    if (panel) panel->SetEnabled(false);
    if (fly) {
        const RoutineHandle burst = fly->StartRoutine(fly->Begain());
        co_await burst;
    }
    if (countUp) co_await countUp;
    if (panel) panel->SetEnabled(true);
    // Closing precedes paying because PayReward may push the level-up popup. Pushed first, that
    // one could be the current popup, and the name check in Finish would then skip the close.
    Finish(data);
    PayReward(data);
}

Routine GetFreeRewardPopup::CountUp(int amount) {
    co_await Seconds{kCountUpDelay};
    for (float factor = 0; factor < 1;) {
        factor += Time::Delta() / kCountUpSeconds;
        AddExps(SmoothCount(amount, factor));
        co_await NextFrame{};
    }
    // Sets the exact total at the end, whatever the rounding in float gave on the last frame.
    AddExps(amount);
}

// Without payReward nothing is added to the profile, yet the counters, events and task progress
// are still reported. Balances are read after the payment, so the reported remainder includes it.
void GetFreeRewardPopup::PayReward(const FreeRewardPopupData& data) {
    PlayerInfo& player = PlayerInfo::Instance();
    const bool pay = data.payReward;
    switch (data.rewardType) {
        case RewardType::coins:
            if (pay) player.SetAmountOfCoins(player.amountOfCoins() + data.num);
            Counter(data.event3, data.num);
            TasksManager::Instance().PlayerDidThis(TaskTarget::EarnCoin, data.num, -1);
            VeskSdk::Instance().TrackEvent(
                "gt_get_coins", Format("coin_type,coin,method,{0},coin_num,{1},coin_left,{2},lev,{3}",
                                       data.method, data.num, player.amountOfCoins(), Level()));
            break;
        case RewardType::keys:
            if (pay) player.SetAmountOfKeys(player.amountOfKeys() + data.num);
            Counter(data.event3, data.num);
            VeskSdk::Instance().TrackEvent(
                "gt_get_coins", Format("coin_type,key,method,{0},coin_num,{1},coin_left,{2},lev,{3}",
                                       data.method, data.num, player.amountOfKeys(), Level()));
            break;
        case RewardType::headstart2000:
            if (pay) player.IncreaseUpgradeAmount(PropType::headstart2000, data.num);
            ItemEvent("powerup", "headstart2000", data);
            break;
        case RewardType::scorebooster:
            if (pay) player.IncreaseUpgradeAmount(PropType::scorebooster, data.num);
            ItemEvent("powerup", "scorebooster", data);
            break;
        case RewardType::leeSymbol:
            if (pay) player.CollectSymbol(Characters::CharacterType::lee, data.num);
            ItemEvent("symbol", "leeSymbol", data);
            break;
        case RewardType::turtlefokSymbol:
            if (pay) player.CollectSymbol(Characters::CharacterType::turtlefok, data.num);
            ItemEvent("symbol", "turtlefokSymbol", data);
            break;
        case RewardType::helmet:
            if (pay) player.IncreaseUpgradeAmount(PropType::helmet, data.num);
            ItemEvent("powerup", "helmet", data);
            break;
        case RewardType::seb:
        case RewardType::meb:
        case RewardType::leb: {
            // The counter and the event report points, not boxes: 3 boxes of 50 points count as
            // 150.
            const int points = data.num * ExpPointOf(data.rewardType);
            if (pay) player.SetAmountOfExp(player.amountOfExp() + points);
            Counter(data.event3, points);
            VeskSdk::Instance().TrackEvent(
                "gt_levelup", Format("get_exp,{0},method,{1},lev,{2}", points, data.method, Level()));
            // Looked at only after the points are in. The flag is cleared before the push, so one
            // raise of it opens the level-up popup once.
            if (player.hadLevelup) {
                player.hadLevelup = false;
                if (const Ref<UIScreenController> screens = UIScreenController::Instance())
                    screens->PushPopup(kLevelUpPopup);
            }
            break;
        }
        case RewardType::notset: break;
    }
    player.SaveIfDirty();
}

// Only asks for the video; the gems come later through the ad event, in OnFreeReward.
void GetFreeRewardPopup::OnFreeViewClick() {
    RequestRewardVideo(m_checkrewardvideo, DoublePlacement());
}

// The double is offered for level-up rewards only, which are gems; it is granted once a showing.
void GetFreeRewardPopup::OnFreeReward(AdEventType type, int id, std::string, int) {
    if (!PaysPlacement(m_checkrewardvideo, DoublePlacement(), type, id)) return;
    // The visible offer doubles as the once-only mark: it is switched off below, so a repeated
    // event for the same video stops here.
    if (!isRewardShowing || !doubleGo || !doubleGo->ActiveSelf()) return;
    PlayerInfo& player = PlayerInfo::Instance();
    // Adds the base amount a second time, which has to happen before num is doubled. For a reward
    // of 5 gems this pays 5 more, and the label goes from x5 to x10.
    player.SetAmountOfKeys(player.amountOfKeys() + popupData.num);
    Counter(popupData.event3, popupData.num);
    VeskSdk::Instance().TrackEvent("gt_get_coins",
                                   Format("coin_type,key,method,{0},coin_num,{1},coin_left,{2},lev,{3}",
                                          popupData.method, popupData.num, player.amountOfKeys(), Level()));
    player.SaveIfDirty();
    popupData.num *= 2;
    if (amountOfItemLbl) amountOfItemLbl->SetText("x" + std::to_string(popupData.num));
    SetActive(doubleGo, false);
    if (sharetip) sharetip->SetEnabled(false);
    // With the offer gone, Get moves from -135 back to the centre.
    LayOutButtons();
}

}  // namespace game
