/*
 * Plays sounds and music by clip name from sources that Awake builds as child nodes. A sound plays
 * on its own source or, when given a position, on a copy borrowed from a pool, so that several can
 * overlap. Music has one current track, and its fades are routines that change the volume over
 * many frames. isFading works as a lock on that volume: while it is set, a new track is swapped in
 * under the running fade instead of starting another. currentMusicMaxVolume keeps the level the
 * music fades aim for, and a track gets its full level back when it is left.
 */
#include "game/presentation/audio_player.h"

#include <algorithm>

#include "engine/scene/app.h"
#include "game/presentation/audio_recycle.h"

namespace game {
namespace {

struct FirstPlayer {
    Ref<AudioPlayer> player;
};

// How far a fade of `seconds` moves in this frame; a fade of no length is over at once.
float FadeStep(float seconds) {
    // With frames of 0.02 s, a fade of 0.5 s moves 0.04 a frame and takes 25 frames. A length of
    // zero or less gives 1 without dividing.
    return seconds > 0 ? Time::Delta() / seconds : 1;
}

bool NamedClip(const Ref<AudioSource>& source, std::string_view name) {
    return source && source->clip && source->clip->Name() == name;
}

}  // namespace

Ref<AudioPlayer> AudioPlayer::Instance() {
    return Shared<FirstPlayer>().player;
}

void AudioPlayer::Awake() {
    // Asked before Folder creates the node, so an existing child means the sources are not built a
    // second time.
    if (!node().Find("Sound")) BuildSources(sounds, Folder("Sound"), soundSrcs);
    if (!node().Find("Music")) {
        BuildSources(musics, Folder("Music"), musicSrcs);
        // A track is made the first time it plays, which takes longer than a frame.
        for (const Ref<AudioSource>& music : musicSrcs) music->waitForClip = true;
    }
    Folder("Recycle");
    audioSoundRecycles.clear();
    currentMusicAudioSource = nullptr;
    Ref<AudioPlayer>& first = Shared<FirstPlayer>().player;
    // The first player to wake keeps the slot. A later one still builds its own sources, but
    // Instance does not return it while the first is there.
    if (!first) first = this;
    isFading = false;
    for (const char* name : {"mardo_Hr_coin", "mardo_Hr_run_dodge", "UI_upgrades_props_line"}) WarmUp(name);
}

Node& AudioPlayer::Folder(const char* name) {
    if (const Ref<Node> found = node().Find(name)) return *found;
    Node& folder = node().AddChild(name);
    folder.SetPosition({});
    folder.SetRotation(kNoRotation);
    return folder;
}

void AudioPlayer::BuildSources(const std::vector<AudioClipInfo>& entries, Node& folder,
                               std::vector<Ref<AudioSource>>& into) {
    for (const AudioClipInfo& entry : entries) {
        if (!entry.Clip) continue;
        AudioSource& source = folder.AddChild(entry.Clip->Name()).Add<AudioSource>();
        source.clip = entry.Clip;
        // Drawn once when the source is built, not at each play. For music this is also the full
        // level that the fades return to.
        source.volume = random_.Range(entry.minVolume, entry.maxVolume);
        source.pitch = random_.Range(entry.minPitch, entry.maxPitch);
        source.loop = entry.loop;
        source.playOnAwake = entry.playOnAwake;
        source.rolloff = entry.Rollof;
        if (entry.playOnAwake) source.Play();
        into.emplace_back(source);
    }
}

// Sounds.

Ref<AudioSource> AudioPlayer::GetAudioSource(std::string_view name) const {
    // When two entries share a clip name, the first one wins.
    for (const Ref<AudioSource>& source : soundSrcs) {
        if (NamedClip(source, name)) return source;
    }
    NoteUnknown(name);
    return nullptr;
}

void AudioPlayer::NoteUnknown(std::string_view name) const {
    // A name is kept once however often it is asked for, so a missing clip requested every frame
    // does not grow the list.
    if (std::find(unknownNames.begin(), unknownNames.end(), name) == unknownNames.end())
        unknownNames.emplace_back(name);
}

void AudioPlayer::PlaySound(std::string_view name, bool restart) {
    const Ref<AudioSource> source = GetAudioSource(name);
    if (!source || (!restart && source->IsPlaying())) return;
    source->Play();
    if (!source->loop) StartRoutine(StopAfter(source, source->clip->Length()));
}

void AudioPlayer::PlaySound(std::string_view name, float delay, bool restart) {
    // The name is copied into a string because the routine outlives this call, and the caller's
    // text may be gone by then.
    StartRoutine(PlayAfter(std::string(name), delay, restart));
}

void AudioPlayer::PlaySound(std::string_view name, float fadeDownTime, float pauseTime, float fadeupTime) {
    const Ref<AudioSource> source = GetAudioSource(name);
    if (!source) return;
    // Ducking would be a second routine writing the music volume, so during a fade the sound plays
    // without it.
    if (isFading) return PlaySound(name, true);
    source->Play();
    if (currentMusicAudioSource) StartRoutine(Duck(fadeDownTime, pauseTime, fadeupTime));
}

void AudioPlayer::PlaySound(std::string_view name, Vec3 position) {
    // With ownPitch true the 1 is not used; the copy takes the pitch its source was given.
    StartRoutine(PlayCopy(std::string(name), 0, true, 1, position));
}

void AudioPlayer::PlaySound(std::string_view name, float pitch, Vec3 position) {
    StartRoutine(PlayCopy(std::string(name), 0, false, pitch, position));
}

void AudioPlayer::PlaySound(std::string_view name, float delay, float pitch, Vec3 position) {
    StartRoutine(PlayCopy(std::string(name), delay, false, pitch, position));
}

void AudioPlayer::StopSound(std::string_view name) {
    if (const Ref<AudioSource> source = GetAudioSource(name)) source->Stop();
}

void AudioPlayer::PauseSound(std::string_view name) {
    if (const Ref<AudioSource> source = GetAudioSource(name)) source->Pause();
}

bool AudioPlayer::IsPlaying(std::string_view name) const {
    const Ref<AudioSource> source = GetAudioSource(name);
    return source && source->IsPlaying();
}

void AudioPlayer::Loop(std::string_view name) {
    if (const Ref<AudioSource> source = GetAudioSource(name)) source->loop = true;
}

void AudioPlayer::WarmUp(std::string_view name) {
    if (const Ref<AudioSoundRecycle> pool = Pool(name)) pool->WarmUp();
}

Ref<AudioSoundRecycle> AudioPlayer::Pool(std::string_view name) {
    for (const Ref<AudioSoundRecycle>& pool : audioSoundRecycles) {
        // A pool is found by the name of its source's node, which BuildSources sets to the clip
        // name. The first request for a name creates its pool.
        if (pool && pool->origGo && pool->origGo->name == name) return pool;
    }
    return AddAudioSourceRecycle(name);
}

Ref<AudioSoundRecycle> AudioPlayer::AddAudioSourceRecycle(std::string_view name) {
    return AddAudioSourceRecycle(GetAudioSource(name));
}

Ref<AudioSoundRecycle> AudioPlayer::AddAudioSourceRecycle(Ref<AudioSource> source) {
    if (!source || !source->clip) return nullptr;
    Node& holder = Folder("Recycle").AddChild(source->clip->Name() + "_recycle");
    holder.SetPosition({});
    holder.SetRotation(kNoRotation);
    AudioSoundRecycle& pool = holder.Add<AudioSoundRecycle>();
    pool.origGo = source->node();
    pool.max = kPoolSize;
    audioSoundRecycles.emplace_back(pool);
    return pool;
}

Routine AudioPlayer::StopAfter(Ref<AudioSource> source, float seconds) {
    co_await Seconds{seconds};
    if (source) source->Stop();
}

Routine AudioPlayer::PlayAfter(std::string name, float delay, bool restart) {
    co_await Seconds{delay};
    PlaySound(name, restart);
}

Routine AudioPlayer::PlayCopy(std::string name, float delay, bool ownPitch, float pitch, Vec3 position) {
    if (delay > 0) co_await Seconds{delay};
    const Ref<AudioSource> source = GetAudioSource(name);
    if (!source) co_return;
    const Ref<AudioSoundRecycle> pool = Pool(name);
    AudioRecycleItem* item = pool ? pool->Retain() : nullptr;
    // When the pool has no copy to lend, the sound is dropped.
    if (!item || !item->audio) co_return;
    // The copy is released by its place in the pool, which never shrinks, in case the pool goes first.
    std::size_t index = 0;
    while (pool->recycleItems[index].get() != item) ++index;
    item->audio->node().SetPosition(position);
    item->audio->pitch = ownPitch ? source->pitch : pitch;
    co_await Seconds{source->clip->Length()};
    if (pool && index < pool->recycleItems.size()) pool->recycleItems[index]->Release();
}

Routine AudioPlayer::Duck(float fadeDownTime, float pauseTime, float fadeupTime) {
    // Read without a check, so a track must be current when this starts; the caller tests for
    // that.
    const float start = currentMusicAudioSource->volume;
    isFading = true;
    for (float factor = 0; factor < 1; factor += FadeStep(fadeDownTime)) {
        if (currentMusicAudioSource) currentMusicAudioSource->volume = SmoothStep(start, 0, factor);
        co_await NextFrame{};
    }
    if (currentMusicAudioSource) currentMusicAudioSource->volume = 0;
    co_await Seconds{pauseTime};
    for (float factor = 0;;) {
        if (factor >= 1) break;
        // The step comes before the write here, so the last pass writes with a factor of at least
        // 1. The falling loop writes first and can leave a remainder, which is why an explicit 0
        // follows it.
        factor += FadeStep(fadeupTime);
        if (currentMusicAudioSource) currentMusicAudioSource->volume = SmoothStep(0, start, factor);
        co_await NextFrame{};
    }
    isFading = false;
}

// Music.

Ref<AudioSource> AudioPlayer::MusicSource(std::string_view name) const {
    for (const Ref<AudioSource>& source : musicSrcs) {
        if (NamedClip(source, name)) return source;
    }
    NoteUnknown(name);
    return nullptr;
}

// Stops a FadeSwitch that has not yet reached its switch point; after that point pendingSwitch_ is
// empty and this does nothing. The stopped routine can no longer clean up, so the old track's full
// volume and the fade lock are restored here.
void AudioPlayer::CancelPendingSwitch() {
    if (!pendingSwitch_) return;
    pendingSwitch_.Stop();
    pendingSwitch_ = {};
    if (currentMusicAudioSource) currentMusicAudioSource->volume = currentMusicMaxVolume;
    isFading = false;
}

// A track switched away from lets go of its samples, 2 to 3 MB a loop: a long run passes through
// cities whose loops were all kept. It is made again, on a thread, when it comes back, as it was
// when first played.
void AudioPlayer::LetGoOfMusic(const Ref<AudioSource>& left, const Ref<AudioSource>& next) {
    if (left && left != next && !left->IsPlaying() && left->clip) left->clip->LetGo();
}

void AudioPlayer::SwitchNow(Ref<AudioSource> next) {
    if (!next || next == currentMusicAudioSource || next->IsPlaying()) return;
    // Kept before the volume is scaled below, since it becomes the new full level.
    const float own = next->volume;
    if (const Ref<AudioSource> current = currentMusicAudioSource) {
        current->Stop();
        LetGoOfMusic(current, next);
        // With a full level of 0.8, a momentary 0.4 and a new track at 0.6, the new one starts at
        // 0.4 / 0.8 * 0.6 = 0.3, and a fade still running carries it on. A full level of 0 would
        // mean dividing by zero, so the track then starts at its own volume.
        const float now = current->volume;
        const float full = currentMusicMaxVolume;
        current->volume = full;
        // A track caught half faded hands its fraction on.
        next->volume = full > 0 ? now / full * own : own;
    }
    currentMusicMaxVolume = own;
    currentMusicAudioSource = next;
    next->Play();
}

void AudioPlayer::PlayMusic(std::string_view name) {
    CancelPendingSwitch();
    SwitchNow(MusicSource(name));
}

void AudioPlayer::PlayMusic(std::string_view name, float fadeupTime) {
    CancelPendingSwitch();
    // The running fade looks up the current track each frame, so it simply continues on the new
    // one.
    if (isFading) return SwitchNow(MusicSource(name));
    const Ref<AudioSource> next = MusicSource(name);
    if (!next) return;
    if (currentMusicAudioSource) {
        currentMusicAudioSource->Stop();
        currentMusicAudioSource->volume = currentMusicMaxVolume;
        LetGoOfMusic(currentMusicAudioSource, next);
    }
    currentMusicAudioSource = next;
    // Taken before the volume goes to 0; the other order would make the fade aim at silence.
    currentMusicMaxVolume = next->volume;
    next->volume = 0;
    next->Play();
    isFading = true;
    StartRoutine(FadeUp(fadeupTime));
}

void AudioPlayer::PlayMusic(std::string_view name, float fadeDownTime, float pauseTime, float fadeupTime) {
    CancelPendingSwitch();
    // With no track to fade out, this becomes a plain fade in.
    if (!currentMusicAudioSource) return PlayMusic(name, fadeupTime);
    if (isFading) return SwitchNow(MusicSource(name));
    const Ref<AudioSource> next = MusicSource(name);
    if (!next) return;
    // The new track is made while the old one fades, so that the switch costs no frame.
    next->clip->Prepare();
    isFading = true;
    pendingSwitch_ = StartRoutine(FadeSwitch(next, fadeDownTime, pauseTime, fadeupTime));
}

Routine AudioPlayer::FadeUp(float fadeupTime) {
    for (float factor = 0;;) {
        if (factor >= 1) break;
        factor += FadeStep(fadeupTime);
        if (currentMusicAudioSource)
            currentMusicAudioSource->volume = Lerp(0.0f, currentMusicMaxVolume, factor);
        co_await NextFrame{};
    }
    if (currentMusicAudioSource) currentMusicAudioSource->volume = currentMusicMaxVolume;
    isFading = false;
}

Routine AudioPlayer::FadeSwitch(Ref<AudioSource> next, float fadeDownTime, float pauseTime,
                                float fadeupTime) {
    // Held apart from currentMusicAudioSource, which moves on to next further down.
    const Ref<AudioSource> leaving = currentMusicAudioSource;
    const float start = leaving->volume;
    for (float factor = 0; factor < 1; factor += FadeStep(fadeDownTime)) {
        if (leaving) leaving->volume = SmoothStep(start, 0, factor);
        co_await NextFrame{};
    }
    co_await Seconds{pauseTime};

    // From here the switch can no longer be cancelled. The handle is emptied before the old track
    // stops, and as isFading stays set, a later PlayMusic goes through SwitchNow.
    pendingSwitch_ = {};
    if (leaving) {
        leaving->Stop();
        // Must come before currentMusicMaxVolume takes the new track's level, or the old track
        // would come back at the wrong volume.
        leaving->volume = currentMusicMaxVolume;
        LetGoOfMusic(leaving, next);
    }
    if (!next) {
        // next can go away during the waits. Without this release, later music calls would go on
        // taking the swap path as if a fade were running.
        isFading = false;
        co_return;
    }
    currentMusicMaxVolume = next->volume;
    next->volume = 0;
    currentMusicAudioSource = next;
    next->Play();
    // The pause is waited a second time, with the new track already running at volume 0. A
    // pauseTime of 0.5 thus leaves 1 second of silence between the fades, and the new track
    // becomes audible about half a second in.
    co_await Seconds{pauseTime};

    for (float factor = 0; factor < 1; factor += FadeStep(fadeupTime)) {
        if (currentMusicAudioSource)
            currentMusicAudioSource->volume = SmoothStep(0, currentMusicMaxVolume, factor);
        co_await NextFrame{};
    }
    if (currentMusicAudioSource) currentMusicAudioSource->volume = currentMusicMaxVolume;
    isFading = false;
}

void AudioPlayer::RestartMusic() {
    const Ref<AudioSource> current = currentMusicAudioSource;
    // Does nothing while the application is paused or the track is already playing; otherwise the
    // track goes on from the position saved at the last pause.
    if (App::Current().Paused() || !current || current->IsPlaying()) return;
    Log::Info("RestartMusic");
    current->SetTime(currentMusicAudioSourceTime);
    current->Play();
}

void AudioPlayer::OnApplicationPause(bool paused) {
    const Ref<AudioSource> current = currentMusicAudioSource;
    if (paused) {
        if (!current) return;
        Log::Info("Stop Music");
        // Marks that the pause found a current track, so a resume without such a pause is ignored.
        audioPlayPaused = true;
        // Read before Stop, so that the resume can set the same position again.
        currentMusicAudioSourceTime = current->Time();
        if (current->IsPlaying()) current->Stop();
    } else if (audioPlayPaused) {
        Log::Info("Replay Music");
        audioPlayPaused = false;
        if (!current) return;
        current->SetTime(currentMusicAudioSourceTime);
        current->Play();
    }
}

}  // namespace game
