#pragma once

#include "core/analytics/AnalyticsController.h"

namespace Skarn {

/// Feeds the named-event service. Until that is ready, bare names wait and events with parameters are lost.
class ParamAnalyticsController final : public AnalyticsController {
public:
    bool IsReady() const;

    void SendEvent(const std::string& name) override;
    void SendEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;

private:
    void Start() override;
    void OnServiceReady();

    std::vector<std::string> m_pendingEvents;
    bool m_isStarted = false;
};

} // namespace Skarn
