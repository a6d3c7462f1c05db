/*
 * Writes analytics reports as lines of JSON. Each Send method builds its attributes, ReportLine
 * wraps them with the event name and the current user id, and the virtual Deliver appends the
 * result to a file, which a subclass can replace.
 */
#include "Platform/Analytics/Analytics.h"

#include <nlohmann/json.hpp>

#include "Base/Files.h"
#include "Base/Log.h"
#include "Engine/Core/World.h"
#include "Platform/Store/Store.h"
#include "Platform/System/System.h"

namespace Zorvala {
namespace {

using Json = nlohmann::ordered_json;

std::string ReportLine(const std::string& name, const std::optional<std::string>& userId, Json attributes) {
    const Json report = {{"event", name}, {"user", userId ? Json(*userId) : Json()}, {"attributes", attributes}};
    // Without indentation, and with line breaks inside strings escaped, a report stays on one
    // line. Invalid UTF-8 is replaced instead of making dump throw. An event without a user reads
    // {"event":"start","user":null,"attributes":{}}.
    return report.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

void Analytics::SendEvent(const std::string& name, const AnalyticsValues& attributes) {
    // Starting from an object makes an event without attributes write {} where a default Json
    // would write null.
    Json values = Json::object();
    for (const auto& [key, value] : attributes) values[key] = value;
    Deliver(ReportLine(name, _userId, values));
}

void Analytics::SendPurchase(const std::string& name, const StoreProduct& product, const StoreOrder& order,
                             bool restored) {
    Deliver(ReportLine(name, _userId,
                       {{"product", product.Id},
                        {"price", product.LocalizedPriceString},
                        {"transaction", order.TransactionId},
                        {"restored", restored}}));
}

void Analytics::SendAdRevenue(const AdRevenueReport& report) {
    Deliver(ReportLine("ad_revenue", _userId,
                       {{"platform", report.AdPlatform},
                        {"currency", report.Currency},
                        {"revenue", report.Revenue},
                        {"unit_id", report.AdUnitId},
                        {"unit_name", report.AdUnitName},
                        {"type", report.AdType},
                        {"placement", report.PlacementId},
                        {"impression", report.ImpressionId}}));
}

void Analytics::Deliver(const std::string& line) {
    const auto file = World::Get<System>().DataPath("analytics.jsonl");
    try {
        // An empty path means nothing is written. A failed append is logged and that report
        // dropped, so the exception does not reach the code that sent it.
        if (!file.empty()) Files::Append(file, line + '\n', Files::Access::OwnerOnly);
    } catch (const std::exception& error) {
        Log::Warning(error.what());
    }
}

}  // namespace Zorvala
