#include "game/powerups/speed_stripes.h"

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
    if (const Ref<Flypack> flypack = Flypack::Instance()) {
        flypack->OnStart.Subscribe(this, &SpeedStripes::FlightStarted);
        flypack->OnStop.Subscribe(this, &SpeedStripes::Deactivate);
    }
    if (const Ref<Game> game = Game::Instance()) game->OnStageMenuSequence.Subscribe(this, &SpeedStripes::ResetStripes);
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
    if (_renderer) _renderer->SetActive(true);
    if (_animator) _animator->SetActive(true);
    StopAllRoutines();
    StartRoutine(Fade(this, time));
}

Routine SpeedStripes::Fade(Ref<SpeedStripes> self, float time) {
    for (float t = 0; t < time; t += Time::Delta()) {
        if (self) self->colorBlend = t / time;
        co_await NextFrame{};
    }
    if (self) self->colorBlend = 1;
}

void SpeedStripes::Deactivate() {
    shown = false;
    colorBlend = 0;
    if (_renderer) _renderer->SetActive(false);
    if (_animator) _animator->SetActive(false);
}

void SpeedStripes::ResetStripes() {
    StopAllRoutines();
    Deactivate();
}

}  // namespace game
