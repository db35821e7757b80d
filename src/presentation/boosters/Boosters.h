#pragma once

#include "presentation/effects/TimedVfx.h"

namespace Skarn {

class CharacterContainer;
struct FighterTemplate;

/// A booster's model with its timed effects.
class BoosterModel final : public Component {
public:
    /// `source` is the booster's loaded record, such as "models/boost_01".
    BoosterModel(const FighterTemplate& source, std::string boostId);

    const std::string& BoostId() const { return m_boostId; }
    void StartBoosterEffect();

    /// Called as each effect ends.
    std::function<void()> OnFinish;

private:
    std::vector<VfxParams> m_boosterVfxList;
    std::string m_boostId;
};

/// The place of a booster, on a card or on the stand. It turns the booster towards a fighter.
class ARBooster final : public Component {
public:
    enum class EBoostState { Unknow = 0, Live = 1, Finish = 2 };

    const std::string& BoostId() const { return m_boostId; }
    EBoostState CurrentState() const { return m_currentState; }
    bool IsBot() const { return m_isBot; }
    void SetIsBot(bool isBot) { m_isBot = isBot; }
    bool IsModelCreated() const { return m_boosterModel != nullptr; }

    /// Replaces the booster that is held.
    BoosterModel& SetBooster(const FighterTemplate& source, std::string boostId);
    void SetFollowObject(CharacterContainer& followArChar);
    void DoBoosterEffects();
    void OnFinishBooster() { m_currentState = EBoostState::Finish; }
    void DestroyBooster();

private:
    void Update() override;

    std::string m_boostId;
    EBoostState m_currentState = EBoostState::Unknow;
    bool m_isBot = false;
    Weak<BoosterModel> m_boosterModel;
    Weak<CharacterContainer> m_followArChar;
};

/// The particle effects that a booster puts on a fighter.
class CharBoostEffect final : public Component {
public:
    CharBoostEffect(std::string boostId, const std::vector<EffectRecord>& effects);

    const std::string& BoostId() const { return m_boostId; }
    void Play();
    void DestroyEffect() { Object().Destroy(); }

private:
    std::string m_boostId;
    std::vector<Weak<ParticleSystem>> m_boostVfxList;
};

} // namespace Skarn
