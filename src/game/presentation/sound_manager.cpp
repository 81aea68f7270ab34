/*
 * Keeps one shared manager with a selected background loop and a pool of one-shot players.
 * SetLoopState only chooses a loop, and BackgroundSoundChange then plays or stops it. For a
 * one-shot, PlayAudioClip gets a player from Choose, hands it the clip if it holds another, and
 * starts its routine; the player's available flag is down while the routine runs and goes up again
 * at its end.
 */
#include "game/presentation/sound_manager.h"

#include "game/presentation/jingles.h"
#include "game/presentation/power_loops.h"
#include "game/run/revive.h"

namespace game {
namespace {

// A player waits this long past its clip's end before it is free again.
constexpr float kTail = 0.1f;

struct TheManager {
    Ref<SoundManager> manager;
};

// Inactive children are searched too, so a loop can be found before its node is switched on.
template <class T>
Ref<SoundLoop> FirstBelow(const Node& node) {
    return node.GetInChildren<T>(Search::IncludeInactive);
}

}  // namespace

// Players.

SoundInfo::SoundInfo(SoundManager& manager) : _manager(manager) {
    Node& object = manager.node().AddChild(kEmpty);
    gameObject = object;
    audioSource = object.Add<AudioSource>();
}

Routine SoundInfo::Play(AudioClipHandle audioClip, Rolloff rolloff, float minVolume, float maxVolume,
                        float minPitch, float maxPitch, Vec3 position) {
    // Choose looks players up by this name, so it has to change together with the clip.
    _name = audioClip ? audioClip->Name() : kEmpty;
    if (gameObject) gameObject->name = _name;
    if (audioSource) audioSource->clip = std::move(audioClip);
    return Play(rolloff, minVolume, maxVolume, minPitch, maxPitch, position);
}

// Not a coroutine itself: volume and pitch are drawn during the call, and Sound receives finished
// values. Without a manager the middle of each range is used, so 0.8 to 1.2 gives 1.
Routine SoundInfo::Play(Rolloff rolloff, float minVolume, float maxVolume, float minPitch, float maxPitch,
                        Vec3 position) {
    const auto draw = [this](float low, float high) {
        return _manager ? _manager->random.Range(low, high) : (low + high) / 2;
    };
    const float volume = draw(minVolume, maxVolume);
    const float pitch = draw(minPitch, maxPitch);
    // shared_from_this needs the player to be owned by a shared_ptr, as the ones made by the
    // manager are.
    return Sound(shared_from_this(), rolloff, volume, pitch, position);
}

// Static, with the player passed as a shared_ptr, so the suspended routine keeps it alive even if
// removeSound drops it from the pool meanwhile.
Routine SoundInfo::Sound(std::shared_ptr<SoundInfo> self, Rolloff rolloff, float volume, float pitch,
                         Vec3 position) {
    self->available = false;
    const Ref<AudioSource> source = self->audioSource;
    if (!source || !source->clip) {
        // With nothing to play, the player is freed at once; left unavailable, it would never be
        // chosen again.
        self->available = true;
        co_return;
    }
    source->node().SetPosition(position);
    source->rolloff = rolloff;
    source->volume = volume;
    source->pitch = pitch;
    source->Play();
    co_await Seconds{source->clip->Length() + kTail};
    // Checked again because the source may have been destroyed during the wait.
    if (source) source->Stop();
    self->available = true;
}

void SoundInfo::DestroySelf() {
    if (_manager) _manager->removeSound(*this);
    if (gameObject) gameObject->Destroy();
}

// The manager.

Ref<SoundManager> SoundManager::Instance() {
    return Shared<TheManager>().manager;
}

void SoundManager::Awake() {
    Ref<SoundManager>& one = Shared<TheManager>().manager;
    // The first manager stays the shared one. A later one removes itself and returns before it
    // makes any players or looks for loops.
    if (one && one.Get() != this) {
        DestroyComponent();
        return;
    }
    one = this;
    for (int i = 0; i < initialCapacity; ++i) _soundList.push_back(std::make_shared<SoundInfo>(*this));
    // Loops of other kinds register themselves with these slots where they live.
    unlock = FirstBelow<UnlockSound>(node());
    chestOpen = FirstBelow<ChestOpenSound>(node());
    chestShow = FirstBelow<ChestShowSound>(node());
    start = FirstBelow<StartSound>(node());
    topmenu = FirstBelow<TopMenuLoop>(node());
    flyback = FirstBelow<FlybackLoop>(node());
    magnet = FirstBelow<MagnetLoop>(node());
    revive = FirstBelow<ReviveLoop>(node());
    ingame = node().GetInChildren<IngameLoop>(Search::IncludeInactive);
    currentSound = nullptr;
}

// Selecting does not stop the loop selected before, so a caller changing loops stops the old one
// first, while it is still current. LoopType::none leaves the selection as it was.
void SoundManager::SetLoopState(LoopType type) {
    switch (type) {
        case LoopType::flypack: currentSound = flyback; break;
        case LoopType::magnet: currentSound = magnet; break;
        case LoopType::revive: currentSound = revive; break;
        case LoopType::unlock: currentSound = unlock; break;
        case LoopType::start: currentSound = start; break;
        case LoopType::chestopen: currentSound = chestOpen; break;
        case LoopType::chestshow: currentSound = chestShow; break;
        case LoopType::ingame: currentSound = ingame; break;
        case LoopType::topmenu: currentSound = topmenu; break;
        case LoopType::none: break;
    }
}

void SoundManager::BackgroundSoundChange(bool stop) {
    // Nothing is selected until SetLoopState has run, and a kind with no loop in the scene leaves
    // the selection empty as well.
    if (!currentSound) return;
    if (stop) {
        currentSound->Stop();
    } else {
        currentSound->Play();
    }
}

std::shared_ptr<SoundInfo> SoundManager::PlayAudioClip(const AudioClipInfo& info) {
    if (!info.Clip) return nullptr;
    // An AudioClipInfo carries no position, so the clip sounds where the manager stands.
    return PlayAudioClip(info.Clip, info.Rollof, info.minVolume, info.maxVolume, info.minPitch, info.maxPitch,
                         node().Position());
}

std::shared_ptr<SoundInfo> SoundManager::PlayAudioClip(AudioClipHandle audioClip, Rolloff rolloff,
                                                       float minVolume, float maxVolume, float minPitch,
                                                       float maxPitch, Vec3 position) {
    if (!audioClip) return nullptr;
    const std::shared_ptr<SoundInfo> player = Choose(audioClip->Name());
    if (!player) return nullptr;
    // A matching name means the player keeps the clip it already holds. The comparison is by name
    // alone, so different clips need different names.
    if (player->name() == audioClip->Name()) {
        StartRoutine(player->Play(rolloff, minVolume, maxVolume, minPitch, maxPitch, position));
    } else {
        StartRoutine(
            player->Play(std::move(audioClip), rolloff, minVolume, maxVolume, minPitch, maxPitch, position));
    }
    return player;
}

// Prefers a free player with the same clip, then the first that never held one, then the last free
// one, whose clip is replaced. With A, an unused player and B all free, asking for B gives the
// third and asking for C the second; with only A and B free, C takes B's player.
std::shared_ptr<SoundInfo> SoundManager::Choose(const std::string& clipName) {
    std::shared_ptr<SoundInfo> empty, last;
    for (const std::shared_ptr<SoundInfo>& player : _soundList) {
        if (!player->available) continue;
        if (player->name() == clipName) return player;
        if (!empty && player->name() == SoundInfo::kEmpty) empty = player;
        last = player;
    }
    if (empty) return empty;
    if (last) return last;
    // Every player is busy: the pool grows up to its limit, and beyond that the clip is dropped.
    if (static_cast<int>(_soundList.size()) >= maxCapacity) return nullptr;
    return _soundList.emplace_back(std::make_shared<SoundInfo>(*this));
}

// Matches by address, not by name, since several players may hold the same clip. This only
// shortens the pool, making room under maxCapacity; the player's node is destroyed in DestroySelf.
void SoundManager::removeSound(const SoundInfo& sound) {
    std::erase_if(_soundList,
                  [&](const std::shared_ptr<SoundInfo>& player) { return player.get() == &sound; });
}

}  // namespace game
