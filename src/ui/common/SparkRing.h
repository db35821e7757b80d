#pragma once

#include <QColor>
#include <QQuickItem>

namespace Skarn {

/// A ring of diamond-shaped sparks flying out from the item's origin as `progress` goes from 0 to 1, drawn in one
/// piece of geometry: a burst is a single draw, and a frame of it costs one property change, not one per spark.
class SparkRing : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal progress MEMBER m_progress NOTIFY progressChanged)
    Q_PROPERTY(qreal reach MEMBER m_reach NOTIFY reachChanged)
    Q_PROPERTY(QColor color MEMBER m_color NOTIFY colorChanged)

public:
    SparkRing();

Q_SIGNALS:
    void progressChanged();
    void reachChanged();
    void colorChanged();

private:
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) override;

    qreal m_progress = 0;
    qreal m_reach = 70;
    QColor m_color = Qt::white;
};

} // namespace Skarn
