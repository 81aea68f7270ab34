// The scene's register of loops and jingles, one of each kind, with a selected one that controls
// can play or stop, and a small pool of one-shot players for clips that have no source of their own.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "game/presentation/audio_player.h"
#include "game/presentation/ingame_loop.h"

namespace game {

class SoundManager;

enum class LoopType {
    flypack = 0,
    magnet,
    revive,
    unlock,
    start,
    chestopen,
    chestshow,
    ingame,
    topmenu,
    none
};

// A one-shot player: a node of its own under the manager, free again once its clip has sounded.
class SoundInfo : public std::enable_shared_from_this<SoundInfo> {
public:
    static constexpr const char* kEmpty = "empty";

    explicit SoundInfo(SoundManager& manager);

    const std::string& name() const { return _name; }

    // Takes the clip and its name, then plays as the next.
    Routine Play(AudioClipHandle audioClip, Rolloff rolloff, float minVolume, float maxVolume, float minPitch,
                 float maxPitch, Vec3 position);
    // Plays what it holds at the position, for the clip's length and a little more.
    Routine Play(Rolloff rolloff, float minVolume, float maxVolume, float minPitch, float maxPitch,
                 Vec3 position);
    void DestroySelf();

    Ref<SoundManager> _manager;
    std::string _name = kEmpty;
    Ref<AudioSource> audioSource;
    bool available = true;
    bool destroyAfterPlay = false;
    Ref<Node> gameObject;

private:
    static Routine Sound(std::shared_ptr<SoundInfo> self, Rolloff rolloff, float volume, float pitch,
                         Vec3 position);
};

class SoundManager : public Component {
public:
    static Ref<SoundManager> Instance();

    std::vector<std::shared_ptr<SoundInfo>> _soundList;
    int initialCapacity = 5;
    int maxCapacity = 50;
    Ref<SoundLoop> flyback;
    Ref<SoundLoop> magnet;
    Ref<SoundLoop> revive;
    Ref<SoundLoop> chestOpen;
    Ref<SoundLoop> unlock;
    Ref<SoundLoop> start;
    Ref<SoundLoop> chestShow;
    Ref<SoundLoop> topmenu;
    Ref<IngameLoop> ingame;
    Ref<SoundLoop> currentSound;

    void SetLoopState(LoopType type);
    void BackgroundSoundChange(bool stop);
    // A free player, preferring one that already holds the clip; null when all are busy and no more
    // may be made.
    std::shared_ptr<SoundInfo> PlayAudioClip(const AudioClipInfo& info);
    std::shared_ptr<SoundInfo> PlayAudioClip(AudioClipHandle audioClip, Rolloff rolloff, float minVolume,
                                             float maxVolume, float minPitch, float maxPitch, Vec3 position);
    void removeSound(const SoundInfo& sound);

    RandomSource random{0x50a7d};

protected:
    void Awake() override;

private:
    std::shared_ptr<SoundInfo> Choose(const std::string& clipName);
};

}  // namespace game
