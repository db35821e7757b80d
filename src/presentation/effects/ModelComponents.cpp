#include "presentation/effects/ModelComponents.h"

#include "engine/Time.h"
#include "engine/scene/Animator.h"
#include "presentation/fighters/CharacterModel.h"

namespace Skarn {

void BaseCustomComponent::Update()
{
    if (m_isRun)
        CustomUpdate();
}

Rotator::Rotator(CharacterModel& characterModel, float speed, QVector3D axis)
    : m_characterModel(characterModel)
    , m_degreesPerSecond(axis * speed)
{
}

void Rotator::OnEnable()
{
    m_spawned = m_characterModel.Spawned.Subscribe([this] { Launch(); });
    m_died = m_characterModel.Died.Subscribe([this] { Stop(); });
}

void Rotator::OnDisable()
{
    m_spawned.Reset();
    m_died.Reset();
}

void Rotator::CustomUpdate()
{
    const QQuaternion turn = QQuaternion::fromEulerAngles(m_degreesPerSecond * Time::DeltaTime());
    Object().SetLocalRotation((Object().LocalRotation() * turn).normalized());
}

CustomBoss01IdleEffect::CustomBoss01IdleEffect(Animator& animator, float time, ParticleSystem* vfx)
    : m_vfx(vfx)
{
    static constexpr const char* eventName = "OnCustomEffectBoss01Idle2";
    animator.AddEvent(Animator::IdleState, time, eventName);
    animator.OnEvent.Add(this, [this](const std::string& name) {
        if (name == eventName)
            OnCustomEffectBoss01Idle2();
    });
}

void CustomBoss01IdleEffect::OnCustomEffectBoss01Idle2()
{
    if (m_vfx)
        m_vfx->Play();
}

} // namespace Skarn
