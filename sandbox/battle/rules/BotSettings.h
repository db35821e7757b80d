#pragma once

#include "data/settings/AISettings.h"

#include <filesystem>

namespace Skarn {

struct CharactersSettings;

/// How the sandbox's bots play: content/sandbox/bots.json, in the form of the server's bot settings entry.
namespace BotSettings {

/// Throws std::runtime_error naming the file when it is missing or unreadable, has no band, or lists a fighter
/// that the character table lacks or whose entry is invalid.
AISettings Load(const std::filesystem::path& contentFolder, const CharactersSettings& characters);

/// The share of taps that a bot's fighter lands, for an opponent of that player level. Without levels in use the
/// first band counts; a fighter that its band does not list plays at the default range of a bot's fighter.
std::pair<float, float> Accuracy(const AISettings& settings, int playerLevel, std::string_view fighterId);

} // namespace BotSettings
} // namespace Skarn
