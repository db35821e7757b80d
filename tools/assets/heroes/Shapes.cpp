/*
 * Turns one shape statement into a coloured mesh for one joint. `MakeShape` picks a maker by the
 * statement's verb, and the maker returns a `Surface` of bare points and faces, built by joining
 * loops of points in `Loft`; the round shapes get there through `Revolve`. `MakeShape` then scales
 * the points, makes sure that they have a progress value for the colour gradient, and hands them
 * to `Shade`, which welds them and works out normals. Makers may leave duplicate points and
 * collapsed faces, since `Shade` removes both.
 */
#include "heroes/Shapes.h"

#include <QPolygonF>
#include <QQuaternion>
#include <QVector4D>
#include <QtMath>

#include <algorithm>
#include <numeric>
#include <set>

namespace Skarn {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;
/// Faces that meet at less than about 63 degrees are shaded as one curved surface.
constexpr float CreaseCosine = 0.45f;
// About 2.6 degrees. It limits smoothing on flat shapes, and decides when two corners are alike
// enough to share a vertex.
constexpr float FlatCosine = 0.999f;

/// A shape before it has normals and colours. `progress` runs from 0 at its start to 1 at its end.
struct Surface {
    std::vector<QVector3D> points;
    // Left empty by the makers other than `Tube`, which tells `MakeShape` to measure it by height.
    std::vector<float> progress;
    std::vector<std::array<int, 3>> faces;
    // Gives facets their own shading instead of blending them across creases.
    bool isFlat = false;
};

using Loop = std::vector<QVector3D>;

/// Joins loops of equal length, which run anticlockwise seen from the last one.
Surface Loft(const std::vector<Loop>& loops, bool isClosed = true)
{
    // A quad between two loops becomes two triangles. With loops of 4, the last quad of the first
    // row has a = 3 and b = 0, giving {3, 0, 4} and {3, 4, 7}. An open surface skips that wrapping
    // quad. The ends get no caps; makers close them with a loop whose points coincide.
    Surface surface;
    const int count = int(loops.front().size());
    for (const Loop& loop : loops)
        surface.points.insert(surface.points.end(), loop.begin(), loop.end());
    for (int row = 0; row + 1 < int(loops.size()); ++row) {
        for (int i = 0; i < (isClosed ? count : count - 1); ++i) {
            const int a = row * count + i;
            const int b = row * count + (i + 1) % count;
            surface.faces.push_back({a, b, b + count});
            surface.faces.push_back({a, b + count, a + count});
        }
    }
    return surface;
}

/// Larger shapes get more sides, so that all look about equally round.
int Sides(const Statement& shape, float radius)
{
    // A radius on a limit falls in the larger class, so 11 gives 10 sides. The `sides` option
    // overrides the choice.
    const float sides = radius < 3 ? 5 : radius < 6 ? 6 : radius < 11 ? 8 : radius < 19 ? 10 : 14;
    return int(shape.Number("sides", sides));
}

float Squared(float value, float exponent)
{
    // A signed power: an exponent of 1 changes nothing, while one near 0 pushes sines and cosines
    // towards 1 or -1, which makes a circle square. With 0.5, -0.25 becomes -0.5. Tiny values
    // become 0 first, as the rounding error in the sine of 180 degrees would otherwise grow into a
    // visible offset.
    return std::abs(value) < 1e-5f ? 0 : std::copysign(std::pow(std::abs(value), exponent), value);
}

/// Turns a (radius, height) profile about Y. `gap` leaves the front open by that many degrees to each side.
Surface Revolve(const Statement& shape, const std::vector<QVector2D>& profile, int sides)
{
    const float gap = qDegreesToRadians(shape.Number("gap", 0));
    const float exponent = 1 - shape.Number("square", 0);
    const float pleat = shape.Number("pleat", 0);
    const float jag = shape.Number("jag", 0);
    // Fewer sides cover the smaller arc, so that they stay about equally wide: 10 sides with a gap
    // of 60 degrees become 7.
    if (gap > 0 && !shape.Has("sides"))
        sides = std::max(4, int(std::ceil(float(sides) * (1 - gap / Pi))));

    std::vector<Loop> loops;
    for (const QVector2D& point : profile) {
        Loop loop;
        // An open shell needs a point at both edges, hence one more than it has sides. Angles
        // start at the front, +Z, and run towards +X, which is anticlockwise from above, so a
        // profile must run upwards for its faces to point outwards.
        for (int i = 0; i < (gap > 0 ? sides + 1 : sides); ++i) {
            const float angle = gap + 2 * (Pi - gap) * float(i) / float(sides);
            const float radius = point.x() * (1 + pleat * float(i % 2));
            // Lowers every other point of the first loop only, which gives the lower hem its
            // teeth.
            const float height = point.y() - (loops.empty() ? jag * float(i % 2) : 0);
            loop.emplace_back(
                radius * Squared(std::sin(angle), exponent), height, radius * Squared(std::cos(angle), exponent));
        }
        loops.push_back(std::move(loop));
    }
    return Loft(loops, gap == 0);
}

float Widest(const Statement& shape)
{
    // Makers work before `size` is applied, so the side count has to take it into account here.
    const QVector3D size = shape.Vector("size", {1, 1, 1});
    return std::max(size.x(), size.z());
}

Surface Ball(const Statement& shape)
{
    const int sides = Sides(shape, Widest(shape));
    // `span` holds two angles in degrees from the top pole; 0 to 90 leaves the upper half.
    const float top = shape.Number("span", 0, 0);
    const float bottom = shape.Number("span", 180, 1);
    const float exponent = 1 - shape.Number("square", 0);
    // Rings follow the sides and the angle covered: 10 sides over 180 degrees give 6 rings.
    const int rings = int(shape.Number("rings", std::max(2.f, std::round(float(sides) * (bottom - top) / 290))));
    std::vector<QVector2D> profile;
    for (int i = 0; i <= rings; ++i) {
        // Runs from `bottom` to `top`, because `Revolve` needs a rising profile.
        const float angle = qDegreesToRadians(std::lerp(bottom, top, float(i) / float(rings)));
        profile.emplace_back(Squared(std::sin(angle), exponent), Squared(std::cos(angle), exponent));
    }
    return Revolve(shape, profile, sides);
}

Surface Gem(const Statement& shape)
{
    // Two cones that meet at the height `waist`, where the profile is widest.
    Surface surface = Revolve(shape, {{0, -1}, {1, shape.Number("waist", 0)}, {0, 1}}, int(shape.Number("sides", 4)));
    surface.isFlat = true;
    return surface;
}

Surface Cone(const Statement& shape)
{
    return Revolve(shape, {{1, 0}, {0, 1}}, Sides(shape, Widest(shape)));
}

/// A shallow dome that faces +Z: eyes, rivets, emblems.
Surface Lens(const Statement& shape)
{
    const bool isLarge = shape.Vector("size").x() > 4;
    std::vector<QVector2D> profile{{1, 0}, {0, 1}};
    if (isLarge)
        profile.insert(profile.begin() + 1, {0.7f, 0.75f});
    Surface surface = Revolve(shape, profile, int(shape.Number("sides", shape.Vector("size").x() > 2 ? 10 : 6)));
    // A quarter turn about X brings the dome's axis from +Y to +Z and, being no mirror, keeps the
    // winding. `size` is applied afterwards, so its Z is the depth of the lens.
    for (QVector3D& point : surface.points)
        point = {point.x(), -point.z(), point.y()};
    return surface;
}

Surface Lathe(const Statement& shape)
{
    const std::vector<float>& numbers = shape.Groups("profile", 2);
    std::vector<QVector2D> profile;
    float radius = 0;
    for (size_t i = 0; i < numbers.size(); i += 2) {
        profile.emplace_back(numbers[i], numbers[i + 1]);
        radius = std::max(radius, numbers[i]);
    }
    return Revolve(shape, profile, Sides(shape, radius * Widest(shape)));
}

Surface Ring(const Statement& shape)
{
    const float radius = shape.Number("radius", 10, 0);
    const float half = shape.Number("radius", 1, 1);
    // The section is a rectangle whose first point is repeated to close it. It runs up the outer
    // wall and down the inner one, so both face away from the material. A radius of 10 and 1 spans
    // 9 to 10.6 across and -1 to 1 in height.
    const std::vector<QVector2D> profile{{radius - half, -half}, {radius + half * 0.6f, -half},
        {radius + half * 0.6f, half}, {radius - half, half}, {radius - half, -half}};
    return Revolve(shape, profile, Sides(shape, radius));
}

/// A box with bevelled edges; `taper` scales its top.
Surface Box(const Statement& shape)
{
    const QVector3D size = shape.Vector("size");
    const float bevel = shape.Number("bevel", 0.3f) * std::min({size.x(), size.y(), size.z()});
    // Dividing by the size makes the bevel equally wide on the three axes once the box is scaled.
    // A size of (10, 5, 2) has a bevel of 0.6, and `inner` is (0.94, 0.88, 0.7).
    const QVector3D inner = QVector3D(1, 1, 1) - QVector3D(bevel, bevel, bevel) / size;
    const float taper = shape.Number("taper", 1);

    const auto loop = [&](float y, float scale, bool isInset) {
        const float x = inner.x(), z = inner.z();
        // An inset loop pulls its eight points together into four corners, which shapes the
        // bevel's edge on the top and bottom.
        const float outerX = isInset ? x : 1, outerZ = isInset ? z : 1;
        Loop points{{x, y, outerZ}, {outerX, y, z}, {outerX, y, -z}, {x, y, -outerZ}, {-x, y, -outerZ},
            {-outerX, y, -z}, {-outerX, y, z}, {-x, y, outerZ}};
        for (QVector3D& point : points)
            point *= QVector3D(scale, 1, scale);
        return points;
    };
    // The first and last loops have a scale of 0, so they shrink to a point and close the box.
    Surface surface = Loft({loop(-1, 0, true), loop(-1, 1, true), loop(-inner.y(), 1, false),
        loop(inner.y(), taper, false), loop(1, taper, true), loop(1, 0, true)});
    surface.isFlat = bevel == 0;
    return surface;
}

/// Adds a Catmull-Rom midpoint to each stretch of a path of (x, y, z, radius).
std::vector<QVector4D> Smoothed(const std::vector<QVector4D>& path)
{
    std::vector<QVector4D> result;
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        // The ends lack a neighbour, so one is made by reflecting the next point through the end.
        const QVector4D before = i > 0 ? path[i - 1] : 2 * path[i] - path[i + 1];
        const QVector4D after = i + 2 < path.size() ? path[i + 2] : 2 * path[i + 1] - path[i];
        result.push_back(path[i]);
        // Evenly spaced points on a line stay on it: 0, 2, 4, 6 give (9 * 6 - 0 - 6) / 16 = 3. The
        // radius is smoothed in the same way.
        result.push_back((9 * (path[i] + path[i + 1]) - before - after) / 16);
    }
    result.push_back(path.back());
    return result;
}

