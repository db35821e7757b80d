/*
 * Builds each fighter's blessing settings from its own row and the profile that the row names,
 * then spreads two shared values over the list. An item's speed is its endurance base divided by
 * its endurance, so more endurance means a slower item. The base comes from the profile when it
 * has one, otherwise from the list's endurance scale. Edits leave derived values stale until
 * `Validate` runs, on the item for zones and speed and on the list for the shared values.
 */
#include "data/tables/FightersBlessing.h"

#include "data/tables/TableRow.h"
#include "engine/Log.h"

namespace Skarn {
namespace {

KeyFrame ReadKey(const TableRow& row)
{
    // The last two fields have no column and stay 0.
    return {row.Get<float>("time"), row.Get<float>("value"), row.Get<float>("in"), row.Get<float>("out"), 0, 0};
}

BlessingZoneWrapper ReadZone(const TableRow& row)
{
    BlessingZoneWrapper zone;
    zone.Type = EZoneType::Bless;
    zone.Value = 1;
    zone.EnergyAdd = row.InRange("energy", 0.0f);
    zone.DamageAdd = row.InRange("damage", 0.0f);
    zone.SetWidth(row.InRange("width", 0.01f, BlessingZonesValidator::MaxWidthSum));
    return zone;
}

} // namespace

FighterBlessingItem FighterBlessingItem::Read(const TableRow& fighter, const TableRow& profile)
{
    FighterBlessingItem item;
    item.m_fighterId = fighter.Text("id");
    item.m_endurance = fighter.InRange("endurance", 1.0f);
    item.m_curve = LocalCurve(profile.ReadRows("curve", ReadKey));
    item.m_enduranceBase = profile.Get("enduranceBase", 1.0f);
    // A base named in the profile is pinned: `SetEnduranceScale` then returns early, and the
    // list's scale doesn't replace it.
    item.m_ignoreGlobalBase = profile.Has("enduranceBase");
    item.m_maxEnergy = profile.InRange("maxEnergy", 0.0f);
    item.m_zones = profile.ReadRows("zones", ReadZone);
    // Written as a negation so that a NaN length is refused too.
    if (!(item.m_curve.Length() > 0))
        profile.Fail("curve", "has no length");
    // `std::ranges::max` below needs at least one zone.
    if (item.m_zones.empty())
        profile.Fail("zones", "is empty");

    // The gauge's labels: nothing at its ends, and at best this much at its centre.
    item.m_maxDamageIncrease = std::ranges::max(item.m_zones, {}, &BlessingZoneWrapper::DamageAdd).DamageAdd;
    item.Validate();
    return item;
}

std::vector<BlessingZone> FighterBlessingItem::Zones() const
{
    std::vector<BlessingZone> zones;
    for (const BlessingZoneWrapper& zone : m_zones)
        zones.push_back(zone.ToZone());
    return zones;
}

void FighterBlessingItem::SetFighter(std::string fighterId)
{
    m_fighterId = std::move(fighterId);
    m_curve = LocalCurve(std::vector<KeyFrame>{{0, 0, 1, 1, 0, 0}, {1, 1, 1, 1, 0, 0}});
}

// Stores the scale as the base as well, so that a later `Validate` derives the same speed. With
// scale 100 and endurance 50 the speed is 2.
void FighterBlessingItem::SetEnduranceScale(float scale)
{
    if (m_ignoreGlobalBase)
        return;
    m_enduranceBase = scale;
    m_speed = scale / m_endurance;
}

void FighterBlessingItem::Set(const FighterBlessingItem& source, bool copyZones, bool copyId)
{
    // Working on a full copy means a field added to the class is copied without a change here;
    // what must be kept is put back from this item before the assignment.
    FighterBlessingItem copy = source;
    copy.m_speed = m_speed;
    if (!copyZones)
        copy.m_zones = m_zones;
    if (!copyId)
        copy.m_fighterId = m_fighterId;
    *this = std::move(copy);
}

void FighterBlessingItem::Validate()
{
    BlessingZonesValidator::Validate(m_zones);
    m_speed = m_enduranceBase / m_endurance;
}

std::string FighterBlessingItem::ToJSON() const
{
    Log::Info("Serializing " + m_fighterId + " curve.");
    return ToJsonText(ToRawData());
}

FightersBlessing FightersBlessing::Read(const TableRow& blessings, const TableRow& fighters)
{
    FightersBlessing list;
    list.m_enduranceScale = blessings.InRange("enduranceScale", 1.0f);
    list.m_scaleMoveCount = blessings.InRange("scaleMoveCount", 1.0f);
    const std::vector<TableRow> profiles = blessings.Rows("profiles");
    list.m_items = fighters.ReadRows("fighters", [&](const TableRow& fighter) {
        const auto profile =
            std::ranges::find(profiles, fighter.Text("blessing"), [](const TableRow& row) { return row.Text("id"); });
        if (profile == profiles.end())
            fighter.Fail("blessing", "names no blessing profile");
        return FighterBlessingItem::Read(fighter, *profile);
    });
    // The items come out of their own `Read` with a base of 1 unless the profile set one. For
    // endurance 50 that is a speed of 0.02, which a shared scale of 100 turns into 2 here.
    list.Validate();
    return list;
}

// The pointer leads into `m_items`, so `AddData` and `ClearData` can leave it dangling.
const FighterBlessingItem* FightersBlessing::Find(const std::string& fighterId) const
{
    const auto found = std::ranges::find(m_items, fighterId, &FighterBlessingItem::FighterId);
    return found == m_items.end() ? nullptr : &*found;
}

void FightersBlessing::AddData(FighterBlessingItem item)
{
    if (HasData(item.FighterId())) {
        Log::Info(item.FighterId() + " already in list");
        return;
    }
    Log::Info(item.FighterId() + " added to list");
    // The new item keeps its own scale and move count until the list's `Validate` runs.
    m_items.push_back(std::move(item));
}

void FightersBlessing::Validate()
{
    if (m_items.empty())
        Log::Error("Datalist is empty");
    for (FighterBlessingItem& item : m_items) {
        // A shared value of 0 or less is not pushed, and the items keep what they have.
        if (m_enduranceScale > 0)
            item.SetEnduranceScale(m_enduranceScale);
        if (m_scaleMoveCount > 0)
            item.SetScaleMoveCount(m_scaleMoveCount);
    }
}

} // namespace Skarn
