/*
 * Turns a build of the kit into a flat list of joints with world positions. The declarations are
 * first gathered along the chain of `from` builds, then added one by one, a pair giving two
 * joints. Adding looks up the parent among the joints already stored, so a parent's index is
 * always lower than its child's.
 */
#include "heroes/Skeleton.h"

#include <algorithm>

namespace Skarn {
namespace {

/// A build made `from` another one changes the options that it names and adds its new joints.
std::vector<Statement> Declarations(const Kit& kit, const std::string& name)
{
    const Block& build = kit.Find("build", name);
    const std::string base = build.head.Word("from");
    std::vector<Statement> joints = base.empty() ? std::vector<Statement>() : Declarations(kit, base);
    // Works on a copy, since the joint is merged and moved from while the kit stays as it is.
    for (Statement joint : build.body) {
        const auto inherited = std::find_if(
            joints.begin(), joints.end(), [&](const Statement& other) { return other.subject == joint.subject; });
        if (inherited == joints.end()) {
            joints.push_back(std::move(joint));
            continue;
        }
        // A map's merge takes over just the keys that are missing here, so the newer declaration
        // wins. An option is replaced whole: `at 5` over `at 1 2 3` gives 5 5 5. The result keeps
        // the place of the inherited joint, and with it the order of parents.
        joint.words.merge(inherited->words);
        joint.options.merge(inherited->options);
        *inherited = std::move(joint);
    }
    return joints;
}

} // namespace

Skeleton::Skeleton(const Kit& kit, const std::string& build, float scale)
{
    for (const Statement& declaration : Declarations(kit, build)) {
        if (declaration.verb == "pair") {
            Add(declaration, "L", scale);
            Add(declaration, "R", scale);
        } else {
            Add(declaration, "", scale);
        }
    }
}

void Skeleton::Add(const Statement& declaration, const std::string& side, float scale)
{
    Joint joint;
    joint.name = declaration.subject + side;
    joint.declaration = declaration;
    joint.isMirrored = side == "R";
    // Mirroring negates X alone: `at 10 20 0` at scale 1 gives (0.1, 0.2, 0) on the left and
    // (-0.1, 0.2, 0) on the right.
    joint.offset = declaration.Vector("at") * QVector3D(joint.isMirrored ? -1 : 1, 1, 1) * scale * KitUnit;
    joint.position = joint.offset;

    if (const std::string parentName = declaration.Word("on"); !parentName.empty()) {
        // The exact name goes first, so both arms can hang on one `chest`. Failing that, the side
        // is added: `handL` declared on `arm` finds `armL`.
        const std::optional<int> parent = Find(parentName) ? Find(parentName) : Find(parentName + side);
        if (!parent)
            declaration.Fail("no joint \"" + parentName + "\" comes before this one");
        joint.parent = *parent;
        joint.position += m_joints[*parent].position;
    }
    m_joints.push_back(std::move(joint));
}

std::optional<int> Skeleton::Find(const std::string& name) const
{
    const auto found =
        std::find_if(m_joints.begin(), m_joints.end(), [&](const Joint& joint) { return joint.name == name; });
    return found == m_joints.end() ? std::nullopt : std::optional(int(found - m_joints.begin()));
}

std::vector<int> Skeleton::Matching(const std::string& name) const
{
    std::vector<int> matches;
    for (const char* side : {"", "L", "R"}) {
        if (const auto joint = Find(name + side))
            matches.push_back(*joint);
    }
    return matches;
}

} // namespace Skarn
