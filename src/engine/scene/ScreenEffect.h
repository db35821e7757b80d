#pragma once

#include "engine/scene/ParticleSystem.h"

namespace Skarn {

/// Particle effects inside a screen: `SKARN_CHILD(ScreenEffect, glitter, "sparkle")` and, in QML,
/// `SceneView { stage: view.glitter }`. The effects play at the middle of the view, which is `viewHeight` units tall.
class ScreenEffect : public Stage {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the game")

public:
    explicit ScreenEffect(const std::string& effect = {}, float viewHeight = 3);

    ParticleSystem& Add(const std::string& effect);
    void Play();
    void Stop();
    bool IsPlaying() const;

private:
    std::vector<ParticleSystem*> Systems() const { return Object().GetComponentsInChildren<ParticleSystem>(); }
};

} // namespace Skarn
