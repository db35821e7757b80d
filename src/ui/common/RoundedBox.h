#pragma once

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
    Q_PROPERTY(QColor color MEMBER m_color NOTIFY colorChanged)
    /// The colour of the fill at the bottom; when it is not set, the fill is `color` throughout.
    Q_PROPERTY(QColor bottomColor MEMBER m_bottomColor NOTIFY bottomColorChanged)
    Q_PROPERTY(qreal radius MEMBER m_radius NOTIFY radiusChanged)
    /// Transparent, as it is unless set, for no border.
    Q_PROPERTY(QColor borderColor MEMBER m_borderColor NOTIFY borderColorChanged)
    Q_PROPERTY(qreal borderWidth MEMBER m_borderWidth NOTIFY borderWidthChanged)

public:
    RoundedBox();

Q_SIGNALS:
    void colorChanged();
    void bottomColorChanged();
    void radiusChanged();
    void borderColorChanged();
    void borderWidthChanged();

private:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) override;

    QColor m_color = Qt::white;
    QColor m_bottomColor;
    qreal m_radius = 0;
    QColor m_borderColor = Qt::transparent;
    qreal m_borderWidth = 1;
};

} // namespace Skarn
