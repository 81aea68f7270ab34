/*
 * Keeps the music level in one number, musicVolume, and hands it to the source through Apply, both
 * where it changes and again in Update. Play and Stop switch the low-pass filter along with the
 * level. The MusicFader routines move the level frame by frame; while one fades down, infading
 * makes ChangeAudioClip park its clip in nextClip, which setNextClip takes up after the pause.
 */
#include "game/presentation/ingame_loop.h"

#include "engine/audio/audio_listener.h"
#include "engine/host/preferences.h"

namespace game {
namespace {

// The share of a fade one frame covers: 0.02 s of a 0.5 s fade is 0.04, about 25 frames. A zero or
// negative length gives 1, so the fade ends in one step without a division by zero.
float FadeStep(float seconds) {
    return seconds > 0 ? Time::Delta() / seconds : 1;
}

}  // namespace

void IngameLoop::Awake() {
    backgroundMusic = node().Add<AudioSource>();
    filter_ = node().Add<LowPassFilter>();
    backgroundMusic->clip = bgclip;
    musicVolume = ingameMusicVolume;
    Apply();
    backgroundMusic->loop = true;
    backgroundMusic->playOnAwake = true;
    backgroundMusic->spatialBlend = 0;
    // The start-up keeps everything silent until the sound option has been read.
    AudioListener::SetVolume(Preferences::GetInt("OPTION_SOUND", 1) != 0 ? 1 : 0);
    filter_->SetEnabled(false);
    backgroundMusic->Play();
    infading = false;
}

void IngameLoop::Update() {
    Apply();
}

void IngameLoop::Apply() {
    if (backgroundMusic) backgroundMusic->volume = musicVolume;
}

void IngameLoop::Play() {
    // Awake has already started the track, so the first call lets it run on and only later calls
    // rewind.
    if (hasPlayedIntro) {
        backgroundMusic->SetTimeSamples(0);
    } else {
        hasPlayedIntro = true;
    }
    filter_->SetEnabled(false);
    musicVolume = ingameMusicVolume;
    Apply();
    ChangeAudioClip(bgclip);
}

void IngameLoop::Stop() {
    // Before the first Play the loop stays open and at the run volume.
    if (!hasPlayedIntro) return;
    filter_->SetEnabled(true);
    musicVolume = menuMusicVolume;
    Apply();
}

void IngameLoop::ChangeAudioClip(AudioClipHandle clip) {
    if (backgroundMusic->clip == clip) return;
    if (infading) {
        nextClip = std::move(clip);
        return;
    }
    backgroundMusic->clip = std::move(clip);
    backgroundMusic->Play();
    nextClip = nullptr;
}

void IngameLoop::setNextClip() {
    if (!nextClip || nextClip == backgroundMusic->clip) return;
    backgroundMusic->clip = std::exchange(nextClip, nullptr);
    backgroundMusic->Play();
}

Routine IngameLoop::MusicFader(float fadeupTime, float pauseTime) {
    // The fade-down starts from the present level, which may be the menu's; the fade-up ends at
    // the run volume either way.
    const float start = musicVolume;
    infading = true;
    for (float factor = 0; factor < 1; factor += FadeStep(fadeDownTime)) {
        musicVolume = SmoothStep(start, 0, factor);
        Apply();
        co_await NextFrame{};
    }
    musicVolume = 0;
    Apply();
    infading = false;
    co_await Seconds{pauseTime};
    setNextClip();
    // The factor grows before it is used and may pass 1, so the exact volume is set after the
    // loop.
    for (float factor = 0;;) {
        if (factor >= 1) break;
        factor += FadeStep(fadeupTime);
        musicVolume = SmoothStep(0, ingameMusicVolume, factor);
        Apply();
        co_await NextFrame{};
    }
    musicVolume = ingameMusicVolume;
    Apply();
}

Routine IngameLoop::MusicFader(float fadeupTime) {
    for (float factor = 0;;) {
        if (factor >= 1) break;
        factor += FadeStep(fadeupTime);
        // Blends from the current level, not a fixed start, so the rise bends: from 0 to 0.3 in
        // steps of 0.25 it gives 0.075, 0.1875, about 0.27, then 0.3.
        musicVolume = Lerp(musicVolume, ingameMusicVolume, factor);
        Apply();
        co_await NextFrame{};
    }
    musicVolume = ingameMusicVolume;
    Apply();
}

}  // namespace game
