/*
 * Keeps one shared list of enabled elements in the order they were enabled, and builds a frame by
 * letting those of the asked stage add themselves to it.
 */
#include "engine/scene/Stage.h"

#include "engine/scene/Camera.h"
#include "engine/scene/SceneFrame.h"

namespace Skarn {

std::vector<SceneElement*> SceneElement::AllOf(const Stage* stage)
{
    std::vector<SceneElement*> elements;
    for (SceneElement* element : s_enabled) {
        if (element->Object().GetComponentInParent<Stage>() == stage)
            elements.push_back(element);
    }
    return elements;
}

void SceneElement::OnEnable()
{
    s_enabled.push_back(this);
}

void SceneElement::OnDisable()
{
    std::erase(s_enabled, this);
}

SceneFrame CaptureStage(const Stage* stage, float aspect)
{
    SceneFrame frame;
    if (Camera* camera = Camera::Of(stage)) {
        // The aspect goes in before the projection is read, and the eye before the elements, since
        // AddTo may rely on it.
        camera->SetAspect(aspect);
        frame.eye = {camera->Object().Position(), camera->Object().Rotation(), camera->Projection()};
        for (const SceneElement* element : SceneElement::AllOf(stage))
            element->AddTo(frame);
    }
    return frame;
}

} // namespace Skarn
