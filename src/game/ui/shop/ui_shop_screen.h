// "CoinsUI_shop": one scrolling list of sections, each under its title row: the free coins-or-gems
// video, the chests (a cell per kind, opened through the chest preview) and the consumable power-ups
// (each bought through the purchase confirmation). Its pack sections and promotion entries are
// removed as it opens. The chest shortcut elsewhere opens it at the chest section.
#pragma once

#include <vector>

#include "game/economy/prop_type.h"
#include "game/economy/purchase_handler.h"
#include "game/ui/ui_base_screen.h"

namespace engine {
class Label;
class ScrollView;
class Sprite;
class Table;
}  // namespace engine

namespace game {

class ListTitleComponentHelper;
class PromotionManager;
class UIChestButton;

class UIUpgradeButton : public Component, public IPurchaseHandler {
public:
    PropType type = PropType::helmet;
    Ref<Sprite> powerupIcon;
    Ref<Label> titleLbl, priceLbl, haveLbl;

    void Init();
    void RefreshUpgrade();
    void RefreshTitle();
    void RefreshTitle(PropType changed);
    void OnClick();
    void Buy();
    void PurchaseFailure() override {}
    void PurchaseSuccessful() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class UIShopScreen : public UIBaseScreen {
public:
    static constexpr int kChestSection = 3;
    static constexpr float kChestSectionMargin = 50;

    Ref<ScrollView> scrollView;
    std::vector<float> absolutes;  // Scroll targets by section; 0 and 3 are worked out.
    Ref<ListTitleComponentHelper> restorePurchaseTitle;
    Ref<Table> table;
    Ref<PromotionManager> promotionManager;
    Ref<Node> chestParent;
    Ref<ListTitleComponentHelper> chestTitle;
    std::vector<Ref<UIChestButton>> uiChestButtons;
    Ref<Node> uiFreeChest;
    Ref<Node> coinParent, keyParent;
    Ref<ListTitleComponentHelper> coinTitle, keyTitle;
    Ref<ListTitleComponentHelper> upgradeTitle;
    std::vector<Ref<UIUpgradeButton>> uiUpgradeButtons;
    float strength = 10;
    Ref<Node> tutorialRoot;
    bool autoMove = false;
    Vec3 current{}, to{};
    float origin = 0;

    void Init() override;
    void Show() override;
    void AfterShow() override;
    void Hide() override;

    void OnButtonClick();
    void Calc();
    void ResetScrollViewImmediately();
    void ResetScrollViewSmooth();

protected:
    void OnEnable() override;
    void Update() override;

private:
    Routine SetUp();
    float Target() const;
    void RemoveTutorialRoot();
    void CloneFreeChestForTutorial();
};

}  // namespace game
