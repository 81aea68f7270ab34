/*
 * Each component makes one looping source on its own node in Awake, and Play and Stop then act on
 * that source alone. The flyback loop also scales the volume of the scene's ingame music, so its
 * Play and Stop have to come in pairs.
 */
#include "game/presentation/power_loops.h"

namespace game {
namespace {

// A looping source of the loop's own, silent until played.
Ref<AudioSource> AddLoopSource(Node& node, AudioClipHandle clip, float volume, float spatialBlend) {
    Ref<AudioSource> source = node.Add<AudioSource>();
    source->clip = std::move(clip);
    source->volume = volume;
    source->loop = true;
    source->playOnAwake = false;
    source->spatialBlend = spatialBlend;
    return source;
}

}  // namespace

void FlybackLoop::Awake() {
    flypackSource = AddLoopSource(node(), flypackLoop, flypackVolume, 0);
}

void FlybackLoop::Play() {
    flypackSource->Play();
    if (const Ref<IngameLoop> music = SceneInstance<IngameLoop>()) {
        // The change is relative, and Stop undoes it by doubling: 0.8 goes to 0.4 and back to 0.8.
        music->ingameMusicVolume *= 0.5f;
        music->StartRoutine(music->MusicFader(fadeUpTime, pauseTime));
    }
}

void FlybackLoop::Stop() {
    if (flypackSource->IsPlaying()) flypackSource->Stop();
    if (const Ref<IngameLoop> music = SceneInstance<IngameLoop>()) {
        music->ingameMusicVolume *= 2;
        music->StartRoutine(music->MusicFader(fadeUpTime));
    }
}

void MagnetLoop::Awake() {
    magnetSource = AddLoopSource(node(), magnetLoop, magnetVolume, 0.5f);
}

void MagnetLoop::Play() {
    // Drawn anew for each Play, between 0.8 and 1.1 with the default range.
    magnetSource->pitch = random.Range(magnetMinPitch, magnetMaxPitch);
    magnetSource->Play();
}

void MagnetLoop::Stop() {
    if (magnetSource->IsPlaying()) magnetSource->Stop();
}

}  // namespace game
