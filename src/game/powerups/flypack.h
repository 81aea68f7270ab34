// The jetpack state: flies the runner high over the track, with coins in the air, and lands it. Also the
// headstarts.
#pragma once

#include <cstdint>

#include "game/prelude.h"
#include "game/run/character_state.h"

namespace game {

enum class PropType : std::int32_t;

class Flypack : public CharacterState {
public:
    static Ref<Flypack> Instance();

    Routine Begin() override;
    void HandleSwipe(SwipeDir swipeDir) override;
    bool PauseActiveModifiers() const override { return true; }

    // Places the landing pickups on the landing piece at track distance `z`.
    void PlacePickups(float z);

    bool headStart = false;
    PropType powerType{};
    Event<bool> OnStart;  // Whether it is a headstart.
    Event<> OnStop;
};

}  // namespace game
