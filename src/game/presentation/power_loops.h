// Loops of their own for two power-ups, offered to the sound manager's loop selection: the jetpack's
// roar, which ducks the run's track while it plays, and the magnet's hum at a pitch of its own each time.
#pragma once

#include "engine/audio/audio_source.h"
#include "game/prelude.h"
#include "game/presentation/ingame_loop.h"

namespace game {

class FlybackLoop : public Component, public SoundLoop {
public:
    AudioClipHandle flypackLoop;
    float flypackVolume = 0.4f;
    float pauseTime = 2;
    float fadeUpTime = 3;
    Ref<AudioSource> flypackSource;

    void Play() override;
    void Stop() override;

protected:
    void Awake() override;
};

class MagnetLoop : public Component, public SoundLoop {
public:
    AudioClipHandle magnetLoop;
    float magnetVolume = 0.4f;
    float magnetMinPitch = 0.8f;
    float magnetMaxPitch = 1.1f;
    Ref<AudioSource> magnetSource;
    RandomSource random{0x6a9e7};

    void Play() override;
    void Stop() override;

protected:
    void Awake() override;
};

}  // namespace game
