/*
 * Shows the board count, coins and gems and keeps them current by listening to PlayerInfo's change
 * events while enabled. The buy button adds boards in two ways: a purchase answers through the
 * IPurchaseHandler callbacks, and a video answers through the shared ad event, which is filtered
 * by placement before it pays. Neither path touches a label directly. The count label compares the
 * owned count with the number it last showed, jumps on a fall and counts up on a rise.
 */
#include "game/ui/collection/helmet_popup.h"

#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/tween.h"
#include "game/core/player_info.h"
#include "game/core/real_time_tracker.h"
#include "game/core/strings.h"
#include "game/economy/free_reward_manager.h"
#include "game/economy/upgrades.h"
#include "game/platform/vesk_sdk.h"
#include "game/platform/vesk_sdk_listener.h"
#include "game/ui/layout_widgets.h"
#include "game/ui/widget_setters.h"

namespace game {
namespace {

// The floating "+1" travels 40 units along y, from 20 below its origin to 20 above.
constexpr Vec3 SCROLL_TEXT_STARTOFFSET{0, -20, 0};
constexpr Vec3 SCROLL_TEXT_ENDOFFSET{0, 20, 0};
constexpr float kScrollSeconds = 1;
constexpr float kScrollFadeSeconds = 0.5f;

// The popup and the counting label both read the count here, so they can't disagree on which
// upgrade they show.
int BoardCount() {
    return PlayerInfo::Instance().GetUpgradeAmount(PropType::helmet);
}

}  // namespace

void HelmetPopup::Show() {
    UIBaseScreen::Show();
    const PlayerInfo& player = PlayerInfo::Instance();
    SetText(coinsLabel, std::to_string(player.amountOfCoins()));
    SetText(gemsLabel, std::to_string(player.amountOfKeys()));
    SetText(helmetAmountLabel, std::to_string(BoardCount()));
    // Only rewinds the pop; it is UpdateLabels that plays it, when the amount changes while the
    // popup is open.
    if (tweenScale) tweenScale->ResetToBeginning();
}

void HelmetPopup::OnEnable() {
    PlayerInfo& player = PlayerInfo::Instance();
    player.onCoinsChanged.Subscribe(this, &HelmetPopup::CoinsChanged);
    player.onKeysChanged.Subscribe(this, &HelmetPopup::KeysChanged);
    player.onPowerupAmountChanged.Subscribe(this, &HelmetPopup::UpdateLabels);
    SetText(popupTitle, Strings::Get(LanguageKey::HOVERBOARD_POPUP));
    SetText(helmetDescription1, Strings::Get(LanguageKey::HOVERBOARD_POPUP_DESCRIPTION_1));
    SetText(helmetDescription2, Strings::Get(LanguageKey::HOVERBOARD_POPUP_DESCRIPTION_2));
    // The 3 is typed into the text, apart from BuyHelmetButton::kVideoBoards; change both together
    // or the button promises a different number than OnFreeReward grants.
    SetText(getLbl, Strings::Get(LanguageKey::UI_SCREEN_SHOP_FREE_GEMS_GET) + " 3");
    SetText(adLbl, Strings::Get(LanguageKey::UI_POPUP_HELMET_AD_GET_TIP));
}

void HelmetPopup::OnDisable() {
    PlayerInfo& player = PlayerInfo::Instance();
    player.onCoinsChanged.Unsubscribe(this);
    player.onKeysChanged.Unsubscribe(this);
    player.onPowerupAmountChanged.Unsubscribe(this);
}

void HelmetPopup::CoinsChanged() {
    SetText(coinsLabel, std::to_string(PlayerInfo::Instance().amountOfCoins()));
}

void HelmetPopup::KeysChanged() {
    SetText(gemsLabel, std::to_string(PlayerInfo::Instance().amountOfKeys()));
}

void HelmetPopup::UpdateLabels() {
    SetText(helmetAmountLabel, std::to_string(BoardCount()));
    if (tweenScale) {
        // Rewinding first lets the pop play in full again when a second change arrives before the
        // last one has finished.
        tweenScale->ResetToBeginning();
        tweenScale->PlayForward();
    }
}

// Built once and returned by reference. Reporting, refreshing, requesting and the payment check
// all take this same placement, so a video asked for here is matched against the same data when it
// ends.
const VideoPlacement& BuyHelmetButton::VideoPlacementOfPopup() {
    static const VideoPlacement placement{12,          "click_video_buy_helmet", "show_video_buy_helmet",
                                          "gethelmet", "buyhelmetpopup",         "helmetpack"};
    return placement;
}

void BuyHelmetButton::Awake() {
    // The price shown is for the whole pack: a first-step price of 300 with number at 5 gives
    // 1500. Without a helmet row the label keeps its text.
    if (const Upgrade* row = Upgrades::Find(PropType::helmet))
        SetText(priceLabel, std::to_string(row->getPrice(0) * number));
    if (freeViewGo)
        if (const Ref<Button> button = freeViewGo->Get<Button>())
            button->onClick.Subscribe(this, &BuyHelmetButton::OnFreeViewClick);
}

void BuyHelmetButton::OnEnable() {
    ResetVideoButton(m_checkrewardvideo);
    ReportVideoButtonShown(m_checkrewardvideo, VideoPlacementOfPopup());
    // Unsubscribing first leaves one subscription even if OnEnable runs twice in a row; a second
    // one would run OnFreeReward twice for one video.
    VeskSdkListener::OnAdEvent().Unsubscribe(this);
    VeskSdkListener::OnAdEvent().Subscribe(this, &BuyHelmetButton::OnFreeReward);
    RefreshVideoButton(m_checkrewardvideo, VideoPlacementOfPopup());
}

void BuyHelmetButton::OnDisable() {
    ResetVideoButton(m_checkrewardvideo);
    VeskSdkListener::OnAdEvent().Unsubscribe(this);
}

void BuyHelmetButton::OnBuyClick() {
    // The outcome comes back through this object: PurchaseSuccessful adds the boards,
    // PurchaseFailure does nothing.
    PurchaseHandler::Instance().PurchaseHelmet(number, *this);
}

void BuyHelmetButton::PurchaseSuccessful() {
    PlayerInfo& player = PlayerInfo::Instance();
    player.IncreaseUpgradeAmount(PropType::helmet, number);
    VeskSdk::Instance().TrackEvent(
        "gt_get_item", Format("item_type,powerup,item_name,helmet,method,buy,item_num,{0},lev,{1}", number,
                              player.amountOfLevel()));
}

void BuyHelmetButton::OnFreeViewClick() {
    RequestRewardVideo(m_checkrewardvideo, VideoPlacementOfPopup());
}

void BuyHelmetButton::OnFreeReward(AdEventType eventType, int id, std::string, int) {
    // The ad event is shared with other placements, so an event that doesn't pay this one must
    // stop here, before any reward is set.
    if (!PaysPlacement(m_checkrewardvideo, VideoPlacementOfPopup(), eventType, id)) return;
    FreeRewardManager::Instance().SetRewardType(RewardType::helmet, "buy", "", kVideoBoards, {});
    RefreshVideoButton(m_checkrewardvideo, VideoPlacementOfPopup());
}

void UIHelmetUpdateLabel::OnEnable() {
    PlayerInfo::Instance().onPowerupAmountChanged.Subscribe(this, &UIHelmetUpdateLabel::UpdateAmount);
    // -1 means nothing shown yet, so the UpdateAmount below writes the owned count at once instead
    // of counting up to it from an old number.
    _lastAmountSet = -1;
    UpdateAmount();
    if (blinkSprite) blinkSprite->node().SetActive(false);
}

void UIHelmetUpdateLabel::OnDisable() {
    PlayerInfo::Instance().onPowerupAmountChanged.Unsubscribe(this);
    // A count cut off by disabling doesn't reach its own last line. With the flag left true,
    // UpdateAmount would not start another count.
    _countUpRoutineRunning = false;
}

void UIHelmetUpdateLabel::SetShown(int amount) {
    _lastAmountSet = amount;
    SetText(amountLabel, std::to_string(amount));
}

void UIHelmetUpdateLabel::UpdateAmount() {
    const int count = BoardCount();
    // A rise during a running count needs nothing here, as CountUp reads the owned count afresh at
    // each step.
    if (_lastAmountSet == -1 || count <= _lastAmountSet) {
        SetShown(count);
    } else if (!_countUpRoutineRunning) {
        StartRoutine(CountUp());
    }
}

Routine UIHelmetUpdateLabel::CountUp() {
    if (_countUpRoutineRunning) co_return;
    _countUpRoutineRunning = true;
    // With 5 shown and 10 owned, the passes show 6, 7, 8, 9 and 10, and a sixth finds nothing left
    // and ends. If boards are spent meanwhile, the label drops to the owned count and the loop
    // stops.
    while (true) {
        const int count = BoardCount();
        if (count < _lastAmountSet) SetShown(count);
        if (count <= _lastAmountSet) break;
        SetShown(_lastAmountSet + 1);
        if (scrollingLabelTemplate) {
            Node& floating = node().InstantiateChild(scrollingLabelTemplate);
            if (const Ref<ScrollingTextLabel> text = floating.GetInChildren<ScrollingTextLabel>()) {
                // A step lasts about 0.35 seconds with the flash and the scroll a full second, so
                // successive texts overlap; hence a new instance for each step.
                text->StartScrolling("+1", SCROLL_TEXT_STARTOFFSET, SCROLL_TEXT_ENDOFFSET, kScrollSeconds,
                                     kScrollFadeSeconds, true);
            } else {
                Log::Error("UIHelmetUpdateLabel: the floating text has no ScrollingTextLabel");
                // Without the component nothing would move the text, so the instance is removed
                // rather than left on screen.
                floating.Destroy();
            }
        }
        if (blinkSprite) {
            blinkSprite->node().SetActive(true);
            for (float f = 0; f < 1;) {
                // Capped at 1 so that a long frame can't push the alpha, 1 - f, below zero.
                f = std::min(1.0f, f + kFlashRate * RealTimeTracker::deltaTime());
                blinkSprite->color = Color(1, 1, 1, 1 - f);
                co_await NextFrame{};
            }
            blinkSprite->node().SetActive(false);
        }
        co_await Seconds{kStepPause};
    }
    _countUpRoutineRunning = false;
}

}  // namespace game
