#pragma once

#include "engine/scene/SceneFrame.h"

#include <QPainterPath>
#include <QQuickPaintedItem>

namespace Skarn {

/// Draws one world text over the 3D picture. It is painted once for each wording and then only moved and scaled.
class TextPlate final : public QQuickPaintedItem {
public:
    explicit TextPlate(QQuickItem* parent);

    /// `centre` and `lineHeight` are in the parent's units.
    void Show(const SceneFrame::Text& text, QPointF centre, qreal lineHeight);

    /// Where the glyphs lie in the parent.
    QRectF Bounds() const { return mapRectToItem(parentItem(), m_glyphs.boundingRect()); }

    void paint(QPainter* painter) override;

private:
    void LayOut();

    std::string m_text;
    TextStyle m_style;
    QPainterPath m_glyphs;
};

} // namespace Skarn
