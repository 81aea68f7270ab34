/*
 * Arms, shows and ends the swipe hint of a wall. Activation clears the hint's flags and enables
 * the component; OnTrigger then sets willShowMesh, and the next Update that finds the runner still
 * able to swipe queues the banner text, starts the arrow routine and sets hasShowMesh. When the
 * hint ends the component disables itself until the next activation.
 */
#include "game/world/wall.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/my_tween.h"
#include "game/core/player_info.h"
#include "game/core/strings.h"
#include "game/run/character.h"
#include "game/run/game.h"
#include "game/ui/ui_slider_in_controller.h"
#include "game/world/track.h"

namespace game {
namespace {

const Vec3 kArrowParked{1000, 1000, 0};
const Vec2 kArrowScroll{0, -0.035f};

}  // namespace

void Wall::Awake() {
    BaseO::Awake();
    game = Game::Instance();
    if (game) character = game->GetCharacter();
    if (!character) character = Character::Instance();
    // Climbs to the topmost ancestor so that the track is found wherever it sits in the hierarchy.
    Node* top = &node();
    while (top->Parent()) top = top->Parent().Get();
    if (const Ref<Track> track = top->GetInChildren<Track>(Search::IncludeInactive))
        cityName = track->cityName;
    SetEnabled(false);
}

void Wall::OnActivate() {
    if (bCollider) {
        bCollider->SetEnabled(true);
        bounds = bCollider->bounds();
    }
    willShowMesh = hasShowMesh = false;
    SetEnabled(true);
}

void Wall::OnDeactivate() {
    if (bCollider) bCollider->SetEnabled(false);
}

bool Wall::CanSwipe() const {
    return character && character->IsGrounded.Value() && character->TrackIndexTarget() == trackIndex;
}

void Wall::OnTrigger() {
    if (PlayerInfo::Instance().tutorialStep() > 0 && bCollider) bCollider->SetEnabled(false);
    if (!PlayerInfo::Instance().CheckWallWalkingTutorial(cityName) || willShowMesh) return;
    if (!character || character->TrackIndexTarget() != trackIndex) return;
    // Negative while the runner is short of the wall's origin, which also arms: with maxDistance
    // 100, a runner 60 past the origin arms the hint and one 101 past does not.
    distance = character->z - node().Position().z;
    if (distance <= maxDistance) willShowMesh = true;
}

void Wall::Update() {
    if (!willShowMesh) return;
    // Leaving the ground or the lane after arming ends the hint, shown or not. A stopped routine
    // does not reach its own clean-up, so that is done here.
    if (!CanSwipe()) {
        arrow_.Stop();
        HideArrow();
        SetEnabled(false);
        return;
    }
    if (hasShowMesh) return;
    if (displayText)
        if (const Ref<UISliderInController> banner = UISliderInController::Instance())
            banner->QueueMessage(Strings::Get(text));
    if (displayMesh) arrow_ = StartRoutine(ShowArrow(Ref<Wall>(*this)));
    PlayerInfo::Instance().AddWallWalkingTutorial(cityName);
    hasShowMesh = true;
}

Ref<Node> Wall::Arrow() {
    if (_mesh) return _mesh;
    if (const Ref<Camera> camera = Camera::Main()) _mesh = camera->node().Find("Arrow");
    return _mesh;
}

void Wall::HideArrow() {
    if (const Ref<Node> arrow = Arrow()) arrow->SetActive(false);
}

Routine Wall::ShowArrow(Ref<Wall> self) {
    const Ref<Node> arrow = self->Arrow();
    if (arrow) {
        arrow->SetLocalRotation(AngleAxis(self->meshDir, kForward) * Euler(0, 180, 0));
        arrow->SetActive(true);
        const float speed = self->game ? self->game->NormalizedGameSpeed() : 1;
        // Time 1 at normalized speed 2 lasts 0.5; a speed of zero or less counts as 1, which keeps
        // the division valid.
        const float duration = self->time / (speed > 0 ? speed : 1);
        const Ref<MeshRenderer> look = arrow->Get<MeshRenderer>();
        const Ref<Game> game = self->game;
        // Taken after the rotation is set, so the bob follows the arrow's own up axis.
        const Vec3 up = arrow->LocalRotation() * kUp;
        const Vec3 ahead{0, 0, kArrowAhead};
        auto step = [arrow, look, game, up, ahead](float t) {
            if (!arrow) return;
            const bool inGame = game && game->IsInGame.Value();
            arrow->SetLocalPosition(inGame ? Lerp(ahead - up * kArrowBob, ahead + up * kArrowBob, t)
                                           : kArrowParked);
            if (look)
                look->OwnMaterial().SetVector("_MainTex_ST",
                                              Vec4(1, 1, kArrowScroll.x * t, kArrowScroll.y * t));
        };
        co_await self->StartRoutine(myTween::To(duration, step));
    }
    // Reached at once when no arrow was found.
    self->HideArrow();
    self->SetEnabled(false);
}

}  // namespace game
