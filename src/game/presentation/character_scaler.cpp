/*
 * Places a menu model by its kind of anchor and leans it back according to the interface's height.
 * On waking, the presets replace the authored position and scale fields, then the node is moved
 * and tilted. Later frames tilt it again only on request.
 */
#include "game/presentation/character_scaler.h"

#include "engine/render/camera.h"

namespace game {
namespace {

constexpr float kPortraitWidth = 720;  // The height at which a model leans by the base angle alone.
constexpr float kBaseLean = 5;         // Degrees.

}  // namespace

void CharacterScaler::Awake() {
    if (!_camera) _camera = node().GetInParent<Camera>();
    if (!_root) _root = UiRoot::Instance();
    const int manualHeight = _root ? _root->manualHeight() : UiRoot::kManualHeight;
    switch (_anchorType) {
        case ScaleAnchorType::CharacterAnchor:
            _posX = 0, _posY = 30, _scaleDelta = 900, _scaleMultiplierForRotation = 56;
            break;
        case ScaleAnchorType::GameOverAnchor:
            // The halving is done in whole numbers: a height of 1281 gives 640 - 230 = 410.
            _posX = -70, _posY = static_cast<float>(manualHeight / 2 - 230), _scaleDelta = 720;
            _scaleMultiplierForRotation = 32;
            break;
        case ScaleAnchorType::TutorialPupupAnchor:
            _posX = 0, _posY = -50, _scaleDelta = 600, _scaleMultiplierForRotation = 0;
            break;
        case ScaleAnchorType::CelebrationPopupAnchor:
            _posX = 0, _posY = 0, _scaleDelta = static_cast<float>(manualHeight),
            _scaleMultiplierForRotation = 0;
            break;
    }
    if (!_root) {
        Log::Warning("The screen controller has no UI root");
        return;
    }
    Vec3 position = node().LocalPosition();
    // A height of 1280 with a delta of 900 gives a depth of 380.
    position.z = _scaleDelta == 0 ? 0 : static_cast<float>(manualHeight) - _scaleDelta;
    position.x = _posX;
    position.y = _posY;
    node().SetLocalPosition(position);
    Tilt();
}

void CharacterScaler::Update() {
    if (!lookAtCamera) return;
    Tilt();
    // Cleared even if the tilt found no camera, so the warning is not repeated each frame.
    lookAtCamera = false;
}

void CharacterScaler::Tilt() {
    if (!_camera) {
        Log::Warning("The character model has no camera");
        return;
    }
    const float manualHeight = static_cast<float>(_root ? _root->manualHeight() : UiRoot::kManualHeight);
    // Zero means no lean and also avoids the division. A height of 1280 with 56 gives 560 / 56 + 5
    // = 15 degrees.
    const float angle = _scaleMultiplierForRotation == 0
                            ? 0
                            : (manualHeight - kPortraitWidth) / _scaleMultiplierForRotation + kBaseLean;
    node().SetLocalRotation(Euler(-angle, 0, 0));
}

}  // namespace game
