#include "presentation/effects/CharacterCustomEffect.h"

#include "engine/Time.h"
#include "engine/scene/ModelRenderer.h"
#include "presentation/fighters/FighterRecord.h"

namespace Skarn {

CharacterCustomEffect* CharacterCustomEffect::Create(const CustomEffectRecord& record, GameObject& object)
{
    switch (record.type) {
    case ECustomEffectType::MaterialParameterAnim:
        return &object.AddComponent<MaterialParameterAnim>(record);
    case ECustomEffectType::ScaleAnimEffect:
        return &object.AddComponent<ScaleAnimEffect>(record);
    default:
        return nullptr;
    }
}

MaterialParameterAnim::MaterialParameterAnim(const CustomEffectRecord& record)
    : m_speed(record.speed)
    , m_isNeedInitValue(record.needInitValue)
    , m_startValue(record.startValue)
{
    std::vector<CurveKey> keys;
    for (const QVector3D key : record.curve)
        keys.push_back({key.x(), key.y()});
    m_animCurve = Curve::Linear(std::move(keys));
}

void MaterialParameterAnim::StartAnim()
{
    m_timeCounter = 0;
    m_isRun = true;
}

void MaterialParameterAnim::ForceEndAnim()
{
    m_isRun = false;
    SetProgress(m_animCurve.Evaluate(EndTime()));
}

void MaterialParameterAnim::ResetEffect()
{
    m_isRun = false;
    SetProgress(m_startValue);
}

void MaterialParameterAnim::Init(GameObject& modelObject)
{
    const auto renderers = modelObject.GetComponentsInChildren<ModelRenderer>();
    m_materials.assign(renderers.begin(), renderers.end());
    if (m_isNeedInitValue)
        SetProgress(m_startValue);
}

void MaterialParameterAnim::CopyParameters(const CharacterCustomEffect& other)
{
    if (const auto* source = dynamic_cast<const MaterialParameterAnim*>(&other)) {
        m_animCurve = source->m_animCurve;
        m_speed = source->m_speed;
    }
}

void MaterialParameterAnim::Update()
{
    if (!m_isRun)
        return;
    m_timeCounter += Time::DeltaTime() * m_speed;
    SetProgress(m_animCurve.Evaluate(m_timeCounter));
    m_isRun = m_timeCounter < EndTime();
}

float MaterialParameterAnim::EndTime() const
{
    return m_animCurve.Keys().empty() ? 1 : m_animCurve.Keys().back().time;
}

void MaterialParameterAnim::SetProgress(float value)
{
    for (ModelRenderer* renderer : m_materials) {
        if (renderer)
            renderer->SetProgress(value);
    }
}

ScaleAnimEffect::ScaleAnimEffect(const CustomEffectRecord& record)
    : m_startDelay(record.startDelay)
    , m_scaleTime(record.scaleTime)
    , m_scaleEndValues(record.scaleEndValues)
{
}

void ScaleAnimEffect::StartAnim()
{
    m_tween.Kill();
    m_tween = Tween::Scale(Object(), m_scaleEndValues, m_scaleTime).Delay(m_startDelay);
}

void ScaleAnimEffect::ForceEndAnim()
{
    m_tween.Kill();
    Object().SetLocalScale(m_scaleEndValues);
}

void ScaleAnimEffect::ResetEffect()
{
    m_tween.Kill();
    Object().SetLocalScale({1, 1, 1});
}

void ScaleAnimEffect::CopyParameters(const CharacterCustomEffect& other)
{
    if (const auto* source = dynamic_cast<const ScaleAnimEffect*>(&other)) {
        m_startDelay = source->m_startDelay;
        m_scaleTime = source->m_scaleTime;
        m_scaleEndValues = source->m_scaleEndValues;
    }
}

} // namespace Skarn
