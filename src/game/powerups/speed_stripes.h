// Speed lines in front of the camera, faded in during a headstart flight and on the mine's
// down-stairs.
#pragma once

#include "game/prelude.h"

namespace game {

class SpeedStripes : public Component {
public:
    static Ref<SpeedStripes> Instance();

    void Activate(float time);
    void Activate() { Activate(_fadeInTime); }
    void Deactivate();
    // Stops a fade under way, then hides.
    void ResetStripes();
    void MineStartSpeedUp() { Activate(); }
    void MineStopSpeedUp() { Deactivate(); }
    bool Shown() const { return shown; }

    float _fadeInTime = 0.5f;
    Ref<Node> _renderer, _animator;
    // How far the stripes' colour has come from black towards their own, 0 to 1.
    float colorBlend = 0;

protected:
    void Start() override;

private:
    void FlightStarted(bool isHeadstart);
    static Routine Fade(Ref<SpeedStripes> self, float time);
    bool shown = false;
};

}  // namespace game
