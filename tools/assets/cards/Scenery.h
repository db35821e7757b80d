#pragma once

#include "cards/Dice.h"
#include "heroes/Recipe.h"

#include <QPainter>

namespace Skarn {

/// Paints a landscape of `art/sceneries.json`. No two are alike: the dice place every star, tower and stone, which
/// is what lets the tracker tell the cards apart.
class Scenery {
public:
    Scenery(const Json& sceneries, const std::string& name, Dice& dice);

    /// The ground that a figure stands on begins at `groundY`.
    void Paint(QPainter& painter, const QRectF& area, double groundY);
    /// A wheel of runes, to stand behind a figure.
    void PaintRuneWheel(QPainter& painter, QPointF centre, double radius, const QColor& glow);

private:
    void PaintSky(QPainter& painter, const QRectF& sky);
    void PaintCloud(QPainter& painter, QPointF centre);
    void PaintRidge(QPainter& painter, const QRectF& area, double baseY, double nearness);
    void PaintMotif(QPainter& painter, QPointF foot, double scale, const QColor& color);
    void PaintGround(QPainter& painter, const QRectF& ground);
    void PaintRune(QPainter& painter, double size, const QColor& glow);

    const Json& m_motifs;
    const Json& m_recipe;
    Dice& m_dice;
    QColor m_zenith;
    QColor m_horizon;
    QColor m_land;
};

} // namespace Skarn
