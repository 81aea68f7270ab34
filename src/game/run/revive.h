// Brings a crashed runner back: clears the track ahead, hands the run back to Game and jumps the
// runner off.
#pragma once

#include "game/prelude.h"

namespace game {

class Revive : public Component {
public:
    static Ref<Revive> Instance();

    void ReviveNow();
    // The player declined: the die state goes on to the game over.
    void SendSkipRevive();

    Event<> OnRevive;  // When a revive takes effect, before Game::Revive.
    Event<> OnSwitchToRunning;
};

}  // namespace game
