/*
 * Supplies the built-in upgrade economy, computes a fighter's level cap from its scans and
 * overlays settings from a database object. Deserialize changes only the object it is called on;
 * the shared instance behind Get is const.
 */
#include "data/stats/UpgradeSettings.h"

#include "core/helpers/JsonMapper.h"
#include "core/helpers/MathHelpers.h"

namespace Skarn {
namespace {

template <typename T>
void Read(const DatabaseObject& dbo, std::string_view key, T& value)
{
    value = dbo.Get(key, value);
}

// The more specialised overload, chosen for tier tables. A present array replaces the whole table,
// so a shorter one also reduces the tiers for which HasTier is true.
template <typename T>
void Read(const DatabaseObject& dbo, std::string_view key, TearCollection<T>& table)
{
    if (const Json* array = dbo.GetArray(key))
        table = TearCollection(FromJson<std::vector<T>>(*array));
}

} // namespace

TearCollection<float> UpgradingMeta::TearCoefficient()
{
    return TearCollection<float>({1.37f, 1.836f, 1.946f, 1.946f, 2.195f, 3.29f});
}

TearCollection<int> UpgradingMeta::ScanCardCount()
{
    return TearCollection<int>({1, 1, 1, 1, 1, 1});
}

const UpgradeSettings& UpgradeSettings::Get()
{
    // Built on the first call and kept until the program ends, so the returned reference can be
    // held.
    static const UpgradeSettings builtIn;
    return builtIn;
}

int UpgradeSettings::FighterSoftCup(int scanCount) const
{
    // The first scan earns nothing. With the built-in caps, 0 or 1 scans give 40, 2 give 41, and
    // 11 or more give 50.
    const int bonus = scanCount >= 2 ? scanCount - 1 : 0;
    return MathHelpers::Clamp(MathHelpers::SaturatingAdd(BaseSoftCup, bonus), 0, FighterHardCup);
}

void UpgradeSettings::Deserialize(const DatabaseObject& dbo)
{
    // All reads go into a copy, so an exception halfway leaves this object as it was.
    UpgradeSettings next = *this;
    Read(dbo, "coefficient", next.Coefficient);
    Read(dbo, "coins_rate", next.CoinsRate);
    Read(dbo, "skill_coefficient_k1", next.SkillCoefficientK1);
    Read(dbo, "skill_coefficient_k2", next.SkillCoefficientK2);
    Read(dbo, "fighter_coefficient_k1", next.FighterCoefficientK1);
    Read(dbo, "fighter_coefficient_k2", next.FighterCoefficientK2);
    Read(dbo, "boost_gear_factor", next.BoostGearFactor);
    Read(dbo, "tear_coefficient", next.TearCoefficient);
    Read(dbo, "card_fr_count", next.CardFrCount);
    Read(dbo, "fighter_soft_cup", next.BaseSoftCup);
    Read(dbo, "fighter_hard_cup", next.FighterHardCup);
    Read(dbo, "scan_card_count", next.ScanCardCount);
    *this = std::move(next);
}

} // namespace Skarn
