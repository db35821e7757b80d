#pragma once

#include "engine/Event.h"
#include "engine/scene/ParticleSystem.h"

namespace Skarn {

class Animator;
class CharacterModel;

/// Something that a model does every frame between Launch and Stop.
class BaseCustomComponent : public Component {
public:
    void Launch() { m_isRun = true; }
    void Stop() { m_isRun = false; }

protected:
    virtual void CustomUpdate() = 0;

private:
    void Update() final;

    bool m_isRun = false;
};

/// Spins its object from its model's spawn until its death.
class Rotator final : public BaseCustomComponent {
public:
    /// `speed` is in degrees a second for each unit of `axis`.
    Rotator(CharacterModel& characterModel, float speed, QVector3D axis);

private:
    void OnEnable() override;
    void OnDisable() override;
    void CustomUpdate() override;

    CharacterModel& m_characterModel;
    QVector3D m_degreesPerSecond;
    Subscription m_spawned;
    Subscription m_died;
};

/// Plays an effect at one moment of each idle loop.
class CustomBoss01IdleEffect final : public Component {
public:
    CustomBoss01IdleEffect(Animator& animator, float time, ParticleSystem* vfx);

    void OnCustomEffectBoss01Idle2();

private:
    Weak<ParticleSystem> m_vfx;
};

} // namespace Skarn
