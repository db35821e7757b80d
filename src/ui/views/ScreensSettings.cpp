/*
 * Looks up a screen's entry by type in a plain list and hands out one of its two templates. A type
 * with no entry logs a warning and yields an empty function, which throws if called, so callers
 * must test it.
 */
#include "ui/views/ScreensSettings.h"

#include "engine/Log.h"

namespace Skarn {

ViewTemplate ScreensSettings::GetScreenTemplate(EScreenType screenType) const
{
    if (const ScreenData* data = Find(screenType))
        return data->screenTemplate;
    Log::Warning("ScreenTemplate is empty, try use GetScreenAssetReference");
    return {};
}

ViewTemplate ScreensSettings::GetScreenAssetReference(EScreenType screenType) const
{
    if (const ScreenData* data = Find(screenType))
        return data->screenBundle;
    Log::Warning("ScreenTemplate is empty, try use GetScreenTemplate");
    return {};
}

const ScreenData* ScreensSettings::Find(EScreenType screenType) const
{
    // The first entry of a type wins. The pointer returned lasts only until the vector is changed.
    const auto found = std::ranges::find(screensTemplates, screenType, &ScreenData::screenType);
    return found == screensTemplates.end() ? nullptr : &*found;
}

} // namespace Skarn
