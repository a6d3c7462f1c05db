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

int DateTimeManager::SecondsToEndOfDay() const {
    const DateTime now = GetServerTimestamp();
    return static_cast<int>((now.Date().AddDays(1) - now).TotalSeconds());
}

TimeSpan DateTimeManager::TimeUntil(DateTime moment) const {
    return std::max(moment - GetServerTimestamp(), TimeSpan());
}

}  // namespace Zorvala
