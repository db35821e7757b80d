#include "ui/common/SparkRing.h"

#include "ui/common/DrawnItem.h"

#include <QSGGeometryNode>
#include <QSGVertexColorMaterial>

#include <array>
#include <cmath>

namespace Skarn {
namespace {

constexpr int Count = 14;

/// Each spark is an inner square and a fringe around it that fades out over one pixel, as an antialiased rectangle's.
constexpr int CornersPerSpark = 8;
constexpr int IndicesPerSpark = 30;
/// The inner square, then each side of the fringe as two triangles.
constexpr std::array<quint16, IndicesPerSpark> SparkIndices{
    0, 1, 2, 0, 2, 3, 0, 4, 5, 0, 5, 1, 1, 5, 6, 1, 6, 2, 2, 6, 7, 2, 7, 3, 3, 7, 4, 3, 4, 0};

/// Where a spark is and how it lies at a moment of the burst, in the item's coordinates.
struct Spark {
    QPointF centre;
    qreal size;
    qreal degrees;
};

Spark At(int index, qreal progress, qreal reach)
{
    // The golden angle spreads any number of sparks evenly.
    const qreal angle = index * 2.4;
    const qreal distance = reach * progress * (0.55 + index % 4 * 0.15);
    return {{std::cos(angle) * distance, std::sin(angle) * distance},
        (6 + index % 3 * 3) * std::max<qreal>(1, reach / 140) * (1.2 - progress), 45 + progress * 180};
}

} // namespace

SparkRing::SparkRing()
{
    DrawAgainOnChange(*this, staticMetaObject);
}

QSGNode* SparkRing::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    auto* node = static_cast<QSGGeometryNode*>(oldNode);
    if (!node) {
        node = new QSGGeometryNode;
        auto* geometry = new QSGGeometry(QSGGeometry::defaultAttributes_ColoredPoint2D(), Count * CornersPerSpark,
            Count * IndicesPerSpark, QSGGeometry::UnsignedShortType);
        geometry->setDrawingMode(QSGGeometry::DrawTriangles);
        node->setGeometry(geometry);
        node->setFlag(QSGNode::OwnsGeometry);
        node->setMaterial(new QSGVertexColorMaterial);
        node->setFlag(QSGNode::OwnsMaterial);
        quint16* indices = geometry->indexDataAsUShort();
        for (int spark = 0; spark < Count; ++spark) {
            for (int i = 0; i < IndicesPerSpark; ++i)
                indices[spark * IndicesPerSpark + i] = quint16(spark * CornersPerSpark + SparkIndices[i]);
        }
    }

    // The material wants colours premultiplied by their alpha.
    const QColor colour = m_color.toRgb();
    const auto alpha = uchar(colour.alpha());
    const auto premultiply = [alpha](int channel) { return uchar(channel * alpha / 255); };
    const uchar red = premultiply(colour.red());
    const uchar green = premultiply(colour.green());
    const uchar blue = premultiply(colour.blue());

    QSGGeometry::ColoredPoint2D* corners = node->geometry()->vertexDataAsColoredPoint2D();
    for (int index = 0; index < Count; ++index) {
        const Spark spark = At(index, m_progress, m_reach);
        const qreal radians = spark.degrees * M_PI / 180;
        const QPointF across(std::cos(radians), std::sin(radians));
        const QPointF down(-across.y(), across.x());
        const qreal half = std::max<qreal>(0, spark.size / 2);
        QSGGeometry::ColoredPoint2D* at = corners + index * CornersPerSpark;
        for (int ring = 0; ring < 2; ++ring) {
            // The fringe runs half a pixel either side of the square's edge; a square under a pixel stays faint.
            const qreal reachOut = ring == 0 ? std::max<qreal>(0, half - 0.5) : half + 0.5;
            const uchar fade = ring == 0 ? uchar(255 * std::min<qreal>(1, half * 2)) : 0;
            const auto scaled = [fade](uchar channel) { return uchar(channel * fade / 255); };
            for (int corner = 0; corner < 4; ++corner) {
                const qreal sx = corner == 0 || corner == 3 ? -1 : 1;
                const qreal sy = corner < 2 ? -1 : 1;
                const QPointF point = spark.centre + (across * sx + down * sy) * reachOut;
                at[ring * 4 + corner].set(
                    float(point.x()), float(point.y()), scaled(red), scaled(green), scaled(blue), scaled(alpha));
            }
        }
    }
    node->markDirty(QSGNode::DirtyGeometry);
    return node;
}

} // namespace Skarn