Surface Tube(const Statement& shape)
{
    const std::vector<float>& numbers = shape.Groups("path", 4);
    std::vector<QVector4D> path;
    float radius = 0;
    for (size_t i = 0; i < numbers.size(); i += 4) {
        path.emplace_back(numbers[i], numbers[i + 1], numbers[i + 2], numbers[i + 3]);
        radius = std::max(radius, numbers[i + 3]);
    }
    if (shape.Has("smooth"))
        path = Smoothed(path);

    const int sides = std::max(Sides(shape, radius), shape.Has("sides") ? 3 : 6);
    // A loop of identical points closes the start of the tube, as another does its end.
    std::vector<Loop> loops{Loop(sides, path.front().toVector3D())};
    QQuaternion frame;
    for (size_t i = 0; i < path.size(); ++i) {
        const QVector3D tangent = (path[std::min(i + 1, path.size() - 1)] - path[i > 0 ? i - 1 : 0]).toVector3D();
        // Turns the previous frame by the smallest rotation onto the new tangent, instead of
        // building one afresh, so the tube does not twist between loops.
        frame = QQuaternion::rotationTo(frame.rotatedVector({0, 1, 0}), tangent) * frame;
        Loop loop;
        for (int side = 0; side < sides; ++side) {
            const float angle = 2 * Pi * float(side) / float(sides);
            loop.push_back(
                path[i].toVector3D() + frame.rotatedVector({std::sin(angle), 0, std::cos(angle)}) * path[i].w());
        }
        loops.push_back(std::move(loop));
    }
    loops.emplace_back(sides, path.back().toVector3D());

    Surface surface = Loft(loops);
    // The loop number less one is the path point, as the first loop is a cap; the clamp gives caps
    // the value of their end. Three path points make five loops at 0, 0, 0.5, 1 and 1.
    for (size_t i = 0; i < surface.points.size(); ++i)
        surface.progress.push_back(std::clamp((float(i / sides) - 1) / float(path.size() - 1), 0.f, 1.f));
    return surface;
}

