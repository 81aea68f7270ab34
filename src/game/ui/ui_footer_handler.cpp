/*
 * Keeps the highlighted item and the badge dots in step with the player's state. A selection
 * repaints the four items; the dots are worked out when the footer is enabled and again on each
 * subscribed event.
 */
#include "game/ui/ui_footer_handler.h"

#include "game/core/player_info.h"
#include "game/economy/purchase_handler.h"

namespace game {
namespace {

void Show(const Ref<Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

}  // namespace

void FootItem::SetFill(bool filled) {
    // An item already in the wanted state is not touched. Since isFilled starts as true, the first
    // clearing really switches the three nodes off.
    if (isFilled == filled) return;
    isFilled = filled;
    Show(fill, filled);
    Show(arrow, filled);
    Show(fillIcon, filled);
}

void UIFooterHandler::OnButtonClick(int selected) {
    // All go out before one is lit, so at most one is highlighted; a number outside 1 to 4 leaves
    // none.
    for (FootItem* item : {&character, &helm, &upgrade, &store}) item->SetFill(false);
    switch (selected) {
        case 1: character.SetFill(true); break;
        case 2: helm.SetFill(true); break;
        case 3: upgrade.SetFill(true); break;
        case 4: store.SetFill(true); break;
        default: Log::Info("No button was selected in the footer?"); break;
    }
}

void UIFooterHandler::RefreshCharacterTip() {
    Show(tips[0], PlayerInfo::Instance().CanUnlockCharacterOrCTheme());
}

void UIFooterHandler::RefreshHelmTip() {
    Show(tips[1], PlayerInfo::Instance().CanUnlockHelm());
}

void UIFooterHandler::RefreshUpgradeTip() {
    Show(tips[2], PlayerInfo::Instance().CanIncreasePowerup());
}

// The upgrades dot is left out, as it follows upgrade purchases.
void UIFooterHandler::OnLevelChanged() {
    RefreshCharacterTip();
    RefreshHelmTip();
}

void UIFooterHandler::OnEnable() {
    // No event is heard while the footer is disabled, so all three dots are worked out afresh
    // here.
    RefreshCharacterTip();
    RefreshHelmTip();
    RefreshUpgradeTip();
    // Subscribing the same method twice changes nothing, so enable cycles never double a handler.
    PlayerInfo& player = PlayerInfo::Instance();
    player.OnHelmUnlocked.Subscribe(this, &UIFooterHandler::OnHelmUnlocked);
    player.OnSymbolCollected.Subscribe(this, &UIFooterHandler::OnCharacterChanged);
    player.OnCharacterOutfitUnlocked.Subscribe(this, &UIFooterHandler::OnCharacterChanged);
    player.onLevelChanged.Subscribe(this, &UIFooterHandler::OnLevelChanged);
    PurchaseHandler::Instance().AddOnUpgradePurchase(this, &UIFooterHandler::OnUpgradePurchase);
}

void UIFooterHandler::OnDisable() {
    // Mirrors OnEnable: an event added there has to be dropped here as well.
    PlayerInfo& player = PlayerInfo::Instance();
    player.OnHelmUnlocked.Unsubscribe(this);
    player.OnSymbolCollected.Unsubscribe(this);
    player.OnCharacterOutfitUnlocked.Unsubscribe(this);
    player.onLevelChanged.Unsubscribe(this);
    PurchaseHandler::Instance().RemoveOnUpgradePurchase(this);
}

}  // namespace game
