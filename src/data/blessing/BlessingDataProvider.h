#pragma once

#include "data/blessing/BlessingZone.h"
#include "data/blessing/LocalCurve.h"

namespace Skarn {

/// The settings of the blessing mini-game as the server sends them.
struct BlessingRawData {
    /// The JSON texts of the key list and of the zone list.
    std::string Curve{};
    std::string Zones{};
    float Speed = 0;
    float Endurance = 0;
    float MinDamageIncrease = 0;
    float MaxDamageIncrease = 0;
    float MaxEnergy = 0;
    float ScaleMoveCount = 0;

    void MapJson(JsonMapper& json);
};

/// What the blessing panels read.
class IBlessingProvider {
public:
    virtual ~IBlessingProvider() = default;

    virtual const LocalCurve& Curve() const = 0;
    virtual std::vector<BlessingZone> Zones() const = 0;
    virtual float Speed() const = 0;
    virtual float Endurance() const = 0;
    virtual float MinDamageIncrease() const = 0;
    virtual float MaxDamageIncrease() const = 0;
    virtual float MaxEnergy() const = 0;
    virtual float ScaleMoveCount() const = 0;

    /// Where the arrow is at a time of the curve: 0 at a border, 1 at the centre.
    float EvaluatePos(float time) const { return Curve().Evaluate(time); }
    /// Throws `std::out_of_range`.
    BlessingZone GetZone(int index) const { return Zones().at(static_cast<std::size_t>(index)); }
    /// Whether a game can be played with these settings: the arrow turns, and the game lasts a while, and ends.
    bool IsPlayable() const;
    BlessingRawData ToRawData() const;
};

/// The settings of one blessing game, read from the server's record.
class BlessingDataProvider final : public IBlessingProvider {
public:
    /// Throws `CodecError` when the curve or the zones are malformed.
    explicit BlessingDataProvider(const BlessingRawData& data);

    const LocalCurve& Curve() const override { return m_curve; }
    std::vector<BlessingZone> Zones() const override { return m_zones; }
    float Speed() const override { return m_data.Speed; }
    float Endurance() const override { return m_data.Endurance; }
    float MinDamageIncrease() const override { return m_data.MinDamageIncrease; }
    float MaxDamageIncrease() const override { return m_data.MaxDamageIncrease; }
    float MaxEnergy() const override { return m_data.MaxEnergy; }
    float ScaleMoveCount() const override { return m_data.ScaleMoveCount; }

    /// Raises the endurance and slows the arrow in proportion. A value that is no higher only logs a warning.
    void TryOverrideEndurance(int endurance);

private:
    BlessingRawData m_data;
    LocalCurve m_curve;
    std::vector<BlessingZone> m_zones;
};

} // namespace Skarn
