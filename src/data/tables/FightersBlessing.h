#pragma once

#include "data/blessing/BlessingDataProvider.h"

namespace Skarn {

class TableRow;

/// One fighter's settings of the blessing mini-game. It can drive a blessing panel by itself.
class FighterBlessingItem final : public IBlessingProvider {
public:
    /// A fighter's row names its endurance; a profile holds the curve and the zones that several fighters share.
    static FighterBlessingItem Read(const TableRow& fighter, const TableRow& profile);

    const LocalCurve& Curve() const override { return m_curve; }
    std::vector<BlessingZone> Zones() const override;
    float Speed() const override { return m_speed; }
    float Endurance() const override { return m_endurance; }
    float MinDamageIncrease() const override { return m_minDamageIncrease; }
    float MaxDamageIncrease() const override { return m_maxDamageIncrease; }
    float MaxEnergy() const override { return m_maxEnergy; }
    float ScaleMoveCount() const override { return m_scaleMoveCount; }

    const std::string& FighterId() const { return m_fighterId; }
    const std::string& GetFighter() const { return m_fighterId; }
    const std::vector<BlessingZoneWrapper>& GetZoneWrappers() const { return m_zones; }

    /// Also resets the curve to a straight line from (0, 0) to (1, 1).
    void SetFighter(std::string fighterId);
    void SetZoneWrappers(std::vector<BlessingZoneWrapper> zones) { m_zones = std::move(zones); }
    void SetScaleMoveCount(float value) { m_scaleMoveCount = value; }
    /// Does nothing to an item that keeps its own base.
    void SetEnduranceScale(float scale);
    /// Copies everything but the speed; the id and the zones only when asked.
    void Set(const FighterBlessingItem& source, bool copyZones, bool copyId);
    /// Follows each edit: fits the zones into the gauge and derives the speed.
    void Validate();

    /// The text of the `BlessingRawData` that the server sends.
    std::string ToJSON() const;

private:
    std::string m_fighterId;
    LocalCurve m_curve;
    float m_endurance = 1;
    float m_enduranceBase = 1;
    bool m_ignoreGlobalBase = false;
    float m_minDamageIncrease = 0;
    float m_maxDamageIncrease = 0.05f;
    float m_maxEnergy = 10;
    float m_scaleMoveCount = 2;
    std::vector<BlessingZoneWrapper> m_zones;
    float m_speed = 1;
};

/// The blessing settings of all fighters, and the two values that they share.
class FightersBlessing {
public:
    static FightersBlessing Read(const TableRow& blessings, const TableRow& fighters);

    float EnduranceScale() const { return m_enduranceScale; }
    float ScaleMoveCount() const { return m_scaleMoveCount; }
    const std::vector<FighterBlessingItem>& GetItems() const { return m_items; }
    const FighterBlessingItem* Find(const std::string& fighterId) const;
    bool HasData(const std::string& fighterId) const { return Find(fighterId) != nullptr; }

    /// Ignores a fighter that is listed already.
    void AddData(FighterBlessingItem item);
    void ClearData() { m_items.clear(); }
    /// Follows each edit: pushes the shared values into the items.
    void Validate();

private:
    float m_enduranceScale = 100;
    float m_scaleMoveCount = 7;
    std::vector<FighterBlessingItem> m_items;
};

} // namespace Skarn
