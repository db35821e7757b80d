/*
 * Builds one mesh from a recipe and photographs it from two angles. The constructor poses the
 * figure, adds the parts that are not hidden, and notes the spot that a portrait frames.
 * FullFigure and Portrait then read that stored state without changing it, so they can be called
 * in any order.
 */
#include "heroes/Sitter.h"

#include "heroes/Rasteriser.h"

#include <QPainter>
#include <QRadialGradient>

namespace Skarn {
namespace {

constexpr int FullFigureSize = 512;
constexpr int PortraitSize = 256;

// The yaw turns the figure before the pitch tilts it, because each rotate call multiplies from the
// right. The rim colour is the glow mixed with white: a channel of 0 becomes 0.6 / 1.6 = 0.375,
// while 1 stays 1.
Shot ShotFrom(float yaw, float pitch, const QColor& glow)
{
    Shot shot;
    shot.view.rotate(pitch, 1, 0, 0);
    shot.view.rotate(-yaw, 0, 1, 0);
    shot.rimColor = (ToLinear(glow) + QVector3D(1, 1, 1) * 0.6f) / 1.6f;
    return shot;
}

void PaintBackdrop(QPainter& painter, const QColor& color)
{
    const QPointF centre(PortraitSize * 0.5, PortraitSize * 0.42);
    QRadialGradient light(centre, PortraitSize * 0.8);
    light.setStops({{0, MixColors(color, Qt::white, 0.55f)}, {0.5, color.darker(120)}, {1, color.darker(400)}});
    painter.fillRect(0, 0, PortraitSize, PortraitSize, light);

    constexpr int rays = 14;
    // QPainter measures pies in sixteenths of a degree: 5760 / 14 gives 411, and a ray fills half
    // of that, 205.
    constexpr int rayAngle = 360 * 16 / rays;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 14));
    const QPointF reach(PortraitSize, PortraitSize);
    for (int ray = 0; ray < rays; ++ray)
        painter.drawPie(QRectF(centre - reach, centre + reach), ray * rayAngle, rayAngle / 2);
}

} // namespace

Sitter::Sitter(const Kit& kit, const RecipeBook& book, const Recipe& recipe)
    : m_glow(recipe.Color("glow"))
{
    const Figure figure(kit, recipe);
    const std::vector<Clip> clips = MakeClips(kit, figure);
    // A figure with clips rests in the first frame of its first clip, otherwise in its bind pose.
    m_mesh = clips.empty() ? figure.Skin() : PoseFigure(figure, clips.front().frames.front());

    for (const auto& [name, part] : recipe.parts.items()) {
        const Json& record = part.at("record");
        if (record.value("hiddenInUi", false))
            continue;
        const auto [x, y, z] = record.at("position").get<std::array<float, 3>>();
        QMatrix4x4 place;
        place.translate(x, y, z);
        m_mesh.Append(Figure(kit, book.Part(recipe, name)).Skin(), place);
    }

    // If several joints declare `portrait`, the last one wins. With none, the focus stays at the
    // origin with a span of 1.
    for (const Joint& joint : figure.Bones().Joints()) {
        if (!joint.declaration.Has("portrait"))
            continue;
        m_focus = joint.position + joint.declaration.Vector("focus") * recipe.scale * KitUnit;
        m_focusSpan = joint.declaration.Number("portrait", 0) * recipe.scale * KitUnit;
    }
}

QImage Sitter::FullFigure() const
{
    Shot shot = ShotFrom(27, 10, m_glow);
    Bounds bounds;
    for (const Vertex& vertex : m_mesh.vertices)
        bounds.Include(shot.view.map(vertex.position));

    constexpr float margin = 0.025f;
    shot.pixels = FullFigureSize;
    shot.span = std::max(bounds.Size().x(), bounds.Size().y()) / (1 - 2 * margin);
    // Puts the feet one margin above the lower edge. With a span of 2 the centre lies 0.95 above
    // the lowest point, so the edge lies 0.05 below it.
    shot.centre = {bounds.Centre().x(), bounds.low.y() + shot.span * (0.5f - margin)};
    return Render(m_mesh, shot);
}

QImage Sitter::Portrait(const QColor& backdrop) const
{
    Shot shot = ShotFrom(20, 4, m_glow);
    shot.pixels = PortraitSize;
    shot.span = m_focusSpan;
    shot.centre = shot.view.map(m_focus).toVector2D();

    // The image starts uninitialised, so the backdrop has to fill it before the figure is drawn on
    // top.
    QImage portrait(PortraitSize, PortraitSize, QImage::Format_RGB32);
    QPainter painter(&portrait);
    painter.setRenderHint(QPainter::Antialiasing);
    PaintBackdrop(painter, backdrop);
    painter.drawImage(0, 0, Render(m_mesh, shot));
    return portrait;
}

} // namespace Skarn
