/*
 * Answers price and cap questions by joining a fighter's stored record with the shared tables, and
 * sends the level-up request. A price depends on the fighter's tier and on the level after the
 * stored one. Every such lookup goes through the storage, which adds a level 1 record for a
 * fighter it lacks, so asking a price can grow the map.
 */
#include "data/player/PlayerUpgradeObject.h"

#include "core/helpers/ActionHelpers.h"
#include "core/helpers/MathHelpers.h"
#include "data/DBFields.h"
#include "data/player/ConsumablesObject.h"
#include "data/stats/FighterIds.h"
#include "data/stats/UpgradeSettings.h"

namespace Skarn {

int PlayerUpgradeObject::FighterSoftCup(const std::string& fighterId)
{
    return UpgradeSettings::Get().FighterSoftCup(GetFighterUpgrade(fighterId).ScanCount);
}

std::optional<int> PlayerUpgradeObject::GetCoinsUpgradePrice(const std::string& fighterId)
{
    return ConsumablesObject::GetLvlUpCoinsPrice(TierOf(fighterId), NextLevel(fighterId));
}

std::optional<int> PlayerUpgradeObject::GetFragmentUpgradePrice(const std::string& fighterId)
{
    return ConsumablesObject::GetLvlUpFragmentCount(TierOf(fighterId), NextLevel(fighterId));
}

void PlayerUpgradeObject::UpgradeFighter(
    const std::string& fighterId, UpgradeCallback onSuccess, UpgradeCallback onError)
{
    // Shared by the early exit below and by a session that does not open, so both report
    // `NotSentCode`.
    const auto onFailed = [onError] { ActionHelpers::SafeInvoke(onError, NotSentCode); };
    if (!GetCoinsUpgradePrice(fighterId) || !m_context.NewSession || !m_context.UpgradeFighter) {
        onFailed();
        return;
    }

    // The profile may be replaced while the session opens, so the request holds nothing of this object.
    const auto onOpened = [send = m_context.UpgradeFighter, id = FighterIds::Canonical(fighterId), onSuccess, onError] {
        send(id, onSuccess, onError);
    };
    // The request goes out only from `onOpened`, once the session is there.
    m_context.NewSession(onOpened, onFailed);
}

void PlayerUpgradeObject::SetObject(DatabaseObject dbo)
{
    m_storage.Deserialize(dbo.GetOrCreateObject(DBFields::UPGRADES));
}

int PlayerUpgradeObject::TierOf(const std::string& fighterId) const
{
    // Without a context each fighter counts as unknown, with tier 0.
    return m_context.TierOf ? m_context.TierOf(fighterId) : 0;
}

int PlayerUpgradeObject::NextLevel(const std::string& fighterId)
{
    // Saturates, so a stored level at the top of `int` does not overflow.
    return MathHelpers::SaturatingAdd(GetFighterUpgrade(fighterId).Level, 1);
}

} // namespace Skarn
