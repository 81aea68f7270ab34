// A cloud layer that streams past a flight: its texture scrolls sideways across its own material,
// one texture width every 1 / `scrollSpeed` seconds. It is drawn only while a flight is on.
#pragma once

#include "game/prelude.h"

namespace engine {
class MeshRenderer;
}  // namespace engine

namespace game {

class JetPackCloud : public Component {
public:
    float scrollSpeed = 0.5f;  // Texture widths a second.
    float startOffset = 0;
    Ref<MeshRenderer> cloudRenderer;  // Its own renderer when left empty.

    // The texture offset now, 0 to 1 across.
    float Offset() const { return offset_; }

protected:
    void Awake() override;
    void Update() override;

private:
    float offset_ = 0;
};

}  // namespace game
