#pragma once

#include <QColor>
#include <QQuickItem>

namespace Skarn {

/// A ring of diamond-shaped sparks flying out from the item's origin as `progress` goes from 0 to 1, drawn in one
/// piece of geometry: a burst is a single draw, and a frame of it costs one property change, not one per spark.
class SparkRing : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal progress READ Progress WRITE SetProgress NOTIFY progressChanged)
    Q_PROPERTY(qreal reach READ Reach WRITE SetReach NOTIFY reachChanged)
    Q_PROPERTY(QColor color READ Color WRITE SetColor NOTIFY colorChanged)

public:
    SparkRing();

    qreal Progress() const { return m_progress; }
    void SetProgress(qreal progress);
    qreal Reach() const { return m_reach; }
    void SetReach(qreal reach);
    QColor Color() const { return m_color; }
    void SetColor(QColor color);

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
