// A board floating on water that carries the runner along its lane: touched, it travels with the
// runner until it reaches its end, and the presentation switches the runner to and from riding it.
#pragma once

#include "game/prelude.h"
#include "game/world/base_o.h"

namespace engine {
class BoxCollider;
}

namespace game {

class Character;

class WaterBoard : public BaseO, public ITouchByCharacter {
public:
    static Event<int>& GetOnWaterBoard();
    static Event<int>& GetOffWaterBoard();
    // The lane of a board at world x: the centre lane reaches 10 either side.
    static int LaneAt(float worldX);

    void OnActivate() override;
    void OnDeactivate() override;
    bool BeTouched() override;
    bool Riding() const { return Enabled(); }

    float distance = 0;  // How far into the box the board starts to react.
    Ref<Node> target;
    float MoveZ = 100;
    Ref<Node> end;
    Ref<BoxCollider> BCollider;
    Vec3 originLPos{};
    Ref<Node> curTrans;
    Ref<game::Character> character;
    float endZ = 0;
    float offset = 0;
    bool beTouchedFirstUpdate = false;
    int x = 1;

protected:
    void Awake() override;
    void LateUpdate() override;
};

}  // namespace game
