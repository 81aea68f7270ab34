/*
 * Plays count-up ticks from a single routine that loops while playScore is set, re-reading count
 * for each tick. The chime uses the same source, so each Play method sets its clip first.
 */
#include "game/presentation/score_counter_sound_player.h"

#include <cmath>

namespace game {
namespace {

constexpr float kLastTickPitch = 2;

}  // namespace

void ScoreCounterSoundPlayer::Awake() {
    AudioSource& source = node().Add<AudioSource>();
    source.volume = volume;
    source.clip = scoreSound;
    source.playOnAwake = false;
    source.spatialBlend = 0;
    scoreSource = source;
}

void ScoreCounterSoundPlayer::PlayCoinSound(float countFactor) {
    scoreSource->clip = scoreSound;
    count = countFactor;
    playScore = true;
    // A running routine picks up the new count by itself; a second one would double the ticks.
    if (ticking_) return;
    ticking_ = true;
    StartRoutine(Ticks());
}

Routine ScoreCounterSoundPlayer::Ticks() {
    while (playScore) {
        // A count of 0 gives pitch 1, and 1 gives 2.
        scoreSource->pitch = std::pow(2.0f, count);
        scoreSource->Play();
        co_await Seconds{stepDelay};
    }
    scoreSource->pitch = kLastTickPitch;
    scoreSource->Play();
    ticking_ = false;
}

void ScoreCounterSoundPlayer::PlayVipSound() {
    scoreSource->clip = vipSound;
    scoreSource->Play();
}

void ScoreCounterSoundPlayer::StopVipSound() {
    scoreSource->Stop();
}

}  // namespace game
