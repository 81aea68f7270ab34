// The sound device, and the once-a-frame hand-over of every source's settings to it. Until a device
// is opened, and when none can be, sources play on silently.
#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/base/ref.h"

namespace engine {

class AudioListener;
class AudioSource;

// The default output, looked for on a thread of its own from the moment it is made: finding a
// device can take a good part of a launch. AudioSystem::OpenDevice takes it up; one never taken
// is closed.
class AudioDeviceAhead {
public:
    static AudioDeviceAhead Open();
    ~AudioDeviceAhead();
    AudioDeviceAhead(const AudioDeviceAhead&) = delete;
    AudioDeviceAhead& operator=(const AudioDeviceAhead&) = delete;

private:
    friend class AudioSystem;
    explicit AudioDeviceAhead(std::future<void*> device) : device_(std::move(device)) {}
    void* Take();  // Waits for the search; null when it found nothing or was taken already.

    std::future<void*> device_;
};

class AudioSystem : public Tracked {
public:
    static constexpr int kDefaultRate = 44100;

    AudioSystem();
    ~AudioSystem() override;
    static AudioSystem& Instance();

    // The default output. False, with one line in the log, when there is none.
    bool OpenDevice();
    // The same, with the device already looked for beside the launch.
    bool OpenDevice(AudioDeviceAhead& ahead);
    // A device that sounds nowhere and renders only when asked, for tests and recordings.
    bool OpenLoopback(int sampleRate = kDefaultRate);
    void Close();

    // The next `frames` of the loopback device's output, interleaved stereo; silence without one.
    std::vector<std::int16_t> Render(int frames);

    // Hands every change of this frame to the device. Runs in the Present phase.
    void Sync();

    float masterVolume = 1;

private:
    friend class AudioListener;
    friend class AudioSource;

    struct Efx;
    struct Buffer {
        std::weak_ptr<AudioClip> clip;
        unsigned id;
    };

    bool StartDefault(void* device);
    bool Start(void* device, const int* attributes, bool loopback);
    void Enlist(AudioSource& source);
    void Enlist(AudioListener& listener);
    void Drop(const AudioListener& listener);
    unsigned BufferOf(const AudioClipHandle& clip);
    void SyncListener();
    void SyncSource(AudioSource& source, float realDelta);
    void SyncVoice(AudioSource& source);
    void ReleaseVoice(AudioSource& source);
    // The device's play position, or a negative number when it has none for the source.
    double VoiceSeconds(const AudioSource& source) const;

    void* device_ = nullptr;
    void* context_ = nullptr;
    bool loopback_ = false;
    int sampleRate_ = kDefaultRate;
    std::unique_ptr<Efx> efx_;
    bool toldNoDevice_ = false;
    std::unordered_map<const AudioClip*, Buffer> buffers_;
    std::vector<Ref<AudioSource>> sources_;
    std::vector<Ref<AudioSource>> syncing_;  // A copy of the sources being synced, reused each frame.
    std::vector<Ref<AudioListener>> listeners_;
};

}  // namespace engine
