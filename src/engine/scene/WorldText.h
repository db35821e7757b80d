#pragma once

#include "engine/scene/SceneFrame.h"
#include "engine/scene/Stage.h"

namespace Skarn {

/// An outlined text at its object's place. It is drawn upright, over the 3D picture.
class WorldText : public SceneElement {
public:
    std::string text;
    TextStyle style;
    /// Of one line, at scale 1.
    float height = 0.26f;
    float opacity = 1;
    /// Where two texts meet, the higher one makes way.
    int order = 0;

private:
    void AddTo(SceneFrame& frame) const override
    {
        const float worldHeight = Object().WorldMatrix().mapVector({0, height, 0}).length();
        if (!text.empty() && opacity > 0)
            frame.texts.push_back({text, style, Object().Position(), worldHeight, opacity, order});
    }
};

} // namespace Skarn
