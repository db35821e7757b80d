/*
 * Ties each designer record to its JSON keys: a MapJson names a key and hands over the member that
 * belongs to it. FromJsonText<FighterRecord> enters at FighterRecord::MapJson, and nested records
 * are mapped through their own MapJson in turn. Vectors and colours go through MapVector and
 * MapColor instead of the plain call. The key strings are the file format, so renaming one cuts
 * off the data already written under it, while renaming a member leaves the format alone.
 */
#include "presentation/fighters/FighterRecord.h"

#include "presentation/DesignerJson.h"

namespace Skarn {

void EffectRecord::MapJson(JsonMapper& json)
{
    json("effect", effect);
    MapVector(json, "position", position);
    MapColor(json, "color", color);
    json("scale", scale);
    json("start", start);
    json("duration", duration);
    json("delay", delay);
    json("hideAfterFinish", hideAfterFinish);
}

void CustomEffectRecord::MapJson(JsonMapper& json)
{
    json("type", type);
    json("speed", speed);
    json("startValue", startValue);
    json("needInitValue", needInitValue);
    json("startDelay", startDelay);
    json("scaleTime", scaleTime);
    MapVector(json, "scaleEndValues", scaleEndValues);

    // The curve arrives as rows of numbers, which a local list holds until ToVector makes a point
    // of each. The points are appended, so the record must be mapped once, into an empty curve; a
    // second pass would double it.
    std::vector<std::vector<float>> keys;
    json("curve", keys);
    std::ranges::transform(keys, std::back_inserter(curve), ToVector);
}

void StrikeRecord::MapJson(JsonMapper& json)
{
    json("actionId", actionId);
    json("clip", clip);
    json("enabled", enabled);
    json("hitTime", hitTime);
    json("hitOnEnemy", hitOnEnemy);
    json("sound", sound);
    json("effects", effects);
}

// Serves two lists with one set of keys: ModelBuilder reads start and onEnemy from the rows of
// "longEffects", and position from those of "places".
void LongEffectRecord::MapJson(JsonMapper& json)
{
    json("id", id);
    json("start", start);
    json("onEnemy", onEnemy);
    MapVector(json, "position", position);
}

void LongSkillRecord::MapJson(JsonMapper& json)
{
    json("enabled", enabled);
    json("sound", sound);
    json("effects", effects);
    json("longEffects", longEffects);
    json("places", places);
}

void Jinn4SkillColor::MapJson(JsonMapper& json)
{
    json("skillId", skillId);
    MapColor(json, "color", color);
}

void ScriptRecord::MapJson(JsonMapper& json)
{
    json("type", type);
    json("isLongSuperSkill", isLongSuperSkill);
    json("transformEffect", transformEffect);
    json("indicatorEffect", indicatorEffect);
    json("delayChangeModel", delayChangeModel);
    json("sound", sound);
    // The keyword long cannot name a member, hence longSkill.
    json("long", longSkill);
    json("ignoreEnemyIds", ignoreEnemyIds);
    json("stages", stages);
    json("numberOfActuation", numberOfActuation);
    json("effects", effects);
    json("skillColors", skillColors);
    json("companion", companion);
    json("spawnEffect", spawnEffect);
    json("removeEffect", removeEffect);
    json("spawnEffects", spawnEffects);
    json("removeEffects", removeEffects);
    json("hideDelay", hideDelay);
}

void PartRecord::Spin::MapJson(JsonMapper& json)
{
    json("speed", speed);
    MapVector(json, "axis", axis);
}

void PartRecord::MapJson(JsonMapper& json)
{
    json("name", name);
    json("model", model);
    MapVector(json, "position", position);
    json("hiddenInUi", hiddenInUi);
    json("rotator", rotator);
}

void FighterRecord::Spawn::MapJson(JsonMapper& json)
{
    json("effect", effect);
    json("length", length);
    json("customEffect", customEffect);
}

void FighterRecord::Death::MapJson(JsonMapper& json)
{
    json("clip", clip);
    json("effects", effects);
    json("customEffects", customEffects);
}

void FighterRecord::SuperSkill::MapJson(JsonMapper& json)
{
    json("clip", clip);
    // Again two C++ keywords as keys, so the members carry other names.
    json("short", shortSkill);
    json("long", longSkill);
    json("script", script);
}

void FighterRecord::IdleEffect::MapJson(JsonMapper& json)
{
    json("time", time);
    json("effect", effect);
}

void FighterRecord::MapJson(JsonMapper& json)
{
    json("model", model);
    json("isLegendary", isLegendary);
    json("height", height);
    json("radius", radius);
    // An optional member: ModelBuilder makes the place only when it holds a value.
    MapVector(json, "floatingDamageRoot", floatingDamageRoot);
    json("damageEffect", damageEffect);
    json("spawn", spawn);
    json("attacks", attacks);
    json("death", death);
    json("superSkill", superSkill);
    json("ambientEffects", ambientEffects);
    json("parts", parts);
    json("idleEffect", idleEffect);
    json("effects", effects);
}

} // namespace Skarn
