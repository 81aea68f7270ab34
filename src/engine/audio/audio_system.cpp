/*
 * Carries the state of the enlisted sources and listeners to OpenAL once a frame, and keeps time
 * for the sources when there is no device. Sync places the listener, then either hands each source
 * to SyncVoice or moves its position on by the frame's time. Opening a device goes through Close
 * and then Start, so one device at most is held and sources carry their positions from one to the
 * next. Voices, filters and buffers belong to the open device, and Close gives them back before
 * the context goes.
 */
#include "engine/audio/audio_system.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/low_pass_filter.h"
#include "engine/base/log.h"
#include "engine/scene/app.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

// The sound library's space has z pointing back at the listener; ours has it pointing ahead.
void SetVector(ALuint source, ALenum parameter, Vec3 v) {
    alSource3f(source, parameter, v.x, v.y, -v.z);
}

// A low-pass filter gentler than this is left out.
constexpr float kFullHighs = 0.999f;
// Without filters, a fully muffled source still keeps this much of its volume.
constexpr float kMuffledGain = 0.25f;
// Keeps the pitch given to OpenAL above zero: a source with a pitch of 0 or less creeps on at a
// hundredth of its speed.
constexpr float kLowestPitch = 0.01f;

template <class T>
T Function(const char* name) {
    // Gives null for a name the library does not know, which Efx::Complete() relies on.
    return reinterpret_cast<T>(alGetProcAddress(name));
}

}  // namespace

// The filter functions, looked up by name as the object is made, so Start makes it only once a
// context is current. If one is missing the whole set is dropped, and SyncVoice falls back to
// lowering the volume.
struct AudioSystem::Efx {
    LPALGENFILTERS genFilters = Function<LPALGENFILTERS>("alGenFilters");
    LPALDELETEFILTERS deleteFilters = Function<LPALDELETEFILTERS>("alDeleteFilters");
    LPALFILTERI filteri = Function<LPALFILTERI>("alFilteri");
    LPALFILTERF filterf = Function<LPALFILTERF>("alFilterf");

    bool Complete() const { return genFilters && deleteFilters && filteri && filterf; }
};

AudioSystem::AudioSystem() {
    App::Current().On(Phase::Present).Subscribe(this, &AudioSystem::Sync);
}

AudioSystem::~AudioSystem() {
    Close();
}

AudioSystem& AudioSystem::Instance() {
    return Shared<AudioSystem>();
}

AudioDeviceAhead AudioDeviceAhead::Open() {
    // Opening runs on a thread of its own, so the caller can go on with other work until Take()
    // asks for the device.
    return AudioDeviceAhead(
        std::async(std::launch::async, [] { return static_cast<void*>(alcOpenDevice(nullptr)); }));
}

AudioDeviceAhead::~AudioDeviceAhead() {
    // A device that nobody took is waited for and closed here.
    if (void* device = Take()) alcCloseDevice(static_cast<ALCdevice*>(device));
}

void* AudioDeviceAhead::Take() {
    // The future gives its result once, so the device has a single owner: a second Take() returns
    // null.
    return device_.valid() ? device_.get() : nullptr;
}

bool AudioSystem::OpenDevice() {
    Close();
    return StartDefault(alcOpenDevice(nullptr));
}

bool AudioSystem::OpenDevice(AudioDeviceAhead& ahead) {
    Close();
    return StartDefault(ahead.Take());
}

bool AudioSystem::StartDefault(void* device) {
    if (!device) {
        // The flag is shared by the ways of opening that can fail, so the log hears of it once,
        // however often opening is tried.
        if (!std::exchange(toldNoDevice_, true)) Log::Warning("No sound device: playing on silently");
        return false;
    }
    return Start(device, nullptr, false);
}

bool AudioSystem::OpenLoopback(int sampleRate) {
    Close();
    const auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
        alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    ALCdevice* device = open ? open(nullptr) : nullptr;
    if (!device) {
        if (!std::exchange(toldNoDevice_, true))
            Log::Warning("No loopback sound device: playing on silently");
        return false;
    }
    sampleRate_ = sampleRate;
    // Pairs of name and value, ended by 0. Stereo and 16-bit must agree with Render, which sets
    // aside two 16-bit samples a frame.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_SHORT_SOFT,
                                 ALC_FREQUENCY,
                                 sampleRate,
                                 0};
    return Start(device, attributes, true);
}

