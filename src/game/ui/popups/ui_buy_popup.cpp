/*
 * Carries a purchase from a list row to the payment SDK, and runs the store and subscription
 * screens around it. A row's click leaves the product and a callback with ShopManager;
 * UIBuyPopup::Show copies them, and its button runs the callback, which ends in
 * CoinButtonHelper::Pay. CoinScreen builds its rows once from the product table and then scrolls
 * to the shelf named by a shared flag, which has to be set before the screen is shown.
 * Subscriptions skip the confirmation and go from their own popup straight to the SDK. Products
 * are looked up by bill id at each use, and an id the table lacks leaves the widgets as they were.
 */
#include "game/ui/popups/ui_buy_popup.h"

#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "engine/host/host.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/tween.h"
#include "game/core/app_config.h"
#include "game/core/player_info.h"
#include "game/core/strings.h"
#include "game/platform/vesk_sdk.h"
#include "game/ui/coin_box_sizer.h"
#include "game/ui/scroll_view_recycle.h"
#include "game/ui/ui_pos_scales_and_atlas.h"
#include "game/ui/ui_screen_controller.h"
#include "game/ui/widget_setters.h"

namespace game {
namespace {

// Widgets are optional here: an unassigned reference is passed over, so a template may leave some
// of them out.
template <class W>
void Shown(const Ref<W>& widget, bool shown) {
    if (widget) widget->node().SetActive(shown);
}

// The callers treat whatever is not a coin pack as gems, so a product of another type gets the gem
// title and reads amountOfKeys.
bool Coins(const InAppProfile& product) {
    return product.type == InAppData::DataType::Coin;
}

}  // namespace

// Fills the confirmation from the purchase last left with ShopManager, so SetShopType has to run
// before the popup is shown.
void UIBuyPopup::Show() {
    UIBaseScreen::Show();
    const ShopPopupData& data = ShopManager::Instance().GetShopPopupData();
    // With neither a callback nor a title there is no purchase to confirm. Dropping the earlier
    // copy keeps OnButtonClick from running the callback of a previous showing.
    if (!data.buyCallback && data.title.empty()) {
        _popupData.reset();
        return;
    }
    // The button works from this copy, so it buys what was on display when the popup was shown,
    // even if ShopManager is given another purchase later.
    _popupData = data;
    SetText(titleLbl, data.title);
    SetText(amountLbl, std::to_string(data.num));
    // The price goes to both labels because the switch below leaves one of them visible: payLbl
    // alone for real money, priceLbl beside a currency icon for coins and gems. An unlock type
    // outside the three keeps the visibility as it was.
    SetText(priceLbl, data.price);
    SetText(payLbl, data.price);
    if (iconSpr) iconSpr->spriteName = data.icon;
    const UITuning& atlas = UIPosScalesAndAtlas::Values();
    switch (data.unlockType) {
        case kRealMoney:
            Shown(buyIconSpr, false);
            Shown(priceLbl, false);
            Shown(payLbl, true);
            break;
        case kCoins:
        case kGems:
            if (buyIconSpr) buyIconSpr->spriteName = data.unlockType == kCoins ? atlas.coin : atlas.key;
            Shown(buyIconSpr, true);
            Shown(priceLbl, true);
            Shown(payLbl, false);
            break;
        default: break;
    }
}

// The popup stays: the purchase's outcome decides what comes next.
void UIBuyPopup::OnButtonClick() {
    if (_popupData && _popupData->buyCallback) {
        // Runs from a local copy: a callback that led back to Show would replace or reset
        // _popupData, and with it the function being executed.
        const std::function<void()> buy = _popupData->buyCallback;
        buy();
    }
}

std::string CoinButtonHelper::Title(const InAppProfile& product) {
    return Strings::Get(Coins(product) ? LanguageKey::ListTitle_label_03 : LanguageKey::ListTitle_label_04);
}

int CoinButtonHelper::Amount(const InAppProfile& product) {
    return Coins(product) ? product.amountOfCoins : product.amountOfKeys;
}

// Stands in for a product whose description is empty, by putting its amount into the translated
// coin or gem sentence.
std::string CoinButtonHelper::FallbackDescription(const InAppProfile& product) {
    if (Coins(product))
        return Format(Strings::Get(LanguageKey::COIN_BUTTON_HELPER_NUMBER_OF_COINS), product.amountOfCoins);
    return Format(Strings::Get(LanguageKey::COIN_BUTTON_HELPER_NUMBER_OF_KEYS), product.amountOfKeys);
}

// Runs from Awake and Init, and again from CoinScreen::Fill once the row has its index. It only
// copies table data into widgets, so repeating it is harmless, but a change of index shows only
// after another call.
void CoinButtonHelper::_Setup() {
    const auto row = InAppData::inAppData().find(index);
    if (row == InAppData::inAppData().end()) return;
    const InAppProfile& product = row->second;
    SetText(description, product.description.empty() ? FallbackDescription(product) : product.description);
    if (icon) icon->spriteName = product.iconName;
    SetText(price, product.price);
    // The subscriber mark belongs to gem packs alone; it stays off for coin packs even when the
    // player subscribes.
    if (vipTip)
        vipTip->SetActive(PlayerInfo::Instance().hasSubscribed() && product.type == InAppData::DataType::Key);
}

// Nothing is paid here. The click describes the product to ShopManager and leaves Pay as the
// callback for the confirmation's button.
void CoinButtonHelper::OnClick() {
    const auto row = InAppData::inAppData().find(index);
    if (row == InAppData::inAppData().end()) return;
    const InAppProfile& product = row->second;
    ShopManager::Instance().SetShopType(Title(product), product.iconName, Amount(product),
                                        UIBuyPopup::kRealMoney, product.price,
                                        [self = Ref<CoinButtonHelper>(this)] {
                                            // The callback runs later, when the player confirms,
                                            // so the row is tested again at that moment before it
                                            // is used.
                                            if (self) self->Pay();
                                        });
}

// The network is checked when the player confirms, not when the row is clicked, and a failed check
// returns before the SDK is called. Without a screen controller the check is skipped and the
// payment goes ahead.
void CoinButtonHelper::Pay() {
    const Ref<UIScreenController> screens = UIScreenController::Instance();
    if (screens && !screens->CheckNetwork()) {
        screens->PushPopup("NoNetworkPopup");
        return;
    }
    VeskSdk::Instance().Pay(index);
}

// Records the look that ShowNoDiscount puts back. Changes made to the widgets before this runs
// would be recorded as the plain look.
void DiscountButton::Awake() {
    if (fillGraySprite) {
        originalFillGraySpriteName = fillGraySprite->spriteName;
        // Despite its name the field holds the sprite's width and height, with 1 filling the third
        // component.
        originalFillGrayScale = {fillGraySprite->size.x, fillGraySprite->size.y, 1};
    }
    if (content) originalContentPosition = content->LocalPosition();
    if (description) {
        originalDescriptionPosition = description->node().LocalPosition();
        originalDescriptionColor = description->color;
    }
    if (price) originalPricePosition = price->node().LocalPosition();
    if (vipTip) vipTip->SetActive(false);
}

// Restores the recorded look first and leaves the product's own icon, price and mark to Common at
// the end. For a bill id the table lacks, the look and the backup description still apply, while
// icon and price stay unchanged.
void DiscountButton::ShowNoDiscount(int billId, const std::string& backupDescription) {
    if (fillGraySprite) {
        // Sizes return as whole units: a recorded width of 120.4 comes back as 120.
        fillGraySprite->size = {std::round(originalFillGrayScale.x), std::round(originalFillGrayScale.y)};
        fillGraySprite->spriteName = originalFillGraySpriteName;
    }
    if (content) content->SetLocalPosition(originalContentPosition);
    if (price) price->node().SetLocalPosition(originalPricePosition);
    if (description) {
        const auto row = InAppData::inAppData().find(billId);
        // The end test has to come first, since the row may be read only when the id was found.
        const bool described = row != InAppData::inAppData().end() && !row->second.description.empty();
        description->SetText(described ? row->second.description : backupDescription);
        description->color = kWhite;
        description->node().SetLocalPosition(originalDescriptionPosition);
        description->color = originalDescriptionColor;
    }
    Common(billId);
}

void DiscountButton::Common(int billId) {
    const auto row = InAppData::inAppData().find(billId);
    if (row == InAppData::inAppData().end()) return;
    const InAppProfile& product = row->second;
    if (icon) icon->spriteName = product.iconName;
    SetText(price, product.price);
    if (vipTip)
        vipTip->SetActive(PlayerInfo::Instance().hasSubscribed() && product.type == InAppData::DataType::Key);
}

void CoinScreen::Init() {
    UIBaseScreen::Init();
    // The screen starts switched off; it is built with the others but stays unseen until it is
    // shown.
    node().SetActive(false);
    // On a screen of unusual proportions the panel's vertical offset is dropped, while x and z are
    // kept.
    if (IsOutOfProportion() && _parentDragPanel) {
        const Vec3 at = _parentDragPanel->LocalPosition();
        _parentDragPanel->SetLocalPosition({at.x, 0, at.z});
    }
    if (const Ref<Node> coinbox = InstantiateCoinbox())
        if (const Ref<CoinBoxSizer> bar = coinbox->GetInChildren<CoinBoxSizer>())
            bar->Init(true, true, true, true);
}

// The order matters: the rows must exist before ScrollToShelf can measure the distance to one of
// them.
void CoinScreen::Show() {
    UIBaseScreen::Show();
    Fill();
    ScrollToShelf();
}

// Each row sells its own product, in the table's order of bill ids.
void CoinScreen::Fill() {
    // The list is built once and kept for later showings. A missing _table returns before
    // _hasInited is set, so the next showing tries again.
    if (_hasInited || !_table) return;
    if (listTitleComponent) {
        // Three-digit names keep name order equal to table order: the title is 000, the rows
        // follow from 001, and 010 sorts after 002, where a bare 10 would sort before 2.
        Node& title = _table->InstantiateChild(listTitleComponent, fmt::format("{:03}", 0));
        if (const Ref<ListTitleComponentHelper> helper = title.Get<ListTitleComponentHelper>())
            helper->Setup(Strings::Get(LanguageKey::COIN_SCREEN_STORE),
                          Strings::Get(LanguageKey::COIN_SCREEN_STORE_DESCRIPTION));
    }
    int k = 1;
    for (const auto& [billId, product] : InAppData::inAppData()) {
        if (!coinTemplate) break;
        Node& row = _table->InstantiateChild(coinTemplate, fmt::format("{:03}", k++));
        go = Ref<Node>(row);
        if (const Ref<CoinButtonHelper> button = row.GetInChildren<CoinButtonHelper>()) {
            // The index must be set before _Setup, which uses it to find the product.
            button->index = billId;
            button->_Setup();
            // The buy button's node is named after the bill id rather than the row's place, so id
            // 7 gives pack7 wherever it stands in the list.
            if (const Ref<Button> buy = row.GetInChildren<Button>())
                buy->node().name = fmt::format("pack{}", billId);
        }
    }
    _hasInited = true;
    // Positions are worked out after the last row is added; ScrollToShelf reads them next.
    if (const Ref<Grid> grid = _table->Get<Grid>()) grid->Reposition();
    if (const Ref<Table> table = _table->Get<Table>()) table->Reposition();
}

// The flag lives outside the screen, so a button such as CoinScreenShelf can set it without
// holding a reference to the store.
bool& CoinScreen::openAtGems() {
    struct Shelf {
        bool gems = false;
    };
    return Shared<Shelf>().gems;
}

// The top of the list, or its first gem pack at the top of the window, as far as the list goes.
void CoinScreen::ScrollToShelf() {
    // Reading the flag also clears it, ahead of the early returns, so a request for gems lasts for
    // one showing and the next opens at the top.
    const bool gems = std::exchange(openAtGems(), false);
    if (!scrollView || !_table) return;
    // Fill may just have added rows, so bounds measured earlier no longer fit the content.
    scrollView->InvalidateBounds();
    // Goes to the top first, because the move below is relative and counts from the first row
    // lying there.
    scrollView->SetDragAmount(-1, 0);
    const std::vector<Ref<Node>> rows = _table->Children();
    if (!gems || rows.empty()) return;
    for (const Ref<Node>& row : rows) {
        const Ref<CoinButtonHelper> pack = row->GetInChildren<CoinButtonHelper>();
        // The title row has no CoinButtonHelper and ends up as not found, so it is skipped
        // together with coin packs and unknown ids.
        const auto product = pack ? InAppData::inAppData().find(pack->index) : InAppData::inAppData().end();
        if (product == InAppData::inAppData().end() || product->second.type == InAppData::DataType::Coin)
            continue;
        // Moves the content up by the distance between the first row and the pack: with the first
        // row at y 0 and the pack at -600, the move is 0 - (-600) = 600.
        scrollView->MoveRelative({0, rows.front()->LocalPosition().y - row->LocalPosition().y, 0});
        // A pack near the end of the list cannot reach the top of the window; this pulls the
        // content back so that no empty space shows below the last row.
        scrollView->RestrictWithinBounds(true);
        return;
    }
}

// Connects the clicks once for the popup's lifetime; a node without a Button is simply left
// unconnected.
void SubscriptionPopup::Awake() {
    UIBaseScreen::Awake();
    if (purchaseBtn)
        if (const Ref<Button> button = purchaseBtn->Get<Button>())
            button->onClick.Subscribe(this, &SubscriptionPopup::Pay);
    if (termsLbl)
        if (const Ref<Button> link = termsLbl->node().Get<Button>())
            link->onClick.Subscribe(this, &SubscriptionPopup::OpenTerms);
    if (policyLbl)
        if (const Ref<Button> link = policyLbl->node().Get<Button>())
            link->onClick.Subscribe(this, &SubscriptionPopup::OpenPolicy);
}

void SubscriptionPopup::Show() {
    UIBaseScreen::Show();
    Refresh();
    using K = LanguageKey;
    // The table keeps pointers to the label members, and the texts are looked up again at each
    // showing.
    const std::pair<const Ref<Label>*, K> texts[] = {
        {&titleLbl, K::UI_POPUP_SUBSCRIBE_TRIAL_LABEL},
        {&trialDescripeLbl, K::UI_POPUP_SUBSCRIBE_BUTTON_TRIAL_TIP},
        {&reminderLbl, K::UI_POPUP_SUBSCRIBE_NO_REMINDER},
        {&removeLbl, K::UI_POPUP_SUBSCRIBE_CONTENT_REMOVE},
        {&adsLbl, K::UI_POPUP_SUBSCRIBE_CONTENT_ADS},
        {&gemLbl, K::UI_POPUP_SUBSCRIBE_CONTENT_DISCOUNT_GEMS},
        {&roleLbl, K::UI_POPUP_SUBSCRIBE_CONTENT_EXCLUSIVE_ROLE},
        {&roleTypeLbl, K::UI_POPUP_SUBSCRIBE_CONTENT_MONK},
        {&doubleCoinsLbl, K::UI_POPUP_SUBSCRIBE_CONTENT_DOUBLE_COINS},
        {&tipLbl, K::UI_POPUP_SUBSCRIBE_SUBSCRIBE_INFO},
        {&termsLbl, K::UI_POPUP_SUBSCRIBE_URL_TERMS_OF_USE},
        {&policyLbl, K::UI_POPUP_SUBSCRIBE_URL_PRIVACY_POLICY},
    };
    for (const auto& [label, key] : texts) SetText(*label, Strings::Get(key));
    for (const Ref<Label>& link : {termsLbl, policyLbl}) {
        if (!link) continue;
        // Has to follow the text loop, since the printed width depends on the text. The line never
        // outgrows the label: text 180 wide in a label of 150 gets a line of 150.
        if (const Ref<Node> line = link->node().Find(kUnderline))
            if (const Ref<Sprite> sprite = line->Get<Sprite>())
                sprite->size.x = std::min(link->printedSize().x, link->size.x);
    }
}

// Switches the purchase button between its offer and purchased states, from the player's
// subscription at the time of the call.
void SubscriptionPopup::Refresh() {
    const bool subscribed = PlayerInfo::Instance().hasSubscribed();
    Log::Info("Subscription: hasSubscribed{} isSubscriptionActive:{}", subscribed,
              CheckSubscription::isSubscriptionActive);
    if (purchaseBtn) {
        if (const Ref<TweenScale> pulse = purchaseBtn->Get<TweenScale>()) pulse->SetEnabled(!subscribed);
        if (const Ref<Button> button = purchaseBtn->Get<Button>()) button->SetEnabled(!subscribed);
        // A pulse stopped halfway would leave the button at whatever scale it had reached, so the
        // scale is reset after the tween is disabled.
        if (subscribed) purchaseBtn->SetLocalScale(Vec3(1));
    }
    SetText(btnNameLbl, Strings::Get(subscribed ? LanguageKey::UI_POPUP_SUBSCRIBE_BUTTON_PURCHASED
                                                : LanguageKey::UI_POPUP_SUBSCRIBE_BUTTON_TRIAL));
    Shown(trialDescripeLbl, !subscribed);
}

void SubscriptionPopup::OpenTerms() {
    OpenLink(AppConfig::Instance().termsUrl);
}

void SubscriptionPopup::OpenPolicy() {
    OpenLink(AppConfig::Instance().privacyUrl);
}

void SubscriptionPopup::Pay() {
    // Asks again at the click, since the player may have become a subscriber after the last
    // Refresh.
    if (!PlayerInfo::Instance().hasSubscribed()) VeskSdk::Instance().Pay(kSubscriptionBill);
}

}  // namespace game
