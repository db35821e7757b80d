#pragma once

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

} // namespace Skarn::PlayerName
