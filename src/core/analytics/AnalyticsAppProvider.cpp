/*
 * Runs the service's dependency check once from Start and publishes the outcome through a ready
 * event. NotifyReady ends the wait on success and on failure alike, so callbacks must accept a
 * null service.
 */
#include "core/analytics/AnalyticsAppProvider.h"

#include "core/helpers/Format.h"
#include "core/helpers/SingletonHelpers.h"
#include "engine/Log.h"

namespace Skarn {

AnalyticsAppProvider::AnalyticsAppProvider(std::unique_ptr<INamedEventService> service)
    : m_service(std::move(service))
{
}

bool AnalyticsAppProvider::IsReady()
{
    return Instance() && Instance()->m_onReadyEvent.IsReady();
}

INamedEventService* AnalyticsAppProvider::ServiceApp()
{
    return IsReady() ? Instance()->m_service.get() : nullptr;
}

void AnalyticsAppProvider::RegisterOnReadyCallback(
    const Tracked* owner, std::function<void(INamedEventService*)> callback)
{
    if (!callback || !Instance())
        return;
    // Removing the owner's earlier callback first keeps it to one.
    UnregisterOnReadyCallback(owner);
    // The service is looked up when the callback runs, not when it is registered, so it reflects
    // the outcome of the check.
    Instance()->m_onReadyEvent.Add(owner, [callback = std::move(callback)] { callback(ServiceApp()); });
}

void AnalyticsAppProvider::UnregisterOnReadyCallback(const Tracked* owner)
{
    if (Instance())
        Instance()->m_onReadyEvent.RemoveAll(owner);
}

void AnalyticsAppProvider::Awake()
{
    if (!RegisterInstance())
        SingletonHelpers::LogDuplicateAndDestroy(this, Instance());
}

void AnalyticsAppProvider::Start()
{
    m_service->CheckDependencies(Guard([this](int status) { NotifyReady(status); }));
}

void AnalyticsAppProvider::NotifyReady(int status)
{
    if (status != 0) {
        Log::Error(Format("[AnalyticsAppProvider] The analytics service is unavailable. Status: {0}", status));
        // The service is dropped before the event is raised, so that those waiting receive null
        // instead of an unusable service.
        m_service.reset();
    }
    m_onReadyEvent.Raise();
}

} // namespace Skarn
