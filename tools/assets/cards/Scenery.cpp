/*
 * Paints a landscape from a recipe in JSON, using colours and motifs named there and numbers drawn
 * from a Dice. Paint works from far to near: sky, three ridges, then the ground, each covering the
 * lower part of what lies behind it. The constructor and the painting methods draw from the same
 * dice, so a changed draw shifts whatever comes later, including the rune wheel. Nothing is
 * clipped to the area, and shapes may spill over its edge. The JSON and the dice are held by
 * reference and must outlive the object.
 */
#include "cards/Scenery.h"

#include <QPainterPath>
#include <QtMath>

namespace Skarn {
namespace {

const QColor Lamplight(255, 232, 150);
const QColor Night(16, 12, 34);

QColor Tinted(const Json& name, double hueShift)
{
    const QColor color(name.get<std::string>().c_str());
    // Adding 1 keeps the sum positive when a small hue is shifted down: 0.02 - 0.045 + 1 = 0.975,
    // which wraps round to the other end of the colour circle.
    return QColor::fromHsvF(float(std::fmod(color.hueF() + hueShift + 1, 1)), color.saturationF(), color.valueF());
}

QPolygonF OutlineOf(const Json& motif)
{
    const bool isHalf = motif.contains("half");
    const std::vector<double> numbers = motif.at(isHalf ? "half" : "outline");
    QPolygonF outline;
    // The recipe counts y upwards from the foot and the painter downwards, hence the minus. A last
    // number without a partner is ignored.
    for (size_t i = 0; i + 1 < numbers.size(); i += 2)
        outline << QPointF(numbers[i], -numbers[i + 1]);
    // Mirrors the half from its last point back to its second. The half (0, 50), (10, 30), (10, 0)
    // gains (-10, 0) and (-10, 30); the first point is not repeated.
    for (qsizetype i = outline.size() - 1; isHalf && i > 0; --i)
        outline << QPointF(-outline[i].x(), outline[i].y());
    return outline;
}

QPolygonF Sparkle(QPointF centre, double radius)
{
    QPolygonF points;
    // Points at the full radius alternate with points at 0.3 of it, which makes a star with four
    // rays.
    for (int i = 0; i < 8; ++i)
        points << centre + QLineF::fromPolar(i % 2 ? radius * 0.3 : radius, i * 45).p2();
    return points;
}

} // namespace

Scenery::Scenery(const Json& sceneries, const std::string& name, Dice& dice)
    : m_motifs(sceneries.at("motifs"))
    , m_recipe(sceneries.at("sceneries").at(name))
    , m_dice(dice)
{
    // One shift for all three colours keeps them in tune. The horizon moves only half as far.
    const double hueShift = dice.Between(-0.045, 0.045);
    m_zenith = Tinted(m_recipe.at("sky").at(0), hueShift);
    m_horizon = Tinted(m_recipe.at("sky").at(1), hueShift / 2);
    m_land = Tinted(m_recipe.at("land"), hueShift);
}

void Scenery::Paint(QPainter& painter, const QRectF& area, double groundY)
{
    // The sky, ridge and ground methods set only a brush and rely on this for shapes without
    // outlines.
    painter.setPen(Qt::NoPen);
    const QRectF sky(area.topLeft(), QPointF(area.right(), groundY));
    PaintSky(painter, sky);
    // With the sky from 16 to 500 the ridges have their base at about 363, 429 and 494, the
    // farthest first. The 6 pixels keep the nearest base above the ground line.
    for (double nearness : {0.0, 0.5, 1.0})
        PaintRidge(painter, area, groundY - sky.height() * 0.27 * (1 - nearness) - 6, nearness);
    PaintGround(painter, QRectF(sky.bottomLeft(), area.bottomRight()));
}

void Scenery::PaintSky(QPainter& painter, const QRectF& sky)
{
    QLinearGradient gradient(sky.topLeft(), sky.bottomLeft());
    gradient.setStops({{0, m_zenith.darker(130)}, {0.3, MixColors(m_zenith, m_horizon, 0.25f)}, {0.72, m_horizon}});
    painter.fillRect(sky, gradient);

    const auto place = [&](double lowest) {
        // Braces make the two draws run from left to right; in parentheses their order would be up
        // to the compiler.
        return QPointF{m_dice.Between(sky.left(), sky.right()), sky.top() + m_dice.Between(0, sky.height() * lowest)};
    };
    painter.setBrush(m_horizon.lighter(130));
    for (int star = 0; star < sky.width() / 9; ++star) {
        const QPointF centre = place(0.45);
        // The cube makes large stars rare: a draw of 0.5 gives a radius of 4.5, while the largest
        // is 15.
        painter.drawPolygon(Sparkle(centre, 3 + 12 * std::pow(m_dice.Between(0, 1), 3)));
    }
    for (int cloud = 0; cloud < sky.width() / 80; ++cloud)
        PaintCloud(painter, place(0.55));
}

void Scenery::PaintCloud(QPainter& painter, QPointF centre)
{
    QPainterPath cloud;
    // Puffs overlap, and the default odd-even rule would cut holes where they do.
    cloud.setFillRule(Qt::WindingFill);
    const int puffs = 3 + m_dice.Below(3);
    for (int puff = 0; puff < puffs; ++puff) {
        const double radius = m_dice.Between(12, 20) * (puff == 0 || puff == puffs - 1 ? 0.8 : 1.4);
        const QPointF middle = centre + QPointF((puff - puffs / 2.0) * 22, 0);
        cloud.moveTo(middle);
        // Half a turn from the right over the top gives each puff a flat base.
        cloud.arcTo(QRectF(middle - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius)), 0, 180);
    }
    painter.fillPath(cloud.translated(4, 5), MixColors(m_zenith, m_horizon, 0.35f));
    painter.fillPath(cloud, MixColors(m_horizon, Qt::white, 0.35f));
}

