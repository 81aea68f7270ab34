// The tick of a count-up: one short click every step while the count runs, rising in pitch as the
// caller asks, and one higher click at the end. The same source also plays a subscriber's chime.
#pragma once

#include "engine/audio/audio_source.h"
#include "game/prelude.h"

namespace game {

class ScoreCounterSoundPlayer : public Component {
public:
    AudioClipHandle scoreSound;
    AudioClipHandle vipSound;
    float volume = 0.3f;
    float stepDelay = 0.0625f;  // Game seconds between ticks.
    float count = 0;            // Ticks sound at 2 to this power.
    bool playScore = false;
    Ref<AudioSource> scoreSource;

    // Starts the ticks, or, while they run, changes the pitch of the ones to come.
    void PlayCoinSound(float countFactor);
    // The ticks end at their next step, with one last tick an octave up.
    void StopScoreSound() { playScore = false; }
    void PlayVipSound();
    void StopVipSound();

protected:
    void Awake() override;

private:
    Routine Ticks();
    bool ticking_ = false;
};

}  // namespace game
