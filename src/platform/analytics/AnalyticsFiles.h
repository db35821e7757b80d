#pragma once

#include "platform/analytics/AnalyticsServices.h"

#include <filesystem>

namespace Skarn {

/// Records named events in a local file, one JSON object to a line. Nothing leaves the device.
class NamedEventFile final : public INamedEventService {
public:
    explicit NamedEventFile(std::filesystem::path file);

    void CheckDependencies(std::function<void(int status)> onChecked) override;
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;

private:
    std::filesystem::path m_file;
};

/// Records design events in the same way.
class DesignEventFile final : public IDesignEventService {
public:
    explicit DesignEventFile(std::filesystem::path file);

    void Initialize() override;
    void SendDesignEvent(const std::string& text) override;

private:
    std::filesystem::path m_file;
};

} // namespace Skarn
