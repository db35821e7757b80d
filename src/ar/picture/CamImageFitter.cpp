/*
 * Draws the camera's frame as a textured scene graph node. A new frame, texture or size asks for a
 * repaint; updatePaintNode then uploads the pixels if their cache key has changed and picks the
 * visible part through ShownPart.
 */
#include "ar/picture/CamImageFitter.h"

#include <QQuickWindow>
#include <QSGImageNode>

namespace Skarn {

CamImageFitter::CamImageFitter()
{
    // Without this flag Qt Quick does not call updatePaintNode.
    setFlag(ItemHasContents);
    connect(this, &QQuickItem::widthChanged, this, &QQuickItem::update);
    connect(this, &QQuickItem::heightChanged, this, &QQuickItem::update);
}

// A picture of 1920 by 1080 at an aspect of 0.5 shows 540 by 1080, starting at x = 690.
QRectF CamImageFitter::ShownPart(QSizeF picture, double aspect)
{
    QRectF part({}, QSizeF(aspect, 1).scaled(picture, Qt::KeepAspectRatio));
    part.moveCenter(QRectF({}, picture).center());
    return part;
}

void CamImageFitter::SetTexture(CameraTexture* texture)
{
    if (texture == m_texture)
        return;
    if (m_texture)
        m_texture->disconnect(this);
    m_texture = texture;
    if (texture)
        connect(texture, &CameraTexture::changed, this, &QQuickItem::update);
    update();
    Q_EMIT textureChanged();
}

QSGNode* CamImageFitter::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    if (!m_texture || m_texture->Pixels().isNull() || size().isEmpty()) {
        delete oldNode;
        return nullptr;
    }
    const QImage& pixels = m_texture->Pixels();
    auto* node = oldNode ? static_cast<QSGImageNode*>(oldNode) : window()->createImageNode();
    // A new node has no texture yet, so it needs one even when the key is unchanged.
    if (!oldNode || m_uploadedKey != pixels.cacheKey()) {
        node->setTexture(window()->createTextureFromImage(pixels));
        node->setOwnsTexture(true);
        m_uploadedKey = pixels.cacheKey();
    }
    node->setFiltering(QSGTexture::Linear);
    node->setSourceRect(ShownPart(pixels.size(), width() / height()));
    node->setRect(boundingRect());
    return node;
}

} // namespace Skarn
