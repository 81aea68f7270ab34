// A wall beside the track that the runner can run along: the runner registers it on entering its
// volume, and a side swipe toward it starts wall walking.
#pragma once

#include <string>

#include "game/prelude.h"
#include "game/run/swipe_dir.h"
#include "game/world/base_o.h"

namespace engine {
class BoxCollider;
}

namespace game {

class Character;
class Game;

class Wall : public BaseO {
public:
    void OnActivate() override;
    void OnDeactivate() override;
    static constexpr float kArrowAhead = 20;  // Units before the camera.
    static constexpr float kArrowBob = 5;

    // The runner touched the wall's volume, after remembering the wall for its side: arm the hint.
    void OnTrigger();
    // The runner is grounded and headed for the wall's lane.
    bool CanSwipe() const;
    float Height() const { return height; }
    Ref<BoxCollider> Collider() const { return bCollider; }

    int trackIndex = 0;  // The lane from which the wall can be run.
    bool displayText = false;
    std::string text;  // Name of the hint's text key.
    bool displayMesh = false;
    float meshDir = 0;
    float time = 1;
    float maxDistance = 100;
    SwipeDir swipeDir = SwipeDir::Left;  // The side the wall stands on.
    Ref<BoxCollider> bCollider;
    float height = 0;  // Handed to wall walking.
    Ref<Game> game;
    Ref<game::Character> character;
    float distance = 0;
    bool willShowMesh = false, hasShowMesh = false;
    std::string cityName;
    engine::Bounds bounds{};  // The collider's world bounds, taken at each activation.
    engine::Bounds Bounds() const { return bounds; }
    Ref<Node> _mesh;  // The arrow under the main camera, found on first use.

protected:
    void Awake() override;
    void Update() override;

private:
    static Routine ShowArrow(Ref<Wall> self);
    void HideArrow();
    Ref<Node> Arrow();

    RoutineHandle arrow_;
};

}  // namespace game
