// Calendar time with no zone attached, counted in ticks of 100 ns from 1 January of year 1.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct TimeSpan {
    static constexpr std::int64_t kSecond = 10'000'000, kMinute = 60 * kSecond, kHour = 60 * kMinute,
                                  kDay = 24 * kHour;
    std::int64_t ticks = 0;

    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
    static TimeSpan FromDays(double days) { return FromHours(days * 24); }

    // The components as a clock shows them, each truncated toward zero.
    int Days() const { return static_cast<int>(ticks / kDay); }
    int Hours() const { return static_cast<int>(ticks / kHour % 24); }
    int Minutes() const { return static_cast<int>(ticks / kMinute % 60); }
    int Seconds() const { return static_cast<int>(ticks / kSecond % 60); }

    double TotalSeconds() const { return static_cast<double>(ticks) / kSecond; }
    double TotalHours() const { return static_cast<double>(ticks) / kHour; }
    double TotalDays() const { return static_cast<double>(ticks) / kDay; }

    friend auto operator<=>(TimeSpan, TimeSpan) = default;
};

struct DateTime {
    std::int64_t ticks = 0;

    static DateTime UtcNow();  // From the App's clock.
    static DateTime LocalNow();
    static DateTime Of(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    // Nothing for a time outside the years 1 to 9999.
    static std::optional<DateTime> FromUnixSeconds(std::int64_t seconds);
    // Reads "MM/dd/yyyy", "yyyy-MM-dd" or "yyyy/MM/dd", with or without a time of day.
    static std::optional<DateTime> Parse(std::string_view text);

    std::string ToString() const;  // "MM/dd/yyyy HH:mm:ss"
    std::int64_t UnixSeconds() const;

    DateTime Date() const { return {ticks - ticks % TimeSpan::kDay}; }  // The day's midnight.
    TimeSpan TimeOfDay() const { return {ticks % TimeSpan::kDay}; }
    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;  // From 1.
    int DayOfWeek() const;  // Sunday is 0.

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

    friend DateTime operator+(DateTime time, TimeSpan span) { return {time.ticks + span.ticks}; }
    friend DateTime operator-(DateTime time, TimeSpan span) { return {time.ticks - span.ticks}; }
    friend TimeSpan operator-(DateTime later, DateTime earlier) { return {later.ticks - earlier.ticks}; }
    friend auto operator<=>(DateTime, DateTime) = default;
};

}  // namespace engine
