#include "game/core/time_cool_down.h"

#include "engine/host/preferences.h"

namespace game {

TimeCoolDown::TimeCoolDown(std::string key, int interval) : prefsKey(std::move(key)), interval(interval) {
    if (const std::optional<DateTime> end = DateTime::Parse(NextFreeTimeStr())) {
        NextFreeDTime = *end;
    } else {
        // Text this build cannot read, such as a date in another culture's form: the cool-down is
        // over, and the end is written again in a form that reads back.
        Log::Warning("Could not read the cool-down end \"{}\" of {}", NextFreeTimeStr(), prefsKey);
        ForceCoolingDownOver();
    }
}

std::string TimeCoolDown::NextFreeTimeStr() const {
    return Preferences::GetString(prefsKey, DateTime::UtcNow().ToString());
}

bool TimeCoolDown::IsCoolingDownOver() const {
    return DateTime::UtcNow() > NextFreeDTime;
}

void TimeCoolDown::SetFreeTime() {
    Store(DateTime::UtcNow().AddSeconds(interval));
}

void TimeCoolDown::ForceCoolingDownOver() {
    Store(DateTime::UtcNow().AddSeconds(-1));
}

std::string TimeCoolDown::GetCoolingDownTime3() const {
    const TimeSpan rest = NextFreeDTime - DateTime::UtcNow();
    return Format("{0:D2}:{1:D2}:{2:D2}", rest.Hours(), rest.Minutes(), rest.Seconds());
}

void TimeCoolDown::Store(DateTime end) {
    NextFreeDTime = end;
    Preferences::SetString(prefsKey, end.ToString());
}

}  // namespace game
