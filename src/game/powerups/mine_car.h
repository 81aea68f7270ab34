// The mine car: in the mine city the runner rides a cart along the track, with its own stairs, jumps
// and crash handling.
#pragma once

#include "game/prelude.h"
#include "game/run/character_state.h"

namespace game {

class MineCar : public CharacterState {
public:
    static Ref<MineCar> Instance();

    Routine Begin() override;
    void HandleCriticalHit(bool isShake) override;
    void HandleSwipe(SwipeDir swipeDir) override;

    // Ends a ride; `withEnding` plays the way out of the cart.
    void EndMineCar(bool withEnding);
    // The passage triggers call these in place of the on-foot state's during a ride.
    void StartTunnel(float tunnelLength);
    void StartUpstair(float stairLength, float slopeOfTunnel);
    void StartDownstair(float stairLength, float slopeOfTunnel);
    void EndUpstair();
    void EndDownstair();

    bool isActive = false;  // A ride is on.
    bool inStair = false;   // On a passage stair.
    bool IntoNewCar = false;
    float MineCityOrder = 3;  // The order of the mine city.
    float intoCarAllTime = 0;
    Event<> OnMineCarStart, OnMineCarStop, OnMineCarSpeedUp;
};

}  // namespace game
