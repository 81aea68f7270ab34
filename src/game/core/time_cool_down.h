// A wall-clock wait whose end survives restarts in the preference store: "the next free chest in
// 02:59:10". The stored end is read once, when the cool-down is made.
#pragma once

#include <string>
#include <string_view>

#include "game/prelude.h"

namespace game {

class TimeCoolDown {
public:
    // A key that was never written reads as the moment of construction, so the wait is over at once.
    TimeCoolDown(std::string key, int intervalSeconds);

    bool IsCoolingDownOver() const;  // now, UTC, strictly later than the end
    void SetFreeTime();              // the wait starts now
    void ForceCoolingDownOver();
    std::string GetCoolingDownTime3() const;  // "HH:mm:ss" of what is left; hours past 23 wrap
    DateTime NextFreeDTime() const { return nextFree_; }

private:
    void Store(DateTime end);

    std::string prefsKey_;
    int interval_;
    DateTime nextFree_;
};

}  // namespace game
