// A component that plays a clip from its node's place. Settings are plain members; they, and the
// node's position, reach the sound device once a frame. Without a device every call still works:
// the source keeps its own time and stops at the end of a clip that does not loop.
#pragma once

#include <cstdint>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace engine {

// How a source fades with distance between minDistance and maxDistance.
enum class Rolloff {
    Logarithmic,  // As min / distance: quiet quickly, never silent.
    Linear,       // Straight down to silence at maxDistance.
};

class AudioSource : public Component {
public:
    AudioSource() = default;
    AudioSource(const AudioSource& other);  // The settings, not the playing.
    ~AudioSource() override;

    AudioClipHandle clip;
    float volume = 1;  // 0..1.
    float pitch = 1;   // Speeds the clip up or down; 0.5 is an octave below.
    bool loop = false;
    bool playOnAwake = false;
    bool mute = false;
    // While its clip is still being made, the source waits, silent, and starts once the clip is made,
    // instead of holding up the frame. For long clips such as music, whose first moments may come late.
    bool waitForClip = false;
    float spatialBlend = 0;  // 0 sounds the same everywhere, 1 comes fully from the node's place.
    Rolloff rolloff = Rolloff::Logarithmic;
    float minDistance = 1;
    float maxDistance = 500;

    // Plays from the start, or from where it was paused.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    bool IsPlaying() const;
    bool IsPaused() const { return paused_; }

    // The play position, in seconds and in sample frames of the clip.
    float Time() const;
    void SetTime(float seconds);
    std::int64_t TimeSamples() const;
    void SetTimeSamples(std::int64_t frames);

    std::unique_ptr<Component> Copy() const override { return std::make_unique<AudioSource>(*this); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioSystem;

    // What the device is to do at the next frame's hand-over.
    enum class Order { None, Play, Stop, Pause, Resume };

    bool playing_ = false;
    bool paused_ = false;
    Order order_ = Order::None;
    double position_ = 0;  // Seconds into the clip, kept here when there is no device.
    bool seek_ = false;
    unsigned voice_ = 0;  // The device's source, made when first needed.
    const AudioClip* voiceClip_ = nullptr;
    unsigned filter_ = 0;
};

}  // namespace engine
