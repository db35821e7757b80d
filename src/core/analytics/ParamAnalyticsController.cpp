/*
 * Passes events on to the named-event service, holding bare names back until that service reports
 * ready and then sending them in the order they came.
 */
#include "core/analytics/ParamAnalyticsController.h"

#include "core/analytics/AnalyticsAppProvider.h"
#include "core/helpers/StringHelpers.h"

namespace Skarn {

bool ParamAnalyticsController::IsReady() const
{
    return m_isStarted && AnalyticsAppProvider::ServiceApp();
}

void ParamAnalyticsController::SendEvent(const std::string& name)
{
    if (m_isStarted)
        SendEvent(StringHelpers::Replace(name, ":", "_"), {});
    else
        m_pendingEvents.push_back(name);
}

void ParamAnalyticsController::SendEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters)
{
    if (IsReady())
        AnalyticsAppProvider::ServiceApp()->LogEvent(name, parameters);
}

void ParamAnalyticsController::Start()
{
    AnalyticsAppProvider::RegisterOnReadyCallback(this, [this](INamedEventService*) { OnServiceReady(); });
}

void ParamAnalyticsController::OnServiceReady()
{
    // Set before the loop, since SendEvent would otherwise put each name back into the list
    // instead of sending it.
    m_isStarted = true;
    for (const std::string& name : std::exchange(m_pendingEvents, {}))
        SendEvent(name);
}

} // namespace Skarn
