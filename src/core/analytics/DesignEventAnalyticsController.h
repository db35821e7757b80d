#pragma once

#include "core/analytics/AnalyticsController.h"

namespace Skarn {

/// Feeds the design-event service at once: an event's name and the values of its parameters, joined by colons.
class DesignEventAnalyticsController final : public AnalyticsController {
public:
    explicit DesignEventAnalyticsController(std::unique_ptr<IDesignEventService> service);

    void SendEvent(const std::string& name) override { m_service->SendDesignEvent(name); }
    void SendEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;

private:
    /// Not in Start, which may come after the first events.
    void Awake() override { m_service->Initialize(); }

    std::unique_ptr<IDesignEventService> m_service;
};

} // namespace Skarn
