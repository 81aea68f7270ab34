// The in-run hoverboard button: it slides in at the start of a run while the player owns a board,
// shows how many, and starts one on a tap; it slides out while a board rides and when none are left.
#pragma once

#include "game/prelude.h"

namespace engine {
class Label;
}  // namespace engine

namespace game {

class Helmet;

class HelmetButtonHelp : public Component {
public:
    enum class AnimatingState { _notset, OnScreen, OffScreen, AnimatingIn, AnimatingOut };

    Ref<Node> target;  // Moved by the slide.
    Vec3 onScreen{}, offScreen{};
    float _duration = 0.5f;
    Ref<Label> amountLbl;
    AnimatingState animatingState = AnimatingState::OffScreen;
    float _current = 0;
    Helmet* helmet = nullptr;
    bool IsActive = false;

    void Init();
    void Show();
    void OnClick();
    void AnimateIn();
    void AnimateOut();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnStartHelmet();
    void OnHardReset();
    void OnPowerupAmountChanged();
    void RefreshAmount();
};

}  // namespace game
