#pragma once

#include "ui/common/DrawnItem.h"

#include <QColor>
#include <QQuickItem>

namespace Skarn {

/// A box with rounded corners, an optional border and a fill that may run from one colour at the top to another at
/// the bottom: what a Rectangle with a radius draws, as two triangles whose edges are smoothed pixel by pixel.
///
/// A rounded Rectangle is drawn as a fan of thin triangles for its corners, its border and its antialiased fringe, and
/// a software rasteriser spends far more time setting up those triangles than colouring the few pixels they cover.
/// All that tells one box from another travels with its corners, so boxes share one material and are batched together.
class RoundedBox : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    /// The fill, or its colour at the top when `bottomColor` is set.
    SKARN_DRAWN_PROPERTY(QColor, color, Qt::white)
    /// The colour of the fill at the bottom; when it is not set, the fill is `color` throughout.
    SKARN_DRAWN_PROPERTY(QColor, bottomColor, {})
    SKARN_DRAWN_PROPERTY(qreal, radius, 0)
    /// Transparent, as it is unless set, for no border.
    SKARN_DRAWN_PROPERTY(QColor, borderColor, Qt::transparent)
    SKARN_DRAWN_PROPERTY(qreal, borderWidth, 1)

public:
    RoundedBox();

private:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) override;
};

} // namespace Skarn
