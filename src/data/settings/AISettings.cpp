/*
 * Turns the bot configuration into level bands with weighted fighters and boosters, and picks the
 * band for a level. AISettings::Deserialize hands each band to AILevelInfo, which builds its
 * fighters with the band's boosters at hand. A CodecError is logged around the step where it
 * occurs, so the steps after it still run.
 */
#include "data/settings/AISettings.h"

#include "core/helpers/Format.h"
#include "core/helpers/ListHelpers.h"
#include "engine/Log.h"

namespace Skarn {
namespace {

// Zero is out and 1 is in, so an entry that could never drop is not valid.
bool IsChance(float value)
{
    return value > 0 && value <= 1;
}

DatabaseObject ObjectOrEmpty(const DatabaseObject& dbo, std::string_view key)
{
    return dbo.GetObject(key).value_or(DatabaseObject());
}

ProbabilityList<BoosterDropInfo> DeserializeBoosters(const DatabaseObject& boosters)
{
    ProbabilityList<BoosterDropInfo> list;
    for (const auto& entry : boosters.Values().items()) {
        // Only floating-point values count: 0.5 is taken, while the text "0.5" or the integer 1 is
        // passed over.
        if (entry.value().is_number_float())
            list.Add({entry.key(), JsonAs<float>(entry.value())});
    }
    list.Recalculate();
    return list;
}

// Catches CodecError alone; any other exception goes on to the caller.
void LogFailureOf(const std::function<void()>& read)
{
    try {
        read();
    } catch (const CodecError& error) {
        Log::Error(Format("[AISettings::Deserialize] {0}", error.what()));
    }
}

} // namespace

bool AIBoosterInfo::IsValid() const
{
    return StringHelpers::IsValid(BoosterId) && IsChance(DropChance);
}

AIFighterInfo::AIFighterInfo(const DatabaseObject& dbo, const ProbabilityList<BoosterDropInfo>& bandBoosters)
    : DropChance(dbo.Get<float>("chance"))
    , Boosters(DeserializeBoosters(ObjectOrEmpty(dbo, "boosters")))
{
    BlessRange.Deserialize(ObjectOrEmpty(dbo, "bless_range"));
    if (HasExtraBoosters())
        MergeBoosters(bandBoosters);
}

bool AIFighterInfo::IsValid() const
{
    return IsChance(DropChance) && BlessRange.IsValid() && ListHelpers::IsValid(Boosters.Items());
}

// Where both lists hold an id, the fighter's own chance wins. A band entry is rebuilt from id and
// chance, so that its running total from the band's list does not come along.
void AIFighterInfo::MergeBoosters(const ProbabilityList<BoosterDropInfo>& bandBoosters)
{
    for (const BoosterDropInfo& booster : bandBoosters.Items()) {
        if (!Boosters.Contains(booster))
            Boosters.Add({booster.Id, booster.Chance});
    }
    Boosters.Recalculate();
}

FighterDropInfo::FighterDropInfo(std::string id, AIFighterInfo info)
    : ProbabilityInfo(std::move(id), info.DropChance)
    , Info(std::move(info))
{
}

void AILevelInfo::Deserialize(const DatabaseObject& dbo)
{
    LogFailureOf([&] {
        FromLevel = dbo.Get("min", FromLevel);
        TillLevel = dbo.Get("max", TillLevel);
        // Has to come before the fighters, whose constructor merges this list into their own.
        if (const std::optional<DatabaseObject> boosters = dbo.GetObject("boosters"))
            Boosters = DeserializeBoosters(*boosters);

        Fighters = {};
        for (const auto& [fighterId, fighter] : ObjectOrEmpty(dbo, "fighters").Objects())
            Fighters.Add({fighterId, AIFighterInfo(fighter, Boosters)});
    });
    // Stands outside the guarded read, so that the fighters kept from a read that broke off are
    // still sorted and summed.
    Fighters.Recalculate();
}

void AISettings::Deserialize(const DatabaseObject& dbo)
{
    Levels.clear();
    LogFailureOf([&] {
        const Json* bands = dbo.GetArray("levels");
        if (!bands)
            throw CodecError("'levels' is missing");
        for (const Json& band : *bands)
            Levels.emplace_back().Deserialize(band.is_object() ? DatabaseObject(band) : DatabaseObject());
    });

    AllowedAIFighters.clear();
    LogFailureOf([&] {
        for (const std::string& fighterId : ListHelpers::ToList(dbo.GetArray("fighters"))) {
            if (std::ranges::find(AllowedAIFighters, fighterId) == AllowedAIFighters.end())
                AllowedAIFighters.push_back(fighterId);
        }
    });

    LogFailureOf([&] { EnableLevels = dbo.Get("use_levels", EnableLevels); });
}

// With bands 1-10 and 11-20, level 15 gives the second, 25 falls through to the last, and 0 or
// less takes the first. The pointer leads into Levels, so the next Deserialize ends its use.
const AILevelInfo* AISettings::GetLevelInfo(int level) const
{
    for (const AILevelInfo& band : Levels) {
        if (level <= 0 || (band.FromLevel <= level && level <= band.TillLevel))
            return &band;
    }
    return Levels.empty() ? nullptr : &Levels.back();
}

} // namespace Skarn
