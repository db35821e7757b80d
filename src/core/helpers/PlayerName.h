#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Skarn::PlayerName {

/// The most characters (as a reader counts them: a letter with its accents, an emoji) that the game keeps of a name.
/// Above the longest name that a player may type (`profile_name_max_length`) and the one given at the first login.
inline constexpr int MaxLength = 32;
/// The most accents that one letter keeps; more only pile up above and below the line.
inline constexpr int MaxMarks = 4;

/// A name that came from outside, from a link, a profile code, the server or a file, as the game keeps and shows it:
/// one line of plain text. Control and format characters go (a line break, a tab and the like become a space, the
/// joiners that some scripts and emoji need stay), bytes that are not UTF-8 become U+FFFD, runs of white space become
/// one space and the ends lose theirs; a longer name keeps its first `MaxLength` - 1 characters and an ellipsis.
/// Cleaning a clean name changes nothing.
std::string Clean(std::string_view name);

/// Whether a clean name draws nothing that a player could read: it is empty, or only spaces, joiners and the like.
bool IsBlank(std::string_view name);

/// How many letters of a player's id tell apart players whose names are blank.
inline constexpr std::size_t IdTagLength = 4;

/// A clean name as it is set into a sentence, a row or a title. It is isolated from the text around it, so that a
/// name written from right to left turns no word but its own; a blank one reads "Player" and the last letters of the
/// id, so that two such players can be told apart. It is only drawn: what is stored and sent is the clean name.
std::string Shown(std::string_view name, std::string_view id);

} // namespace Skarn::PlayerName
