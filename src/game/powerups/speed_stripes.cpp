/*
 * Shows and hides the speed stripes and fades their colour up from black. Start ties them to the
 * flypack's start and stop and to the stage menu. Activate runs Fade, which moves colorBlend from
 * 0 to 1, and ApplyColor writes the result to the material copy.
 */
#include "game/powerups/speed_stripes.h"

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/powerups/flypack.h"
#include "game/run/game.h"

namespace game {
namespace {

struct FirstStripes {
    Ref<SpeedStripes> instance;
};

}  // namespace

Ref<SpeedStripes> SpeedStripes::Instance() {
    Ref<SpeedStripes>& first = Shared<FirstStripes>().instance;
    if (!first) first = SceneInstance<SpeedStripes>();
    return first;
}

void SpeedStripes::Start() {
    if (!Shared<FirstStripes>().instance) Shared<FirstStripes>().instance = this;
    if (_renderer && _OriginalMaterial) {
        _material = _OriginalMaterial->Copy();
        _originalColor = _material->GetColor("_TintColor");
        _renderer->SetSharedMaterial(_material);
    }
    if (const Ref<Flypack> flypack = Flypack::Instance()) {
        flypack->OnStart.Subscribe(this, &SpeedStripes::FlightStarted);
        flypack->OnStop.Subscribe(this, &SpeedStripes::Deactivate);
    }
    if (const Ref<Game> game = Game::Instance())
        game->OnStageMenuSequence.Subscribe(this, &SpeedStripes::ResetStripes);
    Deactivate();
}

void SpeedStripes::FlightStarted(bool isHeadstart) {
    if (isHeadstart) {
        Activate();
    } else {
        Deactivate();
    }
}

void SpeedStripes::Activate(float time) {
    shown = true;
    if (_renderer) _renderer->SetEnabled(true);
    if (_animator) _animator->SetActive(true);
    // An older fade is stopped first, or two of them would write colorBlend in turn.
    StopAllRoutines();
    StartRoutine(Fade(this, time));
}

Routine SpeedStripes::Fade(Ref<SpeedStripes> self, float time) {
    for (float t = 0; t < time; t += Time::Delta()) {
        if (self) {
            // With a time of 0.5, t at 0.25 gives a blend of 0.5. A time of 0 skips the loop, so
            // nothing is divided by zero and the colour jumps to full.
            self->colorBlend = t / time;
            self->ApplyColor();
        }
        co_await NextFrame{};
    }
    if (!self) co_return;
    self->colorBlend = 1;
    self->ApplyColor();
}

void SpeedStripes::Deactivate() {
    shown = false;
    colorBlend = 0;
    ApplyColor();
    if (_renderer) _renderer->SetEnabled(false);
    if (_animator) _animator->SetActive(false);
}

// Scales the stored original each time, so repeated calls do not compound: red 0.8 at a blend of
// 0.5 gives 0.4, while alpha stays.
void SpeedStripes::ApplyColor() {
    if (!_material) return;
    const Color c = _originalColor;
    _material->SetColor("_MainColor", Color{c.r * colorBlend, c.g * colorBlend, c.b * colorBlend, c.a});
}

void SpeedStripes::ResetStripes() {
    // Must come before Deactivate, as a live fade would raise colorBlend again on its next frame.
    StopAllRoutines();
    Deactivate();
}

}  // namespace game
