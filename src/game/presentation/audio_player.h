// The one player of sounds and music for the whole game. Callers name a clip; the player finds the
// source that holds it. Sounds play on their own source (one voice a name), while ducking the
// music, or as overlapping copies from a pool of up to 20 a name. Of the music exactly one track
// is current; tracks switch at once, by a fade-up, or by a fade-down, a silence and a fade-up.
// All timings are game seconds, so they stand still while the game is paused.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_source.h"
#include "game/prelude.h"

namespace game {

class AudioSoundRecycle;

// The sound record of scene objects that play from a source of their own. Volume and pitch are
// drawn from the ranges at each play.
struct AudioClipInfo {
    AudioClipHandle Clip;
    float minPitch = 0.8f;
    float maxPitch = 1.1f;
    float minVolume = 0.5f;
    float maxVolume = 0.7f;
    Rolloff Rollof = Rolloff::Linear;
};

class AudioPlayer : public Component {
public:
    static constexpr int kPoolSize = 20;

    // One entry of the sound or music list. Volume and pitch are drawn once, when the player is made.
    struct AudioClipInfo {
        AudioClipHandle Clip;
        float minPitch = 0.8f;
        float maxPitch = 1.1f;
        float minVolume = 0.5f;
        float maxVolume = 0.7f;
        bool playOnAwake = false;
        bool loop = false;
        Rolloff Rollof = Rolloff::Linear;
    };

    // The first player made.
    static Ref<AudioPlayer> Instance();

    std::vector<AudioClipInfo> musics;
    std::vector<Ref<AudioSource>> musicSrcs;
    std::vector<AudioClipInfo> sounds;
    std::vector<Ref<AudioSource>> soundSrcs;
    std::vector<Ref<AudioSoundRecycle>> audioSoundRecycles;
    Ref<AudioSource> currentMusicAudioSource;
    bool isFading = false;                  // A music fade or a duck is running.
    float currentMusicMaxVolume = 0;        // The current track's volume when it became current.
    bool audioPlayPaused = false;           // The music was stopped as the application went out of sight.
    float currentMusicAudioSourceTime = 0;  // Seconds into the track when it was stopped so.
    // Every name asked for that no entry has, once each; the lists are held to what the code asks.
    mutable std::vector<std::string> unknownNames;

    // Sounds. A non-looping sound is stopped once its clip's length has passed since the call.
    void PlaySound(std::string_view name, bool restart);
    void PlaySound(std::string_view name, float delay, bool restart);
    // Plays the sound while the music fades down, stays silent and fades back up. While another fade
    // runs, the sound only plays.
    void PlaySound(std::string_view name, float fadeDownTime, float pauseTime, float fadeupTime);
    // An overlapping copy at a world position, with the named source's pitch or the one given.
    void PlaySound(std::string_view name, Vec3 position);
    void PlaySound(std::string_view name, float pitch, Vec3 position);
    void PlaySound(std::string_view name, float delay, float pitch, Vec3 position);
    // A number where the restart flag belongs is a mistake, not a restart.
    void PlaySound(std::string_view name, float) = delete;
    void PlaySound(std::string_view name, float, float) = delete;
    void StopSound(std::string_view name);
    void PauseSound(std::string_view name);
    bool IsPlaying(std::string_view name) const;
    void Loop(std::string_view name);
    Ref<AudioSource> GetAudioSource(std::string_view name) const;
    void WarmUp(std::string_view name);
    Ref<AudioSoundRecycle> AddAudioSourceRecycle(Ref<AudioSource> source);
    Ref<AudioSoundRecycle> AddAudioSourceRecycle(std::string_view name);

    // Music.
    void PlayMusic(std::string_view name);
    void PlayMusic(std::string_view name, float fadeupTime);
    void PlayMusic(std::string_view name, float fadeDownTime, float pauseTime, float fadeupTime);
    // Plays the current track again from where the application's pause left it, if it has stopped.
    void RestartMusic();

protected:
    void Awake() override;
    void OnApplicationPause(bool paused) override;

private:
    Node& Folder(const char* name);
    void BuildSources(const std::vector<AudioClipInfo>& entries, Node& folder,
                      std::vector<Ref<AudioSource>>& into);
    Ref<AudioSource> MusicSource(std::string_view name) const;
    void NoteUnknown(std::string_view name) const;
    Ref<AudioSoundRecycle> Pool(std::string_view name);
    // A later music request wins over a fade switch that has not switched yet: it is undone.
    void CancelPendingSwitch();
    void SwitchNow(Ref<AudioSource> next);
    static void LetGoOfMusic(const Ref<AudioSource>& left, const Ref<AudioSource>& next);

    Routine StopAfter(Ref<AudioSource> source, float seconds);
    Routine PlayAfter(std::string name, float delay, bool restart);
    Routine PlayCopy(std::string name, float delay, bool ownPitch, float pitch, Vec3 position);
    Routine Duck(float fadeDownTime, float pauseTime, float fadeupTime);
    Routine FadeUp(float fadeupTime);
    Routine FadeSwitch(Ref<AudioSource> next, float fadeDownTime, float pauseTime, float fadeupTime);

    RandomSource random_{0x5eed};
    RoutineHandle pendingSwitch_;
};

}  // namespace game
