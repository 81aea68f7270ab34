// The pogo stick state: bounces the runner along the track in high arcs.
#pragma once

#include <cstdint>

#include "game/prelude.h"
#include "game/run/character_state.h"

namespace game {

enum class PropType : std::int32_t;

class SpringJump : public CharacterState {
public:
    static Ref<SpringJump> Instance();

    Routine Begin() override;
    void HandleSwipe(SwipeDir swipeDir) override;
    bool PauseActiveModifiers() const override { return true; }

    PropType powerType{};
    bool WillShowPickup = false;
    Event<> OnStart, OnStop, OnHangtime;
};

}  // namespace game
