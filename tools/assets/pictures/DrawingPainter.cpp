/*
 * Paints an expanded drawing layer by layer, so that effects apply to whole layers. PaintChildren
 * walks the tree, passing transforms and finishes down through groups marked `data-split`, and
 * treats other children as layers. A layer is rendered into a shared scratch image, cut out, run
 * through its effects and laid on the canvas. Later layers cover earlier ones.
 */
#include "pictures/DrawingPainter.h"

#include "pictures/PaintEffects.h"

#include <QPainter>
#include <QSvgRenderer>

namespace Skarn {

namespace {

constexpr QRgb OutlineColor = qRgb(24, 16, 38);
constexpr QRgb ShadowColor = qRgba(10, 6, 24, 120);

/// How a layer is painted. Lengths are in the units of the drawing.
struct Finish {
    float relief = 0;
    float outline = 0;
    float shadow = 0;
    float light = 1;
    float rough = 0;
    float grain = 0;
    float blur = 0;
    float glow = 0;
    float fade = 0;
    bool adds = false;

    Finish RefinedBy(const DrawingNode& node) const
    {
        static const std::pair<QString, float Finish::*> Settings[] = {{"data-relief", &Finish::relief},
            {"data-outline", &Finish::outline}, {"data-shadow", &Finish::shadow}, {"data-light", &Finish::light},
            {"data-rough", &Finish::rough}, {"data-grain", &Finish::grain}, {"data-blur", &Finish::blur},
            {"data-glow", &Finish::glow}, {"data-fade", &Finish::fade}};

        // Settings are inherited unless the node names its own. `data-flat` clears the inherited
        // ones first, so the node's other attributes still count. It is also the one way to end an
        // inherited `data-add`.
        Finish finish = node.attributes.contains("data-flat") ? Finish{} : *this;
        for (const auto& [name, member] : Settings) {
            if (node.attributes.contains(name))
                finish.*member = node.attributes[name].toFloat();
        }
        finish.adds |= node.attributes.contains("data-add");
        return finish;
    }

    /// How far the finish spreads beyond the shape.
    float Reach() const { return outline + rough + 2 * (shadow + blur + glow); }
};

// Finds the bounding box of the pixels that are not zero, which in a premultiplied format is what
// full transparency looks like. A blank row ends with `left` past `right` and adds nothing, so a
// blank image gives an empty rectangle.
QRect CoveredArea(const QImage& image)
{
    QRect area;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        int left = 0;
        int right = image.width() - 1;
        while (left <= right && row[left] == 0)
            ++left;
        while (left < right && row[right] == 0)
            --right;
        if (left <= right)
            area |= QRect(QPoint(left, y), QPoint(right, y));
    }
    return area;
}

/// Lays the layers of one drawing onto a canvas.
class LayerPainter {
public:
    LayerPainter(const DrawingNode& drawing, QImage& canvas)
        : m_painter(&canvas)
        , m_scratch(canvas.size(), canvas.format())
        , m_viewBox(drawing.attributes["viewBox"])
        , m_pixelsPerUnit(float(canvas.width()) / m_viewBox.section(' ', 2, 2).toFloat())
    {
    }

    void PaintChildren(const DrawingNode& group, const QString& outerTransform, const Finish& outerFinish)
    {
        // The outer transform stands on the left, so it is applied last, as in nested SVG groups.
        // The transform and the finish are what a split group passes on; its other attributes,
        // such as a fill, do not reach the layers.
        const QString transform = outerTransform + ' ' + group.attributes["transform"];
        const Finish finish = outerFinish.RefinedBy(group);
        // Definitions are collected on the way and put in front of every later layer, so a `defs`
        // element has to come before the layers that use it. Empty groups, which a failed
        // `data-if` leaves behind, are skipped.
        for (const DrawingNode& child : group.children) {
            if (child.tag == "defs")
                m_definitions += child.ToXml();
            else if (child.attributes.contains("data-split"))
                PaintChildren(child, transform, finish);
            else if (child.tag != "g" || !child.children.empty())
                PaintLayer({"g", {{"transform", transform}}, {child}}, finish.RefinedBy(child));
        }
    }

private:
    void Rasterize(const DrawingNode& layer)
    {
        const QString svg = "<svg viewBox=\"" + m_viewBox + "\">" + m_definitions
            + R"(<g stroke-linecap="round" stroke-linejoin="round">)" + layer.ToXml() + "</g></svg>";
        // The scratch image is shared by the layers, so the previous one has to be cleared first.
        m_scratch.fill(Qt::transparent);
        QPainter painter(&m_scratch);
        QSvgRenderer(svg.toUtf8()).render(&painter);
    }

