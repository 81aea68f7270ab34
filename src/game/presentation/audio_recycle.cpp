/*
 * Wraps clones of a sound's object as pool items whose in-use flag follows Retain and Release, not
 * whether the source still sounds.
 */
#include "game/presentation/audio_recycle.h"

namespace game {

void AudioRecycleItem::Release() {
    if (audio) audio->Stop();
    isUsing = false;
}

void AudioRecycleItem::Retain() {
    if (audio) {
        audio->node().SetActive(true);
        audio->Play();
    }
    isUsing = true;
}

std::unique_ptr<AudioRecycleItem> AudioSoundRecycle::NewRecycleItem(Node& copy) {
    return std::make_unique<AudioRecycleItem>(copy.Get<AudioSource>());
}

void AudioSoundRecycle::WarmUp() {
    // Copies already there count, so a pool holding 5 of 20 gains 15.
    while (static_cast<int>(recycleItems.size()) < max) {
        recycleItems.push_back(NewRecycleItem(origGo->Clone(node())));
    }
}

void AudioSoundRecycle::Pause() {
    for (const auto& item : recycleItems) {
        if (item->audio) item->audio->Pause();
    }
}

// Copies keep their in-use mark until Release.
void AudioSoundRecycle::Stop() {
    for (const auto& item : recycleItems) {
        if (item->audio) item->audio->Stop();
    }
}

}  // namespace game
