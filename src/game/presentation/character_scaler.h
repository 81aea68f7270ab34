// Places a menu model's anchor relative to the interface: how deep it stands behind the screen,
// where on it, and how far it leans back so that the camera sees it from a little above.
#pragma once

#include "engine/widgets/ui_root.h"
#include "game/prelude.h"

namespace engine {
class Camera;
}

namespace game {

class CharacterScaler : public Component {
public:
    enum class ScaleAnchorType {
        CharacterAnchor = 0,
        GameOverAnchor = 1,
        TutorialPupupAnchor = 2,
        CelebrationPopupAnchor = 3
    };

    bool lookAtCamera = false;  // a one-shot request to lean again
    Ref<Camera> _camera;
    ScaleAnchorType _anchorType = ScaleAnchorType::CharacterAnchor;
    float _posX = 90, _posY = 225;
    Ref<UiRoot> _root;  // the interface's root; the scene's first when not set
    float _scaleDelta = 450;
    float _scaleMultiplierForRotation = 56;

protected:
    void Awake() override;
    void Update() override;

private:
    void Tilt();
};

}  // namespace game
