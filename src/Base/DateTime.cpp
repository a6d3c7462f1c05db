/*
 * Converts between moments and calendar dates, clock times and text. A DateTime keeps its moment
 * in universal time and its zone apart, so the calendar methods first shift to the wall clock,
 * then use DayOf to find the day. Parsing goes the other way: it reads a wall clock, subtracts the
 * zone to get the moment and attaches the zone again.
 */
#include "Base/DateTime.h"

#include <chrono>

#include "Base/Format.h"
#include "Base/Math.h"
#include "Base/Text.h"

namespace Zorvala {
namespace {

namespace chrono = std::chrono;

constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kDateShape = "0000-00-00";
constexpr const char* kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                       "July",    "August",   "September", "October", "November", "December"};

// Rounds down, not towards zero, so moments before 1970 fall on the right day: -1 ms belongs to
// day -1, 31 December 1969. The argument's own offset is ignored, which is why callers pass a
// WallClock.
chrono::sys_days DayOf(DateTime time) {
    return chrono::sys_days(chrono::floor<chrono::days>(chrono::milliseconds(time.ToUnixMilliseconds())));
}

DateTime StartOf(chrono::sys_days day) {
    return DateTime::FromUnixMilliseconds(day.time_since_epoch().count() * TimeSpan::kDay);
}

std::optional<DateTime> MakeDate(int year, int month, int day) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
    const auto date = chrono::year(year) / month / day;
    // The ranges above let 30 February through; the calendar check refuses it, and 29 February
    // outside leap years.
    return date.ok() ? std::optional(StartOf(date)) : std::nullopt;
}

std::optional<TimeSpan> MakeTime(int hour, int minute, int second) {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
    return TimeSpan::FromSeconds((hour * 60 + minute) * 60 + second);
}

/// In `shape`, a "0" stands for any digit.
bool HasShape(std::string_view text, std::string_view shape) {
    return std::ranges::equal(text, shape,
                              [](char c, char wanted) { return wanted == '0' ? c >= '0' && c <= '9' : c == wanted; });
}

int NumberAt(std::string_view text, size_t offset, size_t length) {
    return ParseInt(text.substr(offset, length)).value_or(0);
}

std::optional<TimeSpan> ParseClock(std::string_view text) {
    if (HasShape(text, "00:00")) return MakeTime(NumberAt(text, 0, 2), NumberAt(text, 3, 2), 0);
    if (!HasShape(text.substr(0, 8), "00:00:00")) return std::nullopt;

    const auto time = MakeTime(NumberAt(text, 0, 2), NumberAt(text, 3, 2), NumberAt(text, 6, 2));
    const std::string fraction(text.substr(8));
    if (!time || fraction.empty()) return time;
    if (fraction[0] != '.' || fraction.find_first_not_of(kDigits, 1) != std::string::npos) return std::nullopt;
    // Zeros fill a short fraction and further digits are cut, not rounded: ".5" becomes ".5000"
    // and gives 500 ms, ".1239" gives 123.
    return *time + TimeSpan::FromMilliseconds(NumberAt(fraction + "000", 1, 3));
}

// The caller cuts the text at the first 'Z', '+' or '-', so text[0] is one of these unless the
// text is empty. "-05:30", "-0530" and "-05" are all accepted; the first gives -330 minutes.
std::optional<TimeSpan> ParseZone(std::string_view text) {
    if (text.empty() || text == "Z") return TimeSpan();
    const std::string digits = ReplaceAll(text.substr(1), ":", "");
    if (text[0] == 'Z' || !(HasShape(digits, "00") || HasShape(digits, "0000"))) return std::nullopt;

    const auto offset = MakeTime(NumberAt(digits, 0, 2), NumberAt(digits, 2, 2), 0);
    return offset && text[0] == '-' ? -*offset : offset;
}

/// What a run of `count` equal letters in a pattern stands for.
std::string WriteField(DateTime time, char letter, size_t count) {
    const auto number = [count](int value) { return ToString(value, std::string(count, '0')); };
    const auto name = [count](const std::string& full) { return count == 3 ? full.substr(0, 3) : full; };
    switch (letter) {
        case 'y':
            return number(count <= 2 ? time.Year() % 100 : time.Year());
        case 'M':
            return count <= 2 ? number(time.Month()) : name(kMonthNames[time.Month() - 1]);
        case 'd':
            return count <= 2 ? number(time.Day()) : name(EnumName(time.DayOfWeek()));
        case 'H':
            return number(time.Hour());
        case 'h':
            // Maps 0 and 12 to 12, and 13 to 1: (13 + 11) % 12 + 1.
            return number((time.Hour() + 11) % 12 + 1);
        case 'm':
            return number(time.Minute());
        case 's':
            return number(time.Second());
        case 'f':
            // Cuts the milliseconds and does not round them: 987 gives "98" for two letters and
            // "98700" for five.
            return (ToString(time.TimeOfDay().Milliseconds(), "D3") + std::string(count, '0')).substr(0, count);
        case 't':
            return time.Hour() < 12 ? "AM" : "PM";
        default:
            return std::string(count, letter);
    }
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    return FromMilliseconds(RoundToLong(seconds * kSecond));
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const auto date = MakeDate(year, month, day);
    const auto time = MakeTime(hour, minute, second);
    if (!date || !time) throw std::out_of_range("No such date or time");
    *this = *date + *time;
}

