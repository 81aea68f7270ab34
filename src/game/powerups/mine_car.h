// The mine car: in the mine city the runner rides a cart along the track, with its own stairs, jumps
// and crash handling.
#pragma once

#include <string>

#include "game/prelude.h"
#include "game/run/character_state.h"
#include "game/run/character_types.h"

namespace game {

class MineCar : public CharacterState {
public:
    static Ref<MineCar> Instance();

    Routine Begin() override;
    void HandleCriticalHit(bool isShake) override;
    void HandleSwipe(SwipeDir swipeDir) override;

    // Ends a ride; true when the runner left the cart at an exit of the run, not for the menu.
    void EndMineCar(bool isInGameExit);
    // The passage triggers call these in place of the on-foot state's during a ride.
    void StartTunnel(float tunnelLength);
    void StartUpstair(float stairLength, float slopeOfTunnel);
    void StartDownstair(float stairLength, float slopeOfTunnel);
    void EndUpstair();
    void EndDownstair();

    float mineMaxSpeed = 300;    // Reached on a stair.
    float toMaxSpeedTime = 2;    // Seconds of stair travel to reach it.
    bool isActive = false;       // A ride is on.
    bool inStair = false;        // On a passage stair.
    bool canController = false;  // Swipes steer; false until the cart has slid in.
    bool IntoNewCar = false;
    float beforUpSpeed = 0;
    float MineCityOrder = 3;   // The order of the mine city.
    float intoCarAllTime = 0;  // Seconds of the into-the-cart clip; the presentation writes it.
    Ref<Node> mineCar;         // The cart model under the runner, and its landing burst; the model sets them.
    Ref<Node> mineCarLandingParticle;
    Event<> OnMineCarStart, OnMineCarStop, OnMineCarSpeedUp;

protected:
    void Awake() override;

private:
    void Landed(Node& ground);
    void Stumbled(StumbleType, StumbleHorizontalHit, StumbleVerticalHit, const std::string&);
    float slideFactor = 0, slideRatio = 0, stairTime = 0;
};

}  // namespace game
