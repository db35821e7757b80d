#pragma once

#include "engine/Component.h"
#include "engine/Singleton.h"

namespace Skarn {

enum class EQualityLevel { Low, High };

/// How much effort drawing may take. Without an instance, the level is High.
class QualitySettings final : public Component, public Singleton<QualitySettings> {
public:
    static EQualityLevel Level() { return Instance() ? Instance()->m_level : EQualityLevel::High; }
    void DecreaseLevel() { m_level = EQualityLevel::Low; }

private:
    void Awake() override { RegisterInstance(); }

    EQualityLevel m_level = EQualityLevel::High;
};

} // namespace Skarn
