/*
 * Signs the device in as a guest and keeps the server's clock, from which the weekly board id and
 * the time left in the week follow. Both components count Update calls, wait longer after a round
 * and take their replies in listeners that drop unusable input. The user's values need both a user
 * id and a clock: whichever comes second calls ServerManager::RequestUserInformation, with
 * _requestDatasAfter remembering a sign-in that came too early. The calendar functions work in
 * UTC, and TimeLeft shows their result on its labels.
 */
#include "game/online/server_clock.h"

#include <nlohmann/json.hpp>

#include "engine/host/http.h"
#include "engine/widgets/label.h"
#include "game/core/real_time_tracker.h"
#include "game/core/strings.h"
#include "game/online/network.h"
#include "game/online/server_manager.h"

namespace game {
namespace {

using Network::NetworkConnect;
using Command = NetworkConnect::RequestCommand;

// Once the wait reaches the cap it stays there.
int Grown(int interval, int cap) {
    // The last doubling may pass the cap for one round: with a cap of 60000, 38400 becomes 76800,
    // and the next call gives 60000.
    return interval < cap ? interval * 2 : cap;
}

}  // namespace

// Sign-in.

SecondManager* SecondManager::Find() {
    return SceneInstance<SecondManager>().Get();
}

std::string SecondManager::userId() {
    const SecondManager* manager = Find();
    return manager ? manager->_guestLoginIn.userId : std::string();
}

bool SecondManager::hasInited() {
    const SecondManager* manager = Find();
    return manager && manager->_guestLoginIn.hasInited;
}

void SecondManager::Awake() {
    _interval = _min_interval;
    _guestLoginIn = LoginIn{};
    platType = PlatFormType::guest;
}

// Runs until an id has arrived, then disables itself so that the user's values are requested once
// and not on each frame.
void SecondManager::Update() {
    if (!_guestLoginIn.userId.empty()) {
        SetEnabled(false);
        _interval = _min_interval;
        ServerManager::Instance().RequestUserInformation(platType, _guestLoginIn.userId);
        return;
    }
    if (_factor < _interval) {
        ++_factor;
        return;
    }
    _factor = 0;
    _interval = Grown(_interval, _max_interval);
    RequestGuestUserID();
}

// Enabling lets Update pick up the id or, if no usable reply comes, try again after the full wait.
void SecondManager::RequestGuestUserID() {
    _factor = 0;
    SetEnabled(true);
    if (!Http::IsReachable()) return;
    Ref<SecondManager> self(this);
    Network::NetworkRequest::Instance()->Request(Command::GetUniqueUid,
                                                 NetworkConnect::Instance().GetUserLoginDict(),
                                                 [self](const std::optional<std::string>& reply) {
                                                     if (self) self->_guestLoginIn.GetUserIDListener(reply);
                                                 });
}

void SecondManager::LoginIn::GetUserIDListener(const std::optional<std::string>& reply) {
    Log::Info("GetUserIDListener: {}", reply.value_or(""));
    if (!reply || !Contains(*reply, "status")) return;
    const Json json = Json::parse(*reply, nullptr, false);
    if (!json.is_object() || !json.contains("status")) return;
    const Json& status = json["status"];
    if (!status.is_number_integer()) {
        Log::Warning("The sign-in reply's status is no integer");
        return;
    }
    const std::int64_t code = status.get<std::int64_t>();
    if (code == 0 || code == -1) {
        if (json.contains("msg")) Log::Info("{}", json["msg"].dump());
        return;
    }
    if (!json.contains("data")) return;
    if (!json["data"].is_string()) {
        Log::Warning("The sign-in reply's data is no text");
        return;
    }
    userId = json["data"].get<std::string>();
    hasInited = true;
}

// Clock.

ServeTimeUpdate* ServeTimeUpdate::Find() {
    return SceneInstance<ServeTimeUpdate>().Get();
}

std::int64_t ServeTimeUpdate::ServerTime() {
    const ServeTimeUpdate* clock = Find();
    return clock ? clock->_serverTime : -1;
}

float ServeTimeUpdate::time() {
    const ServeTimeUpdate* clock = Find();
    return clock ? clock->_time : -1;
}

std::string ServeTimeUpdate::Date() {
    const ServeTimeUpdate* clock = Find();
    return clock ? clock->date : std::string();
}

bool ServeTimeUpdate::ServerTimeValid() {
    return ServerTime() != -1;
}

// The flag is set while the clock is unknown and cleared by the first call after that, so the
// waiting request is repeated once.
bool ServeTimeUpdate::ChechCanRequestDatas() {
    ServeTimeUpdate* clock = Find();
    const bool known = ServerTimeValid();
    if (clock) clock->_requestDatasAfter = !known;
    return known;
}

void ServeTimeUpdate::Start() {
    RequestServerTime();
}

void ServeTimeUpdate::RequestServerTime() {
    if (!Http::IsReachable()) return;
    // False while a request is out, which keeps Update from sending a second one in the same
    // round.
    IsActive = false;
    Ref<ServeTimeUpdate> self(this);
    Network::NetworkRequest::Instance()->Request(Command::GetServerTime, {},
                                                 [self](const std::optional<std::string>& reply) {
                                                     if (self) self->GetServerTimeListener(reply);
                                                 });
}

void ServeTimeUpdate::GetServerTimeListener(const std::optional<std::string>& reply) {
    Log::Info("GetServerTimeListener:{}", reply.value_or(""));
    IsActive = true;
    if (!reply) return;
    const std::optional<std::int64_t> value = ParseInt64(Trim(*reply));
    // The clock only moves forward: a repeated or older time changes none of its values.
    if (!value || *value <= _serverTime) return;
    const std::optional<std::string> week = DateManager::CalcWeekRankString(*value);
    if (!week) {
        Log::Warning("The server time {} lies outside the calendar", *value);
        return;
    }
    _serverTime = *value;
    // Must be taken together with _serverTime: the server's present time is _serverTime plus the
    // real time passed since _time.
    _time = RealTimeTracker::time();
    _deltaTime = DateManager::CalcDeltaTime(*value);
    const bool newWeek = !date.empty() && date != *week;
    // Set before the calls below, since new Score and RankID objects read their week through
    // Date().
    date = *week;
    _interval = 3 * _interval;
    // A game left running across the week's end shows the new week's board: the player's own score
    // and rank start it from nothing, as they would on the next start.
    if (newWeek) ServerManager::Instance().StartWeek(date);
    if (_requestDatasAfter) {
        const SecondManager* signIn = SecondManager::Find();
        ServerManager::Instance().RequestUserInformation(signIn ? signIn->platType : PlatFormType::guest,
                                                         SecondManager::userId());
    }
}

void ServeTimeUpdate::Update() {
    if (_factor < _interval) {
        ++_factor;
        return;
    }
    _factor = 0;
    _interval = Grown(_interval, _max_interval);
    // The left side is the next server midnight on the device's timer: a reply at 100 with 3600
    // seconds left asks again after 3700. Before any accepted reply it is 59.
    if (IsActive && _time + _deltaTime < RealTimeTracker::time()) {
        RequestServerTime();
    } else if (!IsActive) {
        // No reply has come by the end of this wait, so the next round may ask again.
        IsActive = true;
    }
}

// Calendar.

namespace DateManager {
namespace {

// Far enough from the ends of the calendar that a week or a day either side stays inside it.
constexpr std::int64_t kEarliest = -62'000'000'000, kLatest = 253'000'000'000;

std::optional<DateTime> Moment(std::int64_t serverTime) {
    if (serverTime < kEarliest || serverTime > kLatest) return std::nullopt;
    return DateTime::FromUnixSeconds(serverTime);
}

}  // namespace

std::optional<std::string> CalcWeekRankString(std::int64_t serverTime) {
    const std::optional<DateTime> moment = Moment(serverTime);
    if (!moment) return std::nullopt;
    const int year = moment->Year();
    const DateTime lastDay = DateTime::Of(year, 12, 31);
    const int daysLeft = (lastDay - *moment).Days();  // Truncated toward zero.
    // Days in the week of the next 1 January count to the next year. At noon on 30 December 2025
    // daysLeft is 0, below Wednesday's 3, which gives "202601".
    if (daysLeft < lastDay.DayOfWeek()) return fmt::format("{}01", year + 1);
    const int firstWeekday = DateTime::Of(year, 1, 1).DayOfWeek();
    // Shifts the day so that weeks start on Monday. In 2025, 1 January is a Wednesday, which adds
    // 2: 5 January gives 7 and week 01, 6 January gives 8 and week 02.
    const int n = moment->DayOfYear() + (firstWeekday + 6) % 7;
    return fmt::format("{}{:02}", year, (n + 6) / 7);
}

double CalcDeltaTime(std::int64_t serverTime) {
    const std::optional<DateTime> moment = Moment(serverTime);
    if (!moment) return 60.0;
    return (moment->Date() + TimeSpan::FromDays(1) - *moment).TotalSeconds();
}

std::string TopRunRemainTimeToString(std::int64_t serverTime, float fetchTime) {
    const std::optional<DateTime> fetched = Moment(serverTime);
    if (!fetched) return {};
    const DateTime now = *fetched + TimeSpan::FromSeconds(RealTimeTracker::time() - fetchTime);
    // The coming Monday at midnight. On a Wednesday at 18:30 it lies five days after that day's
    // start, leaving 4 days and 5:30, shown as 101:30:00.
    const DateTime end = now.Date() + TimeSpan::FromDays(7 - (now.DayOfWeek() + 6) % 7);
    const TimeSpan left = end - now;
    if (left.Days() < 0 || left.Hours() < 0 || left.Minutes() < 0 || left.Seconds() < 0) return {};
    return Format("{0}:{1:D2}:{2:D2} {3}", left.Days() * 24 + left.Hours(), left.Minutes(), left.Seconds(),
                  Strings::Get("UI_SCREEN_RANK_LEFT"));
}

}  // namespace DateManager

void TimeLeft::OnEnable() {
    if (frontLbl) frontLbl->SetText(Strings::Get("UI_SCREEN_RANK_TIME"));
    Refresh();
}

// The part of a second beyond 1 is dropped, which can't build up an error because Refresh computes
// the time left anew.
void TimeLeft::Update() {
    if (time < 1) {
        time += Time::Delta();
        return;
    }
    Refresh();
    time = 0;
}

void TimeLeft::Refresh() {
    if (timeLbl) {
        timeLbl->SetText(
            DateManager::TopRunRemainTimeToString(ServeTimeUpdate::ServerTime(), ServeTimeUpdate::time()));
    }
}

}  // namespace game
