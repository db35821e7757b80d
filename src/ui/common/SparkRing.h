#pragma once

#include "ui/common/DrawnItem.h"

#include <QColor>
#include <QQuickItem>

namespace Skarn {

/// A ring of diamond-shaped sparks flying out from the item's origin as `progress` goes from 0 to 1, drawn in one
/// piece of geometry: a burst is a single draw, and a frame of it costs one property change, not one per spark.
class SparkRing : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    SKARN_DRAWN_PROPERTY(qreal, progress, 0)
    SKARN_DRAWN_PROPERTY(qreal, reach, 70)
    SKARN_DRAWN_PROPERTY(QColor, color, Qt::white)

public:
    SparkRing();

private:
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) override;
};

} // namespace Skarn
