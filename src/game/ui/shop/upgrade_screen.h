// "UpgradesUI_shop": the six power-ups whose effect grows in tiers, one row each under a title row,
// each raised a tier at a time for coins. One power-up still at tier 2 or below is offered free for a
// rewarded video, a few times a day.
#pragma once

#include <array>
#include <vector>

#include "game/economy/prop_type.h"
#include "game/ui/ui_base_screen.h"

namespace engine {
class ScrollView;
class Table;
}  // namespace engine

namespace game {

class UpgradeHelper;

class UpgradeScreen : public UIBaseScreen {
public:
    static constexpr float kRefreshDelay = 0.8f;
    static constexpr int kFreeOfferMaxTier = 2;

    Template PermanentTemplate;   // a row, with an UpgradeHelper
    Template listTitleComponent;  // the title row, with a ListTitleComponentHelper
    Ref<Table> _table;
    Ref<ScrollView> _parentDragPanel;
    std::array<PropType, 6> powerupPermanent{PropType::headstart2000, PropType::scorebooster,
                                             PropType::flypack,       PropType::supershoes,
                                             PropType::coinmagnet,    PropType::doubleMultiplier};
    std::vector<Ref<UpgradeHelper>> cachedUpgradeHelpers;
    PropType freeType = PropType::_notset;

    void Init() override;
    void Show() override;

    void OnUpgradePurchase(PropType type);
    void RefreshTitle(PropType type);
    void RefreshUpgrade();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void FillTable();
    Routine RefreshLater();

    bool _hasInited = false;
    bool _initCalled = false;
    int numberOfObjects = 0;
};

}  // namespace game
