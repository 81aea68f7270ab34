/*
 * Drives a full-screen colour fade as a small state machine and hands cull distances to the
 * cameras on its node. A fade request enables the component and takes the first step at once;
 * Update takes the later ones until the last phase disables the component. Enabling and disabling
 * switch the sheet too, so it comes and goes with the fade. The phases share one progress value,
 * `factor`.
 */
#include "game/run/camera_culling.h"

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/shaders.h"

namespace game {
namespace {

constexpr int kTransparentFXLayer = 1;

// How far a fade of `length` seconds gets in `dt`; a fade of no length is over at once.
float Advance(float factor, float dt, float length) {
    return length > 0 ? factor + dt / length : 1;
}

}  // namespace

void CameraCulling::Start() {
    SetEnabled(false);
}

void CameraCulling::OnEnable() {
    if (sheet) sheet->SetEnabled(true);
}

void CameraCulling::OnDisable() {
    if (sheet) sheet->SetEnabled(false);
}

void CameraCulling::SetTransparentFXCullingDistance(float distance) {
    distances[kTransparentFXLayer] = distance;
    for (int i = 0; i < node().ComponentCount(); ++i) {
        if (auto* camera = dynamic_cast<engine::Camera*>(&node().ComponentAt(i)))
            camera->layerCullDistances = distances;
    }
}

void CameraCulling::SetToAndThenBack() {
    SetToAndThenBack(defaultFadeData);
}

void CameraCulling::SetToAndThenBack(const FadeData& data) {
    SetToAndThenBack(data.color, data.fadeInDuration, data.onDuration, data.fadeOutDuration);
}

// A call during a running fade starts over from clear. Stepping here gives the first tint without
// waiting for Update: with `fadeIn` 0.4 and a frame of 0.1 seconds, the tint is 0.75 on return.
void CameraCulling::SetToAndThenBack(Color color, float fadeIn, float on, float fadeOut) {
    SetEnabled(true);
    fadeup = fadeIn;
    ing = on;
    fadedown = fadeOut;
    if (mat) mat->SetColor(Shaders::Instance().Color, color);
    SetTint(1);
    factor = 0;
    state = FadeState::FadeIn;
    Step(Time::Delta());
}

void CameraCulling::Update() {
    Step(Time::Delta());
}

void CameraCulling::Step(float dt) {
    switch (state) {
        case FadeState::FadeIn:
            factor = Advance(factor, dt, fadeup);
            SetTint(std::max(0.0f, 1 - factor));
            if (factor >= 1) {
                state = FadeState::White;
                // The same frame time also counts toward the hold, so a hold of no length is
                // already at 1 and the next step begins the fade-out.
                factor = Advance(0, dt, ing);
            }
            break;
        case FadeState::White:
            if (factor < 1) {
                factor = Advance(factor, dt, ing);
                break;
            }
            state = FadeState::FadeOut;
            factor = 0;
            // The step that ends the hold also takes the first fade-out step, so no frame is spent
            // on the change of state alone.
            [[fallthrough]];
        case FadeState::FadeOut:
            // Tested before advancing: the step that reaches 1 still sets the clear tint, and the
            // switch-off follows one step later.
            if (factor >= 1) {
                factor = 0;
                state = FadeState::None;
                SetEnabled(false);
            } else {
                factor = std::min(Advance(factor, dt, fadedown), 1.0f);
                SetTint(factor);
            }
            break;
        case FadeState::None: break;
    }
}

void CameraCulling::SetTint(float value) {
    tint = value;
    if (!mat) return;
    const Shaders& names = Shaders::Instance();
    mat->SetFloat(names.TintValue, value);
    // The unlit shader multiplies this into the colour: the sheet covers the view by what the tint
    // leaves of it.
    mat->SetColor(names.TintColor, kWhite.WithAlpha(1 - value));
}

}  // namespace game
