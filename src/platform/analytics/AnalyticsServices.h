#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace Skarn {

struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, std::int64_t> value;

    bool operator==(const AnalyticsParameter&) const = default;
};

/// An analytics service that takes named events with named, typed parameters.
class INamedEventService {
public:
    virtual ~INamedEventService() = default;

    /// Reports, later and on the main thread, whether the service can be used: status 0 says that it can.
    virtual void CheckDependencies(std::function<void(int status)> onChecked) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
};

/// An analytics service that takes design events: texts whose parts are joined by colons.
class IDesignEventService {
public:
    virtual ~IDesignEventService() = default;

    virtual void Initialize() = 0;
    virtual void SendDesignEvent(const std::string& text) = 0;
};

} // namespace Skarn
