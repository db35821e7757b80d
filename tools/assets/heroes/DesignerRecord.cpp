/*
 * Builds the JSON records that accompany the models. `MakeRecord` starts from the recipe's own
 * record and resolves its colours; `MakeHeroRecord` adds measures taken from the posed mesh, then
 * timings and effects read from the clips' motions. The clips must therefore include the three
 * attacks, `skill` and `death`, and the first one must have a frame to measure.
 */
#include "heroes/DesignerRecord.h"

#include <algorithm>
#include <set>

namespace Skarn {
namespace {

/// Effects and motions are made for a hero of this height.
constexpr float StandardHeight = 1.2f;
constexpr float TextClearance = 0.15f;

// Goes through double, as 0.1f would otherwise be written as 0.10000000149. 1.23456 becomes 1.235.
double Rounded(float value)
{
    return std::round(double(value) * 1000) / 1000;
}

Json Point(QVector3D point)
{
    return {Rounded(point.x()), Rounded(point.y()), Rounded(point.z())};
}

std::string ModelPath(const std::string& name)
{
    return "models/" + name + ".glb";
}

// Works in place and at any depth: a `color` becomes text such as #rrggbb, then all children are
// searched, whether in objects or arrays.
void ResolveColors(Json& value, const Recipe& recipe)
{
    if (value.is_object() && value.contains("color"))
        value["color"] = recipe.Color(value["color"]).name().toStdString();
    if (value.is_structured()) {
        for (Json& child : value)
            ResolveColors(child, recipe);
    }
}

Json TimedEffects(const Motion& motion, const Recipe& recipe, bool isHealing = false)
{
    Json effects = Json::array();
    for (const Statement& effect : motion.Effects()) {
        // A healer gathers its power like anyone else, but throws nothing at the enemy.
        if (isHealing && effect.subject != "charge")
            continue;
        // An effect without a `start` begins at the hit. The written `duration` includes the
        // start: one that starts at 0.5 and lasts 1 gets 1.5.
        const float start = effect.Number("start", motion.HitTime());
        // Only the height follows the figure's scale, just as with the jump in `Sample`.
        effects.push_back({{"effect", effect.subject},
            {"position", Point(effect.Vector("at") * QVector3D(1, recipe.scale, 1) * KitUnit)},
            {"color", recipe.Color(effect.Word("color", "glow")).name().toStdString()},
            {"scale", Rounded(effect.Number("size", 1))}, {"start", Rounded(start)},
            {"duration", Rounded(start + effect.Number("lasts", 1))}, {"hideAfterFinish", false}});
    }
    return effects;
}

// The reference points into `clips`, which must outlive it.
const Motion& MotionOf(const std::vector<Clip>& clips, const std::string& name)
{
    const auto found = std::find_if(clips.begin(), clips.end(), [&](const Clip& clip) { return clip.name == name; });
    if (found == clips.end())
        throw std::runtime_error("a hero needs the clip " + name);
    return found->motion;
}

void AddSuperSkill(Json& superSkill, const Motion& motion, const Recipe& recipe, const std::vector<RosterSkill>& skills)
{
    static const std::set<std::string> laidOnEnemy{"CurseDamage", "FireDamage", "DmgSteal", "SkillNegator"};

    Json& shortPart = superSkill["short"];
    shortPart["hitTime"] = Rounded(motion.HitTime());
    // The first skill alone decides this; a hero without skills counts as one that strikes the
    // enemy.
    const bool heals = !skills.empty() && skills.front().type == "Heal";
    shortPart["hitOnEnemy"] = !heals;
    // Effects written in the recipe go before those of the motion.
    if (!shortPart.contains("effects"))
        shortPart["effects"] = TimedEffects(motion, recipe, heals);

    // Replaces any list from the recipe, so the long effects come from the roster's skills alone.
    Json& longEffects = superSkill["long"]["longEffects"] = Json::array();
    for (const RosterSkill& skill : skills) {
        longEffects.push_back({{"id", skill.longEffect}, {"start", Rounded(motion.HitTime())},
            {"onEnemy", laidOnEnemy.contains(skill.type)}});
    }
}

} // namespace

std::string PartModelName(const std::string& heroName, const std::string& partName)
{
    return "parts/" + heroName + "_" + partName;
}

Json MakeRecord(const std::string& name, const Recipe& recipe)
{
    Json record{{"model", ModelPath(name)}};
    // Keys of the recipe's record win, even over `model`.
    record.update(recipe.record);
    ResolveColors(record, recipe);
    return record;
}

Json MakeHeroRecord(const std::string& name, const Recipe& recipe, const Figure& figure, const std::vector<Clip>& clips,
    const std::vector<RosterSkill>& skills)
{
    Json record = MakeRecord(name, recipe);
    // The first clip is the idle if the figure has one, so this measures the hero as it stands in
    // the fight rather than in the bind pose.
    const Bounds bounds = PoseFigure(figure, clips.front().frames.front()).Extent();
    // Measured from the ground at y = 0, not from the lowest point of the mesh.
    const float height = bounds.high.y();
    record["height"] = Rounded(height);
    // Half the mean of width and depth, but at most half the height, so that wide wings do not
    // inflate it. A width of 0.8 and a depth of 0.4 give 0.3; 3 and 2 at a height of 1.2 give 0.6
    // instead of 1.25.
    record["radius"] = Rounded(std::min(bounds.Size().x() + bounds.Size().z(), 2 * height) / 4);
    record["floatingDamageRoot"] = Point({0, height + TextClearance, 0});
    // Uses the standard height, not the measured one, so a tall hat does not shift it: a scale of
    // 1.5 gives 0.9.
    record["damageEffect"]["position"] = Point({0, StandardHeight * recipe.scale / 2, 0});

    for (const std::string number : {"1", "2", "3"}) {
        const Motion& motion = MotionOf(clips, "attack" + number);
        record["attacks"].push_back(
            {{"actionId", "attack_" + number}, {"clip", "attack" + number}, {"hitTime", Rounded(motion.HitTime())},
                {"sound", "Attack" + number}, {"effects", TimedEffects(motion, recipe)}});
    }
    record["death"]["effects"] = TimedEffects(MotionOf(clips, "death"), recipe);
    AddSuperSkill(record["superSkill"], MotionOf(clips, "skill"), recipe, skills);

    for (const auto& [partName, part] : recipe.parts.items()) {
        Json entry{{"name", partName}, {"model", ModelPath(PartModelName(name, partName))}};
        // The part's own record may replace the name and model above; a part without a `record`
        // throws.
        entry.update(part.at("record"));
        record["parts"].push_back(std::move(entry));
    }
    return record;
}

} // namespace Skarn
