/*
 * Paints the card faces and the flyer with QPainter. A picture is built from back to front:
 * scenery, rune wheel, figure, lettering, and at last the frame, which covers what ran over the
 * edge. The random numbers of the scenery come from a Dice seeded with the card's id or a fixed
 * name, so the order of the draws is part of the look. The back is made in two steps:
 * PaintBlankBack paints what all cards share, and PaintCode adds the code and lettering of one
 * card.
 */
#include "cards/CardFaces.h"

#include "cards/Scenery.h"
#include "pictures/PaintEffects.h"

#include <QPainterPath>
#include <ZXing/BarcodeFormat.h>
#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

#include <span>

namespace Skarn {
namespace {

constexpr QSize FlyerSize(1024, 704);
constexpr double Border = 16;
constexpr double CornerRadius = 26;
// Centred across the card, as 78 + 348 / 2 = 252 is half of 504. PaintBlankBack paints the panel
// here and PaintCode fits the code to it, so both follow a change.
constexpr QRectF CodePanel(78, 190, 348, 348);
const QColor Slate(22, 19, 46);
const QColor Gold(244, 196, 88);
const QColor Parchment(255, 247, 226);

QFont TitleFont(int pixels)
{
    QFont font("Vollkorn");
    font.setPixelSize(pixels);
    font.setWeight(QFont::Bold);
    return font;
}

QFont BodyFont(int pixels)
{
    QFont font("Inter");
    font.setPixelSize(pixels);
    font.setWeight(QFont::Medium);
    return font;
}

/// One line, centred on `baseline` and narrowed when it is wider than `maxWidth`.
void Write(QPainter& painter, const QString& text, const QFont& font, QPointF baseline, double maxWidth,
    const QColor& color, double outline = 0)
{
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF bounds = path.boundingRect();
    painter.save();
    painter.translate(baseline);
    // Only the width shrinks: a text 500 wide with a limit of 400 gets the factor 0.8 and keeps
    // its height. The inner maximum avoids a division by zero for an empty text.
    painter.scale(std::min(1.0, maxWidth / std::max(1.0, bounds.width())), 1);
    // Transforms act on the path in the reverse order of these calls. This one brings the middle
    // of the text to x = 0, so that the narrowing and the move to the baseline keep it centred.
    painter.translate(-bounds.center().x(), 0);
    if (outline > 0)
        painter.strokePath(path, QPen(Slate, outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The fill hides the inner half of the outline, so an outline of 18 shows 9 outside the
    // letters.
    painter.fillPath(path, color);
    painter.restore();
}

QRectF Window(QSize size)
{
    return QRectF({}, size).adjusted(Border, Border, -Border, -Border);
}

void PaintFrame(QPainter& painter, QSize size, const QColor& color)
{
    // The path's default odd-even rule leaves the rounded window open, so the fill covers only the
    // rim around it. Painted any earlier, the frame would itself be covered by scenery that spills
    // over.
    QPainterPath frame;
    frame.addRect(QRectF({}, size));
    frame.addRoundedRect(Window(size), CornerRadius, CornerRadius);
    painter.fillPath(frame, Slate);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(color, 5));
    painter.drawRoundedRect(Window(size), CornerRadius, CornerRadius);
}

/// The figure without the haze around what glows.
QImage SolidPart(const QImage& figure)
{
    constexpr int solidAlpha = 150;
    // With 32 bits to the pixel the rows have no padding, so the whole image can be walked as one
    // span. In the premultiplied format 0 is a fully transparent pixel.
    QImage solid = figure.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(solid.bits()), size_t(solid.width()) * solid.height())) {
        if (qAlpha(pixel) < solidAlpha)
            pixel = 0;
    }
    return solid;
}

// `feet` is the middle of the lower edge of a square of side `size`, into which the figure is
// stretched. Feet at (252, 584) and a size of 472 give x from 16 to 488, the full width of the
// card's window, and y from 112 to 584.
void PaintFigure(QPainter& painter, const QImage& figure, QPointF feet, double size)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(10, 6, 24, 130));
    painter.drawEllipse(feet - QPointF(0, size * 0.05), size * 0.3, size * 0.055);

    // A pale edge lifts the figure off a landscape of its own colours.
    const QRectF place(feet.x() - size / 2, feet.y() - size, size, size);
    painter.drawImage(place, Silhouette(SolidPart(figure), 3, Parchment.rgb()));
    painter.drawImage(place, figure);
}

void PaintNamePlate(QPainter& painter, const Card& card)
{
    constexpr double top = 590;
    const double middle = CardSize.width() / 2.0;
    QLinearGradient plate(0, top, 0, CardSize.height());
    plate.setStops({{0, MixColors(card.color, Slate, 0.5f)}, {0.85, Slate}});
    // The curve starts and ends at y = 604 and, with its control point at 572, rises to 588 in the
    // middle. It is stroked while still open, so that only the top edge gets the band; the fill
    // then hides the band's lower half.
    QPainterPath shape({0, top + 14});
    shape.quadTo(middle, top - 18, CardSize.width(), top + 14);
    painter.strokePath(shape, QPen(card.isLegendary ? Gold : card.color, 8));
    shape.lineTo(CardSize.width(), CardSize.height());
    shape.lineTo(0, CardSize.height());
    painter.fillPath(shape, plate);

    Write(painter, card.title, TitleFont(54), {middle, top + 50}, 430, card.isLegendary ? Gold : Parchment);
    Write(painter, card.subtitle, BodyFont(21), {middle, top + 81}, 420, MixColors(card.color, Qt::white, 0.55f));
}

