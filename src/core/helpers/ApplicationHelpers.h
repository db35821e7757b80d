#pragma once

#include <filesystem>

/// The game's folders inside the platform's data folder. Each is created when it is asked for.
namespace Skarn::ApplicationHelpers {

std::filesystem::path WritableFolder();
std::filesystem::path AssetBundlesFolder();
std::filesystem::path ConfigFolder();

/// Returns the path. A failure is logged.
std::filesystem::path CheckOrCreateFolder(std::filesystem::path path);

} // namespace Skarn::ApplicationHelpers