// Takes over the opened device: on failure it is closed here, and the members stay as Close left
// them.
bool AudioSystem::Start(void* opened, const int* attributes, bool loopback) {
    auto* device = static_cast<ALCdevice*>(opened);
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context || !alcMakeContextCurrent(context)) {
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        if (!std::exchange(toldNoDevice_, true))
            Log::Warning("The sound device would not start: playing on silently");
        return false;
    }
    device_ = device;
    context_ = context;
    loopback_ = loopback;
    // Without this OpenAL uses one distance model for the whole context, and the rolloff chosen
    // for each source in SyncVoice would not count.
    if (alIsExtensionPresent("AL_EXT_source_distance_model")) alEnable(AL_SOURCE_DISTANCE_MODEL);
    if (alcIsExtensionPresent(device, "ALC_EXT_EFX")) {
        efx_ = std::make_unique<Efx>();
        if (!efx_->Complete()) efx_.reset();
    }
    // Sources already playing carry on from where they are.
    for (const Ref<AudioSource>& source : sources_) {
        if (source && source->playing_) {
            // No source has a voice yet, so Time() gives the position that Close saved or the
            // silent clock reached.
            source->position_ = source->Time();
            source->seek_ = true;
            // A paused source gets no order to play, but its seek stands, so a later UnPause()
            // goes on from the same place.
            source->order_ = source->paused_ ? AudioSource::Order::None : AudioSource::Order::Play;
        }
    }
    return true;
}

void AudioSystem::Close() {
    if (!device_) return;
    // Voices go before buffers, as OpenAL will not delete a buffer still bound to a source. Both
    // need the context, which is therefore taken down after them, and the device last.
    for (const Ref<AudioSource>& source : sources_) {
        if (source) {
            const double at = VoiceSeconds(*source);
            // Saved while the voice still exists, so that the silent clock or the next device can
            // carry on from here.
            if (at >= 0) source->position_ = at;
            ReleaseVoice(*source);
        }
    }
    for (const auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer.id);
    buffers_.clear();
    efx_.reset();
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(static_cast<ALCcontext*>(context_));
    alcCloseDevice(static_cast<ALCdevice*>(device_));
    device_ = context_ = nullptr;
    loopback_ = false;
}

std::vector<std::int16_t> AudioSystem::Render(int frames) {
    // Two samples a frame, all zero: Render(480) without a loopback device gives 960 samples of
    // silence, and a negative count gives none.
    std::vector<std::int16_t> samples(static_cast<std::size_t>(std::max(frames, 0)) * 2);
    if (!loopback_ || frames <= 0) return samples;
    const auto render =
        reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    if (render) render(static_cast<ALCdevice*>(device_), samples.data(), frames);
    return samples;
}

// Both Awake and OnEnable enlist a source, so one already listed is skipped. A disabled source
// stays listed; Sync removes those that are gone.
void AudioSystem::Enlist(AudioSource& source) {
    if (std::ranges::find(sources_, Ref<AudioSource>(source)) == sources_.end())
        sources_.emplace_back(source);
}

void AudioSystem::Enlist(AudioListener& listener) {
    if (std::ranges::find(listeners_, Ref<AudioListener>(listener)) == listeners_.end())
        listeners_.emplace_back(listener);
}

void AudioSystem::Drop(const AudioListener& listener) {
    // Entries whose listener no longer exists are cleared out on the way.
    std::erase_if(listeners_,
                  [&](const Ref<AudioListener>& entry) { return !entry || entry.Get() == &listener; });
}

unsigned AudioSystem::BufferOf(const AudioClipHandle& clip) {
    // Buffers of clips nobody holds any longer go first; none of them is bound to a source.
    std::erase_if(buffers_, [](const auto& entry) {
        if (!entry.second.clip.expired()) return false;
        alDeleteBuffers(1, &entry.second.id);
        return true;
    });
    // Looked up only after the sweep above: a new clip may lie at the address of one that is gone,
    // and would otherwise find the old one's sound.
    auto found = buffers_.find(clip.get());
    if (found != buffers_.end()) return found->second.id;
    ALuint id = 0;
    alGenBuffers(1, &id);
    // A clip not yet made is made here, holding up the frame; waitForClip keeps a source from
    // getting this far too early.
    const auto& samples = clip->Samples();
    // OpenAL copies the samples, so the clip may let go of its own afterwards.
    alBufferData(id, clip->Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), clip->SampleRate());
    buffers_[clip.get()] = {clip, id};
    return id;
}

// Gives -1 when there is no device or voice to ask, which tells callers to keep to position_.
double AudioSystem::VoiceSeconds(const AudioSource& source) const {
    if (!device_ || source.voice_ == 0) return -1;
    ALfloat seconds = 0;
    alGetSourcef(source.voice_, AL_SEC_OFFSET, &seconds);
    return seconds;
}

