#pragma once

#include "platform/backend/DatabaseObject.h"

#include <vector>

namespace Skarn {

/// One value for each tier. Reads count tiers from 1; writes count positions from 0.
template <typename T>
class TearCollection {
public:
    TearCollection() = default;
    explicit TearCollection(std::vector<T> items)
        : m_items(std::move(items))
    {
    }

    bool HasTier(int tier) const { return tier >= 1 && static_cast<std::size_t>(tier) <= m_items.size(); }
    /// Throws `std::out_of_range` unless `HasTier`.
    const T& operator[](int tier) const { return m_items.at(static_cast<std::size_t>(tier) - 1); }
    void SetAt(std::size_t position, T value) { m_items.at(position) = std::move(value); }
    void Add(T item) { m_items.push_back(std::move(item)); }
    const std::vector<T>& Items() const { return m_items; }

private:
    std::vector<T> m_items;
};

/// The built-in upgrade economy.
namespace UpgradingMeta {

inline constexpr float Coefficient = 1.42f;
inline constexpr float CoinsRate = 50;
inline constexpr float SkillCoefficientK1 = 55;
inline constexpr float SkillCoefficientK2 = 1.8f;
inline constexpr float FighterCoefficientK1 = 55;
inline constexpr float FighterCoefficientK2 = 1.8f;
inline constexpr float BoostGearFactor = 0.25f;
inline constexpr int CardFrCount = 300;
inline constexpr int FighterSoftCup = 40;
inline constexpr int FighterHardCup = 50;

TearCollection<float> TearCoefficient();
TearCollection<int> ScanCardCount();

} // namespace UpgradingMeta

/// The coefficients of level-up prices and level scaling, and the level caps.
struct UpgradeSettings {
    float Coefficient = UpgradingMeta::Coefficient;
    float CoinsRate = UpgradingMeta::CoinsRate;
    float SkillCoefficientK1 = UpgradingMeta::SkillCoefficientK1;
    float SkillCoefficientK2 = UpgradingMeta::SkillCoefficientK2;
    float FighterCoefficientK1 = UpgradingMeta::FighterCoefficientK1;
    float FighterCoefficientK2 = UpgradingMeta::FighterCoefficientK2;
    float BoostGearFactor = UpgradingMeta::BoostGearFactor;
    TearCollection<float> TearCoefficient = UpgradingMeta::TearCoefficient();
    int CardFrCount = UpgradingMeta::CardFrCount;
    int BaseSoftCup = UpgradingMeta::FighterSoftCup;
    int FighterHardCup = UpgradingMeta::FighterHardCup;
    TearCollection<int> ScanCardCount = UpgradingMeta::ScanCardCount();

    /// The settings in force: always the built-in ones.
    static const UpgradeSettings& Get();

    /// The level cap of a fighter whose card was scanned that often. `PlayerUpgradeObject` has it by fighter id.
    int FighterSoftCup(int scanCount) const;

    /// Missing keys keep their values. On a `CodecError` nothing has changed.
    void Deserialize(const DatabaseObject& dbo);
};

} // namespace Skarn
