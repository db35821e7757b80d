#pragma once

#include "core/helpers/SerializableObject.h"
#include "data/battle/BattleData.h"
#include "data/player/ConsumablesObject.h"
#include "data/player/PlayerRankObject.h"
#include "data/player/PlayerUpgradeObject.h"

namespace Skarn {

/// A player's backend profile: name, icon and rank and, for the own player, consumables and fighter upgrades.
class UserProfileObject : public SerializableObject, public Tracked {
public:
    using Handler = std::function<void(UserProfileObject&)>;

    explicit UserProfileObject(std::string id = {}, std::string name = {});
    explicit UserProfileObject(const DatabaseObject& dbo);

    const std::string& Id() const { return m_id; }
    /// However it comes, from the server, the cache or a battle, as `PlayerName::Clean` leaves it.
    const std::string& DisplayName() const { return m_displayName; }
    int Icon() const { return m_icon; }
    void SetName(std::string name);
    void SetIcon(int icon);

    ConsumablesObject& Consumables() { return m_consumables; }
    const ConsumablesObject& Consumables() const { return m_consumables; }
    PlayerUpgradeObject& Upgrades() { return m_upgrades; }
    const PlayerUpgradeObject& Upgrades() const { return m_upgrades; }
    const PlayerRankObject& Rank() const { return m_rank; }

    unsigned Level() const { return m_rank.Level(); }
    int TotalXP() const { return m_rank.TotalXP(); }
    int PrevXP() const { return m_rank.PrevXP(); }
    int NextXP() const { return m_rank.NextXP(); }
    int XPOnLevel() const { return m_rank.XPOnLevel(); }
    int Wins() const;
    int Loss() const;
    int BattlesPlayed() const;

    /// A malformed object is logged; what was read before the fault stays.
    void FromDBO(const DatabaseObject& dbo);

    UserProfileObject& Update(std::string id, std::string name);
    /// Takes "user_id" and "display_name" from a payload map, as far as it has them.
    virtual UserProfileObject& Update(const Json& data);
    /// Takes everything but the icon.
    void Update(const UserProfileObject& other);
    /// Reads the profile again, from the cache or else the player database. A failure is logged and calls nothing.
    void Update(Handler callback = {});
    /// Takes the rank of a player database object, which is the server's. A malformed one is logged and changes
    /// nothing.
    void TakeRank(const DatabaseObject& dbo);
    /// Takes the rank that a battle ended with, and saves.
    void Update(EBattleMode mode, const BattleResultStruct& battleResult);
    void SaveCache();

    void MapJson(JsonMapper& json) override;

    Event<const std::string&> DisplayNameChanged;
    Event<int> IconChanged;
    /// Raised when the rank has been read from the server again.
    Event<const UserProfileObject&> RankChanged;

private:
    void ApplyPlayerSettings();

    std::string m_id;
    std::string m_displayName;
    int m_icon = 0;
    ConsumablesObject m_consumables;
    PlayerRankObject m_rank;
    PlayerUpgradeObject m_upgrades;
};

} // namespace Skarn
