/*
 * Gathers a hero's scan progress from the player's upgrades, the upgrade settings and the tier in
 * the fighters' base data.
 */
#include "ar/activation/HeroScanProgress.h"

#include "core/GameManager.h"
#include "data/stats/FightersBaseDataTable.h"
#include "data/stats/UpgradeSettings.h"
#include "net/ServerManager.h"

namespace Skarn {

HeroScanProgress HeroScanProgress::Of(const std::string& heroId)
{
    PlayerUpgradeObject& upgrades = ServerManager::Instance()->UserProfile()->Upgrades();
    const FighterUpgradeData record = upgrades.GetFighterUpgrade(heroId);
    const UpgradeSettings& settings = UpgradeSettings::Get();
    const int tier = GameManager::FighterBaseData()->GetTier(heroId);
    // HasTier keeps a tier without an entry from being used as an index; the count is then 0.
    return {record.Level, record.ScanCount, settings.ScanCardCount.HasTier(tier) ? settings.ScanCardCount[tier] : 0,
        upgrades.FighterSoftCup(heroId), settings.FighterHardCup};
}

} // namespace Skarn
