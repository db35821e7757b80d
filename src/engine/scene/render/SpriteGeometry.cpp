#include "engine/scene/render/SpriteGeometry.h"

#include "engine/scene/render/RawBytes.h"

#include <QVector2D>

#include <algorithm>

namespace Skarn {

namespace {

constexpr int AtlasColumns = 4;
/// Even pure light covers a little, or it would bleach to white over a bright stand or a real table.
constexpr float MaxGlow = 0.55f;

struct SpriteVertex {
    QVector3D position;
    QVector2D uv;
    QVector2D cover;
    QVector4D color;
};

void AddQuad(std::vector<SpriteVertex>& vertices, const Sprite& sprite)
{
    static constexpr QVector2D corners[]{{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}};

    // The texture's rows count from the bottom.
    const auto [row, column] = std::div(static_cast<int>(sprite.shape), AtlasColumns);
    const QVector2D cellCentre(static_cast<float>(column) + 0.5f, static_cast<float>(AtlasColumns - row) - 0.5f);
    const QVector4D color(sprite.color.redF(), sprite.color.greenF(), sprite.color.blueF(), sprite.color.alphaF());
    for (const QVector2D corner : corners) {
        vertices.push_back({sprite.centre + sprite.right * corner.x() + sprite.up * corner.y(),
            (cellCentre + corner / 2) / AtlasColumns, {1 - sprite.additive * MaxGlow, 0}, color});
    }
}

} // namespace

SpriteGeometry::SpriteGeometry()
{
    setStride(sizeof(SpriteVertex));
    addAttribute(Attribute::PositionSemantic, offsetof(SpriteVertex, position), Attribute::F32Type);
    addAttribute(Attribute::TexCoord0Semantic, offsetof(SpriteVertex, uv), Attribute::F32Type);
    addAttribute(Attribute::TexCoord1Semantic, offsetof(SpriteVertex, cover), Attribute::F32Type);
    addAttribute(Attribute::ColorSemantic, offsetof(SpriteVertex, color), Attribute::F32Type);
    Fill({});
}

void SpriteGeometry::Fill(const SceneFrame& frame)
{
    // Soft sprites need no order by depth: smoke first and light last looks right from every side, and never flickers.
    std::vector<const Sprite*> sprites;
    for (const Sprite& sprite : frame.sprites)
        sprites.push_back(&sprite);
    std::stable_partition(sprites.begin(), sprites.end(), [](const Sprite* sprite) { return sprite->additive == 0; });

    std::vector<SpriteVertex> vertices;
    for (const Sprite& shadow : frame.shadows)
        AddQuad(vertices, shadow);
    for (const Sprite* sprite : sprites)
        AddQuad(vertices, *sprite);
    if (vertices.empty())
        AddQuad(vertices, {}); // Quick 3D rejects an empty mesh; this quad has no area.

    setVertexData(RawBytes(vertices));
    update();
}

} // namespace Skarn