std::optional<DateTime> DateTime::ParseDate(std::string_view text) {
    if (!HasShape(text, kDateShape)) return std::nullopt;
    return MakeDate(NumberAt(text, 0, 4), NumberAt(text, 5, 2), NumberAt(text, 8, 2));
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    const auto date = ParseDate(text.substr(0, kDateShape.size()));
    if (!date || text.size() == kDateShape.size()) return date;

    text.remove_prefix(kDateShape.size());
    if (text[0] != 'T' && text[0] != ' ') return std::nullopt;
    text.remove_prefix(1);

    // The search can look for '-' only because the date, with its hyphens, is already off. Without
    // a zone the split falls at the end, and the empty rest reads as universal time.
    const size_t zoneStart = std::min(text.find_first_of("Z+-"), text.size());
    const auto time = ParseClock(text.substr(0, zoneStart));
    const auto zone = ParseZone(text.substr(zoneStart));
    if (!time || !zone) return std::nullopt;
    // "2025-03-09T07:05+08:00" becomes 23:05 on 8 March in universal time; ToOffset changes only
    // the view, so the clock reads 07:05 again.
    return (*date + *time - *zone).ToOffset(*zone);
}

int64_t DateTime::ToUnixSeconds() const {
    return chrono::floor<chrono::seconds>(chrono::milliseconds(ToUnixMilliseconds())).count();
}

DateTime DateTime::ToOffset(TimeSpan offset) const {
    return DateTime(_sinceEpoch, static_cast<int>(offset.TotalMilliseconds() / TimeSpan::kMinute));
}

int DateTime::Year() const {
    return static_cast<int>(chrono::year_month_day(DayOf(WallClock())).year());
}

int DateTime::Month() const {
    return static_cast<unsigned>(chrono::year_month_day(DayOf(WallClock())).month());
}

int DateTime::Day() const {
    return static_cast<unsigned>(chrono::year_month_day(DayOf(WallClock())).day());
}

DayOfWeek DateTime::DayOfWeek() const {
    // Relies on the enumeration counting from Sunday as 0, as c_encoding does.
    return static_cast<Zorvala::DayOfWeek>(chrono::weekday(DayOf(WallClock())).c_encoding());
}

TimeSpan DateTime::TimeOfDay() const {
    return WallClock() - StartOf(DayOf(WallClock()));
}

DateTime DateTime::AddMonths(int months) const {
    auto date = chrono::year_month_day(DayOf(WallClock())) + chrono::months(months);
    // 31 January 2025 plus one month is 31 February, which is pulled back to 28 February.
    if (!date.ok()) date = date.year() / date.month() / chrono::last;
    // The day and time here are wall-clock values, so the offset comes off to reach the moment and
    // is then put back as its zone.
    return (StartOf(date) + TimeOfDay() - Offset()).ToOffset(Offset());
}

std::string DateTime::ToIso() const {
    const std::string time =
        ToString(TimeOfDay().Milliseconds() == 0 ? "yyyy-MM-ddTHH:mm:ss" : "yyyy-MM-ddTHH:mm:ss.fff");
    if (_offsetMinutes == 0) return time + "Z";
    // The sign is written once, so the parts are taken from the absolute value: -330 gives
    // "-05:30".
    const int minutes = std::abs(_offsetMinutes);
    return time + (_offsetMinutes < 0 ? "-" : "+") + Zorvala::ToString(minutes / 60, "00") + ":" +
           Zorvala::ToString(minutes % 60, "00");
}

std::string DateTime::ToString(std::string_view pattern) const {
    if (pattern.empty() || pattern == "o") return ToIso();

    std::string text;
    bool quoted = false;
    while (!pattern.empty()) {
        const char letter = pattern[0];
        const size_t count = std::min(pattern.find_first_not_of(letter), pattern.size());
        if (letter == '\'') {
            // A run of quotes switches quoting only when its length is odd; the quotes themselves
            // are not written. "HH'h'mm" at 07:05 gives "07h05".
            quoted ^= count % 2 == 1;
        } else {
            text += quoted ? std::string(count, letter) : WriteField(*this, letter, count);
        }
        pattern.remove_prefix(count);
    }
    return text;
}

}  // namespace Zorvala
