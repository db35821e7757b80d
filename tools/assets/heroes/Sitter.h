#pragma once

#include "heroes/Clip.h"

#include <QImage>

namespace Skarn {

/// A figure at rest, with the parts that always show, ready to have its pictures taken.
class Sitter {
public:
    Sitter(const Kit& kit, const RecipeBook& book, const Recipe& recipe);

    /// The whole figure on a transparent ground, standing on the lower edge.
    QImage FullFigure() const;
    /// Head and shoulders before a backdrop of the given colour.
    QImage Portrait(const QColor& backdrop) const;

private:
    Mesh m_mesh;
    QColor m_glow;
    QVector3D m_focus;
    float m_focusSpan = 1;
};

} // namespace Skarn
