/*
 * Gives each jingle its own source and lets it duck the background loop, which is looked up
 * through the sound manager on every call. Without a manager or a loop the jingle still plays and
 * the top menu's swap does nothing.
 */
#include "game/presentation/jingles.h"

#include "game/presentation/sound_manager.h"

namespace game {
namespace {

constexpr float kHalfPlaced = 0.5f;

Ref<IngameLoop> BackgroundLoop() {
    const Ref<SoundManager> manager = SoundManager::Instance();
    return manager ? manager->ingame : nullptr;
}

}  // namespace

Ref<AudioSource> DuckingJingle::MakeSource(AudioClipHandle clip, float volume) {
    AudioSource& source = node().Add<AudioSource>();
    source.clip = std::move(clip);
    source.volume = volume;
    source.playOnAwake = false;
    source.spatialBlend = kHalfPlaced;
    source_ = source;
    return source_;
}

// The fade runs as a routine of the loop, not of the jingle: Stop silences the jingle's source and
// leaves the fade to finish.
void DuckingJingle::PlayDucking(float fadeUpTime, float pauseTime) {
    if (source_) source_->Play();
    if (const Ref<IngameLoop> loop = BackgroundLoop())
        loop->StartRoutine(loop->MusicFader(fadeUpTime, pauseTime));
}

void DuckingJingle::Stop() {
    if (source_ && source_->IsPlaying()) source_->Stop();
}

void TopMenuLoop::Play() {
    if (const Ref<IngameLoop> loop = BackgroundLoop()) loop->ChangeAudioClip(topmenuLoop);
}

void TopMenuLoop::Stop() {
    if (const Ref<IngameLoop> loop = BackgroundLoop()) loop->ResetAudioClip();
}

}  // namespace game
