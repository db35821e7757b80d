#pragma once

#include "engine/Component.h"
#include "engine/Curve.h"
#include "engine/Tween.h"

namespace Skarn {

class ModelRenderer;
struct CustomEffectRecord;

/// An animation of a spawn or a death that clips and particles cannot express.
class CharacterCustomEffect : public Component {
public:
    /// Adds the effect that the record describes to `object`; null for a record that describes none.
    static CharacterCustomEffect* Create(const CustomEffectRecord& record, GameObject& object);

    virtual void StartAnim() = 0;
    virtual void ForceEndAnim() = 0;
    virtual void ResetEffect() = 0;
    virtual void Init(GameObject& modelObject) = 0;
    /// Ignores an effect of another kind.
    virtual void CopyParameters(const CharacterCustomEffect& other) = 0;
};

/// Moves the dissolve of every model at or below the model object along a curve.
class MaterialParameterAnim final : public CharacterCustomEffect {
public:
    explicit MaterialParameterAnim(const CustomEffectRecord& record);

    void StartAnim() override;
    void ForceEndAnim() override;
    void ResetEffect() override;
    void Init(GameObject& modelObject) override;
    void CopyParameters(const CharacterCustomEffect& other) override;

private:
    void Update() override;
    float EndTime() const;
    void SetProgress(float value);

    Curve m_animCurve;
    float m_speed;
    bool m_isNeedInitValue;
    float m_startValue;
    std::vector<Weak<ModelRenderer>> m_materials;
    float m_timeCounter = 0;
    bool m_isRun = false;
};

/// Tweens the scale of its own object.
class ScaleAnimEffect final : public CharacterCustomEffect {
public:
    explicit ScaleAnimEffect(const CustomEffectRecord& record);

    void StartAnim() override;
    void ForceEndAnim() override;
    void ResetEffect() override;
    void Init(GameObject&) override { }
    void CopyParameters(const CharacterCustomEffect& other) override;

private:
    float m_startDelay;
    float m_scaleTime;
    QVector3D m_scaleEndValues;
    Tween m_tween;
};

} // namespace Skarn
