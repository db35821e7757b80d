/*
 * Holds the coin balance and the fragments together and works out what a level costs in each.
 * Changes of the balance go through SetCoins, which is what notifies the listeners. The coin price
 * is derived from the fragment count, so a change to that formula moves both.
 */
#include "data/player/ConsumablesObject.h"

#include "core/helpers/MathHelpers.h"
#include "data/DBFields.h"
#include "data/stats/UpgradeSettings.h"

namespace Skarn {

void PlayerCoins::SetCoins(int coins)
{
    // The new balance is stored before the event, so listeners read the new one. Setting the same
    // balance raises nothing.
    if (std::exchange(m_coins, coins) != coins)
        OnValueChangedListener.Raise();
}

void PlayerCoins::MapJson(JsonMapper& json)
{
    // Reading goes through a local copy so that SetCoins can compare and notify.
    int coins = m_coins;
    json(DBFields::COINS, coins);
    if (json.IsReading())
        SetCoins(coins);
}

Subscription ConsumablesObject::AddOnCoinsChangedListener(std::function<void()> action)
{
    return m_playerCoins.OnValueChangedListener.Subscribe(std::move(action));
}

void ConsumablesObject::SetObject(DatabaseObject dbo)
{
    // Binding the fragments can throw, so it comes before the balance is touched.
    m_fragments.Update(dbo.GetOrCreateObject(DBFields::CONSUMABLES));
    m_playerCoins.Reset();
}

void ConsumablesObject::Reset()
{
    m_playerCoins.Reset();
    m_fragments.Reset();
}

void ConsumablesObject::Update(const ConsumablesObject& otherConsumables)
{
    // Fragments first: those who listen to the coins redraw both.
    m_fragments.Update(otherConsumables.m_fragments);
    m_playerCoins.SetCoins(otherConsumables.m_playerCoins.Coins());
}

std::optional<int> ConsumablesObject::GetLvlUpFragmentCount(int tear, int lvl)
{
    const UpgradeSettings& settings = UpgradeSettings::Get();
    if (!settings.TearCoefficient.HasTier(tear))
        return std::nullopt;

    // Level 1 costs 0, because 1 to any power is 1. With an exponent of 2 and a tier factor of 10,
    // level 3 costs 9 * 10 - 10 = 80 fragments.
    const double growth = std::pow(static_cast<double>(lvl), double{settings.Coefficient});
    const double tierFactor = settings.TearCoefficient[tear];
    return MathHelpers::RoundToInt(growth * tierFactor - tierFactor);
}

std::optional<int> ConsumablesObject::GetLvlUpCoinsPrice(int tear, int lvl)
{
    const std::optional<int> fragments = GetLvlUpFragmentCount(tear, lvl);
    if (!fragments)
        return std::nullopt;
    // The count is already rounded here: 80 fragments at a rate of 1.5 cost 120 coins.
    return MathHelpers::RoundToInt(UpgradeSettings::Get().CoinsRate * static_cast<float>(*fragments));
}

void ConsumablesObject::MapJson(JsonMapper& json)
{
    json(DBFields::COINS, m_playerCoins);
    json(DBFields::FRAGMENTS, m_fragments);
}

} // namespace Skarn
