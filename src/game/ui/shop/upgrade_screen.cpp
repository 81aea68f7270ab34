/*
 * Fills a table with one row per power-up the first time the screen is shown, then only refreshes
 * the rows it has cached. The rows share one free-offer power-up, drawn at random from those that
 * qualify and kept until a purchase clears it. A purchase refreshes the rows after a short delay,
 * while a tier change redraws only their titles. Init has to come before Show, because the refresh
 * does nothing until Init has run.
 */
#include "game/ui/shop/upgrade_screen.h"

#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "game/core/player_info.h"
#include "game/core/strings.h"
#include "game/economy/purchase_handler.h"
#include "game/economy/upgrades.h"
#include "game/ui/scroll_view_recycle.h"
#include "game/ui/shop/upgrade_row.h"

namespace game {

void UpgradeScreen::Init() {
    UIBaseScreen::Init();
    cachedUpgradeHelpers.clear();
    cachedUpgradeHelpers.reserve(Upgrades::upgrades().size());
    InitializeCoinbox(true, true, true, true);
    _initCalled = true;
}

void UpgradeScreen::OnEnable() {
    UIBaseScreen::OnEnable();
    // Removing first keeps this screen subscribed once, even if it is enabled twice with no
    // disable in between.
    PurchaseHandler::Instance().RemoveOnUpgradePurchase(this);
    PurchaseHandler::Instance().AddOnUpgradePurchase(this, &UpgradeScreen::OnUpgradePurchase);
    PlayerInfo::Instance().onPowerupTireChanged.Unsubscribe(this);
    PlayerInfo::Instance().onPowerupTireChanged.Subscribe(this, &UpgradeScreen::RefreshTitle);
}

void UpgradeScreen::OnDisable() {
    PurchaseHandler::Instance().RemoveOnUpgradePurchase(this);
    PlayerInfo::Instance().onPowerupTireChanged.Unsubscribe(this);
    UIBaseScreen::OnDisable();
}

void UpgradeScreen::Show() {
    UIBaseScreen::Show();
    FillTable();
    RefreshUpgrade();
}

void UpgradeScreen::FillTable() {
    // The flag is set only at the end, so a show without a table leaves the rows unbuilt and the
    // next show tries again.
    if (_hasInited || !_table) return;
    numberOfObjects = 0;
    Node& parent = _table->node();
    if (listTitleComponent) {
        Node& title = parent.InstantiateChild(listTitleComponent, Format("{0:000}", numberOfObjects));
        if (const Ref<ListTitleComponentHelper> helper = title.Get<ListTitleComponentHelper>())
            helper->Setup(Strings::Get(LanguageKey::UPGRADES_TITLE),
                          Strings::Get(LanguageKey::UPGRADES_DESCRIPTION));
        ++numberOfObjects;
    }
    for (const PropType type : powerupPermanent) {
        if (!PermanentTemplate) break;
        Node& row = parent.InstantiateChild(PermanentTemplate, Format("{0:000}", numberOfObjects));
        const Ref<UpgradeHelper> helper = row.Get<UpgradeHelper>();
        // Counted before the helper test: a row without a helper still uses up its number, but is
        // never cached or refreshed.
        ++numberOfObjects;
        if (!helper) continue;
        helper->InitPermanent(type);
        // Each row's button is told apart by its power-up.
        if (helper->button) helper->button->node().name = Format("upgrade_{0}", std::string(EnumName(type)));
        cachedUpgradeHelpers.push_back(helper);
    }
    _table->Reposition();
    // Follows the table's layout, so that the panel's bounds are worked out from the rows in their
    // final places.
    if (_parentDragPanel) _parentDragPanel->InvalidateBounds();
    _hasInited = true;
}

void UpgradeScreen::RefreshUpgrade() {
    if (!_initCalled) return;
    // A pick already made is kept, so reopening the screen does not draw again. With no candidate
    // it stays _notset and the next refresh tries once more.
    if (freeType == PropType::_notset) {
        std::vector<PropType> candidates;
        const PlayerInfo& player = PlayerInfo::Instance();
        // With tiers 0, 3, 2, 6, 1, 4 in list order, and a next tier for each, headstart2000,
        // flypack and coinmagnet qualify, and the draw is among indices 0 to 2.
        for (const PropType type : powerupPermanent)
            if (player.GetCurrentTier(type) <= kFreeOfferMaxTier && PurchaseHandler::HasNextTier(type))
                candidates.push_back(type);
        freeType =
            candidates.empty()
                ? PropType::_notset
                : candidates[static_cast<std::size_t>(Random::Range(0, static_cast<int>(candidates.size())))];
    }
    for (const Ref<UpgradeHelper>& row : cachedUpgradeHelpers)
        if (row) row->RefreshUpgrade(freeType);
}

void UpgradeScreen::OnUpgradePurchase(PropType) {
    freeType = PropType::_notset;
    StartRoutine(RefreshLater());
}

Routine UpgradeScreen::RefreshLater() {
    // A Show during this wait may already have drawn the new offer, and the refresh then keeps it.
    co_await Seconds{kRefreshDelay};
    RefreshUpgrade();
}

void UpgradeScreen::RefreshTitle(PropType) {
    for (const Ref<UpgradeHelper>& row : cachedUpgradeHelpers)
        if (row) row->RefreshTitle();
}

}  // namespace game
