// Brings a crashed runner back: plays the revive effect, clears the track ahead, hands the run back
// to Game and hops the runner off.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "game/prelude.h"
#include "game/presentation/ingame_loop.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class Character;
class Game;
class TrackController;

class Revive : public Component {
public:
    static Ref<Revive> Instance();

    // Both start the revive; the save-me button, a free revive and a paid one all come here.
    void ReviveNow();
    void SendRevive() { ReviveNow(); }
    // The player declined: the die state goes on to the game over.
    void SendSkipRevive();

    float WaitForParticlesDelay = 0.144f;  // Seconds from the effect's start to the revive itself.
    float RemoveObstaclesDistance = 250;   // Track cleared ahead, in units at the start speed.
    Ref<ParticleSystem> reviveParticle;
    Ref<game::Character> character;
    Ref<game::Game> game;
    Ref<game::TrackController> trackController;

    Event<> OnRevive;  // When a revive takes effect, before Game::Revive.
    Event<> OnSwitchToRunning;

protected:
    // After every creation of the scene, so that Game is there to be found.
    void Start() override;

private:
    Routine ReviveSequence();
};

// The revive's music: plays over the in-run track, which fades back up after it.
class ReviveLoop : public Component, public SoundLoop {
public:
    void Play() override;
    void Stop() override;

    AudioClipHandle reviveSound;
    float reviveVolume = 1;
    float revivePauseTime = 1;   // Seconds the run's track stays silent.
    float reviveFadeUpTime = 2;  // Seconds it takes to come back.
    Ref<AudioSource> reviveSource;

protected:
    void Awake() override;
};

}  // namespace game