void AudioSystem::ReleaseVoice(AudioSource& source) {
    if (source.voice_ != 0 && device_) {
        alSourceStop(source.voice_);
        // Unbinds the buffer, so that it can be deleted later.
        alSourcei(source.voice_, AL_BUFFER, 0);
        alDeleteSources(1, &source.voice_);
        if (source.filter_ != 0 && efx_) efx_->deleteFilters(1, &source.filter_);
    }
    // Cleared even without a device, so that no stale voice is used on the next one.
    source.voice_ = 0;
    source.filter_ = 0;
    source.voiceClip_ = nullptr;
}

void AudioSystem::Sync() {
    const float realDelta = Time::RealDelta();
    std::erase_if(sources_, [](const Ref<AudioSource>& source) { return !source; });
    if (device_) SyncListener();
    // A copy, since a source may be added or removed while another is synced.
    syncing_ = sources_;
    for (const Ref<AudioSource>& source : syncing_) {
        if (source) SyncSource(*source, realDelta);
    }
}

void AudioSystem::SyncListener() {
    alListenerf(AL_GAIN, masterVolume);
    const auto listener = std::ranges::find_if(
        listeners_, [](const Ref<AudioListener>& entry) { return entry && entry->IsActiveAndEnabled(); });
    // The master volume is already set by now, so it applies even with no listener enabled.
    if (listener == listeners_.end()) return;
    const Node& node = (*listener)->node();
    const Vec3 position = node.Position();
    const Vec3 forward = node.Forward();
    const Vec3 up = node.Rotation() * kUp;
    alListener3f(AL_POSITION, position.x, position.y, -position.z);
    // OpenAL wants the forward direction first and then up, each with z turned round.
    const ALfloat orientation[] = {forward.x, forward.y, -forward.z, up.x, up.y, -up.z};
    alListenerfv(AL_ORIENTATION, orientation);
}

void AudioSystem::SyncSource(AudioSource& source, float realDelta) {
    using Order = AudioSource::Order;
    if (source.waitForClip && source.playing_ && source.clip && !source.clip->IsReady()) {
        // Repeated each frame while waiting, which is harmless: only the first call starts the
        // thread.
        source.clip->Prepare();
        return;  // Its order to play stands until the clip is made.
    }
    if (device_) return SyncVoice(source);

    // No device: keep the source's own time.
    const bool starting = source.order_ == Order::Play;
    source.order_ = Order::None;
    source.seek_ = false;
    // The frame that hands over a Play adds no time, so the source starts exactly at its position
    // rather than a frame into the clip.
    if (!source.playing_ || source.paused_ || starting || !source.clip) return;
    // A negative pitch counts as 0 and stands still. At pitch 0.5, a frame of 0.1 seconds moves
    // the source on by 0.05.
    source.position_ += static_cast<double>(realDelta) * std::max(source.pitch, 0.0f);
    const double length = source.clip->Length();
    if (source.position_ < length) return;
    if (source.loop && length > 0) {
        // Keeps what ran past the end, even over several rounds: in a clip of 2 seconds, 2.3
        // becomes 0.3.
        source.position_ = std::fmod(source.position_, length);
    } else {
        source.playing_ = false;
        source.position_ = 0;
    }
}

