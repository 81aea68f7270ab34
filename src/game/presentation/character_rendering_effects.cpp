/*
 * Switches and moves the particle effects around the runner: snow, stars, flight bursts, the
 * speed-up effect and the jump roll. Awake has to come first, since it picks the snow system by
 * device class and saves its rate; Initialize then reads that system's position, aims the
 * followers at the model and hooks two game events. After that, the setters turn nodes on and off
 * while Update carries snow and stars along with the runner. Effects that are not set are skipped.
 */
#include "game/presentation/character_rendering_effects.h"

#include "engine/particles/particle_system.h"
#include "game/core/device_info.h"
#include "game/presentation/animation_helpers.h"
#include "game/presentation/character_model.h"
#include "game/run/character.h"
#include "game/run/game.h"
#include "game/world/city.h"
#include "game/world/track_controller.h"

namespace game {
namespace {

void Show(const Ref<ParticleFollow>& follow, bool shown) {
    if (follow) follow->node().SetActive(shown);
}

}  // namespace

// The Medium class is never produced, so in practice snow is full or light.
void CharacterRenderingEffects::Awake() {
    using Level = DeviceInfo::PerformanceLevel;
    const Level level = DeviceInfo::Instance().performanceLevel;
    if (_showSnow && level == Level::Low) {
        if (_snow) _snow->node().SetActive(false);
        _currentSnow = _snowLow;
    } else if (_showSnow && level == Level::High) {
        if (_snowLow) _snowLow->node().SetActive(false);
        _currentSnow = _snow;
    } else {
        // Also taken when _showSnow is off, whatever the device class. Both nodes go dark, yet
        // _currentSnow still points at the light system.
        if (_snow) _snow->node().SetActive(false);
        if (_snowLow) _snowLow->node().SetActive(false);
        _currentSnow = _snowLow;
    }
    // Saved before Update can set the rate to 0 inside an undertube; read later, the normal rate
    // could be lost.
    if (_currentSnow) _originalEmissionRate = _currentSnow->rate;
    if (_stars) {
        _stars->SetActive(_showStars);
        if (_showStars) _starsOriginalPosition = _stars->Position();
    }
}

void CharacterRenderingEffects::Initialize(CharacterModel& characterModel) {
    _game = Game::Instance();
    if (_game) {
        _game->OnStageMenuSequence.Subscribe(this, &CharacterRenderingEffects::DeactivateSnow);
        _game->OnIntroRun.Subscribe(this, &CharacterRenderingEffects::SnowForStartCity);
    }
    _character = Character::Instance();
    for (const Ref<ParticleFollow>& burst : {flypackParticleStart, flypackParticleIng, flypackParticleEnd})
        if (burst) burst->Target = characterModel.flypackCloudPosition;
    // The flame burns where its bursts go off, at the jetpack's nozzle, wherever the flight has got to.
    if (flypackParticles)
        if (const Ref<ParticleFollow> flame = flypackParticles->Get<ParticleFollow>())
            flame->Target = characterModel.flypackCloudPosition;
    if (speedupFollow) speedupFollow->Target = Ref<Node>(characterModel.node());
    if (jumpRollFollow) jumpRollFollow->Target = characterModel.footJoint;
    if (_currentSnow) {
        _snowTransform = Ref<Node>(_currentSnow->node());
        _snowOriginalPosition = _snowTransform->Position();
    }
}

void CharacterRenderingEffects::SetStartParticlesActive() {
    Show(flypackParticleStart, true);
}

void CharacterRenderingEffects::SetIngParticlesActive() {
    Show(flypackParticleIng, true);
}

void CharacterRenderingEffects::SetEndParticlesActive() {
    Show(flypackParticleEnd, true);
}

void CharacterRenderingEffects::SetFlypackBurstsInactive() {
    for (const Ref<ParticleFollow>& burst : {flypackParticleStart, flypackParticleIng, flypackParticleEnd})
        Show(burst, false);
}

void CharacterRenderingEffects::SetSpeedupActive() {
    if (speedup) speedup->SetActive(true);
    Show(speedupFollow, true);
    // The follower's enabled flag is separate from its node's active state, so both are switched
    // here and again in SetSpeedupDeactive.
    if (speedupFollow) speedupFollow->SetEnabled(true);
}

void CharacterRenderingEffects::SetSpeedupDeactive() {
    Show(speedupFollow, false);
    if (speedup) speedup->SetActive(false);
    if (speedupFollow) speedupFollow->SetEnabled(false);
}

void CharacterRenderingEffects::SetJumpRool() {
    if (jumpRoolPs) {
        jumpRoolPs->node().SetActive(true);
        // Stopping first makes a roll that comes during the previous burst start the effect
        // afresh.
        jumpRoolPs->Stop(true);
        jumpRoolPs->Play();
    }
    if (jumpRollFollow) jumpRollFollow->SetEnabled(true);
}

void CharacterRenderingEffects::ActivateSnow() {
    if (_snowActive) return;
    if (_currentSnow) _currentSnow->Play();
    // Set even without a snow system, so the flag records what was asked for and repeated calls do
    // not restart the snow.
    _snowActive = true;
}

// A run that starts in a city without snow (a single city laid alone) keeps its sky clear; a city
// change switches the snow for the city entered.
void CharacterRenderingEffects::SnowForStartCity() {
    const Ref<TrackController> track = TrackController::Instance();
    const City* city = track ? track->GetCurrentCity() : nullptr;
    // With no track or no current city the test fails and the snow goes on; only a city that
    // forbids it keeps it off.
    if (city && !city->allowSnow)
        DeactivateSnow();
    else
        ActivateSnow();
}

void CharacterRenderingEffects::DeactivateSnow() {
    if (!_snowActive) return;
    _snowActive = false;
    if (_currentSnow) _currentSnow->Stop();
}

void CharacterRenderingEffects::Update() {
    const float runnerZ = _character ? _character->z : 0;
    if (_snowActive && _snowTransform) {
        _snowTransform->SetPosition({_snowOriginalPosition.x, _snowOriginalPosition.y, runnerZ + _zOffset});
        const bool inside = _character && _character->IsInsideUndertube();
        // The rate drops to 0 instead of the snow being stopped, so _snowActive stays true and the
        // saved rate returns on the first update outside.
        const float rate = inside ? 0 : _originalEmissionRate;
        if (_currentSnow && _currentSnow->rate != rate) _currentSnow->rate = rate;
    }
    // The stars' starting z serves as their lead over the runner: starting at 50, with the runner
    // at 200, they sit at 250. Snow uses _zOffset for this instead.
    if (_showStars && _stars)
        _stars->SetPosition(
            {_starsOriginalPosition.x, _starsOriginalPosition.y, runnerZ + _starsOriginalPosition.z});
}

}  // namespace game
