#pragma once

#include "engine/Component.h"

namespace Skarn {

/// A long super skill that needs behaviour which data cannot express.
class CustomSuperSkill : public Component {
public:
    virtual void DoSuperSkill() = 0;
    virtual void RemoveSuperSkill() = 0;

    /// Only scripts marked long are run.
    bool IsLongSuperSkill() const { return m_isLongSuperSkill; }
    bool IsActive() const { return m_isActive; }
    void ResetSkillState() { m_isActive = false; }
    void Copy(const CustomSuperSkill& source) { m_isActive = source.m_isActive; }

protected:
    explicit CustomSuperSkill(bool isLongSuperSkill)
        : m_isLongSuperSkill(isLongSuperSkill)
    {
    }

    void Activate() { m_isActive = true; }
    /// Returns whether the script was active.
    bool Deactivate() { return std::exchange(m_isActive, false); }

private:
    bool m_isLongSuperSkill;
    bool m_isActive = false;
};

} // namespace Skarn
