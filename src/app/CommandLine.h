#pragma once

#include "app/Application.h"

#include <QStringList>

namespace Skarn {

/// Reads the game's options. Throws std::runtime_error, with one line for the user, on a bad one; answers --help and
/// --version by ending the process.
ApplicationOptions ParseCommandLine(const QStringList& arguments);

} // namespace Skarn
