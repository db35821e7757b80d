#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Skarn {

class Preferences;

/// The desktop's stand-in for the device identity: a random id that belongs to the data folder. It has a file of its
/// own, so that wiping the preferences does not make this another device, and a copy in the preferences, so that a
/// damaged file does not either.
namespace DeviceId {

/// Whether the text has the one form that the game writes: the 32 lower-case hexadecimal digits of a random UUID.
bool IsWellFormed(std::string_view id);

/// The id from the folder's file; when that is missing or damaged, from the copy; else a new one. Whatever is not
/// well formed is never taken. A damaged file is set aside and logged, and the file and the copy are then brought up
/// to date.
std::string Load(const std::filesystem::path& dataFolder, Preferences& preferences);

} // namespace DeviceId
} // namespace Skarn
