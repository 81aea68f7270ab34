// Small components that give screens and scenes their look: a band of light that sweeps across a
// widget or a mesh and sweeps again after a rest; models kept in front of, among or behind a widget;
// the world's one colour theme of sky, fog and gold glow; a baked two-gradient strip; and the record
// of a full-screen colour fade.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "game/prelude.h"
#include "game/run/camera_culling.h"

namespace engine {
class Widget;
}

namespace game {

// What both shines share: the sweep's pace and the material it writes into.
class FlowLight : public Component {
public:
    float mUvStart = 0;
    float mUvSpeed = 0.02f;  // advance per step (per draw, or per frame for a mesh)
    float mUvXMax = 0.9f;
    float mTimeInteval = 3;  // seconds of rest between sweeps
    std::shared_ptr<Material> mCurMaterial;
    float mUvAdd = 0;
    bool mIsPlaying = false;

    void PlayOnceAgain();
    // One step of the sweep, writing into the material being drawn.
    void Sweep(Material& material);

protected:
    virtual void RestThenSweep() = 0;
};

// On a UI texture or sprite: steps once each time the widget draws.
class EffectFlowLightForTex : public FlowLight {
protected:
    void Awake() override;
    void RestThenSweep() override;
};

// On any node, driving a mesh renderer's own copy of the shine material once a frame.
class EffectFlowLoightForMesh : public FlowLight {
public:
    Ref<MeshRenderer> render;

protected:
    void Awake() override;
    void Update() override;
    void RestThenSweep() override;
};

// Maps a sprite's part of its atlas into the shine material's texture space.
class FlowLightForSprite : public Component {
protected:
    void Start() override;
};

class RenderQueueModifier : public Component {
public:
    enum class RenderType { FRONT = 0, MID = 1, BACK = 2 };

    int _lastQueue = 0;
    std::vector<Ref<MeshRenderer>> _renderers;
    Ref<Widget> m_target;
    RenderType m_type = RenderType::FRONT;

protected:
    void Start() override;
    void LateUpdate() override;
};

class OnlyOneTheme : public Component {
public:
    Color fogColor = kWhite, fogGradientTop = kWhite, fogGradientBottom = kWhite, fogSilhouetteColor = kWhite;
    float fogGradientOffset = 0;
    std::shared_ptr<Material> glowGold;
    Color glowGoldColor = kWhite;
    float glowGoldFalloff = 200;
    Ref<CameraCulling> cameraCulling;  // the run camera's; found in the scene when not set

    void ApplyGlobalColours();

protected:
    void Awake() override;
    void OnDestroy() override;
};

// A colour ramp: keys of colour at times 0..1, blended in a straight line.
struct ColorGradient {
    std::vector<std::pair<float, Color>> keys;  // in order of time
    Color Evaluate(float time) const;
};

class TwoGradientToTexture : public Component {
public:
    ColorGradient firstGradient, secondGradient;
    std::shared_ptr<Texture> gradientTexture;
    int pixelWidth = 64;

    std::shared_ptr<Texture> Initialize();
};

// A full-screen colour fade: to the colour, hold, and back. The run camera keeps the record.
using FadeData = CameraCulling::FadeData;

}  // namespace game
