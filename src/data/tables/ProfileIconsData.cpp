/*
 * Reads the avatars' picture keys and serves them through static methods, which work on the one
 * list last passed to `SetInstance`.
 */
#include "data/tables/ProfileIconsData.h"

#include "data/tables/TableRow.h"

namespace Skarn {
namespace {

// Refers to the list without owning it; `IsLoaded` has to be asked before it is dereferenced.
Weak<const ProfileIconsData> s_instance;

} // namespace

ProfileIconsData ProfileIconsData::Read(const TableRow& table)
{
    ProfileIconsData data;
    data.iconsSprites = table.ReadRows("avatars", [](const TableRow& row) { return row.Text("icon"); });
    return data;
}

void ProfileIconsData::SetInstance(const ProfileIconsData* instance)
{
    s_instance = instance;
}

bool ProfileIconsData::IsLoaded()
{
    return s_instance.Get() != nullptr;
}

std::vector<std::string> ProfileIconsData::GetIconsSprites()
{
    return IsLoaded() ? s_instance->iconsSprites : std::vector<std::string>();
}

std::string ProfileIconsData::GetSprite(int index)
{
    const std::vector<std::string> sprites = GetIconsSprites();
    if (sprites.empty())
        return {};
    // With three avatars, index 2 gives the last, while 3 and -1 both give the first.
    return index >= 0 && index < std::ssize(sprites) ? sprites[index] : sprites.front();
}

} // namespace Skarn
