/*
 * Fills the shop's pack buttons and subscription entry with localized text, asks for payment when
 * a pack is pressed, and can take all three entries out again. OnEnable writes the labels, looking
 * the prices up in the product table by billId. The manager's removal hides, destroys and forgets
 * the entries, then has the layouts closed up.
 */
#include "game/ui/shop/promotion.h"

#include <cmath>

#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/layout.h"
#include "game/core/strings.h"
#include "game/economy/in_app.h"
#include "game/platform/vesk_sdk.h"
#include "game/ui/ui_screen_controller.h"

namespace game {
namespace {

void SetText(const Ref<Label>& label, LanguageKey key) {
    if (label) label->SetText(Strings::Get(key));
}

// Writes a price with its cents, as the store's price texts do.
std::string Cents(float amount) {
    return Format("{0:F2}", amount);
}

}  // namespace

void PayHelper::Awake() {
    if (button) button->onClick.Subscribe(this, &PayHelper::OnButtonClick);
}

void PayHelper::OnEnable() {
    SetText(titleLbl, LanguageKey::UI_BEGINNERS_PACK_CAPITAL);
    SetText(discountLbl, LanguageKey::UI_SHOP_DISCOUNT_LABEL);
    SetText(tipLbl, LanguageKey::UI_SHOP_BUY_TIMES_LABEL);
    SetText(coinsLbl, LanguageKey::UI_LAB_COINS_CAPITAL);
    SetText(gemsLbl, LanguageKey::UI_LAB_GEMS_CAPITAL);
    SetText(propsLbl, LanguageKey::UI_LAB_PROPS_CAPITAL);
    SetText(remove_big_Lbl, LanguageKey::UI_LAB_REMOVE_CAPITAL);
    SetText(remove_small_Lbl, LanguageKey::UI_LAB_PRIVILEGE_CAPITAL);
    const auto& products = InAppData::inAppData();
    const auto product = products.find(billId);
    // Without a row for billId the two price labels keep the text they had.
    if (product == products.end()) return;
    if (priceLbl) priceLbl->SetText(product->second.price);
    if (invalidLbl) invalidLbl->SetText(OldPrice(billId, off));
}

// Works back from the sale price: at 4.99 and a discount of 0.5 the old price is 4.99 / 0.5 =
// 9.98, so "$4.99" becomes "$9.98". An unknown product gives an empty text, and so does a discount
// of 1 or more, which would divide by zero or turn the price negative.
std::string PayHelper::OldPrice(int id, float discount) {
    const auto& products = InAppData::inAppData();
    const auto product = products.find(id);
    if (product == products.end() || discount >= 1) return {};
    const InAppProfile& row = product->second;
    const float old = std::round(row.priceAmount / (1 - discount) * 100) / 100;
    std::string text = row.price;
    // Only the number is swapped, so the currency sign keeps its place; a price text that lacks
    // this exact number is returned unchanged.
    const std::string now = Cents(row.priceAmount);
    if (const auto at = text.find(now); at != std::string::npos) text.replace(at, now.size(), Cents(old));
    return text;
}

void PayHelper::OnButtonClick() {
    const Ref<UIScreenController> screens = UIScreenController::Instance();
    if (!screens) return;
    if (screens->CheckNetwork())
        VeskSdk::Instance().Pay(billId);
    else
        screens->PushPopup("NoNetworkPopup");
    screens->ClosePopup();
}

void SubcriptionHelper::OnEnable() {
    SetText(titleLbl, LanguageKey::UI_POPUP_SUBSCRIBE_TRIAL_LABEL);
    SetText(tipLbl, LanguageKey::UI_LAB_VIP_TIME_LABEL);
    SetText(role_big_Lbl, LanguageKey::UI_POPUP_SUBSCRIBE_CONTENT_MONK_CAPITAL);
    SetText(role_small_Lbl, LanguageKey::UI_LAB_ROLE_CAPITAL);
    SetText(doubleCoin_big_Lbl, LanguageKey::UI_LAB_DOUBLE_CAPITAL);
    SetText(doubleCoin_small_Lbl, LanguageKey::UI_LAB_COINS_CAPITAL);
    SetText(gem_small_Lbl, LanguageKey::UI_LAB_GEMS_CAPITAL);
    SetText(vip_big_Lbl, LanguageKey::UI_LAB_VIP_BADGE_CAPITAL);
    SetText(vip_small_Lbl, LanguageKey::UI_LAB_RANK_CAPITAL);
    SetText(trialLbl, LanguageKey::UI_LAB_TRIAL_CAPITAL);
}

void PromotionManager::RefreshPayHelps() {
    for (const Ref<Node> entry : {payHelper1 ? Ref<Node>(payHelper1->node()) : Ref<Node>(),
                                  payHelper2 ? Ref<Node>(payHelper2->node()) : Ref<Node>(), subcripeGo}) {
        if (!entry) continue;
        entry->SetActive(false);
        entry->Destroy();
    }
    // With the references dropped, a second call finds nothing to remove and only repeats the
    // layout.
    payHelper1 = {};
    payHelper2 = {};
    subcripeGo = {};
    if (table) table->Reposition();
    if (onReposition) onReposition();
}

}  // namespace game
