// Named counters for the app server ("pass_0_30s", "share800"): posted here, carried by whichever
// client of the app server listens.
#pragma once

#include <string>
#include <string_view>

#include "game/prelude.h"

namespace game {

inline Event<std::string>& OnAppCounter() {
    return Shared<Event<std::string>>();
}

inline void PostAppCounter(std::string_view name) {
    OnAppCounter()(std::string(name));
}

}  // namespace game