float Turn(QPointF a, QPointF b, QPointF c)
{
    // Twice the signed area of the triangle, positive when it runs anticlockwise.
    return float((b.x() - a.x()) * (c.y() - a.y()) - (b.y() - a.y()) * (c.x() - a.x()));
}

/// The anticlockwise polygon of `outline`, or of `half` and its mirror image.
QPolygonF Outline(const Statement& shape)
{
    const bool isHalf = shape.Has("half");
    const std::vector<float>& numbers = shape.Groups(isHalf ? "half" : "outline", 2);
    QPolygonF outline;
    for (size_t i = 0; i < numbers.size(); i += 2)
        outline << QPointF(numbers[i], numbers[i + 1]);
    // Walks back along the half, so the mirrored points continue the outline. Points on the axis
    // would coincide with their image and are left out: (0, 0), (2, 1), (0, 3) gains just (-2, 1).
    for (qsizetype i = outline.size() - 1; isHalf && i >= 0; --i) {
        if (outline[i].x() != 0)
            outline << QPointF(-outline[i].x(), outline[i].y());
    }

    float area = 0;
    for (qsizetype i = 0; i < outline.size(); ++i)
        area += Turn({}, outline[i], outline[(i + 1) % outline.size()]);
    // A negative area means clockwise, so outlines may be written either way round.
    if (area < 0)
        std::reverse(outline.begin(), outline.end());
    return outline;
}

