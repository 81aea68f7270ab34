/*
 * Converts DateTime's ticks to and from calendar fields, Unix seconds and text, using the standard
 * calendar types. CalendarDate splits ticks into a date for the accessors, while Of turns fields
 * back into ticks for Parse, DayOfYear and the upper limit of FromUnixSeconds. The current time is
 * read through the App's host.
 */
#include "engine/base/date_time.h"

#include <fmt/core.h>

#include <chrono>
#include <cmath>
#include <vector>

#include "engine/scene/app.h"
#include "engine/text/text.h"

namespace engine {
namespace {

namespace chrono = std::chrono;

// Whole days from 1 January of year 1 to 1 January 1970: 1969 * 365 plus 477 leap days.
constexpr std::int64_t kDaysBeforeUnixEpoch = 719162;
constexpr std::int64_t kUnixEpoch = kDaysBeforeUnixEpoch * TimeSpan::kDay;
constexpr int kLastYear = 9999;

// Builds the date unchecked: 30 February is held as given until ok() is asked.
chrono::year_month_day CalendarDate(int year, int month, int day) {
    return {chrono::year(year), chrono::month(static_cast<unsigned>(month)),
            chrono::day(static_cast<unsigned>(day))};
}

chrono::year_month_day CalendarDate(DateTime time) {
    return chrono::sys_days(chrono::days(time.ticks / TimeSpan::kDay - kDaysBeforeUnixEpoch));
}

// The numbers between the separators; none at all if anything else stands there.
std::vector<int> Numbers(std::string_view text, char separator) {
    std::vector<int> numbers;
    for (const std::string& field : Split(text, separator)) {
        const std::optional<int> number = ParseInt(field);
        if (!number || *number < 0) return {};
        numbers.push_back(*number);
    }
    return numbers;
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    // Rounding to the nearest tick makes 0.1 seconds exactly 1,000,000 ticks, despite its inexact
    // binary fraction.
    return {std::llround(seconds * kSecond)};
}

DateTime DateTime::UtcNow() {
    return App::Current().host.utcNow();
}

DateTime DateTime::LocalNow() {
    return UtcNow() + App::Current().host.localOffset();
}

DateTime DateTime::Of(int year, int month, int day, int hour, int minute, int second) {
    // A day past the month's end runs on into the next, so 30 February 2023 becomes 2 March. Parse
    // therefore checks its date before calling here.
    const std::int64_t days = chrono::sys_days(CalendarDate(year, month, day)).time_since_epoch().count();
    return {kUnixEpoch + days * TimeSpan::kDay + hour * TimeSpan::kHour + minute * TimeSpan::kMinute +
            second * TimeSpan::kSecond};
}

std::optional<DateTime> DateTime::FromUnixSeconds(std::int64_t seconds) {
    // Compared in seconds, before the multiplication below could overflow. The last second of year
    // 9999 still passes.
    if (seconds < DateTime{}.UnixSeconds() || seconds >= Of(kLastYear + 1, 1, 1).UnixSeconds())
        return std::nullopt;
    return DateTime{kUnixEpoch + seconds * TimeSpan::kSecond};
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    text = Trim(text);
    if (text.ends_with('Z')) text.remove_suffix(1);
    const std::size_t gap = text.find_first_of(" T");
    const std::string_view dateText = text.substr(0, gap);
    std::vector<int> date = Numbers(dateText, dateText.find('-') == dateText.npos ? '/' : '-');
    std::vector<int> time = gap == text.npos ? std::vector{0, 0, 0} : Numbers(text.substr(gap + 1), ':');
    if (time.size() == 2) time.push_back(0);
    if (date.size() != 3 || time.size() != 3) return std::nullopt;

    // A separator at index 4 means a four-digit year leads, as in "2024-03-05"; "03/05/2024" has
    // its first at 2 and is reordered to {2024, 3, 5}.
    const bool yearFirst = dateText.find_first_of("-/") == 4;
    if (!yearFirst) date = {date[2], date[0], date[1]};
    // Large numbers must go before the narrow chrono month and day types receive them; zeros and
    // dates such as 31 April are left to ok().
    if (date[0] < 1 || date[0] > kLastYear || date[1] > 12 || date[2] > 31) return std::nullopt;
    if (!CalendarDate(date[0], date[1], date[2]).ok()) return std::nullopt;
    if (time[0] > 23 || time[1] > 59 || time[2] > 59) return std::nullopt;
    return Of(date[0], date[1], date[2], time[0], time[1], time[2]);
}

std::string DateTime::ToString() const {
    const TimeSpan time = TimeOfDay();
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", Month(), Day(), Year(), time.Hours(),
                       time.Minutes(), time.Seconds());
}

std::int64_t DateTime::UnixSeconds() const {
    return (ticks - kUnixEpoch) / TimeSpan::kSecond;
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDate(*this).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(*this).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(*this).day()));
}

int DateTime::DayOfYear() const {
    // Days() drops the time of day, so noon on 1 February is 31 days on and gives 32.
    return (*this - Of(Year(), 1, 1)).Days() + 1;
}

int DateTime::DayOfWeek() const {
    // Day 719162, 1 January 1970, gives 719163 % 7 = 4, a Thursday.
    return static_cast<int>((ticks / TimeSpan::kDay + 1) % 7);  // The calendar begins on a Monday.
}

}  // namespace engine
