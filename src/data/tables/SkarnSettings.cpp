/*
 * Loads the content tables, then publishes the avatar list if this object became the registered
 * instance.
 */
#include "data/tables/SkarnSettings.h"

namespace Skarn {

SkarnSettings::SkarnSettings(const std::filesystem::path& contentFolder)
    : ContentTables(contentFolder)
{
    if (RegisterInstance())
        ProfileIconsData::SetInstance(&ProfileIcons());
}

} // namespace Skarn
