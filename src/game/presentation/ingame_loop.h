// A looping background track on a source of its own: quieter and muffled in the menu, open in a
// run, with a duck that fades it out and back for a jingle and a clip swap that waits for the duck.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/audio/low_pass_filter.h"
#include "game/prelude.h"

namespace game {

// Something that sounds until it is stopped: a jingle or a loop with a clip of its own.
class SoundLoop {
public:
    virtual ~SoundLoop() = default;
    virtual void Play() = 0;
    virtual void Stop() = 0;
};

class IngameLoop : public Component, public SoundLoop {
public:
    Ref<AudioSource> backgroundMusic;
    AudioClipHandle bgclip;  // The run's track.
    float menuMusicVolume = 0.3f;
    float ingameMusicVolume = 0.3f;  // Also where every fade-up ends.
    float fadeDownTime = 0.5f;       // Seconds.
    bool hasPlayedIntro = false;
    bool infading = false;  // The duck's fade-down is running.
    AudioClipHandle nextClip;
    float musicVolume = 0;  // Reaches the source once a frame.

    // The run's settings: rewound (from the second call), open, at the run volume, with its clip.
    void Play() override;
    // The menu's settings, once Play has run: muffled, at the menu volume.
    void Stop() override;
    // Takes the clip and plays it, unless it has it already; during a duck's fade-down, afterwards.
    void ChangeAudioClip(AudioClipHandle clip);
    void ResetAudioClip() { ChangeAudioClip(bgclip); }
    void setNextClip();

    // The duck: down over fadeDownTime, silent for pauseTime, up to the run volume over fadeupTime.
    Routine MusicFader(float fadeupTime, float pauseTime);
    // Up from where it is to the run volume.
    Routine MusicFader(float fadeupTime);

protected:
    void Awake() override;
    void Update() override;

private:
    void Apply();
    Ref<LowPassFilter> filter_;
};

}  // namespace game
