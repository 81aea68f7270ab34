/*
 * Runs the shop's scrolling list and its consumable rows. Init starts SetUp, which prepares the
 * rows and chest models and, a frame later, connects the chest taps to the preview popup. The
 * table's reposition callback works out the scroll targets, and ShopManager's barIndex picks the
 * one to use, so it has to be set before a scroll reset. The tutorial step in PlayerInfo changes
 * what Show, AfterShow and Hide do. A row sells through a confirmation whose details and callback
 * it leaves with ShopManager.
 */
#include "game/ui/shop/ui_shop_screen.h"

#include <cmath>
#include <limits>

#include "engine/render/mesh_renderer.h"
#include "engine/text/text.h"
#include "engine/widgets/label.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/spring.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/ui_root.h"
#include "game/core/init_assets.h"
#include "game/core/player_info.h"
#include "game/core/strings.h"
#include "game/economy/in_app.h"
#include "game/economy/upgrades.h"
#include "game/platform/vesk_sdk.h"
#include "game/ui/popups/chest_button.h"
#include "game/ui/scroll_view_recycle.h"
#include "game/ui/shop/promotion.h"
#include "game/ui/shop/upgrade_row.h"
#include "game/ui/ui_pos_scales_and_atlas.h"
#include "game/ui/ui_screen_controller.h"

