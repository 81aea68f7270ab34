// The main menu's own top bar: coins, gems, level and the experience bar, following the profile
// while it is shown. It has no buy buttons.
#pragma once

#include <string>

#include "game/prelude.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace game {

class ProgressBar;

class MainScreenTopUI : public Component {
public:
    Ref<Label> keyAmountLabel, coinAmountLabel, levelAmountLabel, expAmountLabel;
    Ref<ProgressBar> expSlider;
    Ref<Node> coinAdd, keyAdd;

    void OnCoinsChanged();
    void OnKeysChanged();
    void OnLevelChanged();
    void OnExpChanged();

    // Experience against the next level's need, floats in their shortest form: "3/8".
    static std::string ExpText(int experience, float needed);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
