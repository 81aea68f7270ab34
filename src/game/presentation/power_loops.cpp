#include "game/presentation/power_loops.h"

namespace game {

void FlybackLoop::Awake() {
    flypackSource = node().Add<AudioSource>();
    flypackSource->clip = flypackLoop;
    flypackSource->volume = flypackVolume;
    flypackSource->loop = true;
    flypackSource->playOnAwake = false;
    flypackSource->spatialBlend = 0;
}

void FlybackLoop::Play() {
    flypackSource->Play();
    if (const Ref<IngameLoop> music = SceneInstance<IngameLoop>()) {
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
    magnetSource = node().Add<AudioSource>();
    magnetSource->clip = magnetLoop;
    magnetSource->volume = magnetVolume;
    magnetSource->loop = true;
    magnetSource->playOnAwake = false;
    magnetSource->spatialBlend = 0.5f;
}

void MagnetLoop::Play() {
    magnetSource->pitch = random.Range(magnetMinPitch, magnetMaxPitch);
    magnetSource->Play();
}

void MagnetLoop::Stop() {
    if (magnetSource->IsPlaying()) magnetSource->Stop();
}

}  // namespace game
