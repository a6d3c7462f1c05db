#pragma once

#include "Base/DateTime.h"
#include "Game/Runtime/BaseManager.h"

namespace Zorvala {

/// The clock of server time: one reading, carried forward with real time. Before a reading it follows the device.
class DateTimeManager : public BaseManager<DateTimeManager> {
public:
    void SetServerTimestamp(DateTime serverTimestamp);
    DateTime GetServerTimestamp() const;
    int SecondsToEndOfDay() const;
    /// How long until then by the server's clock; no time once it has passed.
    TimeSpan TimeUntil(DateTime moment) const;

private:
    std::optional<DateTime> _serverTimestamp;
    float _serverUpdateTime = 0;
};

}  // namespace Zorvala