    void PaintLayer(const DrawingNode& layer, const Finish& finish)
    {
        Rasterize(layer);
        const QRect covered = CoveredArea(m_scratch);
        if (covered.isEmpty())
            return;
        // Makes room for effects that spread outwards. An outline of 2 and a shadow of 3 reach 8
        // units, which at 2 pixels per unit is a margin of 16 + 3 = 19. A shadow counts twice
        // because it is both blurred and moved down.
        const int margin = int(Pixels(finish.Reach())) + 3;
        const QRect area = covered.adjusted(-margin, -margin, margin, margin) & m_scratch.rect();
        QImage paint = m_scratch.copy(area);

        // The order matters: grain and relief work on the roughened shape, and the blur softens
        // the result of all three. Lengths are converted to pixels, while grain and light are
        // passed on as they are.
        if (finish.rough > 0)
            Roughen(paint, Pixels(finish.rough));
        if (finish.grain > 0)
            AddGrain(paint, finish.grain);
        if (finish.relief > 0)
            AddRelief(paint, Pixels(finish.relief), finish.light);
        if (finish.blur > 0)
            paint = Blurred(paint, Pixels(finish.blur));
        Composite(paint, area.topLeft(), finish);
    }

    void Composite(const QImage& paint, QPoint corner, const Finish& finish)
    {
        // The painter keeps its state between layers, so opacity and mode are set anew here. A
        // fade of 0.25 paints at an opacity of 0.75.
        m_painter.setOpacity(1 - finish.fade);
        m_painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        if (finish.shadow > 0) {
            const float drop = Pixels(finish.shadow);
            const QImage shadow = Blurred(Silhouette(paint, Pixels(finish.outline), ShadowColor), drop);
            m_painter.drawImage(corner + QPoint(0, int(drop)), shadow);
        }
        if (finish.glow > 0) {
            m_painter.setCompositionMode(QPainter::CompositionMode_Screen);
            m_painter.drawImage(corner, Blurred(paint, Pixels(finish.glow)));
        }
        m_painter.setCompositionMode(
            finish.adds ? QPainter::CompositionMode_Screen : QPainter::CompositionMode_SourceOver);
        // The outline is a silhouette laid under the paint, which covers its inner part.
        if (finish.outline > 0)
            m_painter.drawImage(corner, Silhouette(paint, Pixels(finish.outline), OutlineColor));
        m_painter.drawImage(corner, paint);
    }

    float Pixels(float units) const { return units * m_pixelsPerUnit; }

    QPainter m_painter;
    QImage m_scratch;
    // Has to be declared before the scale, whose initialiser reads it. A canvas 512 wide with a
    // view box 128 wide gives 4 pixels per unit.
    QString m_viewBox;
    float m_pixelsPerUnit;
    QString m_definitions;
};

} // namespace

QImage PaintDrawing(const DrawingNode& drawing)
{
    // Both sizes must be bare whole numbers: `64px` reads as 0 and ends in the error below.
    const QSize size(drawing.attributes["width"].toInt(), drawing.attributes["height"].toInt());
    if (size.isEmpty())
        throw std::runtime_error("a drawing needs a width and a height");
    QImage canvas(size, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    // The temporary painter is destroyed at the end of this statement, so painting has ended
    // before the canvas is returned.
    LayerPainter(drawing, canvas).PaintChildren(drawing, {}, {});
    return canvas;
}

} // namespace Skarn
