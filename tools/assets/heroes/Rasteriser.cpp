/*
 * Draws a mesh in software: it moves the mesh into camera space, finds the nearest triangle for
 * each pixel and shades the point interpolated from its corners. The depth buffer class serves
 * twice, once seen from the camera and once from the key light, where it tells what lies in
 * shadow. Ink lines come from comparing a pixel's depth with that of its neighbours. The work is
 * done at a multiple of the wanted size and scaled down, after which a blurred copy of the glowing
 * parts is laid over the result.
 */
#include "heroes/Rasteriser.h"

#include <QPainter>
#include <QVector2D>

#include <algorithm>

namespace Skarn {
namespace {

constexpr int Oversampling = 2;
constexpr int ShadowMapSize = 400;
constexpr int GlowCoarseness = 4;
// The directions point towards the lights, in camera space with +Z towards the viewer, so the
// lighting stays fixed to the picture when the view turns.
const QVector3D KeyDirection = QVector3D(-0.5f, 0.62f, 0.68f).normalized();
const QVector3D RimDirection = QVector3D(0.85f, 0.35f, -0.4f).normalized();
// Halfway between the key light and the viewer. One value serves the whole picture because the
// view is orthographic.
const QVector3D Highlight = (KeyDirection + QVector3D(0, 0, 1)).normalized();
constexpr QVector3D KeyColor(0.92f, 0.84f, 0.72f);
constexpr QVector3D SkyColor(0.46f, 0.48f, 0.62f);
constexpr QVector3D GroundColor(0.34f, 0.26f, 0.34f);
constexpr QRgb Ink = qRgb(22, 14, 36);

/// For each pixel of a square, the nearest triangle and its depth. Larger depths are nearer.
class DepthBuffer {
public:
    /// `projection` gives pixels in X and Y, with Y downwards.
    DepthBuffer(const Mesh& mesh, const QMatrix4x4& projection, int size)
        : m_size(size)
        , m_depths(size_t(size) * size, -Bounds::Far)
        , m_triangles(m_depths.size(), -1)
    {
        for (const Vertex& vertex : mesh.vertices)
            m_points.push_back(projection.map(vertex.position));
        for (size_t i = 0; i < mesh.triangles.size(); ++i)
            Fill(mesh.triangles[i], int(i));
    }

    int TriangleAt(int x, int y) const { return m_triangles[size_t(y) * m_size + x]; }

    float DepthAt(int x, int y) const
    {
        // Clamped, so that a neighbour beyond the border reads the border pixel; `TriangleAt` has
        // no such guard.
        return m_depths[size_t(std::clamp(y, 0, m_size - 1)) * m_size + std::clamp(x, 0, m_size - 1)];
    }

    /// The share of each corner at the centre of a pixel, times the triangle's doubled area.
    QVector3D Weights(const Triangle& triangle, int x, int y) const
    {
        // Twice the signed area of the edge and the pixel centre, positive on the inner side of a
        // triangle that runs anticlockwise on the screen.
        const auto edge = [&](int from, int to) {
            const QVector3D a = m_points[triangle.corners[from]], b = m_points[triangle.corners[to]];
            return (b.y() - a.y()) * (float(x) + 0.5f - a.x()) - (b.x() - a.x()) * (float(y) + 0.5f - a.y());
        };
        return {edge(1, 2), edge(2, 0), edge(0, 1)};
    }

private:
    void Fill(const Triangle& triangle, int index)
    {
        Bounds bounds;
        QVector3D depths;
        for (int i = 0; i < 3; ++i) {
            bounds.Include(m_points[triangle.corners[i]]);
            depths[i] = m_points[triangle.corners[i]].z();
        }
        const int left = std::max(0, int(bounds.low.x())), right = std::min(m_size - 1, int(bounds.high.x()));
        const int top = std::max(0, int(bounds.low.y())), bottom = std::min(m_size - 1, int(bounds.high.y()));
        const QVector3D corner = Weights(triangle, left, top);
        const float area = corner.x() + corner.y() + corner.z();
        // Drops triangles that face away, whose area is negative, and those too thin to divide by.
        if (area < 1e-3f)
            return;

        constexpr float overlap = -1e-3f; // Leaves no cracks between neighbours.
        // The weights are linear in X, so one constant step carries them along a row.
        const QVector3D step = Weights(triangle, left + 1, top) - corner;
        for (int y = top; y <= bottom; ++y) {
            QVector3D weights = Weights(triangle, left, y);
            for (int x = left; x <= right; ++x, weights += step) {
                if (weights.x() < overlap || weights.y() < overlap || weights.z() < overlap)
                    continue;
                const float depth = QVector3D::dotProduct(weights, depths) / area;
                const size_t pixel = size_t(y) * m_size + x;
                // At equal depth the earlier triangle stays.
                if (depth > m_depths[pixel]) {
                    m_depths[pixel] = depth;
                    m_triangles[pixel] = index;
                }
            }
        }
    }

