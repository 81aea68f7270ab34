// The pogo stick state: bounces the runner along the track in one long, high arc, with coin rows along
// it and, now and then, a mystery box past the landing point.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/animation/curve.h"
#include "game/prelude.h"
#include "game/run/character_state.h"

namespace game {

enum class PropType : std::int32_t;
class IPickup;

class SpringJump : public CharacterState {
public:
    struct MovementCurve {
        Curve curve;  // Height factor over progress 0..1; absolute, so it should end high.
    };
    struct pickupWeight {
        std::string pickupName;  // The object name of a pickup inside the box.
        PropType type{};         // Its upgrade row gives the weight.
    };

    static Ref<SpringJump> Instance();

    Routine Begin() override;
    void HandleSwipe(SwipeDir swipeDir) override;
    bool PauseActiveModifiers() const override { return true; }
    void OnReplaced() override;

    // Taken over by the jetpack: the caller replaces the state.
    void Stop();
    void EndSpring();
    void HandleOnStageMenu();
    void ResetPickup();

    float jumpHeight = 95;
    MovementCurve jumpCurve;
    float jumpDistance = 800;
    float characterChangeTrackLength = 60;
    float fadeInPosition = 0.1f;
    float hangtimePosition = 0.5f;
    int rows = 5;
    int startRowPosition = 1;  // Coin rows go at the row indices strictly between these two.
    int endRowPosition = 1;
    Template mysteryBoxTemplate;
    Ref<Node> mysteryBox;  // Its one instance.
    std::vector<pickupWeight> weightList;
    PropType powerType{};
    bool WillShowPickup = true;  // Whether the next jump shows the box; the pickup sets it.

    bool isActive = false;
    bool reachedHangtime = false;
    std::vector<Ref<IPickup>> list;
    std::vector<Ref<IPickup>> weightedList;

    Event<> OnStart, OnStop, OnHangtime;

protected:
    void Awake() override;
    void Start() override;

private:
    static Routine RemovePickups(Ref<SpringJump> self, float endPosition);
    void RestoreRunner();
    float Height(float progress) const { return jumpCurve.curve.Evaluate(progress) * jumpHeight; }
    Vec3 startPosition{}, endPosition{};
};

}  // namespace game
