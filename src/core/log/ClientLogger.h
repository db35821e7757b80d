#pragma once

#include "core/log/ISkarnLogger.h"
#include "engine/Log.h"

namespace Skarn {

/// Writes to the engine's log. A message with arguments is put together with Format.
class ClientLogger final : public ISkarnLogger {
public:
    static ISkarnLogger& GetLogger()
    {
        static ClientLogger instance;
        return instance;
    }

    void Log(const std::string& message) override { Log::Info(message); }
    void LogVerbose(const std::string& message) override { Log::Info(message); }
    void LogWarning(const std::string& message) override { Log::Warning(message); }
    void LogError(const std::string& message) override { Log::Error(message); }
    void LogException(const std::string& message) override { Log::Error(message); }
};

} // namespace Skarn