    int m_size;
    std::vector<QVector3D> m_points;
    // Must stay declared before `m_triangles`, whose initialiser takes its size.
    std::vector<float> m_depths;
    std::vector<int> m_triangles;
};

/// Maps a square of the XY plane onto a picture. Depths are in pixels too.
QMatrix4x4 Projection(QVector2D centre, float span, int pixels)
{
    QMatrix4x4 projection;
    // The calls act on a point from last to first: centre it, scale and flip it, move it to the
    // middle. With a span of 4 on 400 pixels, a point one unit right of and above the centre lands
    // at (300, 100).
    projection.translate(float(pixels) / 2, float(pixels) / 2);
    projection.scale(QVector3D(1, -1, 1) * float(pixels) / span);
    projection.translate(-centre.x(), -centre.y());
    return projection;
}

/// Tells how much of the key light reaches a point.
class ShadowMap {
public:
    explicit ShadowMap(const Mesh& mesh)
        : m_projection(Fitted(mesh))
        , m_depths(mesh, m_projection, ShadowMapSize)
    {
    }

    float Light(QVector3D position, float facing) const
    {
        // Half a pixel less puts whole coordinates on pixel centres, as the blend below needs.
        const QVector3D point = m_projection.map(position) - QVector3D(0.5f, 0.5f, 0);
        // The bias towards the light, in shadow map pixels, keeps a surface from shadowing itself.
        // It grows as the light grazes: 3.5 when facing it squarely, 11.5 from a `facing` of 0.2
        // down.
        const float depth = point.z() + 1.5f + 2 / std::max(facing, 0.2f);
        const int x = int(point.x()), y = int(point.y());
        // Blends the outcomes of four comparisons, not the depths themselves, which gives shadows
        // a soft edge.
        const auto row = [&](int rowY) {
            return std::lerp(float(depth > m_depths.DepthAt(x, rowY)), float(depth > m_depths.DepthAt(x + 1, rowY)),
                point.x() - float(x));
        };
        return std::lerp(row(y), row(y + 1), point.y() - float(y));
    }

private:
    static QMatrix4x4 Fitted(const Mesh& mesh)
    {
        QMatrix4x4 view;
        view.lookAt({}, -KeyDirection, {0, 1, 0});
        Bounds bounds;
        for (const Vertex& vertex : mesh.vertices)
            bounds.Include(view.map(vertex.position));
        // The longer side plus two percent keeps the whole mesh inside the square map.
        const float span = std::max(bounds.Size().x(), bounds.Size().y()) * 1.02f;
        return Projection(bounds.Centre().toVector2D(), span, ShadowMapSize) * view;
    }