void Scenery::PaintRidge(QPainter& painter, const QRectF& area, double baseY, double nearness)
{
    const QColor color = MixColors(MixColors(m_horizon, m_zenith, 0.5f), m_land, float(0.15 + 0.85 * nearness));
    // The nearest ridge keeps a fifth of the relief, so that the farther ones still show above it.
    const double relief = m_recipe.at("relief").get<double>() * (1 - 0.8 * nearness);
    QPolygonF ridge;
    // Points alternate between at most 0.4 and at most the whole of the relief, which gives
    // valleys and peaks. As a step is at most 58 and the loop runs to 60 past the area, the last
    // point lies beyond the right edge.
    for (double x = area.left() - 20; x < area.right() + 60; x += m_dice.Between(28, 58))
        ridge << QPointF(x, baseY - relief * m_dice.Between(0, ridge.size() % 2 ? 1 : 0.4));

    for (const QPointF& foot : ridge) {
        // About seven points in ten carry a motif. Its foot is 12 below the ridge line, where the
        // ridge painted afterwards hides it.
        if (m_dice.Below(10) < 7)
            PaintMotif(painter, foot + QPointF(0, 12), m_dice.Between(0.6, 1.0) * (0.8 + 0.55 * nearness), color);
    }
    QLinearGradient mist(0, baseY - relief, 0, baseY + 70);
    // The foot of the farthest ridge fades by three quarters into the horizon colour, the nearest
    // not at all.
    mist.setStops({{0, color}, {1, MixColors(color, m_horizon, float(0.75 * (1 - nearness)))}});
    painter.setBrush(mist);
    painter.drawPolygon(ridge << area.bottomRight() << area.bottomLeft());
}

void Scenery::PaintMotif(QPainter& painter, QPointF foot, double scale, const QColor& color)
{
    const Json& names = m_recipe.at("motifs");
    const Json& motif = m_motifs.at(names.at(m_dice.Below(names.size())).get<std::string>());
    const QPolygonF outline = OutlineOf(motif);

    painter.save();
    painter.translate(foot);
    painter.rotate(m_dice.Between(-5, 5));
    painter.scale(scale * m_dice.Between(0.8, 1.2) * (m_dice.Below(2) ? 1 : -1), scale);
    painter.setBrush(MixColors(color, m_horizon, 0.55f));
    // A paler copy, moved a little to the side and up, is painted first and remains visible as a
    // lit edge.
    painter.drawPolygon(outline.translated(-3, -1));
    painter.setBrush(color.darker(112));
    painter.drawPolygon(outline);
    const int windows = motif.value("windows", 0);
    for (int window = 0; window < windows; ++window) {
        // The top of the outline is negative, as the foot is at 0. With a top of -100 and two
        // windows they begin at -31 and -62.
        const double y = outline.boundingRect().top() * 0.62 * (window + 1) / windows;
        painter.fillRect(QRectF(m_dice.Between(-9, 2), y, 7, 11), Lamplight);
    }
    painter.restore();
}

