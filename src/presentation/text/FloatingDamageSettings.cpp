/*
 * Keeps one shared table of floating text styles and looks up entries by id. The table sits in a
 * component on its own game object, created by the first `SetInstance` or, failing that, by the
 * first `Instance` call, which loads the JSON file. Whoever wants a different table must therefore
 * set it before anything reads it.
 */
#include "presentation/text/FloatingDamageSettings.h"

#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/Singleton.h"
#include "platform/storage/Files.h"
#include "presentation/DesignerJson.h"

namespace Skarn {

namespace {

/// Ties the instance's life to the Engine's.
class TableHolder final : public Component, public Singleton<TableHolder> {
public:
    explicit TableHolder(FloatingDamageSettings held)
        : table(std::move(held))
    {
    }

    // Constant, because `Instance` hands out references to it that callers may keep while the
    // holder lives.
    const FloatingDamageSettings table;

private:
    // Registration is what makes the table visible to `Instance`, which reads it right after the
    // holder is added.
    void Awake() override { RegisterInstance(); }
};

} // namespace

void FloatingDamageSettings::FloatTextSettings::MapJson(JsonMapper& json)
{
    MapColor(json, "color", mainColor);
    MapColor(json, "underlay", underlayColor);
    MapColor(json, "outline", outlineColor);
    json("outlineThickness", outlineThickness);
    json("font", font);
    json("scale", scale);
}

void FloatingDamageSettings::FighterSettingsObject::MapJson(JsonMapper& json)
{
    json("damage", damage);
    json("crit", crit);
    json("block", block);
    json("blockPart", blockPart);
    json("heal", heal);
    json("curse", curse);
    json("fireCurse", fireCurse);
    json("xDamage", xDamage);
    json("evade", evade);
    json("reflect", reflect);
}

void FloatingDamageSettings::SettingsObject::MapJson(JsonMapper& json)
{
    json("id", id);
    json("ally", ally);
    json("enemy", enemy);
}

const FloatingDamageSettings& FloatingDamageSettings::Instance()
{
    if (!TableHolder::Instance()) {
        SetInstance(FromJsonText<FloatingDamageSettings>(
            Files::Read(Assets::ContentFolder() / "tables/floating_damage.json").value_or("")));
    }
    return TableHolder::Instance()->table;
}

void FloatingDamageSettings::SetInstance(FloatingDamageSettings table)
{
    // Replacing the table would leave earlier references dangling.
    if (!TableHolder::Instance())
        GameObject::Create("FloatingDamageSettings").AddComponent<TableHolder>(std::move(table));
}

const FloatingDamageSettings::SettingsObject& FloatingDamageSettings::Get(std::string_view idOrArchetype) const
{
    // Compares the whole id, with no second attempt: a caller who has both a fighter and an
    // archetype must ask for each. The result points into this table and is invalidated if
    // `settings` is changed.
    const auto entry = std::ranges::find(settings, idOrArchetype, &SettingsObject::id);
    return entry != settings.end() ? *entry : defaultSettings;
}

void FloatingDamageSettings::MapJson(JsonMapper& json)
{
    json("fallback", defaultSettings);
    json("settings", settings);
}

} // namespace Skarn
