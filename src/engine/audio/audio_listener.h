// The ears of the scene: sources are heard from the node of the first enabled listener. The master
// volume applies to every source, with or without a listener.
#pragma once

#include "engine/scene/component.h"

namespace engine {

class AudioListener : public Component {
public:
    static float volume();  // 0..1; 0 mutes everything.
    static void SetVolume(float volume);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
