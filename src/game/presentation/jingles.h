// Jingles on sources of their own that duck the background loop while they sound, and the top
// menu's loop, which swaps the background loop's clip.
#pragma once

#include "engine/audio/audio_source.h"
#include "game/presentation/ingame_loop.h"

namespace game {

// What every jingle shares: a source made at creation that does not play by itself, heard half
// from its place, and a duck of the sound manager's background loop when it plays.
class DuckingJingle : public Component, public SoundLoop {
public:
    void Stop() override;

protected:
    Ref<AudioSource> MakeSource(AudioClipHandle clip, float volume);
    void PlayDucking(float fadeUpTime, float pauseTime);

private:
    Ref<AudioSource> source_;
};

class StartSound : public DuckingJingle {
public:
    AudioClipHandle startSound;
    float startVolume = 1;
    float startPuseTime = 1;
    float startFadeUpTime = 2;
    Ref<AudioSource> startSource;

    void Play() override { PlayDucking(startFadeUpTime, startPuseTime); }

protected:
    void Awake() override { startSource = MakeSource(startSound, startVolume); }
};

class UnlockSound : public DuckingJingle {
public:
    AudioClipHandle unlockSound;
    float unlockSoundVolume = 1;
    float pauseTime = 3;
    float fadeUpTime = 4;
    Ref<AudioSource> unlockSource;

    void Play() override { PlayDucking(fadeUpTime, pauseTime); }

protected:
    void Awake() override { unlockSource = MakeSource(unlockSound, unlockSoundVolume); }
};

class ChestOpenSound : public DuckingJingle {
public:
    AudioClipHandle chestOpenSound;
    float chestVolume = 1;
    float pauseTime = 3;
    float fadeUpTime = 4;
    Ref<AudioSource> chestSource;

    void Play() override { PlayDucking(fadeUpTime, pauseTime); }

protected:
    void Awake() override { chestSource = MakeSource(chestOpenSound, chestVolume); }
};

class ChestShowSound : public DuckingJingle {
public:
    AudioClipHandle chestRewardShowSound;
    float chestRewardVolume = 1;
    float pauseTime = 3;
    float fadeUpTime = 4;
    Ref<AudioSource> chestRewardSource;

    void Play() override { PlayDucking(fadeUpTime, pauseTime); }

protected:
    void Awake() override { chestRewardSource = MakeSource(chestRewardShowSound, chestRewardVolume); }
};

// Puts its own track on the background loop, and gives the loop its run track back.
class TopMenuLoop : public Component, public SoundLoop {
public:
    AudioClipHandle topmenuLoop;

    void Play() override;
    void Stop() override;
};

}  // namespace game
