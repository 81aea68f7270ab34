// The footer bar of the shop-type screens: four items, the current one highlighted, and badge dots
// on character, hoverboard and upgrades while something there can be afforded.
#pragma once

#include <array>

#include "game/economy/character_type.h"
#include "game/economy/helm_type.h"
#include "game/economy/prop_type.h"
#include "game/prelude.h"

namespace game {

struct FootItem {
    Ref<Node> fill, arrow, fillIcon;
    bool isFilled = true;

    void SetFill(bool filled);
};

class UIFooterHandler : public Component {
public:
    FootItem helm, character, upgrade, store;
    std::array<Ref<Node>, 3> tips;  // Dots: character, hoverboard, upgrades.

    // 1 character, 2 hoverboard, 3 upgrades, 4 store.
    void OnButtonClick(int selected);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void RefreshCharacterTip();
    void RefreshHelmTip();
    void RefreshUpgradeTip();
    void OnLevelChanged();
    void OnCharacterChanged(Characters::CharacterType) { RefreshCharacterTip(); }
    void OnHelmUnlocked(Helmets::HelmType) { RefreshHelmTip(); }
    void OnUpgradePurchase(PropType) { RefreshUpgradeTip(); }
};

}  // namespace game
