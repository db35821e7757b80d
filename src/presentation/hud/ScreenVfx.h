#pragma once

#include "engine/scene/ScreenEffect.h"
#include "engine/widgets/Widget.h"

namespace Skarn {

/// Scales the effects below its object to the main camera's aspect, when the object starts.
class UIVFXAutoscale final : public Component {
public:
    /// The width-to-height ratio that the effects are made for.
    static constexpr float DefaultAspectRatio = 1.779443f;

private:
    void Start() override;
};

/// The glitter of a waiting chest and the burst of an opening one: `SceneView { stage: view.chestOpeningVFX }`.
class ChestOpeningVFX : public ScreenEffect {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of a screen")

public:
    ChestOpeningVFX();

    void ToggleDefaultVfxs(bool enable) { enable ? m_defaultVfx.Play() : m_defaultVfx.Stop(); }
    void ToggleOpenVfxs(bool enable) { enable ? m_openVfx.Play() : m_openVfx.Stop(); }

private:
    ParticleSystem& m_defaultVfx = Add("chest_idle");
    ParticleSystem& m_openVfx = Add("chest_open");
};

/// The effect on the blessing meter: an animation that stands still at the meter's fill. BlessingBarGlow.qml draws it.
class BlessingBarVFX : public Widget {
    Q_OBJECT
    QML_ELEMENT
    SKARN_PROPERTY(float, normalizedTime, NormalizedTime, 0)

public:
    using Widget::Widget;

    /// A full meter shows the last frame, where a time of 1 would wrap to the first.
    void UpdateVFX(float driver) { SetNormalizedTime(driver == 1 ? 0.9999f : driver); }
};

} // namespace Skarn
