#pragma once

#include "engine/Tracked.h"

#include <string>
#include <vector>

namespace Skarn {

class TableRow;

/// The picture keys of the avatars. The list is small, so `SkarnSettings` loads it with the other tables.
struct ProfileIconsData : Tracked {
    std::vector<std::string> iconsSprites;

    static ProfileIconsData Read(const TableRow& table);

    static void SetInstance(const ProfileIconsData* instance);
    static bool IsLoaded();
    /// Empty while no list is loaded.
    static std::vector<std::string> GetIconsSprites();
    /// The first avatar for an index outside the list; an empty key without a list.
    static std::string GetSprite(int index);
};

} // namespace Skarn
