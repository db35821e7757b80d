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

FloatTextSettings FloatTextSettings::Defaults()
{
    return FromJsonText<FloatTextSettings>(
        Files::Read(Assets::ContentFolder() / "tables/floating_text.json").value_or(""));
}

void FloatTextSettings::MapJson(JsonMapper& json)
{
    json("font", defaultFont);
    json("fallback", defaultSettings);
    json("styles", defaults);
    json("overrides", overrides);
}

const FloatTextData& FloatTextSettings::GetData(const std::string& fighterId, EEffectType type) const
{
    if (const auto own = overrides.find(fighterId); own != overrides.end() && own->second.contains(type))
        return own->second.at(type);
    return defaults.contains(type) ? defaults.at(type) : defaultSettings;
}

} // namespace Skarn
