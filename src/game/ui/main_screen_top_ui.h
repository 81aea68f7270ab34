// The main menu's own top bar: coins, gems, level, the experience bar and the player's picture,
// following the profile and the picture's address while it is shown.
#pragma once

#include <string>

#include "game/prelude.h"

namespace engine {
class Label;
class Sprite;
class UiTexture;
}  // namespace engine

namespace game {

class ProgressBar;

class MainScreenTopUI : public Component {
public:
    Ref<Label> keyAmountLabel, coinAmountLabel, levelAmountLabel, expAmountLabel;
    Ref<UiTexture> headTexture;
    Ref<ProgressBar> expSlider;
    Ref<Node> coinAdd, keyAdd;  // Switched off when set: the bar then has no buy buttons.

    void OnCoinsChanged();
    void OnKeysChanged();
    void OnLevelChanged();
    void OnExpChanged();
    // The player's picture, once the server has given its address; kept as it is until then.
    void RefreshHeadUI();

    // Experience against the next level's need, floats in their shortest form: "3/8".
    static std::string ExpText(int experience, float needed);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
