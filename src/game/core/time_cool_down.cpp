#include "game/core/time_cool_down.h"

#include "engine/host/preferences.h"

namespace game {

TimeCoolDown::TimeCoolDown(std::string key, int intervalSeconds)
    : prefsKey_(std::move(key)), interval_(intervalSeconds) {
    const DateTime now = DateTime::UtcNow();
    const DateTime toTheSecond{now.ticks - now.ticks % TimeSpan::kSecond};
    const std::optional<DateTime> stored = DateTime::Parse(Preferences::GetString(prefsKey_));
    nextFree_ = stored.value_or(toTheSecond);
}

bool TimeCoolDown::IsCoolingDownOver() const {
    return DateTime::UtcNow() > nextFree_;
}

void TimeCoolDown::SetFreeTime() {
    Store(DateTime::UtcNow().AddSeconds(interval_));
}

void TimeCoolDown::ForceCoolingDownOver() {
    Store(DateTime::UtcNow().AddSeconds(-1));
}

std::string TimeCoolDown::GetCoolingDownTime3() const {
    const TimeSpan rest = nextFree_ - DateTime::UtcNow();
    return Format("{0:D2}:{1:D2}:{2:D2}", rest.Hours(), rest.Minutes(), rest.Seconds());
}

void TimeCoolDown::Store(DateTime end) {
    nextFree_ = end;
    Preferences::SetString(prefsKey_, end.ToString());
}

}  // namespace game