namespace game {
namespace {

constexpr int kFreeChestStep = 2;
constexpr int kChestHintStep = 12;
constexpr int kLastStep = 13;

void Setup(const Ref<ListTitleComponentHelper>& title, LanguageKey big, const std::string& small) {
    if (title) title->Setup(Strings::Get(big), small);
}

// The active height of the UI root, or 1280 while there is no screen controller or root.
float ActiveHeight() {
    const Ref<UIScreenController> screens = UIScreenController::Instance();
    return screens && screens->root ? static_cast<float>(screens->root->activeHeight()) : 1280.0f;
}

}  // namespace

// The consumable rows.

void UIUpgradeButton::OnEnable() {
    PlayerInfo& player = PlayerInfo::Instance();
    player.onPowerupAmountChanged.Unsubscribe(this);
    player.onPowerupTireChanged.Unsubscribe(this);
    // The two events do different work: an amount change rewrites the owned count, while a tier
    // change can alter only the score booster's title, which contains its bonus.
    player.onPowerupAmountChanged.Subscribe(this, &UIUpgradeButton::RefreshUpgrade);
    player.onPowerupTireChanged.Subscribe(this, [this](PropType changed) { RefreshTitle(changed); });
}

void UIUpgradeButton::OnDisable() {
    PlayerInfo::Instance().onPowerupAmountChanged.Unsubscribe(this);
    PlayerInfo::Instance().onPowerupTireChanged.Unsubscribe(this);
}

void UIUpgradeButton::Init() {
    const Upgrade* row = Upgrades::Find(type);
    if (!row) return;
    if (powerupIcon) powerupIcon->spriteName = row->iconName;
    if (titleLbl) titleLbl->SetText(UpgradeTitle(type));
    if (priceLbl) priceLbl->SetText(std::to_string(row->getPrice(0)));
    RefreshUpgrade();
}

void UIUpgradeButton::RefreshUpgrade() {
    if (haveLbl)
        haveLbl->SetText(Strings::Get(LanguageKey::UPGRADES_HELPER_YOU_HAVE) + " " +
                         std::to_string(PlayerInfo::Instance().GetUpgradeAmount(type)));
}

void UIUpgradeButton::RefreshTitle() {
    // The other titles are the plain power-up name, which no tier changes, so Init's text stays
    // right for them.
    if (type == PropType::scorebooster && titleLbl) titleLbl->SetText(UpgradeTitle(type));
}

void UIUpgradeButton::RefreshTitle(PropType changed) {
    if (changed == PropType::scorebooster) RefreshTitle();
}

// Buys nothing by itself: it passes the title, icon, price and a callback to the shop manager, and
// Buy runs only when that callback is called.
void UIUpgradeButton::OnClick() {
    const Upgrade* row = Upgrades::Find(type);
    if (!row) return;
    if (powerupIcon) powerupIcon->spriteName = row->iconName;
    const std::string title = type == PropType::scorebooster ? UpgradeTitle(type) : Strings::Get(row->name);
    const Ref<UIUpgradeButton> self(*this);
    ShopManager::Instance().SetShopType(title, row->iconName, 1, 1, std::to_string(row->getPrice(0)), [self] {
        // The row may be gone by the time the purchase is confirmed, so the reference is tested
        // before use.
        if (self) self->Buy();
    });
}

void UIUpgradeButton::Buy() {
    const Upgrade* row = Upgrades::Find(type);
    if (!row) return;
    const int price = row->getPrice(0);
    PlayerInfo& player = PlayerInfo::Instance();
    // Read before the purchase call, since a purchase that succeeds can lower the balance. With
    // 500 coins and a price of 300, a check made afterwards could see 200 and drop the event.
    const bool covered = player.amountOfCoins() >= price;
    PurchaseHandler::Instance().PurchaseUpgrade(type, true, *this);
    if (covered)
        VeskSdk::Instance().TrackEvent("gt_shoptrade",
                                       Format("shop_type,normal,item_type,powerup,item_name,{0},item_num,1,"
                                              "coin_type,coin,coin_num,{1},lev,{2}",
                                              std::string(EnumName(type)), price, player.amountOfLevel()));
}

// Closes the popup through which the purchase was confirmed.
void UIUpgradeButton::PurchaseSuccessful() {
    if (const Ref<UIScreenController> screens = UIScreenController::Instance()) screens->ClosePopup();
}

// The screen.

void UIShopScreen::Init() {
    UIBaseScreen::Init();
    InitializeCoinbox(true, true, true, true);
    // Kept hidden until AfterShow reaches the chest hint step.
    if (tutorialRoot) tutorialRoot->SetActive(false);
    StartRoutine(SetUp());
}

// Runs in two parts: sections, rows and models first, then, after one frame, the clipping and tap
// subscriptions of the chest cells.
Routine UIShopScreen::SetUp() {
    if (scrollView) scrollView->SetDragAmount(0, 0);
    for (const Ref<Node>& section : {coinParent, keyParent}) {
        if (!section) continue;
        section->SetActive(false);
        section->Destroy();
    }
    coinParent = {};
    keyParent = {};
    for (const Ref<UIUpgradeButton>& row : uiUpgradeButtons)
        if (row) row->Init();
    if (PlayerInfo::Instance().tutorialStep() <= 1) ShopManager::Instance().SetNewTime();
    // Taken before the table callback is installed, because Calc measures both targets from this
    // offset.
    if (scrollView) origin = scrollView->panel().clipOffset.y;
    if (table) {
        const Ref<UIShopScreen> self(*this);
        table->onReposition = [self] {
            if (self) self->Calc();
        };
    }
    if (promotionManager) promotionManager->RefreshPayHelps();
    for (const Ref<UIChestButton>& cell : uiChestButtons)
        if (cell) cell->Init();
    co_await NextFrame{};
    const float height = ActiveHeight();
    const Ref<InitAssets> assets = InitAssets::Instance();
    for (const Ref<UIChestButton>& cell : uiChestButtons) {
        // A cell whose model could not be built is passed over entirely, so it gets no tap
        // subscription either.
        if (!cell || !cell->chestGo()) continue;
        if (assets && scrollView)
            assets->SetChestBox(cell->chestGo()->GetAllInChildren<MeshRenderer>(Search::IncludeInactive),
                                scrollView->panel().baseClipRegion, height);
        cell->onClick.Subscribe(this, &UIShopScreen::OnButtonClick);
    }
}

// Turns the layout into scroll targets for sections 0 and 3. With origin -200 and the chest parent
// at y -600, section 0 gets 200 and section 3 gets 200 + 600 - 50 = 750. The vector only grows, so
// entries set for other sections are kept.
void UIShopScreen::Calc() {
    const std::size_t needed = kChestSection + 1;
    if (absolutes.size() < needed) absolutes.resize(needed, 0);
    if (scrollView) scrollView->InvalidateBounds();
    absolutes[0] = -origin;
    if (chestParent)
        absolutes[kChestSection] = -origin - chestParent->LocalPosition().y - kChestSectionMargin;
}

void UIShopScreen::OnEnable() {
    UIBaseScreen::OnEnable();
    Setup(restorePurchaseTitle, LanguageKey::ListTitle_label_01, "");
    Setup(chestTitle, LanguageKey::ListTitle_label_02, "");
    Setup(upgradeTitle, LanguageKey::ListTitle_label_05, Strings::Get(LanguageKey::PROP_DESCRIPTION));
    // Rows drop their tier subscription while disabled, so the score booster's bonus is brought up
    // to date here.
    for (const Ref<UIUpgradeButton>& row : uiUpgradeButtons)
        if (row) row->RefreshTitle();
}

void UIShopScreen::Show() {
    PlayerInfo& player = PlayerInfo::Instance();
    const Ref<UIScreenController> screens = UIScreenController::Instance();
    if (player.tutorialStep() == kFreeChestStep) {
        // The cooldown is ended before the cells are refreshed and updated, so that the free chest
        // the tutorial points at can be opened.
        ShopManager::Instance().ForceCoolingDownOver();
        if (screens) screens->ReadyTutorial();
    }
    UIBaseScreen::Show();
    for (const Ref<UIChestButton>& cell : uiChestButtons)
        if (cell) cell->Refresh({});
    for (const Ref<UIUpgradeButton>& row : uiUpgradeButtons)
        if (row) row->RefreshUpgrade();
    ResetScrollViewImmediately();
}

// An index outside the vector falls back to the first section, and an empty vector, as before Calc
// has run, gives 0.
float UIShopScreen::Target() const {
    const int index = ShopManager::Instance().barIndex;
    if (index < 0 || index >= static_cast<int>(absolutes.size())) return absolutes.empty() ? 0 : absolutes[0];
    return absolutes[static_cast<std::size_t>(index)];
}

void UIShopScreen::ResetScrollViewImmediately() {
    if (!scrollView) return;
    // MoveRelative takes a distance, not a position: with the list at 200 and a target of 750 it
    // moves by 550.
    scrollView->MoveRelative({0, Target() - scrollView->node().LocalPosition().y, 0});
}

void UIShopScreen::ResetScrollViewSmooth() {
    if (!scrollView) return;
    // `to` holds the distance still to go, not the destination; Update eats it up step by step.
    to = {0, Target() - scrollView->node().LocalPosition().y, 0};
    current = {};
    autoMove = true;
}

// Each frame moves the list by a spring step and takes that step off the remainder: with 100 left,
// a step of 20 leaves 80. `current` goes back to zero so that the next step is worked out from the
// new remainder alone.
void UIShopScreen::Update() {
    if (!autoMove || !scrollView) return;
    current = SpringLerp(current, to, strength, Time::Delta());
    scrollView->MoveRelative(current);
    to -= current;
    current = {};
    // The threshold is the smallest float above zero, so the move ends only once practically
    // nothing remains.
    if (std::abs(to.y) <= std::numeric_limits<float>::denorm_min()) autoMove = false;
}

void UIShopScreen::AfterShow() {
    PlayerInfo& player = PlayerInfo::Instance();
    ShopManager& shop = ShopManager::Instance();
    if (player.tutorialStep() == kFreeChestStep) {
        // Set before the reset, which reads the index through Target.
        shop.barIndex = kChestSection;
        ResetScrollViewImmediately();
        CloneFreeChestForTutorial();
    } else if (player.tutorialStep() == kChestHintStep) {
        // Moving the step on at once makes the hint a one-time event, and it is also what lets
        // RemoveTutorialRoot take the hint away later.
        player.SetTutorialStep(kLastStep);
        shop.barIndex = kChestSection;
        ResetScrollViewImmediately();
        if (tutorialRoot) tutorialRoot->SetActive(true);
        player.SetOpenNormalChestCount(player.openNormalChestCount() + 1);
    }
}

// The pointing tutorial takes a copy of the free-chest cell, so that the list keeps its own.
void UIShopScreen::CloneFreeChestForTutorial() {
    const Ref<UIScreenController> screens = UIScreenController::Instance();
    if (!uiFreeChest || !screens) return;
    Node& clone = uiFreeChest->Clone(uiFreeChest->Parent());
    clone.SetLocalPosition({0, uiFreeChest->LocalPosition().y, 0});
    clone.SetLocalScale(1);
    // The copy must stay under the pointing finger, so its own dragging is turned off.
    if (const Ref<ScrollView> drag = clone.Get<ScrollView>()) drag->SetEnabled(false);
    const Ref<UIChestButton> cell = clone.Get<UIChestButton>();
    if (cell) {
        // The header's CLONEABLE list leaves out _chestType, so the copy is told its kind here.
        cell->SetChestType(ChestType::Free);
        cell->guided = true;
        if (cell->tipTween) cell->tipTween->node().SetActive(false);
        // Leaves the handler below as the copy's only listener; it closes the tutorial first and
        // then opens the preview as a normal tap would.
        cell->onClick.Clear();
        const Ref<UIShopScreen> self(*this);
        cell->onClick.Subscribe(this, [self] {
            if (const Ref<UIScreenController> controller = UIScreenController::Instance())
                controller->HideTutorial();
            if (self) self->OnButtonClick();
        });
    }
    const UITuning& tuning = UIPosScalesAndAtlas::Values();
    screens->ShowTutorial(Ref<Node>(clone), tuning.shopScreenFreeFingerOffset,
                          tuning.shopScreenFreeFingerRotZ);
}

// Does nothing before the last step, so the hint survives closing the shop until it has been
// shown. Emptying the reference makes further calls harmless.
void UIShopScreen::RemoveTutorialRoot() {
    if (PlayerInfo::Instance().tutorialStep() != kLastStep || !tutorialRoot) return;
    tutorialRoot->Destroy();
    tutorialRoot = {};
}

void UIShopScreen::OnButtonClick() {
    RemoveTutorialRoot();
    if (const Ref<UIScreenController> screens = UIScreenController::Instance())
        screens->PushPopup("BoxPreviewPopup");
}

void UIShopScreen::Hide() {
    RemoveTutorialRoot();
    // The next opening starts at the top unless a section is chosen again before it.
    ShopManager::Instance().barIndex = 0;
    UIBaseScreen::Hide();
}

}  // namespace game
