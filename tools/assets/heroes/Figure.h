#pragma once

#include "heroes/Mesh.h"
#include "heroes/Recipe.h"
#include "heroes/Skeleton.h"

namespace Skarn {

/// A recipe put together: its pieces, coloured and fixed to the joints of its build.
class Figure {
public:
    Figure(const Kit& kit, const Recipe& recipe);

    const Skeleton& Bones() const { return m_skeleton; }
    /// In the bind pose.
    const Mesh& Skin() const { return m_skin; }
    float Scale() const { return m_recipe.scale; }
    /// What the build or else a worn piece (the weapon, usually) says about `key`, such as its `style`.
    std::string Trait(const std::string& key) const;

private:
    /// What a piece inherits from the `use` that names it.
    struct Context {
        std::string joint;
        /// The `use` named the joint, which then counts for more than the piece's own.
        bool isJointChosen = false;
        std::vector<QMatrix4x4> places{QMatrix4x4()};
        Recipe palette;
    };

    void AddPiece(const std::string& name, const Context& context);
    void AddShape(const Statement& shape, const Context& context);

    const Kit& m_kit;
    Recipe m_recipe;
    Skeleton m_skeleton;
    Mesh m_skin;
};

/// An sRGB colour as the linear RGB that glTF and lighting work in.
QVector3D ToLinear(const QColor& color);

} // namespace Skarn
