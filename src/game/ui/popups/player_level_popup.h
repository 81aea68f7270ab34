// The popups that explain the player level. PlayerLevelPopup, opened from the menu's level badge,
// shows the avatar, the level and its experience bar, the score multiplier (the level itself) and
// the next city a level opens. NewLevelVersionTip introduces levels once to a player whose profile
// came from before them.
#pragma once

#include <array>

#include "game/prelude.h"
#include "game/ui/ui_base_screen.h"

namespace engine {
class Label;
class Sprite;
class UiTexture;
}  // namespace engine

namespace game {

class NumberSprite;
class ProgressBar;

// The avatar picture of the signed-in player, when it has arrived; the texture is left as it is
// otherwise.
void ShowAvatar(const Ref<UiTexture>& headTexture);

class PlayerLevelPopup : public UIBaseScreen {
public:
    Ref<Label> tip, scoretip, nowLevel, expLabel, expDescripe, lockDescripe, unlockDescripe;
    Ref<Sprite> lockBg;
    Ref<ProgressBar> expSlider;
    std::array<Ref<Sprite>, 3> scoreMultiple;
    Ref<UiTexture> headTexture;

    void Show() override;
    void RefreshInfo();
    void RefreshHeadUI() { ShowAvatar(headTexture); }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class NewLevelVersionTip : public UIBaseScreen {
public:
    Ref<UiTexture> headTexture;
    Ref<Label> levelLabel, expLabel, expPlanLabel, titleLabel, scoreMulite;
    Ref<ProgressBar> expSlider;
    Ref<NumberSprite> scoreMultiple;

    void Show() override;
    void RefreshHeadUI() { ShowAvatar(headTexture); }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
