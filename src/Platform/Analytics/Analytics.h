#pragma once

#include <optional>
#include <string>

#include "Base/OrderedMap.h"

namespace Zorvala {

struct StoreOrder;
struct StoreProduct;

/// The attributes of an analytics event.
using AnalyticsValues = OrderedMap<std::string, int>;

/// What one ad impression earned.
struct AdRevenueReport {
    std::string AdPlatform;
    std::string Currency;
    double Revenue = 0;
    std::string AdUnitId;
    std::string AdUnitName;
    std::string AdType;
    std::string PlacementId;
    std::string ImpressionId;
};

/// The attribution service. This form sends nothing anywhere: it adds one JSON line for each report to
/// analytics.jsonl in the data directory.
class Analytics {
public:
    virtual ~Analytics() = default;

    void SetCustomUserId(std::string userId) { _userId = std::move(userId); }
    void UnsetCustomUserId() { _userId.reset(); }

    void SendEvent(const std::string& name, const AnalyticsValues& attributes = {});
    void SendPurchase(const std::string& name, const StoreProduct& product, const StoreOrder& order, bool restored);
    void SendAdRevenue(const AdRevenueReport& report);

protected:
    /// Takes one report, as a JSON object on one line.
    virtual void Deliver(const std::string& line);

private:
    std::optional<std::string> _userId;
};

}  // namespace Zorvala
