#pragma once

#include "data/player/PlayerUpgradeStorage.h"

#include <limits>

namespace Skarn {

using UpgradeCallback = std::function<void(int)>;

/// What levelling a fighter needs from the rest of the game.
struct UpgradeContext {
    /// The fighter's tier in the base-data table; 0 for an unknown fighter.
    std::function<int(const std::string& fighterId)> TierOf{};
    /// Opens the service session.
    std::function<void(std::function<void()> onOpened, std::function<void()> onFailed)> NewSession{};
    /// Sends the level-up request on the open session.
    std::function<void(const std::string& fighterId, UpgradeCallback onSuccess, UpgradeCallback onError)>
        UpgradeFighter{};
};

/// The player's view of the fighters' levels: what they are, what the next costs, and the request to buy it.
class PlayerUpgradeObject {
public:
    /// The error code of a level-up that never reached the server.
    static constexpr int NotSentCode = std::numeric_limits<int>::max();

    void SetContext(UpgradeContext context) { m_context = std::move(context); }

    PlayerUpgradeStorage& Storage() { return m_storage; }
    bool IsReady() const { return m_storage.IsReady(); }

    FighterUpgradeData& GetFighterUpgrade(const std::string& fighterId)
    {
        return m_storage.GetFighterUpgrade(fighterId);
    }
    const FighterUpgrades& GetFighterUpgradeData() const { return m_storage.GetFighterUpgradeData(); }
    void SetFighterLvl(const std::string& fighterId, int lvl) { m_storage.SetFighterLvl(fighterId, lvl); }
    /// The highest level that the fighter's card scans allow.
    int FighterSoftCup(const std::string& fighterId);

    /// The price of the fighter's next level; none for a fighter that the table lacks.
    std::optional<int> GetCoinsUpgradePrice(const std::string& fighterId);
    std::optional<int> GetFragmentUpgradePrice(const std::string& fighterId);
    /// Ends in `onSuccess` with the new level, or in `onError` with the server's response code or `NotSentCode`.
    void UpgradeFighter(const std::string& fighterId, UpgradeCallback onSuccess, UpgradeCallback onError);

    /// Binds and reads the records, creating their sub-object when missing. On a `CodecError` nothing has changed.
    void SetObject(DatabaseObject dbo);
    void Update(const PlayerUpgradeObject& otherUpgrades) { m_storage.Update(otherUpgrades.m_storage); }
    void OnFullRefresh(const FullServiceData& data) { m_storage.OnFullRefresh(data); }

    void MapJson(JsonMapper& json) { json("upgrade_storage", m_storage); }

private:
    int TierOf(const std::string& fighterId) const;
    int NextLevel(const std::string& fighterId);

    PlayerUpgradeStorage m_storage;
    UpgradeContext m_context;
};

} // namespace Skarn