// Called by Sync each frame, and by a source being disabled. The steps run in order: find a voice,
// bind the clip, set volume and place, carry out the order, seek, and last see whether the clip
// has ended.
void AudioSystem::SyncVoice(AudioSource& source) {
    using Order = AudioSource::Order;
    if (!device_) return;
    if (source.voice_ == 0) {
        if (!source.clip || !source.playing_) {
            // A source that never played has no voice to stop or pause, so its order is dropped
            // and no voice is made.
            source.order_ = Order::None;
            return;
        }
        alGenSources(1, &source.voice_);
    }
    const ALuint voice = source.voice_;
    if (source.clip.get() != source.voiceClip_) {
        // OpenAL refuses a new buffer on a playing or paused source, so the voice is stopped
        // first. It then stays silent unless an order below starts it.
        alSourceStop(voice);
        alSourcei(voice, AL_BUFFER, source.clip ? static_cast<ALint>(BufferOf(source.clip)) : 0);
        source.voiceClip_ = source.clip.get();
    }

    // Muting only takes the volume to 0; the voice plays on and its position keeps moving.
    float gain = source.mute ? 0 : std::clamp(source.volume, 0.0f, 1.0f);
    const Ref<LowPassFilter> filter = source.node().Get<LowPassFilter>();
    const float highs = filter && filter->Enabled() ? filter->HighGain() : 1;
    if (efx_) {
        if (highs < kFullHighs) {
            if (source.filter_ == 0) {
                efx_->genFilters(1, &source.filter_);
                efx_->filteri(source.filter_, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
            }
            efx_->filterf(source.filter_, AL_LOWPASS_GAIN, 1);
            efx_->filterf(source.filter_, AL_LOWPASS_GAINHF, highs);
            // Attached again each time, because OpenAL copies the filter's settings on attaching
            // and later changes to the filter do not reach the source.
            alSourcei(voice, AL_DIRECT_FILTER, static_cast<ALint>(source.filter_));
        } else {
            // Takes off a filter left from an earlier frame; the filter itself is kept for later
            // use.
            alSourcei(voice, AL_DIRECT_FILTER, AL_FILTER_NULL);
        }
    } else {
        // Highs of 1 leave the volume as it is, 0.5 gives 0.625 of it and 0 gives 0.25.
        gain *= kMuffledGain + (1 - kMuffledGain) * highs;
    }
    alSourcef(voice, AL_GAIN, gain);
    alSourcef(voice, AL_PITCH, std::max(source.pitch, kLowestPitch));
    alSourcei(voice, AL_LOOPING, source.loop ? AL_TRUE : AL_FALSE);

    const float blend = std::clamp(source.spatialBlend, 0.0f, 1.0f);
    if (blend <= 0) {
        // Relative to the listener at distance zero, so neither distance nor direction changes the
        // sound.
        alSourcei(voice, AL_SOURCE_RELATIVE, AL_TRUE);
        alSource3f(voice, AL_POSITION, 0, 0, 0);
    } else {
        // Part way between the listener and the node: the blend narrows both distance and direction.
        const auto listener = std::ranges::find_if(
            listeners_, [](const Ref<AudioListener>& entry) { return entry && entry->IsActiveAndEnabled(); });
        const Vec3 ears = listener != listeners_.end() ? (*listener)->node().Position() : Vec3{};
        alSourcei(voice, AL_SOURCE_RELATIVE, AL_FALSE);
        // With the ears at x = 0, the node at x = 10 and a blend of 0.5, the sound comes from x =
        // 5.
        SetVector(voice, AL_POSITION, ears + (source.node().Position() - ears) * blend);
    }
    // With minDistance 1 and maxDistance 11, a sound 6 away keeps half its volume when linear, and
    // a sixth when logarithmic. Clamped means full volume inside minDistance and no further change
    // past maxDistance.
    alSourcei(voice, AL_DISTANCE_MODEL,
              source.rolloff == Rolloff::Linear ? AL_LINEAR_DISTANCE_CLAMPED : AL_INVERSE_DISTANCE_CLAMPED);
    alSourcef(voice, AL_REFERENCE_DISTANCE, std::max(source.minDistance, 0.0f));
    // The far limit is never nearer than minDistance, so the range cannot turn inside out.
    alSourcef(voice, AL_MAX_DISTANCE, std::max(source.maxDistance, source.minDistance));
    alSourcef(voice, AL_ROLLOFF_FACTOR, 1);

    // Taking the order clears it, so it is carried out once. It comes after the settings, so a
    // sound starts with its right volume and place.
    switch (std::exchange(source.order_, Order::None)) {
        case Order::Play:
            // Stopping first makes a paused voice start over, where playing alone would resume it.
            // With Play and Pause in the same frame the voice stays stopped until Resume.
            alSourceStop(voice);
            if (!source.paused_) alSourcePlay(voice);
            break;
        case Order::Stop: alSourceStop(voice); break;
        case Order::Pause: alSourcePause(voice); break;
        case Order::Resume: alSourcePlay(voice); break;
        case Order::None: break;
    }
    // Comes after the order, because stopping the voice rewinds it and would lose the new place.
    // On a voice that is not playing, OpenAL keeps the offset for the next start.
    if (std::exchange(source.seek_, false))
        alSourcef(voice, AL_SEC_OFFSET, static_cast<ALfloat>(source.position_));

    // A clip that ran out on the device has stopped playing.
    ALint state = AL_STOPPED;
    alGetSourcei(voice, AL_SOURCE_STATE, &state);
    // Checked after the order, or a stopped voice about to start again would be taken for
    // finished. Paused sources are left out, since Play followed by Pause leaves their voice
    // stopped.
    if (source.playing_ && !source.paused_ && state == AL_STOPPED) {
        source.playing_ = false;
        source.position_ = 0;
    }
}

}  // namespace engine
