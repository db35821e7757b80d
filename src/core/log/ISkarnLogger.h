#pragma once

#include <string>

namespace Skarn {

/// The log as the code that is shared with servers sees it.
class ISkarnLogger {
public:
    virtual ~ISkarnLogger() = default;

    virtual void Log(const std::string& message) = 0;
    virtual void LogVerbose(const std::string& message) = 0;
    virtual void LogWarning(const std::string& message) = 0;
    virtual void LogError(const std::string& message) = 0;
    virtual void LogException(const std::string& message) = 0;
};

} // namespace Skarn
