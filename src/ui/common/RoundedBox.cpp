/*
 * Draws the box as a strip of two triangles in the Qt Quick scene graph. updatePaintNode builds
 * the node once and then refills its four vertices with the positions, sizes and premultiplied
 * colours, from which the shaders colour each pixel. Only the matrix and the opacity are uniforms,
 * so one material serves all boxes. Corner, the attribute table and the shaders' inputs describe
 * the same layout and have to change together.
 */
#include "ui/common/RoundedBox.h"

#include "ui/common/DrawnItem.h"

#include <QSGGeometryNode>
#include <QSGMaterial>
#include <QSGMaterialShader>

#include <algorithm>
#include <cstring>

namespace Skarn {
namespace {

// One vertex of 44 bytes without padding: eight floats, then three colours of four bytes. The
// scene graph finds each attribute by adding up the sizes before it, so the order here must be
// that of CornerAttributes.
struct Corner {
    float x, y;
    /// The same point, from the box's centre.
    float fromCentreX, fromCentreY;
    // From here on the fields are equal in all four corners, so interpolation hands every pixel
    // the same values.
    float halfWidth, halfHeight, radius, borderWidth;
    uchar topColor[4];
    uchar bottomColor[4];
    uchar borderColor[4];
};

const QSGGeometry::AttributeSet& CornerAttributes()
{
    using Attribute = QSGGeometry::Attribute;
    static const Attribute attributes[] = {
        Attribute::createWithAttributeType(0, 2, QSGGeometry::FloatType, QSGGeometry::PositionAttribute),
        Attribute::createWithAttributeType(1, 2, QSGGeometry::FloatType, QSGGeometry::TexCoordAttribute),
        Attribute::createWithAttributeType(2, 4, QSGGeometry::FloatType, QSGGeometry::TexCoord1Attribute),
        Attribute::createWithAttributeType(3, 4, QSGGeometry::UnsignedByteType, QSGGeometry::ColorAttribute),
        Attribute::createWithAttributeType(4, 4, QSGGeometry::UnsignedByteType, QSGGeometry::ColorAttribute),
        Attribute::createWithAttributeType(5, 4, QSGGeometry::UnsignedByteType, QSGGeometry::ColorAttribute),
    };
    // Static because QSGGeometry keeps a reference to the set, not a copy.
    static const QSGGeometry::AttributeSet set{std::size(attributes), sizeof(Corner), attributes};
    return set;
}

class BoxShader : public QSGMaterialShader {
public:
    BoxShader()
    {
        setShaderFileName(VertexStage, QStringLiteral(":/Skarn/Ui/RoundedBox.vert.qsb"));
        setShaderFileName(FragmentStage, QStringLiteral(":/Skarn/Ui/RoundedBox.frag.qsb"));
    }

    bool updateUniformData(RenderState& state, QSGMaterial*, QSGMaterial*) override
    {
        // The matrix takes bytes 0 to 63 and the opacity 64 to 67, as the shaders' uniform block
        // must also have it.
        QByteArray& buffer = *state.uniformData();
        if (state.isMatrixDirty())
            std::memcpy(buffer.data(), state.combinedMatrix().constData(), 64);
        if (state.isOpacityDirty()) {
            const float opacity = state.opacity();
            std::memcpy(buffer.data() + 64, &opacity, 4);
        }
        return state.isMatrixDirty() || state.isOpacityDirty();
    }
};

/// Every box has the same material: all that differs is in its corners.
class BoxMaterial : public QSGMaterial {
public:
    // Without blending the renderer may take the box for opaque and draw its smoothed edges
    // wrongly.
    BoxMaterial() { setFlag(Blending); }

    QSGMaterialType* type() const override
    {
        static QSGMaterialType type;
        return &type;
    }
    QSGMaterialShader* createShader(QSGRendererInterface::RenderMode) const override { return new BoxShader; }
    // Zero means equal, which lets the renderer merge boxes. A material with fields of its own
    // would have to compare them here.
    int compare(const QSGMaterial*) const override { return 0; }
};

void Premultiplied(QColor colour, uchar (&into)[4])
{
    // The scene graph blends premultiplied colours. The division rounds down: a red of 200 at
    // alpha 128 becomes 100.
    const QColor rgb = colour.toRgb();
    const int alpha = rgb.alpha();
    into[0] = uchar(rgb.red() * alpha / 255);
    into[1] = uchar(rgb.green() * alpha / 255);
    into[2] = uchar(rgb.blue() * alpha / 255);
    into[3] = uchar(alpha);
}

} // namespace

RoundedBox::RoundedBox()
{
    DrawAgainOnChange(*this, staticMetaObject);
}

void RoundedBox::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // The vertices are in the item's own coordinates, so a mere move needs no new ones.
    if (newGeometry.size() != oldGeometry.size())
        update();
}

QSGNode* RoundedBox::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    const float width = float(this->width());
    const float height = float(this->height());
    // An empty box has no node. Qt leaves deleting the old one to the item, and the next call with
    // a real size builds another.
    if (width <= 0 || height <= 0) {
        delete oldNode;
        return nullptr;
    }

    auto* node = static_cast<QSGGeometryNode*>(oldNode);
    if (!node) {
        node = new QSGGeometryNode;
        auto* geometry = new QSGGeometry(CornerAttributes(), 4);
        geometry->setDrawingMode(QSGGeometry::DrawTriangleStrip);
        node->setGeometry(geometry);
        node->setFlag(QSGNode::OwnsGeometry);
        node->setMaterial(new BoxMaterial);
        node->setFlag(QSGNode::OwnsMaterial);
    }

    // As a Rectangle's: the radius is at most half the shorter side, and a border at most fills the box.
    const float radius = std::clamp(float(m_radius), 0.f, std::min(width, height) / 2);
    const bool bordered = m_borderColor.alpha() > 0 && m_borderWidth > 0;
    // For example, a border of 30 on a box of 100 by 40 becomes 20.
    const float border = bordered ? std::min(float(m_borderWidth), std::min(width, height) / 2) : 0;

    Corner corner{};
    corner.halfWidth = width / 2;
    corner.halfHeight = height / 2;
    corner.radius = radius;
    corner.borderWidth = border;
    Premultiplied(m_color, corner.topColor);
    Premultiplied(m_bottomColor.isValid() ? m_bottomColor : m_color, corner.bottomColor);
    Premultiplied(bordered ? m_borderColor : QColor(Qt::transparent), corner.borderColor);

    // A pixel beyond the edge, where its smoothing fades out.
    constexpr float Fringe = 1;
    Corner* corners = static_cast<Corner*>(node->geometry()->vertexData());
    for (int index = 0; index < 4; ++index) {
        Corner& at = corners[index] = corner;
        // Top left, top right, bottom left, bottom right: the order in which a strip covers the
        // rectangle. At a width of 100, fromCentreX is -51 or 51, and x is -1 or 101.
        const float sx = index % 2 ? 1 : -1;
        const float sy = index < 2 ? -1 : 1;
        at.fromCentreX = sx * (width / 2 + Fringe);
        at.fromCentreY = sy * (height / 2 + Fringe);
        at.x = width / 2 + at.fromCentreX;
        at.y = height / 2 + at.fromCentreY;
    }
    // Tells the renderer to read the vertices again; writing to them does not.
    node->markDirty(QSGNode::DirtyGeometry);
    return node;
}

} // namespace Skarn
