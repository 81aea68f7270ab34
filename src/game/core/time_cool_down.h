// A wall-clock cool-down whose end survives restarts: the end time is kept as text in the
// preferences under a key of the owner's choosing.
#pragma once

#include <string>

#include "game/prelude.h"

namespace game {

class TimeCoolDown {
public:
    // Reads the stored end; a key never written counts as over from this moment on.
    TimeCoolDown(std::string key, int interval);

    bool IsCoolingDownOver() const;  // The current UTC time is past the end.
    void SetFreeTime();              // Starts a cool-down of `interval` seconds now.
    void ForceCoolingDownOver();
    std::string GetCoolingDownTime3() const;  // The rest as hours:minutes:seconds.

    // The stored text; the current time's when nothing is stored.
    std::string NextFreeTimeStr() const;

    std::string prefsKey;
    int interval;
    DateTime NextFreeDTime;

private:
    void Store(DateTime end);
};

}  // namespace game
