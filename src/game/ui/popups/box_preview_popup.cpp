/*
 * Presents the chest kind chosen in the shop and carries out the three ways of opening it. Show
 * reads the kind and its template, sets up the chest button and fills the prizes and cards;
 * AfterShow adds the tutorial's copy of the button. A click reaches OnButtonClick, which opens a
 * free chest directly, starts a purchase or requests a video. The last two finish later, in
 * PurchaseSuccessful or OnFreeReward. All three routes meet in OpenChest, which replaces this
 * popup with the opening one.
 */
#include "game/ui/popups/box_preview_popup.h"

#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/touch_dispatch.h"
#include "game/core/app_config.h"
#include "game/core/player_info.h"
#include "game/core/strings.h"
#include "game/economy/in_app.h"
#include "game/platform/check_reward_video.h"
#include "game/platform/vesk_sdk_listener.h"
#include "game/ui/carousel.h"
#include "game/ui/collection/collection_video.h"
#include "game/ui/popups/chest_button.h"
#include "game/ui/popups/open_box_popup.h"
#include "game/ui/ui_pos_scales_and_atlas.h"
#include "game/ui/ui_screen_controller.h"

namespace game {
namespace {

constexpr Vec2 kTutorialButtonSize{320, 120};

// Analytics levels start at 1, so a level of 0 is reported as 1.
int Level() {
    return std::max(1, PlayerInfo::Instance().amountOfLevel());
}

// The video request and the reward check use this same object, so what is asked for and what is
// paid for cannot drift apart.
const VideoPlacement& Placement() {
    static const VideoPlacement placement{BoxPreviewPopup::kRewardId, "click_video_shop_chest",
                                          "show_video_view_chest",    "openchest",
                                          "boxpreviewpopup",          "商城免费宝箱"};
    return placement;
}

// A prize of 5 to 10 reads "5-10"; equal ends are still written as a range, such as "3-3".
std::string Range(const XY& prize) {
    return std::to_string(prize.min) + "-" + std::to_string(prize.max);
}

}  // namespace

void BoxPreviewPopup::Awake() {
    UIBaseScreen::Awake();
    // The step between the two placed cards becomes the spacing of the copies that ShowFeatures
    // makes. If either card is missing, it stays zero.
    if (defaultFeature && cusomFeature)
        _distanceBetweenButtons =
            cusomFeature->node().LocalPosition() - defaultFeature->node().LocalPosition();
    // Both slots are kept even when empty, so that index 0 and 1 remain the placed cards and
    // copies start at 2.
    features = {defaultFeature, cusomFeature};
}

void BoxPreviewPopup::OnEnable() {
    if (m_checkrewardvideo) m_checkrewardvideo->SetclickVideoBtn(false);
    if (rewardLbl) rewardLbl->SetText(Strings::Get(LanguageKey::BOX_PREVIEW_POPUP_REWARD_LABEL));
    // Dropping this object's earlier subscription first matters here: a second one would let a
    // single video open the chest and count it twice.
    VeskSdkListener::OnAdEvent().Unsubscribe(this);
    VeskSdkListener::OnAdEvent().Subscribe(this, &BoxPreviewPopup::OnFreeReward);
}

void BoxPreviewPopup::OnDisable() {
    if (m_checkrewardvideo) m_checkrewardvideo->SetclickVideoBtn(false);
    VeskSdkListener::OnAdEvent().Unsubscribe(this);
}

void BoxPreviewPopup::Show() {
    if (m_checkrewardvideo)
        m_checkrewardvideo->Show(false, "openchest", "boxpreviewpopup", "商城免费宝箱",
                                 AppConfig::Instance().videoAdCodeId, Level());
    // The kind is copied at this point, and the purchase uses the copy, so a later change of the
    // shop's choice does not alter what this popup sells.
    _chestType = ShopManager::Instance().chestType;
    _template = ChestsData::GetChestTemplate(_chestType);
    if (!_template) {
        Log::Error("There is not ChestTemplate of {}", EnumName(_chestType));
        // Shown and closed through the controller, so that no invisible head blocks the queue.
        UIBaseScreen::Show();
        // The popup is closed a frame later, not from inside its own Show.
        StartRoutine(CloseNextFrame());
        return;
    }
    UIBaseScreen::Show();
    const Ref<UIScreenController> screens = UIScreenController::Instance();
    // The first of three tutorial calls: the guide is readied here, shown in AfterShow and hidden
    // by the click on the free chest.
    if (PlayerInfo::Instance().tutorialStep() == kTutorialStep && screens) screens->ReadyTutorial();
    if (titleLbl) titleLbl->SetText(Strings::Get(_template->description));
    if (chestButton) {
        // The guide's finger comes once the popup has sprung in; the button's own pointer stays
        // hidden from the first frame, so that one hand points at it, not two.
        chestButton->guided = PlayerInfo::Instance().tutorialStep() == kTutorialStep;
        chestButton->SetChestType(_chestType);
        chestButton->Init();
        chestButton->Refresh(m_checkrewardvideo);
        // Show can run many times on the same button, so the old handler is removed before the new
        // one is added; otherwise one tap would run OnButtonClick several times.
        chestButton->onClick.Unsubscribe(this);
        chestButton->onClick.Subscribe(this, &BoxPreviewPopup::OnButtonClick);
        chestButton->ShowChestModel();
    }
    if (scoreView) scoreView->SetLocalPosition({});
    if (oneSpr) oneSpr->spriteName = _template->one.icon;
    if (oneLbl) oneLbl->SetText(Range(_template->one));
    if (twoSpr) twoSpr->spriteName = _template->two.icon;
    if (twoLbl) twoLbl->SetText(Range(_template->two));
    ShowFeatures();
}

Routine BoxPreviewPopup::CloseNextFrame() {
    co_await NextFrame{};
    // Another popup may have become current during the frame, and it must not be closed in place
    // of this one.
    if (const Ref<UIScreenController> screens = UIScreenController::Instance())
        if (screens->GetCurrentPopupName() == kName) screens->ClosePopup();
}

// A card per kind of prize: the template's two, then copies of the second at its spacing.
void BoxPreviewPopup::ShowFeatures() {
    // Cards left from an earlier chest are hidden first, since that chest may have had more kinds
    // than this one.
    for (const Ref<UICard>& card : features)
        if (card) card->node().SetActive(false);
    for (std::size_t k = 0; k < _template->features.size(); ++k) {
        if (k >= features.size()) {
            // Without the parts needed for a copy, the remaining kinds get no card.
            if (!cusomFeature || !featureParent || !featureTemplate) break;
            Node& copy = featureParent->InstantiateChild(featureTemplate);
            // Here k is at least 2, because features begins with two slots, so k - 1 does not wrap
            // below zero. With cards at x = -100 and 100 the step is 200, and the third card (k =
            // 2) lands at 300.
            copy.SetLocalPosition(cusomFeature->node().LocalPosition() +
                                  _distanceBetweenButtons * static_cast<float>(k - 1));
            copy.SetLocalScale(1);
            copy.name = std::to_string(k + 1) + "Card";
            // Copies stay in the list, so a later chest reuses them instead of building more.
            features.push_back(copy.Get<UICard>());
        }
        // The reference is taken after the push_back, which may move the vector's storage and
        // would leave an earlier reference dangling.
        const Ref<UICard>& card = features[k];
        if (!card) continue;
        card->node().SetActive(true);
        if (const PrizeEntryTemplate* prize = ChestsData::GetPrizeEntryTemplate(_template->features[k]))
            card->Set(prize->bg_small, prize->icon);
    }
}

// The guided start points at a copy of the chest button above the tutorial's cover.
void BoxPreviewPopup::AfterShow() {
    // Runs after Show, since the copy takes its height from the real button.
    if (PlayerInfo::Instance().tutorialStep() != kTutorialStep || !chestButton || !chestButton->button)
        return;
    const Ref<UIScreenController> screens = UIScreenController::Instance();
    const Ref<Node> parent = chestButton->button->Parent();
    if (!screens || !parent || !tutorialButton) return;
    Node& copy = parent->InstantiateChild(tutorialButton, "tutorialButton");
    copy.SetLocalPosition({0, chestButton->button->LocalPosition().y, 0});
    copy.SetLocalScale(1);
    TouchArea& area = copy.GetOrAdd<TouchArea>();
    area.size = kTutorialButtonSize;
    // The copy has no logic of its own: its tap is passed to the real button. The Ref is captured
    // by value, as the local variables are gone by the time of the tap.
    TouchEvents::On(copy).onClick.Subscribe(this, [button = chestButton] {
        if (button) button->OnClick();
    });
    const UITuning& tuning = UIPosScalesAndAtlas::Values();
    screens->ShowTutorial(Ref<Node>(copy), tuning.chestPopupButtoneFingerOffset,
                          tuning.chestPopupButtoneFingerRotZ);
    chestButton->guided = true;
}

void BoxPreviewPopup::Hide() {
    if (chestButton) {
        chestButton->onClick.Unsubscribe(this);
        // The guide flag and the handler are both dropped, so the button keeps nothing of this
        // showing.
        chestButton->guided = false;
    }
    UIBaseScreen::Hide();
}

void BoxPreviewPopup::GainFocus() {
    UIBaseScreen::GainFocus();
    if (chestButton) chestButton->ShowChestModel();
}

void BoxPreviewPopup::LooseFocus() {
    UIBaseScreen::LooseFocus();
    // The model is hidden while something else has the focus, and GainFocus brings it back.
    if (chestButton) chestButton->HideChestModel();
}

void BoxPreviewPopup::OnButtonClick() {
    if (!chestButton) return;
    PlayerInfo& player = PlayerInfo::Instance();
    switch (chestButton->type()) {
        case UIChestButton::Video: OnFreeViewClick(); break;
        case UIChestButton::FreeReady: {
            ShopManager& shop = ShopManager::Instance();
            // The button's type was settled earlier, so the cool-down is checked again at the
            // moment of the tap; if it is still running, nothing is opened or counted.
            if (!shop.IsCoolingDownOver()) return;
            if (player.tutorialStep() == kTutorialStep) {
                // The step moves from 2 to 3, so the checks in Show and AfterShow no longer start
                // the guide. The SaveIfDirty at the end of this case covers both the step and the
                // chest count.
                player.SetTutorialStep(kTutorialStep + 1);
                VeskSdk::Instance().TrackEvent("gt_guide",
                                               Format("guide_id,2,guide_name,chestguide,lev,{0}", Level()));
                if (const Ref<UIScreenController> screens = UIScreenController::Instance())
                    screens->HideTutorial();
                chestButton->guided = false;
            }
            VeskSdk::Instance().TrackEvent(
                "gt_shoptrade",
                Format("shop_type, normal, item_type, chest, item_name, freechest, item_num, 1, "
                       "coin_type, time, coin_num, 1,lev,{0}",
                       Level()));
            OpenChest();
            shop.SetNewTime();
            player.SetOpenFreeChestCount(player.openFreeChestCount() + 1);
            player.SaveIfDirty();
            break;
        }
        case UIChestButton::Buy:
            if (_purchaseInProgress) return;
            // Set before the call, so that a result delivered from within PurchaseChest can clear
            // it. Set afterwards, it would stay true and block further purchases. While it is
            // true, more taps are ignored.
            _purchaseInProgress = true;
            PurchaseHandler::Instance().PurchaseChest(_chestType, *this);
            break;
        default: break;
    }
}

void BoxPreviewPopup::PurchaseSuccessful() {
    _purchaseInProgress = false;
    PlayerInfo& player = PlayerInfo::Instance();
    if (_chestType == ChestType::Normal) player.SetOpenNormalChestCount(player.openNormalChestCount() + 1);
    OpenChest();
}

void BoxPreviewPopup::PurchaseFailure() {
    // The popup stays open after a failure, and clearing the flag lets the player try again.
    _purchaseInProgress = false;
}

void BoxPreviewPopup::OpenChest() {
    const Ref<UIScreenController> screens = UIScreenController::Instance();
    if (!screens) return;
    // This popup is closed before the next is pushed, so that ClosePopup acts on the preview and
    // not on the newcomer.
    screens->ClosePopup();
    screens->PushPopup(OpenBoxPopup::kName);
}

void BoxPreviewPopup::OnFreeViewClick() {
    RequestRewardVideo(m_checkrewardvideo, Placement());
}

void BoxPreviewPopup::OnFreeReward(VeskSdk::AdEventType type, int id, std::string, int) {
    // Ad events also arrive for other placements, so nothing is opened or counted unless
    // PaysPlacement accepts this one.
    if (!PaysPlacement(m_checkrewardvideo, Placement(), type, id)) return;
    VeskSdk::Instance().TrackEvent("gt_shoptrade",
                                   Format("shop_type,normal,item_type,chest,item_name,viewchest,item_num,1,"
                                          "coin_type,view,coin_num,1,lev,{0}",
                                          Level()));
    OpenChest();
    PlayerInfo& player = PlayerInfo::Instance();
    player.SetOpenFreeViewChestCountPerDay(player.openFreeViewChestCountPerDay() + 1);
    player.SaveIfDirty();
}

}  // namespace game
