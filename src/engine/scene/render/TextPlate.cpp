/*
 * Paints a text as outlined glyphs at one fixed font size and lets the item's scale bring it to
 * the wanted height. Show lays the glyphs out anew only when wording or style changes; otherwise
 * it touches just place, scale, opacity and order, without asking for a repaint.
 */
#include "engine/scene/render/TextPlate.h"

#include <QFontMetricsF>
#include <QPainter>

namespace Skarn {

namespace {

constexpr int FontSize = 56;
constexpr qreal OutlineWidth = 9;
constexpr qreal UnderlayDrop = 4;
constexpr qreal Margin = OutlineWidth + UnderlayDrop;

} // namespace

TextPlate::TextPlate(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void TextPlate::Show(const SceneFrame::Text& text, QPointF centre, qreal lineHeight)
{
    if (text.text != m_text || text.style != m_style) {
        m_text = text.text;
        m_style = text.style;
        LayOut();
    }
    setPosition(centre - boundingRect().center());
    setScale(lineHeight / FontSize);
    setOpacity(text.opacity);
    setZ(text.order);
    setVisible(true);
}

void TextPlate::LayOut()
{
    QFont font;
    if (!m_style.font.empty())
        font.setFamily(QString::fromStdString(m_style.font));
    font.setPixelSize(FontSize);
    font.setWeight(QFont::Black);

    m_glyphs.clear();
    // Overlapping contours stay filled instead of cutting holes into each other.
    m_glyphs.setFillRule(Qt::WindingFill);
    qreal baseline = 0;
    for (const QString& line : QString::fromStdString(m_text).split('\n')) {
        m_glyphs.addText(-QFontMetricsF(font).horizontalAdvance(line) / 2, baseline, font, line);
        baseline += FontSize;
    }
    const QRectF bounds = m_glyphs.boundingRect().adjusted(-Margin, -Margin, Margin, Margin);
    // The lines were centred on x = 0; now the margin begins at the item's corner, so outline and
    // underlay stay inside.
    m_glyphs.translate(-bounds.topLeft());
    setSize(bounds.toAlignedRect().size());
    update();
}

void TextPlate::paint(QPainter* painter)
{
    const auto pen = [](QColor color) { return QPen(color, OutlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); };
    painter->strokePath(m_glyphs.translated(0, UnderlayDrop), pen(m_style.underlayColor));
    painter->strokePath(m_glyphs, pen(m_style.outlineColor));

    QLinearGradient sheen(0, Margin, 0, height() - Margin);
    sheen.setColorAt(0, m_style.color.lighter());
    sheen.setColorAt(0.6, m_style.color);
    painter->fillPath(m_glyphs, sheen);
}

} // namespace Skarn
