#pragma once

#include "heroes/Statement.h"

#include <QEasingCurve>

namespace Skarn {

/// A value for each channel: degrees for a joint, and `move`, `squash`, `reachL` and `reachR`.
using Pose = std::map<std::string, QVector3D>;

/// The key poses of a `motion` block, starting from the stance of a fighting style.
class Motion {
public:
    Motion(const Block& motion, const Block& style);

    Pose At(float time) const;
    float Duration() const { return m_keys.back().time; }
    /// The time of the `strike` key.
    float HitTime() const { return m_hitTime; }
    const std::vector<Statement>& Effects() const { return m_effects; }

private:
    struct Key {
        float time = 0;
        Pose pose;
        /// Of the way from the key before.
        QEasingCurve easing;
    };

    std::vector<Key> m_keys;
    std::vector<Statement> m_effects;
    float m_hitTime = 0;
};

} // namespace Skarn
