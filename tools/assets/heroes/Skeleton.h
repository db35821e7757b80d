#pragma once

#include "heroes/Kit.h"

#include <optional>

namespace Skarn {

/// The kit is measured in hundredths of a world unit.
constexpr float KitUnit = 0.01f;

/// One joint of a build. In the bind pose no joint is turned.
struct Joint {
    /// A pair declared as `arm` is `armL`, at +X, and its mirror image `armR`.
    std::string name;
    Statement declaration;
    int parent = -1;
    bool isMirrored = false;
    /// From the parent, and from the origin, in world units.
    QVector3D offset;
    QVector3D position;
};

/// The joints of a build, parents first.
class Skeleton {
public:
    Skeleton(const Kit& kit, const std::string& build, float scale);

    const std::vector<Joint>& Joints() const { return m_joints; }
    std::optional<int> Find(const std::string& name) const;
    /// The joint of that name, or both joints of the pair.
    std::vector<int> Matching(const std::string& name) const;

private:
    void Add(const Statement& declaration, const std::string& side, float scale);

    std::vector<Joint> m_joints;
};

} // namespace Skarn
