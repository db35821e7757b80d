#pragma once

#include "engine/scene/SceneFrame.h"

#include <QQmlEngine>
#include <QQuick3DGeometry>

namespace Skarn {

/// All shadows and particles of a picture as one mesh, in drawing order.
class SpriteGeometry : public QQuick3DGeometry {
    Q_OBJECT
    QML_ELEMENT

public:
    SpriteGeometry();

    void Fill(const SceneFrame& frame);
};

} // namespace Skarn
