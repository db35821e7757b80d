#pragma once

#include "engine/Event.h"
#include "engine/scene/Stage.h"
#include "engine/scene/render/ModelNode.h"
#include "engine/scene/render/SpriteGeometry.h"

#include <QQmlComponent>
#include <QQuickItem>

namespace Skarn {

class TextPlate;

/// The one place where the game's 3D state reaches Quick 3D: the C++ half of SceneView.qml.
class SceneMirror : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Skarn::Stage* stage READ ShownStage WRITE SetStage NOTIFY stageChanged)
    /// Whether the last frame had anything to show.
    Q_PROPERTY(bool drawing MEMBER m_isDrawing NOTIFY drawingChanged)
    /// World texts stay below this line.
    Q_PROPERTY(qreal textCeiling MEMBER m_textCeiling)

    // What SceneView.qml lends to be filled in.
    Q_PROPERTY(QObject* scene MEMBER m_scene)
    Q_PROPERTY(QObject* camera MEMBER m_camera)
    Q_PROPERTY(Skarn::SpriteGeometry* sprites MEMBER m_sprites)
    Q_PROPERTY(QQmlComponent* modelComponent MEMBER m_modelComponent)

public:
    SceneMirror();
    ~SceneMirror() override;

    Stage* ShownStage() const { return m_stage; }
    void SetStage(Stage* stage);

Q_SIGNALS:
    void stageChanged();
    void drawingChanged();

private:
    void updatePolish() override;
    void MirrorModels(const SceneFrame& frame);
    void MirrorTexts(const SceneFrame& frame);

    Weak<Stage> m_stage;
    bool m_showsWorld = true;
    bool m_isDrawing = false;
    qreal m_textCeiling = 0;
    QObject* m_scene = nullptr;
    QObject* m_camera = nullptr;
    SpriteGeometry* m_sprites = nullptr;
    QQmlComponent* m_modelComponent = nullptr;
    std::vector<ModelNode> m_nodes;
    std::vector<TextPlate*> m_plates;
    Subscription m_frameEnded;
};

} // namespace Skarn
