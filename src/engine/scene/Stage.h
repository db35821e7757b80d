#pragma once

#include "engine/Component.h"

namespace Skarn {

struct SceneFrame;

/// Makes the objects at and below its own a scene apart, with their own camera and lights, for a SceneView inside a
/// screen. Everything under no stage is the world.
class Stage : public Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the game")
};

/// A component that takes part in the picture of its stage while it is enabled.
class SceneElement : public Component {
public:
    /// The enabled elements of a stage, or of the world for null, oldest first.
    static std::vector<SceneElement*> AllOf(const Stage* stage);

    /// The frame's eye is set already.
    virtual void AddTo(SceneFrame& frame) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static inline std::vector<SceneElement*> s_enabled;
};

/// What a stage (null: the world) shows now in a view of that width-to-height ratio. Empty without a camera.
SceneFrame CaptureStage(const Stage* stage, float aspect);

} // namespace Skarn
