#pragma once

#include "engine/Component.h"
#include "platform/analytics/AnalyticsServices.h"

namespace Skarn {

/// A back-end of the AnalyticsManager: it puts events into the form that one service takes.
class AnalyticsController : public Component {
public:
    /// An event that is only a name.
    virtual void SendEvent(const std::string& name) = 0;
    virtual void SendEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
};

} // namespace Skarn
