#include "Game/Server/DateTimeManager.h"

#include <algorithm>

#include "Engine/Core/Time.h"

namespace Zorvala {

void DateTimeManager::SetServerTimestamp(DateTime serverTimestamp) {
    _serverTimestamp = serverTimestamp;
    _serverUpdateTime = static_cast<float>(Time::Real());
}

DateTime DateTimeManager::GetServerTimestamp() const {
    if (!_serverTimestamp) return DateTime::FromUnixMilliseconds(Time::UnixMilliseconds());
    return _serverTimestamp->AddSeconds(static_cast<float>(Time::Real()) - _serverUpdateTime);
}

// The next midnight and the moment counted from it are two readings of the clock, in that order.
int DateTimeManager::SecondsToEndOfDay() const {
    const DateTime nextMidnight = GetServerTimestamp().Date().AddDays(1);
    return static_cast<int>((nextMidnight - GetServerTimestamp()).TotalSeconds());
}

TimeSpan DateTimeManager::TimeUntil(DateTime moment) const {
    return std::max(moment - GetServerTimestamp(), TimeSpan());
}

}  // namespace Zorvala
