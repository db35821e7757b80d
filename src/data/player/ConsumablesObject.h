#pragma once

#include "data/player/PlayerFragments.h"
#include "data/records/FullServiceData.h"
#include "engine/Event.h"

namespace Skarn {

/// Why coins were spent.
namespace MSGCoinsUseReason {

inline constexpr const char* NONE = "None";
inline constexpr const char* SERVICE = "Service";
inline constexpr const char* BUY_FIGHTER_UPGRADE = "Buy fighter upgrade";

} // namespace MSGCoinsUseReason

/// The player's coin balance. It comes from the game server's replies, never from the player database.
class PlayerCoins : public Tracked {
public:
    int Coins() const { return m_coins; }
    void SetCoins(int coins);
    void Reset() { SetCoins(0); }

    /// To follow every refresh while this object lives: `onRefreshed.Add(&coins, &PlayerCoins::Refresh)`.
    void Refresh(const FullServiceData& data) { SetCoins(data.Coins); }

    void MapJson(JsonMapper& json);

    /// Raised after the balance has become another.
    Event<> OnValueChangedListener;

private:
    int m_coins = 0;
};

/// The player's coins and fragments, and what a level costs in them.
class ConsumablesObject {
public:
    Skarn::PlayerCoins& PlayerCoins() { return m_playerCoins; }
    Skarn::PlayerFragments& PlayerFragments() { return m_fragments; }
    const Skarn::PlayerCoins& PlayerCoins() const { return m_playerCoins; }
    const Skarn::PlayerFragments& PlayerFragments() const { return m_fragments; }

    /// The listener is removed with the subscription.
    Subscription AddOnCoinsChangedListener(std::function<void()> action);

    /// Binds and reads the fragments, creating their sub-object when missing; the balance becomes 0.
    /// On a `CodecError` nothing has changed.
    void SetObject(DatabaseObject dbo);
    void Reset();
    void Update(const ConsumablesObject& otherConsumables);

    /// What reaching level `lvl` costs a fighter of that tier; none for a tier that does not exist.
    static std::optional<int> GetLvlUpFragmentCount(int tear, int lvl);
    static std::optional<int> GetLvlUpCoinsPrice(int tear, int lvl);

    void MapJson(JsonMapper& json);

private:
    Skarn::PlayerCoins m_playerCoins;
    Skarn::PlayerFragments m_fragments;
};

} // namespace Skarn