void Scenery::PaintGround(QPainter& painter, const QRectF& ground)
{
    // The dark fill remains visible between the stones as joints.
    painter.fillRect(ground, m_land.darker(170));
    // Rows grow by 1.28 towards the viewer, 11, then 14.08, then about 18, which makes the ground
    // recede. `y` advances by the old height before the height grows.
    for (double y = ground.top(), height = 11; y < ground.bottom(); y += height, height *= 1.28) {
        for (double x = ground.left() - m_dice.Between(0, 30); x < ground.right();) {
            const double width = height * m_dice.Between(1.3, 3.4);
            QPolygonF stone(QRectF(x + 2, y + 2, width - 4, height - 3));
            // A polygon made from a rectangle repeats its first corner at the end. Without this
            // line the two copies would be moved apart.
            stone.removeLast();
            for (QPointF& corner : stone)
                corner += QPointF{m_dice.Between(-0.22, 0.22), m_dice.Between(-0.12, 0.12)} * height;
            painter.setBrush(MixColors(m_land, m_horizon, float(m_dice.Between(0.1, 0.68))));
            painter.drawPolygon(stone);
            x += width;
        }
    }
}

void Scenery::PaintRuneWheel(QPainter& painter, QPointF centre, double radius, const QColor& glow)
{
    QRadialGradient light(centre, radius);
    light.setStops({{0, QColor(255, 255, 255, 170)}, {0.45, QColor(glow.red(), glow.green(), glow.blue(), 90)},
        {1, QColor(glow.red(), glow.green(), glow.blue(), 0)}});
    painter.setPen(Qt::NoPen);
    painter.setBrush(light);
    painter.drawEllipse(centre, radius, radius);

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(255, 255, 255, 120), 2.5));
    painter.drawEllipse(centre, radius, radius);
    // Angles run anticlockwise from the right, so the runes go from a little below the right side
    // over the top to a little below the left. The bottom stays open. The steps allow 9 to 13
    // runes.
    for (double angle = m_dice.Between(-32, -18); angle < 208; angle += m_dice.Between(19, 27)) {
        painter.save();
        painter.translate(centre + QLineF::fromPolar(radius + m_dice.Between(-9, 9), angle).p2());
        // A rune at the top, at 90 degrees, stands upright, and others turn with the wheel so that
        // their heads point outwards.
        painter.rotate(90 - angle + m_dice.Between(-20, 20));
        PaintRune(painter, m_dice.Between(23, 32), glow);
        painter.restore();
    }
}

/// A stone of random outline, carved with strokes between the points of a three-by-three grid.
void Scenery::PaintRune(QPainter& painter, double size, const QColor& glow)
{
    QPolygonF stone;
    // Steps of 45 to 85 degrees give four to eight corners. Stopping at 330 avoids a tiny edge
    // next to the first corner.
    for (double angle = 0; angle < 330; angle += m_dice.Between(45, 85))
        stone << QLineF::fromPolar(size * m_dice.Between(0.95, 1.2), angle).p2();
    const bool isPale = m_dice.Below(3) == 0;
    const QColor pale = MixColors(glow, Qt::white, 0.55f);
    const QColor dark = MixColors(m_land, Night, 0.6f);
    painter.setPen(QPen(isPale ? dark : glow, 2));
    painter.setBrush(isPale ? pale : dark);
    painter.drawPolygon(stone);

    const auto gridPoint = [&](int index) { return QPointF((index % 3 - 1) * 0.8, index / 3 - 1) * size * 0.48; };
    painter.setPen(QPen(isPale ? dark : pale, size * 0.17, Qt::SolidLine, Qt::RoundCap));
    int from = m_dice.Below(9);
    for (int stroke = 0; stroke < 4; ++stroke) {
        // The step is 2 to 7 of 9 places, so a stroke never ends where it began.
        const int to = (from + 2 + m_dice.Below(6)) % 9;
        painter.drawLine(gridPoint(from), gridPoint(to));
        // After the second stroke the pen jumps to a new point, so a rune consists of two lines of
        // two strokes each.
        from = stroke == 1 ? m_dice.Below(9) : to;
    }
}

} // namespace Skarn
