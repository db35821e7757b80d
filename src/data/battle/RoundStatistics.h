#pragma once

#include "core/helpers/JsonMapper.h"

namespace Skarn {

/// Where the damage of a simulated battle went.
struct DamageStats {
    float HPDamage = 0;
    float ArmorDamage = 0;
    float DmgCut = 0;

    void MapJson(JsonMapper& json);
};

/// A value and its ceiling.
struct FloatStat {
    float Value = 0;
    float MaxValue = 0;

    void MapJson(JsonMapper& json);
};

/// A summary of samples; -1 until there are any.
struct AvgCounter {
    double Average = -1;
    double Max = -1;
    double Min = -1;

    void MapJson(JsonMapper& json);
};

/// One side's blessing outcome in a simulated round.
class RoundSimData {
public:
    float BlessGain() const { return m_blessGain; }
    bool SkillEnabled() const { return m_skillEnabled; }

    /// Keeps the gain within 1 to 2, at one decimal.
    void SetGain(float gain);
    void SetSkill(bool skill) { m_skillEnabled = skill; }
    RoundSimData& Set(float gain, bool skill);
    /// Anything but a map changes nothing.
    void Deserialize(const Json& source);
    void MapJson(JsonMapper& json);

private:
    float m_blessGain = 1;
    bool m_skillEnabled = false;
};

/// Both sides of a simulated round.
struct RoundSimItem {
    RoundSimData TeamAData;
    RoundSimData TeamBData;

    RoundSimItem& SetA(float gain, bool skill);
    RoundSimItem& SetB(float gain, bool skill);
    void Deserialize(const Json& source);
    void MapJson(JsonMapper& json);
};

} // namespace Skarn
