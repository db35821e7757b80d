#include "presentation/effects/TimedVfx.h"

#include "presentation/fighters/FighterRecord.h"

namespace Skarn {

ParticleSystem* CreateEffect(const EffectRecord& record, GameObject& parent)
{
    if (record.effect.empty())
        return nullptr;
    ParticleSystem& effect = ParticleSystem::Create(record.effect, parent);
    effect.Object().SetLocalPosition(record.position);
    effect.Object().SetLocalScale({record.scale, record.scale, record.scale});
    if (record.color.isValid())
        effect.SetStartColor(record.color);
    return &effect;
}

std::vector<Weak<ParticleSystem>> CreateEffects(const std::vector<EffectRecord>& records, GameObject& parent)
{
    std::vector<Weak<ParticleSystem>> effects;
    for (const EffectRecord& record : records)
        effects.emplace_back(CreateEffect(record, parent));
    return effects;
}

std::vector<VfxParams> CreateTimedEffects(const std::vector<EffectRecord>& records, GameObject& parent)
{
    std::vector<VfxParams> effects;
    for (const EffectRecord& record : records)
        effects.push_back({CreateEffect(record, parent), record.start, record.duration, record.hideAfterFinish});
    return effects;
}

void RunAfter(Component& owner, float delay, std::function<void()> action)
{
    if (delay == 0)
        action();
    else
        owner.Delay(delay, std::move(action));
}

void PlayVfxAfter(Component& owner, float delay, Weak<ParticleSystem> vfx)
{
    RunAfter(owner, delay, [vfx] {
        if (vfx)
            vfx->Restart();
    });
}

void StopVfx(const std::vector<Weak<ParticleSystem>>& effects)
{
    for (ParticleSystem* effect : effects) {
        if (effect)
            effect->Stop();
    }
}

} // namespace Skarn
