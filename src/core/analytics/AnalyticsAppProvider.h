#pragma once

#include "engine/Component.h"
#include "engine/ReadyEvent.h"
#include "engine/Singleton.h"
#include "platform/analytics/AnalyticsServices.h"

namespace Skarn {

/// Checks once whether the named-event service can be used, and hands it to those who wait for it.
class AnalyticsAppProvider final : public Component, public Singleton<AnalyticsAppProvider> {
public:
    explicit AnalyticsAppProvider(std::unique_ptr<INamedEventService> service);

    /// Whether the check has ended, however it went.
    static bool IsReady();
    /// Null before the check has ended and after it has failed.
    static INamedEventService* ServiceApp();

    /// Calls back once with ServiceApp: when the check ends, or at once if it has. An owner has one callback at most.
    static void RegisterOnReadyCallback(const Tracked* owner, std::function<void(INamedEventService*)> callback);
    static void UnregisterOnReadyCallback(const Tracked* owner);

private:
    void Awake() override;
    void Start() override;
    void NotifyReady(int status);

    std::unique_ptr<INamedEventService> m_service;
    ReadyEvent m_onReadyEvent;
};

} // namespace Skarn
