#pragma once

#include "ar/picture/CameraTexture.h"

#include <QPointer>
#include <QQuickItem>

namespace Skarn {

/// Draws a camera's picture so that it covers the item and keeps its proportions; what sticks out is cut off.
class CamImageFitter : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Skarn::CameraTexture* texture READ Texture WRITE SetTexture NOTIFY textureChanged)

public:
    CamImageFitter();

    /// The part of a picture that a view of this width-to-height ratio shows.
    static QRectF ShownPart(QSizeF picture, double aspect);

    CameraTexture* Texture() const { return m_texture; }
    void SetTexture(CameraTexture* texture);

Q_SIGNALS:
    void textureChanged();

private:
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) override;

    QPointer<CameraTexture> m_texture;
    qint64 m_uploadedKey = 0;
};

} // namespace Skarn
