/*
 * The modes that the application can be in, with their names registered for SKARN_ENUM_NAMES.
 */
#pragma once

#include "core/helpers/EnumHelpers.h"

namespace Skarn {

enum class EGameMode { Unknow, Training, Single, Duel, Preview, Scan, Library, DebugReplay };
SKARN_ENUM_NAMES(EGameMode, Unknow, Training, Single, Duel, Preview, Scan, Library, DebugReplay);

} // namespace Skarn
