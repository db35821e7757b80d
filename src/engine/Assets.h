#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

/// Finds files by key, among those shipped with the program and those mounted from downloaded content.
namespace Skarn::Assets {

/// `share/skarn` beside the program's `bin` folder.
std::filesystem::path ShareFolder();
/// The shipped tables, texts and recipes.
std::filesystem::path ContentFolder();

/// Mounted folders are searched before the shipped assets, the latest first, until the Engine ends.
void Mount(std::filesystem::path folder);
void UnmountAll();

/// The file for a key such as "sounds/click.wav". A key never leads out of the searched folders. Any thread.
std::optional<std::filesystem::path> Find(std::string_view key);
/// The file for a key without extension, such as "icons/coin".
std::optional<std::filesystem::path> FindPicture(std::string_view key);

} // namespace Skarn::Assets
