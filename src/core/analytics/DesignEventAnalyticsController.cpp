/*
 * Flattens an event into one string by appending the parameter values in order, each after a colon
 * and without its key: "levelup" with "h1" and 5 becomes "levelup:h1:5".
 */
#include "core/analytics/DesignEventAnalyticsController.h"

#include "core/helpers/Format.h"

namespace Skarn {

DesignEventAnalyticsController::DesignEventAnalyticsController(std::unique_ptr<IDesignEventService> service)
    : m_service(std::move(service))
{
}

void DesignEventAnalyticsController::SendEvent(
    const std::string& name, const std::vector<AnalyticsParameter>& parameters)
{
    std::string text = name;
    for (const AnalyticsParameter& parameter : parameters)
        text += std::visit([](const auto& value) { return Format(":{0}", value); }, parameter.value);
    SendEvent(text);
}

} // namespace Skarn
