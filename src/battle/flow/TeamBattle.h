#pragma once

#include "battle/Battle.h"

namespace Skarn {

/// What dungeons and duels share: a team chosen beforehand, and the super skill offered before each round.
class TeamBattle : public Battle {
public:
    void Deinit() override;
    void SelectFightersPool(const std::vector<std::string>& fighterIds) override;

protected:
    /// Shows who must place a fighter.
    void OnFighterRequested(const Participant& participant) override;
    void OnNewMessage(const IncomingMessageData& message) override;
    void OnRoundEnd() override;
    void BeforeRestartBattle() override;

private:
    void OnPrepareMessage(const IncomingMessageData& message);
    void OnAbilityOffered(AbilityMsgData offer);
    void OnAbilityDecisionDue();
    void OnAbilityActivated(const AbilityActivatedMsgData& activation);
    void AnswerOffer(const std::string& playerId, const std::vector<std::string>& skills);

    std::optional<AbilityMsgData> m_myAbilityData;
};

} // namespace Skarn