    QMatrix4x4 m_projection;
    DepthBuffer m_depths;
};

QVector3D Lit(const Vertex& point, const ShadowMap& shadows, QVector3D rimColor)
{
    const float facing = QVector3D::dotProduct(point.normal, KeyDirection);
    // Full strength is reached at a `facing` of 0.8, and full shadow still leaves a fifth of the
    // key light.
    const float key =
        facing > 0 ? std::min(1.f, facing * 1.25f) * (0.2f + 0.8f * shadows.Light(point.position, facing)) : 0;
    const QVector3D ambient = GroundColor + (SkyColor - GroundColor) * (point.normal.y() + 1) / 2;

    float gloss = std::max(0.f, QVector3D::dotProduct(point.normal, Highlight));
    // Five squarings raise it to the 32nd power, so 0.9 drops to about 0.03.
    for (int i = 0; i < 5; ++i)
        gloss *= gloss;
    const float rim = std::clamp((QVector3D::dotProduct(point.normal, RimDirection) - 0.3f) * 2, 0.f, 1.f);
    return point.color * (ambient + KeyColor * key) + KeyColor * gloss * key * 0.13f
        + rimColor * (point.color + QVector3D(0.3f, 0.3f, 0.3f)) * rim * 0.7f;
}

QRgb ToPixel(QVector3D linear)
{
    constexpr int steps = 4095;
    // Encodes with gamma 2.2 from a table that is built once. Linear 0.5 picks entry 2047 and
    // becomes 186; values outside 0 to 1 saturate.
    static const auto table = [] {
        std::array<uint8_t, steps + 1> values{};
        for (int i = 0; i <= steps; ++i)
            values[i] = uint8_t(std::lround(255 * std::pow(double(i) / steps, 1 / 2.2)));
        return values;
    }();
    const auto encode = [&](float value) { return table[std::clamp(int(value * steps), 0, steps)]; };
    return qRgb(encode(linear.x()), encode(linear.y()), encode(linear.z()));
}

Vertex Interpolate(const Mesh& mesh, const Triangle& triangle, QVector3D weights)
{
    // The weights sum to the doubled area; this makes them sum to 1.
    weights /= weights.x() + weights.y() + weights.z();
    Vertex point;
    for (int i = 0; i < 3; ++i) {
        const Vertex& corner = mesh.vertices[triangle.corners[i]];
        point.position += corner.position * weights[i];
        point.normal += corner.normal * weights[i];
        point.color += corner.color * weights[i];
    }
    point.normal /= std::sqrt(point.normal.lengthSquared());
    return point;
}

QImage Resized(const QImage& image, int size)
{
    return image.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

/// Lets the glowing parts shine on what is around them.
void AddBloom(QImage& picture, const QImage& glow)
{
    constexpr int blurredSize = 28;
    // Shrinking to 28 pixels discards the detail, and growing again in two steps spreads what is
    // left into a soft halo.
    const QImage blurred = Resized(Resized(Resized(glow, blurredSize), blurredSize * 3), picture.width());
    QPainter painter(&picture);
    painter.setCompositionMode(QPainter::CompositionMode_Screen);
    painter.setOpacity(0.45);
    painter.drawImage(0, 0, blurred);
}

} // namespace

QImage Render(const Mesh& mesh, const Shot& shot)
{
    Mesh seen;
    seen.Append(mesh, shot.view);
    const int size = shot.pixels * Oversampling;
    const DepthBuffer buffer(seen, Projection(shot.centre, shot.span, size), size);
    const ShadowMap shadows(seen);
    const int lineWidth = std::max(2, size / 300);
    // A step in depth must exceed seven line widths, so gentle slopes draw no line. For 256
    // pixels, `size` is 512, the width 2 and the limit 14.
    const float lineDepth = float(lineWidth) * 7;

    QImage picture(size, size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(0);
    QImage glow = picture.copy(0, 0, size / GlowCoarseness, size / GlowCoarseness);
    for (int y = 0; y < size; ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        // An odd `pixels` leaves a remainder: 129 gives 258 rows but 64 glow rows, so row 257
        // would ask for glow row 64.
        auto* glowRow = reinterpret_cast<QRgb*>(glow.scanLine(std::min(y / GlowCoarseness, glow.height() - 1)));
        for (int x = 0; x < size; ++x) {
            const float nearest = std::max({buffer.DepthAt(x - lineWidth, y), buffer.DepthAt(x + lineWidth, y),
                buffer.DepthAt(x, y - lineWidth), buffer.DepthAt(x, y + lineWidth)});
            const int index = buffer.TriangleAt(x, y);
            // An empty pixel within a line width of the figure becomes its outline; the rest stay
            // transparent.
            if (index < 0) {
                row[x] = nearest > -Bounds::Far ? Ink : 0;
                continue;
            }

            const Triangle& triangle = seen.triangles[index];
            const Vertex point = Interpolate(seen, triangle, buffer.Weights(triangle, x, y));
            if (triangle.glows) {
                row[x] = glowRow[std::min(x / GlowCoarseness, glow.width() - 1)] = ToPixel(point.color);
                continue;
            }
            const bool isBehindEdge = nearest > buffer.DepthAt(x, y) + lineDepth;
            row[x] = ToPixel(Lit(point, shadows, shot.rimColor) * (isBehindEdge ? 0.16f : 1));
        }
    }

    picture = Resized(picture, shot.pixels);
    AddBloom(picture, glow);
    return picture;
}

} // namespace Skarn
