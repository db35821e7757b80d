#pragma once

#include "presentation/targets/CardTargets.h"

namespace Skarn {

class StandBattleField;

/// The registry of the stand: a fighter is added as soon as it is chosen.
class StandTargets final : public CardTargets {
public:
    explicit StandTargets(StandBattleField& battleField);

    void TargetFound(GameObject& targetObj, CharacterContainer& slot) override;
    /// A living fighter that has an owner stays.
    void TargetDestroy(GameObject& targetObj, CharacterContainer& slot) override;
    /// The slot is not marked as a bot's, and no added event follows.
    Async<Target> CreateBot(const std::string& charId) override;
    Async<Target> CreateDuelBot(
        const std::string& charId, const std::string& playerId, EPlayerTeam playerTeam) override;
    void CleanAllTargets() override;
    void DestroyBotCharacterModel() override;

private:
    Async<Target> AddTarget(GameObject& targetObj, CharacterContainer& slot);

    StandBattleField& m_battleField;
};

} // namespace Skarn
