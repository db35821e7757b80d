#include "presentation/boosters/Boosters.h"

#include "core/helpers/ActionHelpers.h"
#include "core/sound/SoundManager.h"
#include "engine/Log.h"
#include "engine/scene/ModelRenderer.h"
#include "presentation/fighters/CharacterContainer.h"
#include "presentation/fighters/FighterTemplate.h"
#include "presentation/fighters/Placement.h"

namespace Skarn {

BoosterModel::BoosterModel(const FighterTemplate& source, std::string boostId)
    : m_boosterVfxList(CreateTimedEffects(source.record.effects, Object()))
    , m_boostId(std::move(boostId))
{
    const SharedModel& model = source.models.at(source.record.model);
    Object().AddComponent<ModelRenderer>(model);
    Object().AddComponent<Animator>(model);
}

void BoosterModel::StartBoosterEffect()
{
    for (const VfxParams& vfx : m_boosterVfxList) {
        PlayVfxAfter(*this, vfx.startTimeVfx, vfx.psVfx);
        Delay(vfx.durationVfx, [this, vfx] {
            StopVfx({vfx.psVfx});
            if (vfx.psVfx && vfx.isVfxHideAfterFinish)
                vfx.psVfx->Object().SetActive(false);
            ActionHelpers::SafeInvoke(OnFinish);
        });
    }
    if (SoundManager* sound = SoundManager::Instance())
        sound->PlayBoosterActionSfx(m_boostId, EBoosterActionSfxType::Spawn);
}

BoosterModel& ARBooster::SetBooster(const FighterTemplate& source, std::string boostId)
{
    DestroyBooster();
    m_boostId = std::move(boostId);
    m_boosterModel = &AddChild<BoosterModel>("Booster", source, m_boostId);
    m_currentState = EBoostState::Live;
    return *m_boosterModel;
}

void ARBooster::SetFollowObject(CharacterContainer& followArChar)
{
    Log::Info("[ARBooster::SetFollowObject] Boost. Set follow obj: " + followArChar.CharId());
    m_followArChar = &followArChar;
}

void ARBooster::DoBoosterEffects()
{
    if (m_boosterModel)
        m_boosterModel->StartBoosterEffect();
}

void ARBooster::DestroyBooster()
{
    if (!m_boosterModel)
        return;
    Log::Info("[ARBooster::DestroyBooster] Try to destroy boost model: " + m_boostId);
    m_boosterModel->Object().Destroy();
    m_currentState = EBoostState::Unknow;
    m_followArChar = nullptr;
}

void ARBooster::Update()
{
    const GameObject* fighter = m_followArChar ? m_followArChar->GetTransformForFollow() : nullptr;
    if (!m_boosterModel || !fighter)
        return;
    if (!m_isBot)
        Placement::Face(m_boosterModel->Object(), fighter->Position());
    else if (m_followArChar->CurrentState() != CharacterContainer::ECharState::Dead)
        Placement::StandBeside(*Object().Parent(), m_followArChar->Object(), fighter->Position());
}

CharBoostEffect::CharBoostEffect(std::string boostId, const std::vector<EffectRecord>& effects)
    : m_boostId(std::move(boostId))
    , m_boostVfxList(CreateEffects(effects, Object()))
{
}

void CharBoostEffect::Play()
{
    for (const auto& effect : m_boostVfxList)
        PlayVfxAfter(*this, 0, effect);
}

} // namespace Skarn
