#pragma once

#include "engine/scene/ParticleSystem.h"

namespace Skarn {

struct EffectRecord;

/// A particle effect with its times, both counted from the command.
struct VfxParams {
    Weak<ParticleSystem> psVfx;
    float startTimeVfx = 0.2f;
    float durationVfx = 1;
    bool isVfxHideAfterFinish = false;
};

/// Places a stopped effect under `parent`; null for a record that names none.
ParticleSystem* CreateEffect(const EffectRecord& record, GameObject& parent);
std::vector<Weak<ParticleSystem>> CreateEffects(const std::vector<EffectRecord>& records, GameObject& parent);
std::vector<VfxParams> CreateTimedEffects(const std::vector<EffectRecord>& records, GameObject& parent);

/// Runs the action at once for a delay of 0, and otherwise in a routine of `owner`.
void RunAfter(Component& owner, float delay, std::function<void()> action);
/// Shows, clears and plays the effect, if it still exists by then.
void PlayVfxAfter(Component& owner, float delay, Weak<ParticleSystem> vfx);
void StopVfx(const std::vector<Weak<ParticleSystem>>& effects);

} // namespace Skarn