/// An outline in the XY plane with a sharp edge, rising to a `peak` on both sides: blades, feathers, leaves.
Surface Blade(const Statement& shape)
{
    const QPolygonF outline = Outline(shape);
    const QPointF centre = std::accumulate(outline.begin(), outline.end(), QPointF()) / double(outline.size());
    const QVector3D peak(shape.Number("peak", float(centre.x()), 0), shape.Number("peak", float(centre.y()), 1),
        shape.Number("thick", 1.5f));
    Loop edge;
    for (const QPointF& point : outline)
        edge.emplace_back(point);
    // From the back peak over the edge to the front peak; the two end loops are single points, so
    // each side becomes a fan of triangles.
    Surface surface = Loft({Loop(edge.size(), peak * QVector3D(1, 1, -1)), edge, Loop(edge.size(), peak)});
    surface.isFlat = true;
    return surface;
}

/// An outline in the XY plane, concave or not, of even thickness.
Surface Slab(const Statement& shape)
{
    const QPolygonF outline = Outline(shape);
    const float thickness = shape.Number("thick", 1);
    const int count = int(outline.size());
    std::vector<Loop> loops(2);
    for (const QPointF& point : outline) {
        loops[0].emplace_back(point.x(), point.y(), -thickness);
        loops[1].emplace_back(point.x(), point.y(), thickness);
    }
    // This joins the two outlines by their rim only; the loop below fills the front and the back.
    Surface surface = Loft(loops);
    surface.isFlat = true;

    // Ear clipping.
    std::vector<int> left(count);
    std::iota(left.begin(), left.end(), 0);
    // Tries the corner formed by the first three points, then rotates the list to try the next. A
    // full round without a cut means that no ear is left, which is reported instead of looping
    // forever.
    for (size_t misses = 0; left.size() >= 3;) {
        const int a = left[0], b = left[1], c = left[2];
        const auto isInside = [&](int i) {
            return Turn(outline[a], outline[b], outline[i]) >= 0 && Turn(outline[b], outline[c], outline[i]) >= 0
                && Turn(outline[c], outline[a], outline[i]) >= 0;
        };
        // An ear must not be a reflex corner and must hold none of the other remaining points, or
        // the triangle would cover ground outside the outline.
        if (Turn(outline[a], outline[b], outline[c]) >= 0 && std::none_of(left.begin() + 3, left.end(), isInside)) {
            surface.faces.push_back({a + count, b + count, c + count});
            surface.faces.push_back({c, b, a});
            left.erase(left.begin() + 1);
            misses = 0;
        } else if (++misses > left.size()) {
            shape.Fail("the outline crosses itself");
        }
        std::rotate(left.begin(), left.begin() + 1, left.end());
    }
    return surface;
}

/// Gives an open shell, such as a cape or a hood, an inside.
void AddLining(Surface& surface)
{
    // Iterates over a copy, since adding to the list while walking it would invalidate the
    // iterators. The reversed faces share their points, but their opposite normals keep `Shade`
    // from smoothing them into the outside.
    for (const auto& [a, b, c] : std::vector(surface.faces))
        surface.faces.push_back({c, b, a});
}

void MeasureProgressByHeight(Surface& surface)
{
    Bounds bounds;
    for (const QVector3D& point : surface.points)
        bounds.Include(point);
    // The lower limit on the height avoids a division by zero for a shape that lies level.
    for (const QVector3D& point : surface.points)
        surface.progress.push_back((point.y() - bounds.low.y()) / std::max(bounds.Size().y(), 1e-3f));
}