QImage Canvas(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Slate);
    return image;
}

constexpr QPainter::RenderHints Smooth = QPainter::Antialiasing | QPainter::SmoothPixmapTransform;

} // namespace

QImage PaintFront(const Card& card, const QImage& figure, const Json& sceneries)
{
    QImage front = Canvas(CardSize);
    QPainter painter(&front);
    painter.setRenderHints(Smooth);

    // The scenery keeps a reference to this dice, so its draws and those below share one sequence.
    // An added or moved draw changes what is painted after it.
    Dice dice(card.id);
    Scenery scenery(sceneries, card.scenery, dice);
    const double middle = CardSize.width() / 2.0;
    scenery.Paint(painter, Window(CardSize), dice.Between(470, 505));
    scenery.PaintRuneWheel(painter, {middle, dice.Between(255, 275)}, 192, card.glow);
    PaintFigure(painter, figure, {middle, card.isBooster ? 560.0 : 584.0}, card.isBooster ? 360 : 472);
    PaintNamePlate(painter, card);
    PaintFrame(painter, CardSize, card.isLegendary ? Gold : card.color);
    return front;
}

QImage PaintFlyer(const QImage& leftFigure, const QImage& rightFigure, const Json& sceneries)
{
    QImage flyer = Canvas(FlyerSize);
    QPainter painter(&flyer);
    painter.setRenderHints(Smooth);

    Dice dice("flyer");
    Scenery scenery(sceneries, "works", dice);
    const double middle = FlyerSize.width() / 2.0;
    scenery.Paint(painter, Window(FlyerSize), 500);
    scenery.PaintRuneWheel(painter, {middle, 370}, 170, Gold);
    // The left figure is flipped to face the right one. At a size of 430 the two span x from 41 to
    // 471 and from 553 to 983, which leaves 82 pixels between them.
    PaintFigure(painter, leftFigure.mirrored(true, false), {middle / 2, 620}, 430);
    PaintFigure(painter, rightFigure, {middle * 1.5, 620}, 430);
    Write(painter, "SKARN", TitleFont(150), {middle, 150}, 800, Gold, 18);
    Write(painter, "VS", TitleFont(130), {middle, 420}, 300, Parchment, 16);
    Write(painter, "Point your camera here and watch them fight", TitleFont(40), {middle, 662}, 920, Parchment, 12);
    PaintFrame(painter, FlyerSize, Gold);
    return flyer;
}

QImage PaintBlankBack()
{
    QImage back = Canvas(CardSize);
    QPainter painter(&back);
    painter.setRenderHints(Smooth);

    const QPointF centre = CodePanel.center();
    QRadialGradient depth(centre, 430);
    depth.setStops({{0, QColor(84, 64, 170)}, {1, Slate}});
    painter.fillRect(Window(CardSize), depth);
    painter.setPen(QPen(QColor(Gold.red(), Gold.green(), Gold.blue(), 46), 2));
    // The circles have their centres 150 from the panel's centre and a radius of 150, so all 36
    // pass through that point and reach 300 out. The panel painted next hides the crossing.
    for (int angle = 0; angle < 360; angle += 10)
        painter.drawEllipse(centre + QLineF::fromPolar(150, angle).p2(), 150, 150);

    painter.setPen(QPen(Gold, 6));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(CodePanel, 18, 18);
    Write(painter, "SKARN", TitleFont(96), {centre.x(), 138}, 400, Gold, 12);
    PaintFrame(painter, CardSize, Gold);
    return back;
}

// Expects the painter's origin at the card's top left corner and a white panel already in place,
// since only the dark modules are drawn.
void PaintCode(QPainter& painter, const Card& card)
{
    constexpr int errorCorrection = 6; // Of 8: a quarter of the code may be lost.
    constexpr int quietModules = 4;
    // Without a margin and with a size of 0 by 0 the matrix has one cell per module. The panel
    // supplies the quiet zone instead.
    const ZXing::BitMatrix code = ZXing::MultiFormatWriter(ZXing::BarcodeFormat::QRCode)
                                      .setEccLevel(errorCorrection)
                                      .setMargin(0)
                                      .encode(card.Code().toStdWString(), 0, 0);
    // A code 29 modules wide gives floor(348 / (29 + 8)) = 9 per module, 261 in all, and leaves
    // 43.5 on each side, more than four modules. Rounding down can only widen the quiet zone.
    const double module = std::floor(CodePanel.width() / (code.width() + 2 * quietModules));
    const QPointF origin = CodePanel.center() - QPointF(code.width(), code.height()) * module / 2;
    // All modules go into one path, since neighbours filled one by one with antialiasing could
    // show seams.
    QPainterPath modules;
    for (int y = 0; y < code.height(); ++y) {
        for (int x = 0; x < code.width(); ++x) {
            if (code.get(x, y))
                modules.addRect(QRectF(origin + QPointF(x, y) * module, QSizeF(module, module)));
        }
    }

    painter.setRenderHints(Smooth);
    painter.fillPath(modules, Qt::black);
    Write(painter, card.title, TitleFont(42), {CodePanel.center().x(), 606}, 420, Parchment);
    Write(painter, card.Code(), BodyFont(22), {CodePanel.center().x(), 648}, 420, Gold);
}

} // namespace Skarn
