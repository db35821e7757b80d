/*
 * Loads the floating text styles from a JSON table and finds the one for a fighter and kind of
 * effect. The lookup passes each level's result to the next as its default, so a gap in a
 * fighter's own styles falls through to the common ones. Styles are returned by reference into
 * these settings, which must outlive their use.
 */
#include "presentation/text/FloatTextSettings.h"

#include "engine/Assets.h"
#include "platform/storage/Files.h"
#include "presentation/DesignerJson.h"

namespace Skarn {

void FloatTextData::MapJson(JsonMapper& json)
{
    MapColor(json, "color", textColor);
    MapColor(json, "underlay", underlayColor);
    MapColor(json, "outline", outlineColor);
    json("font", font);
    json("scale", scale);
    json("format", locFormatKey);
}

const FloatTextData& FloatTextDataContainer::GetData(EEffectType type, const FloatTextData& defaultValue) const
{
    // May return the caller's own `defaultValue`, so a temporary must not be passed and kept.
    const auto entry = m_floatTextData.find(type);
    return entry != m_floatTextData.end() ? entry->second : defaultValue;
}

FloatTextSettings FloatTextSettings::Defaults()
{
    return FromJsonText<FloatTextSettings>(
        Files::Read(Assets::ContentFolder() / "tables/floating_text.json").value_or(""));
}

void FloatTextSettings::MapJson(JsonMapper& json)
{
    json("font", defaultFont);
    json("fallback", defaultSettings);

    FloatTextDataDictionary styles;
    json("styles", styles);
    defaults = FloatTextDataContainer(std::move(styles));

    std::map<std::string, FloatTextDataDictionary> stylesByFighter;
    json("overrides", stylesByFighter);
    for (auto& [fighterId, own] : stylesByFighter)
        overrides[fighterId] = FloatTextDataContainer(std::move(own));
}

const FloatTextData& FloatTextSettings::GetData(const std::string& fighterId, EEffectType type) const
{
    // A fighter who overrides only Damage still gets the common Crit style, or `defaultSettings`
    // if there is none.
    const FloatTextData& common = defaults.GetData(type, defaultSettings);
    const auto own = overrides.find(fighterId);
    return own != overrides.end() ? own->second.GetData(type, common) : common;
}

} // namespace Skarn
