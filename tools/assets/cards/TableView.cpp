/*
 * Renders cards lying on a wooden table as a tilted camera would see them. Planks and cards are
 * painted flat, in card pixels around the middle of the table, and one perspective transform on
 * the painter projects them. The view is painted at twice its size and scaled down at the end,
 * which smooths the slanted pictures.
 */
#include "cards/TableView.h"

#include "cards/Dice.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace Skarn {
namespace {

constexpr QSize ViewSize(1280, 720);
constexpr int Oversampling = 2;
/// In pixels: a lens that sees about 60 degrees across.
constexpr double FocalLength = 1100;
// The table reaches farther up than down, as the upper part lies away from the viewer and shrinks
// in the view.
constexpr QRectF Table(-3200, -2700, 6400, 3900);

QTransform Perspective(double tilt, double distance)
{
    const double angle = qDegreesToRadians(tilt);
    const double scale = FocalLength / distance;
    // A point is divided by 1 - y * sin(tilt) / distance. At a tilt of 60 and a distance of 1000,
    // y = -1000 gives about 1.87, so things there appear little more than half as large. Without
    // tilt the divisor is 1 and only the scale remains.
    const QTransform projection(scale, 0, 0, 0, scale * std::cos(angle), -std::sin(angle) / distance, 0, 0, 1);
    // Transforms apply from left to right: the projection, the move to the middle of the view,
    // then the enlargement.
    return projection * QTransform::fromTranslate(ViewSize.width() / 2.0, ViewSize.height() / 2.0)
        * QTransform::fromScale(Oversampling, Oversampling);
}

void PaintPlanks(QPainter& painter)
{
    constexpr double plankWidth = 390;
    // The fixed name gives each view the same table.
    Dice dice("table");
    for (double y = Table.top(); y < Table.bottom(); y += plankWidth) {
        const QColor wood = QColor(150, 104, 66).darker(int(dice.Between(92, 122)));
        // The 7 pixels left free show the darker background as a joint.
        painter.fillRect(QRectF(Table.left(), y, Table.width(), plankWidth - 7), wood);
        for (int line = 0; line < 26; ++line) {
            const QPointF start{dice.Between(Table.left(), Table.right()), y + dice.Between(25, plankWidth - 30)};
            const double length = dice.Between(900, 2600);
            QPainterPath grain(start - QPointF(length / 2, 0));
            grain.quadTo(start + QPointF(0, dice.Between(-36, 36)), start + QPointF(length / 2, 0));
            // The way back bends differently from the way out, so the two curves enclose a thin
            // streak.
            grain.quadTo(start + QPointF(0, dice.Between(-20, 20)), start - QPointF(length / 2, 0));
            painter.fillPath(grain, wood.darker(int(dice.Between(90, 118))));
        }
    }
}

} // namespace

QImage PaintTableView(const std::vector<LaidCard>& cards, double tilt, double distance)
{
    QImage view(ViewSize * Oversampling, QImage::Format_RGB32);
    view.fill(QColor(62, 40, 28));
    QPainter painter(&view);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.setTransform(Perspective(tilt, distance));
    PaintPlanks(painter);

    for (const LaidCard& card : cards) {
        painter.save();
        painter.translate(card.centre);
        painter.rotate(card.degrees);
        // The card is centred on the origin, so that it turns about its own middle.
        const QRectF place(QPointF(card.face.width(), card.face.height()) / -2, card.face.size());
        painter.fillRect(place.adjusted(0, 2, 7, 10), QColor(0, 0, 0, 70));
        painter.drawImage(place, card.face);
        painter.restore();
    }

    // The lamp belongs to the view and not to the table, so it is painted in plain view pixels.
    painter.resetTransform();
    QRadialGradient lamp(view.rect().center(), view.width() * 0.62);
    lamp.setStops({{0.4, Qt::transparent}, {1, QColor(16, 8, 20, 130)}});
    painter.fillRect(view.rect(), lamp);
    painter.end();
    return view.scaled(ViewSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace Skarn
