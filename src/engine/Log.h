#pragma once

#include "engine/Event.h"

#include <string>
#include <string_view>

/// The process-wide log. Any thread may write to it, with or without an Engine.
namespace Skarn::Log {

enum class ELevel { Info, Warning, Error };

void Write(ELevel level, std::string_view message);
void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);

/// A log that is switched off drops every message. It is on again when the Engine ends.
void SetEnabled(bool isEnabled);
bool IsEnabled();

/// Raised on the main thread for each message written.
Event<ELevel, const std::string&>& OnMessage();

} // namespace Skarn::Log
