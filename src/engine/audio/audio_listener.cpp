/*
 * Passes the master volume through to the shared AudioSystem, and keeps each listener on its list
 * while enabled; one enabled again joins at the end.
 */
#include "engine/audio/audio_listener.h"

#include <algorithm>

#include "engine/audio/audio_system.h"

namespace engine {

float AudioListener::volume() {
    return AudioSystem::Instance().masterVolume;
}

void AudioListener::SetVolume(float volume) {
    AudioSystem::Instance().masterVolume = std::clamp(volume, 0.0f, 1.0f);
}

void AudioListener::OnEnable() {
    AudioSystem::Instance().Enlist(*this);
}

void AudioListener::OnDisable() {
    AudioSystem::Instance().Drop(*this);
}

}  // namespace engine
