// The application's return to the foreground, as the screen controller reports it: once, after the
// frame's updates, whether the app regained focus or came back from the background, and not while a
// run's intro plays. What the scene set up at its start and must set again listens here.
#pragma once

#include "game/prelude.h"

namespace game {

struct ApplicationEvents {
    Event<> onResumed;
};

inline Event<>& ApplicationResumed() {
    return Shared<ApplicationEvents>().onResumed;
}

}  // namespace game
