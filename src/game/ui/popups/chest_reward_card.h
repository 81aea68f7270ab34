// The prize card of the chest flow: background, icon, amount and description of one chest prize,
// and for character tokens a collected/needed bar that can count up. The opening popup reveals each
// prize on one large card; the result panel shows one card per prize and relabels them when the
// prizes are doubled.
#pragma once

#include "game/economy/chests_data.h"
#include "game/prelude.h"
#include "game/ui/ui_finish_panel.h"

namespace engine {
class ClipPlayer;
class Label;
class ParticleSystem;
class Sprite;
class Tweener;
}  // namespace engine

namespace game {

class ProgressBar;

class UIChestReward : public Component, public ChestRewardCard {
public:
    static constexpr int kFramesPerCountStep = 5;

    Ref<ClipPlayer> anim;  // With the clip "Appear".
    Ref<Sprite> fillSpr, iconSpr;
    Ref<Label> numberLbl, descripeLbl;
    Ref<Node> sliderGo;
    Ref<ProgressBar> slider;
    Ref<Label> progressLbl;
    float iconSize = 0.6f;  // Icon width as a fraction of the background's.
    Ref<ParticleSystem> particle;
    Ref<Tweener> tweenScale;
    Color targetColor = Color::Hex(0xFFE24A);

    void Show(PrizeEntryType type, int amount) override;
    // Shows the token bar; counting runs it up from the count before the prize. False, doing
    // nothing, unless the prize uses the bar.
    bool InitProgress(bool counting, int amount) override;
    void RefreshProgress(int added);
    // Seconds the card takes to come in; 0 without an animation.
    float Appear();
    void Stop();
    void Double(int amount) override;

    int have() const { return _have; }

protected:
    void OnEnable() override;

private:
    Routine CountUp(int amount);

    const PrizeEntryTemplate* _template = nullptr;
    int _have = 0;
    float _total = 0;
};

}  // namespace game
