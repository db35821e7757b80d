/*
 * Assembles a figure's mesh in the bind pose from the pieces its recipe names. `AddPiece` walks a
 * piece's statements and calls itself for each `use`, handing down joint, places and colours in a
 * `Context`; `AddShape` turns the other statements into vertices on every joint that matches. The
 * skeleton has to exist before the first piece is added, since shapes look up their joints in it.
 */
#include "heroes/Figure.h"

#include "heroes/Shapes.h"

#include <QQuaternion>

namespace Skarn {
namespace {

/// Undersides are painted darker, which gives a figure depth under any light.
constexpr float UndersideShade = 0.16f;

/// Where a statement puts its copies: `at` and `turn`, then `repeat`, `around` and `mirror`.
std::vector<QMatrix4x4> Placements(const Statement& statement)
{
    std::vector<QMatrix4x4> places;
    // A full circle is split into `around` steps: 4 copies stand at 0, 90, 180 and 270 degrees. A
    // smaller arc is centred on the front and has a copy at both ends: 3 copies over 90 degrees
    // stand at -45, 0 and 45. Such an arc needs at least two copies, as it is divided by one less
    // than their number.
    const int around = int(statement.Number("around", 1));
    const float arc = statement.Number("around", 360, 1);
    for (int turn = 0; turn < around; ++turn) {
        for (int copy = 0; copy < int(statement.Number("repeat", 1)); ++copy) {
            const float index = float(copy);
            QMatrix4x4 place;
            place.rotate(
                arc * float(turn) / float(arc == 360 ? around : around - 1) - (arc == 360 ? 0 : arc / 2), 0, 1, 0);
            place.translate(statement.Vector("at") + statement.Vector("step") * index);
            place.rotate(QQuaternion::fromEulerAngles(statement.Vector("turn") + statement.Vector("spin") * index));
            // The first copy keeps its size; a `grow` of 0.5 gives 1, 0.5, 0.25.
            place.scale(std::pow(statement.Number("grow", 1), index));
            if (statement.verb == "use")
                place.scale(statement.Vector("size", {1, 1, 1}));
            places.push_back(place);
        }
    }
    if (statement.Has("mirror")) {
        QMatrix4x4 mirror;
        mirror.scale(-1, 1, 1);
        // Loops over a copy, because appending to the list being walked would invalidate the
        // iteration.
        for (const QMatrix4x4& place : std::vector(places))
            places.push_back(mirror * place);
    }
    return places;
}

// Puts each inner place inside each outer one: 2 outer and 3 inner places give 6.
std::vector<QMatrix4x4> Combined(const std::vector<QMatrix4x4>& outer, const std::vector<QMatrix4x4>& inner)
{
    std::vector<QMatrix4x4> places;
    for (const QMatrix4x4& first : outer) {
        for (const QMatrix4x4& second : inner)
            places.push_back(first * second);
    }
    return places;
}

/// From the space that a joint's pieces are drawn in to the figure's.
QMatrix4x4 PieceSpace(const Joint& joint, float scale)
{
    // Applies to a point from the last step to the first: shift by the origin, scale to figure
    // units, size and mirror, then move to the joint.
    QMatrix4x4 space;
    space.translate(joint.position);
    space.scale(QVector3D(joint.isMirrored ? -1 : 1, 1, 1) * joint.declaration.Vector("size", {1, 1, 1}));
    space.scale(scale * KitUnit);
    space.translate(joint.declaration.Vector("origin"));
    return space;
}

} // namespace

QVector3D ToLinear(const QColor& color)
{
    constexpr float gamma = 2.2f;
    return {std::pow(color.redF(), gamma), std::pow(color.greenF(), gamma), std::pow(color.blueF(), gamma)};
}

Figure::Figure(const Kit& kit, const Recipe& recipe)
    : m_kit(kit)
    , m_recipe(recipe)
    , m_skeleton(kit, recipe.build, recipe.scale)
{
    Context context;
    context.joint = "root";
    context.palette.colors = recipe.colors;
    for (const auto& [slot, piece] : recipe.pieces)
        AddPiece(piece, context);
}

// The build's word wins, then that of the first piece in the recipe's order that has one; empty if
// none does.
std::string Figure::Trait(const std::string& key) const
{
    std::string trait = m_kit.Find("build", m_recipe.build).head.Word(key);
    for (const auto& [slot, piece] : m_recipe.pieces) {
        if (trait.empty())
            trait = m_kit.Find("piece", piece).head.Word(key);
    }
    return trait;
}

void Figure::AddPiece(const std::string& name, const Context& context)
{
    const Block& piece = m_kit.Find("piece", name);
    for (const Statement& statement : piece.body) {
        Context inner = context;
        // The statement's own `on` comes first, then a joint chosen by an outer `use`, then the
        // piece's own, then the inherited one.
        inner.joint =
            statement.Word("on", context.isJointChosen ? context.joint : piece.head.Word("on", context.joint));
        inner.places = Combined(context.places, Placements(statement));
        if (statement.verb != "use") {
            AddShape(statement, inner);
            continue;
        }
        // Once chosen, the joint stays chosen for all pieces nested below.
        inner.isJointChosen |= statement.words.contains("on");
        // The other words recolour slots. Colours are looked up in the outer palette, not in the
        // one being changed, so two slots can swap colours.
        for (const auto& [slot, color] : statement.words) {
            if (slot != "on")
                inner.palette.colors[slot] = context.palette.Color(color);
        }
        // Ends at pieces without a `use`, so pieces must not use each other in a circle.
        AddPiece(statement.subject, inner);
    }
}

void Figure::AddShape(const Statement& shape, const Context& context)
{
    Paint paint;
    paint.glows = shape.subject.starts_with("glow") || shape.Has("glows");
    paint.start = ToLinear(context.palette.Color(shape.subject));
    // Without a `to`, both ends have the same colour.
    paint.end = ToLinear(context.palette.Color(shape.Word("to", shape.subject)));

    const std::vector<int> joints = m_skeleton.Matching(context.joint);
    if (joints.empty())
        shape.Fail("the build " + m_recipe.build + " has no joint \"" + context.joint + "\"");

    // Marks where this shape's vertices begin, so that the shading below does not darken earlier
    // shapes again.
    const size_t first = m_skin.vertices.size();
    for (int joint : joints) {
        const Mesh mesh = MakeShape(shape, paint, joint);
        for (const QMatrix4x4& place : context.places)
            m_skin.Append(mesh, PieceSpace(m_skeleton.Joints()[joint], m_recipe.scale) * place);
    }
    if (paint.glows)
        return;
    // A normal pointing up keeps the full colour, a level one gets 0.84 of it and one pointing
    // down 0.68.
    for (Vertex& vertex : std::span(m_skin.vertices).subspan(first))
        vertex.color *= 1 - UndersideShade * (1 - vertex.normal.y());
}

} // namespace Skarn
