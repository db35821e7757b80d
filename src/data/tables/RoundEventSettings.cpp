/*
 * Reads how effect events are shown and picks the row for a fighter, an event type and a side. A
 * fighter's own rows are tried first, then the shared ones, then the dummy row, so a caller of
 * `RoundEventSettings::Get` gets a row in each case. Both kinds of row are read and searched by
 * the same two helpers.
 */
#include "data/tables/RoundEventSettings.h"

#include "core/helpers/Format.h"
#include "data/tables/TableRow.h"

namespace Skarn {
namespace {

RoundEventData ReadEvent(const TableRow& row)
{
    RoundEventData event{.Type = row.Get<EEffectType>("type"),
        .SpawnOn = row.Get<EEventSpawnType>("side"),
        .VFXTemplates = row.Get<std::vector<std::string>>("effects", {}),
        .Sounds = row.Get<std::vector<std::string>>("sounds", {})};
    // `DrawType` is put together from the row's content: text by its own switch, effects and
    // sounds by having at least one name.
    if (row.Get<bool>("text"))
        event.DrawType |= EEventEffects::Text;
    if (!event.VFXTemplates.empty())
        event.DrawType |= EEventEffects::VFX;
    if (!event.Sounds.empty())
        event.DrawType |= EEventEffects::Sound;
    return event;
}

const RoundEventData* FindEvent(const std::vector<RoundEventData>& rows, EEffectType type, EEventSpawnType side)
{
    // The first match wins, so row order decides when two rows of one type cover the same side.
    const auto found = std::ranges::find_if(rows,
        [&](const RoundEventData& row) { return row.Type == type && EnumHelpers::FlagsEnabled(row.SpawnOn, side); });
    return found == rows.end() ? nullptr : &*found;
}

} // namespace

std::string RoundEventData::ToString() const
{
    return Format("RoundEvent: {0}[{1}]", Type, DrawType);
}

const RoundEventData* RoundEventSettings::PersonalConfigData::Get(EEffectType type, EEventSpawnType side) const
{
    return FindEvent(Overrides, type, side);
}

RoundEventSettings RoundEventSettings::Read(const TableRow& table)
{
    RoundEventSettings settings;
    settings.SharedConfig = table.ReadRows("shared", ReadEvent);
    settings.PersonalConfig = table.ReadRows("personal", [](const TableRow& row) {
        return PersonalConfigData{row.Text("fighter"), row.ReadRows("overrides", ReadEvent)};
    });
    return settings;
}

const RoundEventData& RoundEventSettings::Get(
    const std::string& fighterId, EEffectType type, EEventSpawnType side) const
{
    // A block for the right fighter without a fitting row doesn't end the search; later blocks and
    // the shared rows still get their turn.
    for (const PersonalConfigData& personal : PersonalConfig) {
        if (personal.FighterId == fighterId && personal.HasEventData(type, side))
            return *personal.Get(type, side);
    }
    const RoundEventData* shared = FindEvent(SharedConfig, type, side);
    // The reference points into these settings and must not outlive them.
    return shared ? *shared : DummyConfig;
}

} // namespace Skarn