/// Welds coincident points, drops the faces that collapse, and gives each corner the mean normal of its smooth
/// neighbours.
Mesh Shade(const Surface& surface, const Paint& paint, int joint)
{
    std::map<std::array<long, 3>, int> places;
    std::vector<int> welded;
    for (const QVector3D& point : surface.points) {
        // Points weld when they round to the same step of 1/200: 1.000 and 1.002 do, 1.004 does
        // not. The first point at a place stands for the others, also in its progress.
        const std::array key{std::lround(point.x() * 200), std::lround(point.y() * 200), std::lround(point.z() * 200)};
        welded.push_back(places.try_emplace(key, int(welded.size())).first->second);
    }

    std::vector<std::pair<std::array<int, 3>, QVector3D>> faces;
    std::vector<std::vector<QVector3D>> normalsAt(welded.size());
    for (const auto& [a, b, c] : surface.faces) {
        const QVector3D normal =
            QVector3D::crossProduct(surface.points[b] - surface.points[a], surface.points[c] - surface.points[a]);
        if (normal.length() < 1e-3f)
            continue;
        faces.push_back({{welded[a], welded[b], welded[c]}, normal.normalized()});
        // The normal is added at its full length, which grows with the face's area, so large faces
        // weigh more in the mean.
        for (int corner : faces.back().first)
            normalsAt[corner].push_back(normal);
    }

    Mesh mesh;
    std::vector<std::vector<int>> verticesAt(welded.size());
    const auto vertexOf = [&](int point, QVector3D faceNormal) {
        QVector3D normal;
        for (const QVector3D& other : normalsAt[point]) {
            // Compares with the face being built, so the faces at one point may get different
            // normals. A corner of a box without a bevel ends up with three vertices.
            if (QVector3D::dotProduct(other.normalized(), faceNormal) > (surface.isFlat ? FlatCosine : CreaseCosine))
                normal += other;
        }
        normal.normalize();
        for (int index : verticesAt[point]) {
            if (QVector3D::dotProduct(mesh.vertices[index].normal, normal) > FlatCosine)
                return index;
        }
        const QVector3D color = paint.start + (paint.end - paint.start) * surface.progress[point];
        mesh.vertices.push_back({surface.points[point], normal, color, joint});
        return verticesAt[point].emplace_back(int(mesh.vertices.size()) - 1);
    };
    for (const auto& [corners, normal] : faces) {
        mesh.triangles.push_back(
            {{vertexOf(corners[0], normal), vertexOf(corners[1], normal), vertexOf(corners[2], normal)}, paint.glows});
    }
    return mesh;
}

} // namespace

Mesh MakeShape(const Statement& shape, const Paint& paint, int joint)
{
    static const std::map<std::string, Surface (*)(const Statement&)> makers{{"ball", Ball}, {"blade", Blade},
        {"box", Box}, {"cone", Cone}, {"gem", Gem}, {"lathe", Lathe}, {"lens", Lens}, {"ring", Ring}, {"slab", Slab},
        {"tube", Tube}};
    const auto maker = makers.find(shape.verb);
    if (maker == makers.end())
        shape.Fail("there is no shape \"" + shape.verb + "\"");

    // One list serves all shapes: it catches misspelt options, but not one that the chosen shape
    // ignores, such as `bevel` on a ball.
    static const std::set<std::string> knownOptions{"around", "at", "bevel", "flat", "gap", "glows", "grow", "half",
        "jag", "lined", "mirror", "outline", "path", "peak", "pleat", "profile", "radius", "repeat", "rings", "sides",
        "size", "smooth", "span", "spin", "square", "step", "taper", "thick", "turn", "waist"};
    for (const auto& [option, numbers] : shape.options) {
        if (!knownOptions.contains(option))
            shape.Fail("a shape has no option \"" + option + "\"");
    }

    Surface surface = maker->second(shape);
    // Scaling comes before shading, so normals are computed from the final form and need no
    // correction for uneven sizes.
    for (QVector3D& point : surface.points)
        point *= shape.Vector("size", {1, 1, 1});
    if (surface.progress.empty())
        MeasureProgressByHeight(surface);
    if (shape.Has("lined"))
        AddLining(surface);
    surface.isFlat |= shape.Has("flat");
    return Shade(surface, paint, joint);
}

} // namespace Skarn
