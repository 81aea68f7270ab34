// The run's effects around the runner: the jetpack flame and its three bursts, the speed-up streaks,
// the dust of a roll that ends a jump, falling snow ahead of the runner and a star field.
#pragma once

#include "game/prelude.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class Character;
class CharacterModel;
class Game;
class ParticleFollow;

class CharacterRenderingEffects : public Component {
public:
    // Authored.
    Ref<Node> flypackParticles;
    Ref<ParticleFollow> flypackParticleStart, flypackParticleIng, flypackParticleEnd;
    Ref<Node> speedup;
    Ref<ParticleFollow> speedupFollow;
    Ref<ParticleSystem> jumpRoolPs;
    Ref<ParticleFollow> jumpRollFollow;
    bool _showSnow = true;
    Ref<ParticleSystem> _snow, _snowLow;
    bool _showStars = false;
    Ref<Node> _stars;
    float _zOffset = 60;

    void Initialize(CharacterModel& characterModel);
    Ref<Node> FlypackParticles() const { return flypackParticles; }
    void SetStartParticlesActive();
    void SetIngParticlesActive();
    void SetEndParticlesActive();
    // The three bursts off again, at the jetpack's end.
    void SetFlypackBurstsInactive();
    void SetSpeedupActive();
    void SetSpeedupDeactive();
    void SetJumpRool();
    void ActivateSnow();
    void DeactivateSnow();
    bool SnowActive() const { return _snowActive; }
    Ref<ParticleSystem> CurrentSnow() const { return _currentSnow; }

protected:
    void Awake() override;
    void Update() override;

private:
    void SnowForStartCity();

    Ref<Character> _character;
    Ref<ParticleSystem> _currentSnow;
    Ref<Game> _game;
    float _originalEmissionRate = 0;
    bool _snowActive = false;
    Vec3 _snowOriginalPosition{};
    Ref<Node> _snowTransform;
    Vec3 _starsOriginalPosition{};
};

}  // namespace game
