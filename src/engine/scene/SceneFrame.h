#pragma once

#include "engine/scene/ModelData.h"
#include "engine/scene/Sprite.h"

#include <memory>

namespace Skarn {

/// The look of a WorldText.
struct TextStyle {
    bool operator==(const TextStyle&) const = default;

    std::string font; ///< A font family; empty for the application's own.
    QColor color = Qt::white;
    QColor outlineColor = Qt::black;
    QColor underlayColor = Qt::black;
};

/// Everything that one picture of a stage shows, in world space: right-handed, Y up.
struct SceneFrame {
    struct Eye {
        QVector3D position;
        QQuaternion rotation; ///< Turns -Z into the direction of view.
        QMatrix4x4 projection;
    };

    /// Colours are linear, and directions point towards the light.
    struct Lamp {
        QVector3D direction{0, 1, 0};
        QVector3D color;
    };

    struct Model {
        std::shared_ptr<const ModelData> data;
        std::vector<QMatrix4x4> joints;
        float progress = 1;
        float flash = 0;
        float brightness = 1;
    };

    struct Text {
        std::string text;
        TextStyle style;
        QVector3D position;
        float height = 0;
        float opacity = 1;
        int order = 0;
    };

    Eye eye;
    Lamp key;
    Lamp rim;
    Lamp ambient;
    std::vector<Model> models;
    std::vector<Sprite> shadows;
    std::vector<Sprite> sprites;
    std::vector<Text> texts;
};

} // namespace Skarn
