/*
 * Handles what a battle between teams adds: the exchange before the start, the count of fighters
 * left and the offers of super skills. Prepare messages are acknowledged on RDY, bring the pool on
 * RUN and the enemy's pool size on FIN. Ability messages use the same flags: RDY stores an offer
 * in m_myAbilityData, RUN takes it out and answers it or asks the player, and FIN shows what was
 * activated. A RUN without a stored offer does nothing.
 */
#include "battle/flow/TeamBattle.h"

#include "core/helpers/ActionHelpers.h"
#include "core/helpers/DictionaryHelpers.h"
#include "core/localization/ScriptLocalization.h"
#include "net/ServerManager.h"
#include "net/protocol/JSONFields.h"
#include "ui/UIManager.h"
#include "ui/hud/GamePlayHUD.h"

namespace Skarn {

using enum EServerFlags;

void TeamBattle::Deinit()
{
    // An offer left from this battle must not be answered in the next.
    m_myAbilityData.reset();
    Battle::Deinit();
}

void TeamBattle::SelectFightersPool(const std::vector<std::string>& fighterIds)
{
    Battle::SelectFightersPool(fighterIds);
    // Both teams must be in before the battle starts.
    AwaitOpponent(true);
    m_teamPool.clear();
    for (const std::string& id : fighterIds)
        m_teamPool.push_back({id});
}

void TeamBattle::OnFighterRequested(const Participant& participant)
{
    Battle::OnFighterRequested(participant);
    if (participant->IsMe())
        ShowPlacementHint(ScriptLocalization::HUD_PUT_CARD());
    else
        Hud().ShowMessage(ScriptLocalization::HUD_WAIT_ENEMY());
}

void TeamBattle::OnRoundEnd()
{
    // The player's loss names the fighter that died, while for the enemy only a number is kept.
    if (m_roundLoserId == MyId())
        FighterDied(m_roundLoserFighterId);
    else
        --m_enemyFightersNumber;
    if (!m_teamPool.empty())
        UpdateFightersNumber();
    Battle::OnRoundEnd();
}

void TeamBattle::BeforeRestartBattle()
{
    Battle::BeforeRestartBattle();
    Hud().HideAllFightersNumber();
}

void TeamBattle::OnNewMessage(const IncomingMessageData& message)
{
    Trace("TeamBattle::OnNewMessage", Format("New message {0}", message.Code));
    if (message.Code == EMessageType::Prepare) {
        // Any Prepare message ends the wait for the opponent, whatever its flag.
        AwaitOpponent(false);
        OnPrepareMessage(message);
    }
    if (message.Code != EMessageType::Ability)
        return;

    if (message.Has(FlagRDY))
        OnAbilityOffered(FromJson<AbilityMsgData>(message.Data));
    else if (message.Has(FlagRUN))
        OnAbilityDecisionDue();
    else if (message.Has(FlagFIN))
        OnAbilityActivated(FromJson<AbilityActivatedMsgData>(message.Data));
}

void TeamBattle::OnPrepareMessage(const IncomingMessageData& message)
{
    if (message.Has(FlagRDY)) {
        m_battleManager->SendMessage(EMessageType::Prepare, {{JSONFields::VERSION, -1}}, FlagACK);
    } else if (message.Has(FlagRUN)) {
        PoolParams pool;
        std::optional<PricePoolData> prices;
        // Everything is read before anything is applied, so an unreadable price list also gives up
        // the battle and leaves no half-set pool behind. Prices that are simply absent are no
        // failure.
        try {
            pool = FromJson<PoolParams>(message.Data);
            if (message.Data.contains(JSONFields::DATA))
                prices = FromJson<PricePoolData>(message.Data);
        } catch (const CodecError& failure) {
            // Without the offer there is no team to choose, and nothing to wait for.
            m_battleManager->GiveUp(Format("the heroes' offer cannot be read: {0}", failure.what()));
            return;
        }
        SetPoolParameters(pool);
        if (prices)
            ServerManager::Instance()->LocalCache()->SetCache("PricePoolData", *prices);
        ActionHelpers::SafeInvoke(OnPrepare);
    } else if (message.Has(FlagFIN)) {
        // The number left starts equal to the pool size and falls with each round the enemy loses;
        // m_enemyPoolSize keeps the full size.
        m_enemyFightersNumber = DictionaryHelpers::GetIntValue(message.Data, JSONFields::POOL_SIZE, 1);
        m_enemyPoolSize = m_enemyFightersNumber;
        ActionHelpers::SafeInvoke(OnReadyStart);
    }
}

void TeamBattle::OnAbilityOffered(AbilityMsgData offer)
{
    if (const BattleUserObject* owner = m_battleManager->GetProfile(offer.PlayerId))
        Hud().SetEnergy(owner->Team, offer.Energy);
    // The move comes last, as the lines above still read the offer.
    m_myAbilityData = std::move(offer);
}

void TeamBattle::OnAbilityDecisionDue()
{
    // Taking the offer out of the member means that it is answered once, even if RUN is repeated.
    const std::optional<AbilityMsgData> offer = std::exchange(m_myAbilityData, std::nullopt);
    if (!offer)
        return;
    if (offer->SkillsPriceEnergy.empty()) {
        // With no skill to offer, an empty answer goes out at once and the player is not asked.
        AnswerOffer(offer->PlayerId, {});
        return;
    }

    // Only the first skill of the offer is considered.
    const std::string skill = offer->SkillsPriceEnergy.begin()->first;
    const int price = offer->SkillsPriceEnergy.begin()->second;
    // A free skill is activated without a question. At a price of 30 and an energy of 20 the
    // button is still shown, but marked as lacking energy.
    if (price <= 0) {
        AnswerOffer(offer->PlayerId, {skill});
        return;
    }

    // The id and the skill are copied, since the local offer is gone by the time the player
    // answers.
    const auto onAnswer = [this, playerId = offer->PlayerId, skill](bool isActivated) {
        AnswerOffer(playerId, isActivated ? std::vector{skill} : std::vector<std::string>());
        Hud().HideMessage();
    };
    const bool lacksEnergy = offer->Energy < price;
    HoldTable(static_cast<float>(offer->Time));
    Hud().ShowSuperSkillButton(
        skill, price, static_cast<float>(offer->Time), lacksEnergy, m_battleManager->Guard(onAnswer));
    Hud().ShowMessage(
        lacksEnergy ? ScriptLocalization::SCALE_NO_ENERGY_HINT() : ScriptLocalization::SCALE_ACTIVATE_SKILL_HINT());
}

void TeamBattle::AnswerOffer(const std::string& playerId, const std::vector<std::string>& skills)
{
    // The session may have ended before the answer comes.
    if (m_battleManager)
        m_battleManager->SendAbilityActivateResult(m_battleManager->GetProfile(playerId), skills);
}

void TeamBattle::OnAbilityActivated(const AbilityActivatedMsgData& activation)
{
    UIManager::HidePanel(EPanelType::BlessingScale, true);
    const BattleUserObject* owner = m_battleManager->GetProfile(activation.PlayerId);
    if (owner && !activation.Skills.empty())
        Hud().ShowSuperskillIcon(owner->Team, activation.Skills.front());
    // Energy is refreshed for all participants, even when no skill was activated.
    for (const Participant& participant : SessionParticipants())
        Hud().SetEnergy(participant->Team, participant->Energy);
}

} // namespace Skarn
