// Speed lines in front of the camera, faded in during a headstart flight and on the mine's
// down-stairs.
#pragma once

#include <memory>

#include "game/prelude.h"

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine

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
    Ref<MeshRenderer> _renderer;
    Ref<Node> _animator;  // Carries what moves the stripes; shown and hidden with them.
    // The stripes' material; the renderer is given a copy of its own, whose colour fades.
    std::shared_ptr<Material> _OriginalMaterial;
    // How far the stripes' colour has come from black towards their own, 0 to 1.
    float colorBlend = 0;

protected:
    void Start() override;

private:
    void FlightStarted(bool isHeadstart);
    static Routine Fade(Ref<SpeedStripes> self, float time);
    void ApplyColor();
    bool shown = false;
    std::shared_ptr<Material> _material;  // The renderer's own copy.
    Color _originalColor = kWhite;        // The copy's "_TintColor" at the start.
};

}  // namespace game
