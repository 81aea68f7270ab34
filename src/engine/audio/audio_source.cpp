/*
 * Notes what the game asks of a source, for AudioSystem to carry out at its next sync. Play, Stop,
 * Pause and UnPause change the flags and leave one order; a later order replaces an earlier one,
 * except that a waiting Play outlasts a pause. While seek_ is set, position_ is a place still to
 * be handed over and counts before the device's own time.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_system.h"
#include "engine/scene/app.h"

namespace engine {

// The voice and filter stay at 0 in the copy: were they shared, both destructors would release the
// same ones.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      clip(other.clip),
      volume(other.volume),
      pitch(other.pitch),
      loop(other.loop),
      playOnAwake(other.playOnAwake),
      mute(other.mute),
      waitForClip(other.waitForClip),
      spatialBlend(other.spatialBlend),
      rolloff(other.rolloff),
      minDistance(other.minDistance),
      maxDistance(other.maxDistance) {}

AudioSource::~AudioSource() {
    if (voice_ != 0 && App::Exists()) AudioSystem::Instance().ReleaseVoice(*this);
}

void AudioSource::Awake() {
    AudioSystem::Instance().Enlist(*this);
}

void AudioSource::OnEnable() {
    AudioSystem::Instance().Enlist(*this);
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
    // Hands the stop over now instead of at the next frame's sync.
    AudioSystem::Instance().SyncVoice(*this);
}

void AudioSource::Play() {
    if (!clip) return;
    // A place set beforehand is kept: SetTime(2) and then Play() starts at 2 seconds.
    if (!seek_) position_ = 0;
    seek_ = true;
    playing_ = true;
    paused_ = false;
    order_ = Order::Play;
}

void AudioSource::Stop() {
    // With nothing to stop, a place chosen by SetTime() is left alone.
    if (!playing_ && order_ == Order::None) return;
    playing_ = false;
    paused_ = false;
    position_ = 0;
    seek_ = false;
    order_ = Order::Stop;
}

void AudioSource::Pause() {
    if (!playing_ || paused_) return;
    // Must be read before paused_ is set, since Time() asks the device only while the source is
    // not paused.
    position_ = Time();
    paused_ = true;
    // A Play not yet handed over stands; SyncVoice sees paused_ and readies the voice without
    // starting it.
    order_ = order_ == Order::Play ? Order::Play : Order::Pause;
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    order_ = order_ == Order::Play ? Order::Play : Order::Resume;
}

bool AudioSource::IsPlaying() const {
    return playing_ && !paused_;
}

float AudioSource::Time() const {
    if (!seek_ && playing_ && !paused_) {
        const double device = AudioSystem::Instance().VoiceSeconds(*this);
        if (device >= 0) return static_cast<float>(device);
    }
    return static_cast<float>(position_);
}

void AudioSource::SetTime(float seconds) {
    // Length() needs the samples, so a clip not yet made is made here, or waited for.
    const double length = clip ? clip->Length() : 0;
    position_ = std::clamp(static_cast<double>(seconds), 0.0, length);
    seek_ = true;
}

std::int64_t AudioSource::TimeSamples() const {
    return clip ? static_cast<std::int64_t>(std::floor(Time() * clip->SampleRate() + 1e-6)) : 0;
}

void AudioSource::SetTimeSamples(std::int64_t frames) {
    if (clip) SetTime(static_cast<float>(static_cast<double>(frames) / clip->SampleRate()));
}

}  // namespace engine
