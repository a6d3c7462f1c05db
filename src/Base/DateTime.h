#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Base/Enum.h"

namespace Zorvala {

ZORVALA_ENUM(DayOfWeek, Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday);

/// A signed length of time, exact to the millisecond.
class TimeSpan {
public:
    static constexpr int64_t kSecond = 1000, kMinute = 60 * kSecond, kHour = 60 * kMinute, kDay = 24 * kHour;

    constexpr TimeSpan() = default;
    static constexpr TimeSpan FromMilliseconds(int64_t milliseconds) { return TimeSpan(milliseconds); }
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromMinutes(hours * 60); }
    static TimeSpan FromDays(double days) { return FromHours(days * 24); }

    /// The components, each with the sign of the whole: 26 hours are 1 day and 2 hours.
    constexpr int Days() const { return static_cast<int>(_milliseconds / kDay); }
    constexpr int Hours() const { return static_cast<int>(_milliseconds / kHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(_milliseconds / kMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(_milliseconds / kSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(_milliseconds % kSecond); }

    constexpr double TotalDays() const { return static_cast<double>(_milliseconds) / kDay; }
    constexpr double TotalHours() const { return static_cast<double>(_milliseconds) / kHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(_milliseconds) / kMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(_milliseconds) / kSecond; }
    constexpr int64_t TotalMilliseconds() const { return _milliseconds; }

    constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(_milliseconds + o._milliseconds); }
    constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(_milliseconds - o._milliseconds); }
    constexpr TimeSpan operator-() const { return TimeSpan(-_milliseconds); }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    constexpr explicit TimeSpan(int64_t milliseconds) : _milliseconds(milliseconds) {}

    int64_t _milliseconds = 0;
};

/// A moment, exact to the millisecond, as seen in the zone that it was given in: universal time unless it was read
/// with an offset ("+08:00"). The Unix epoch by default. "Now" comes from a clock.
///
/// Two moments compare by when they are, whatever their zones. The calendar, the clock and the text are those of the
/// moment's own zone, so its `Date` is the midnight that starts its day there.
class DateTime {
public:
    constexpr DateTime() = default;
    /// Throws std::out_of_range for a date or time that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static constexpr DateTime FromUnixSeconds(int64_t seconds) { return FromUnixMilliseconds(seconds * 1000); }
    static constexpr DateTime FromUnixMilliseconds(int64_t milliseconds) {
        return DateTime(TimeSpan::FromMilliseconds(milliseconds));
    }
    /// The start of year 1, and the end of year 9999.
    static constexpr DateTime MinValue() { return FromUnixSeconds(-62'135'596'800); }
    static constexpr DateTime MaxValue() { return FromUnixMilliseconds(253'402'300'799'999); }

    /// Reads ISO 8601: a date, then optionally "T" or a space, a time, a fraction and a zone (none means universal),
    /// and keeps the zone.
    static std::optional<DateTime> Parse(std::string_view text);
    /// Reads exactly "yyyy-MM-dd".
    static std::optional<DateTime> ParseDate(std::string_view text);

    int64_t ToUnixSeconds() const;
    constexpr int64_t ToUnixMilliseconds() const { return _sinceEpoch.TotalMilliseconds(); }

    /// How far the moment's zone is ahead of universal time, in whole minutes.
    constexpr TimeSpan Offset() const { return TimeSpan::FromMilliseconds(_offsetMinutes * TimeSpan::kMinute); }
    /// The same moment seen in another zone; the offset is cut to whole minutes.
    DateTime ToOffset(TimeSpan offset) const;
    DateTime ToUniversalTime() const { return ToOffset({}); }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    Zorvala::DayOfWeek DayOfWeek() const;
    TimeSpan TimeOfDay() const;
    /// The midnight that starts this day.
    DateTime Date() const { return *this - TimeOfDay(); }

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    /// Stops at the last day of a shorter month.
    DateTime AddMonths(int months) const;

    /// "2025-03-09T07:05:00Z", with milliseconds if there are any; outside universal time the zone is written as
    /// "+08:00".
    std::string ToIso() const;
    /// Replaces yyyy, yy, M to MMMM, d to dddd, H, h, m and s (doubled to pad), fff and tt, with English names;
    /// text in single quotes is kept. An empty pattern, or "o", gives ToIso.
    std::string ToString(std::string_view pattern) const;

    constexpr DateTime operator+(TimeSpan span) const { return DateTime(_sinceEpoch + span, _offsetMinutes); }
    constexpr DateTime operator-(TimeSpan span) const { return DateTime(_sinceEpoch - span, _offsetMinutes); }
    constexpr TimeSpan operator-(DateTime o) const { return _sinceEpoch - o._sinceEpoch; }
    constexpr bool operator==(const DateTime& o) const { return _sinceEpoch == o._sinceEpoch; }
    constexpr auto operator<=>(const DateTime& o) const { return _sinceEpoch <=> o._sinceEpoch; }

private:
    constexpr explicit DateTime(TimeSpan sinceEpoch, int offsetMinutes = 0)
        : _sinceEpoch(sinceEpoch), _offsetMinutes(offsetMinutes) {}
    /// The wall clock of the moment's zone, counted as if it were universal time.
    DateTime WallClock() const { return DateTime(_sinceEpoch + Offset()); }

    /// Since the epoch in universal time.
    TimeSpan _sinceEpoch;
    int _offsetMinutes = 0;
};

}  // namespace Zorvala
