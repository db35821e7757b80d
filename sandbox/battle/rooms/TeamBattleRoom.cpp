/*
 * Runs the team pick and the handshakes that come before a round. Prepare marks a side's user as
 * picking; that user's ACK is answered with the prices and the pool, and the FIN carries the
 * chosen team. The fight starts once both reserves are filled. A round then goes through the
 * blessing, a delay, the super skill offer, another delay and PlayRound. Both kinds of handshake
 * share m_handshakes, so starting the second replaces the first.
 */
#include "sandbox/battle/rooms/TeamBattleRoom.h"

#include "core/helpers/DictionaryHelpers.h"
#include "net/protocol/JSONFields.h"
#include "sandbox/SandboxContext.h"

namespace Skarn {

using namespace JSONFields;

namespace {

constexpr int PriceVersion = 1;
constexpr float PauseBeforeRound = 0.5f;

} // namespace

void TeamBattleRoom::Prepare(BattleSide& side)
{
    m_pickingUsers.insert(side.UserId);
    Send(side, EMessageType::Prepare, Json::object(), EServerFlags::FlagRDY);
}

void TeamBattleRoom::OnHandshake(BattleSide& side, const IncomingMessageData& message)
{
    if (message.Code != EMessageType::Prepare) {
        m_handshakes.OnMessage(side, message);
    } else if (m_pickingUsers.contains(side.UserId)) {
        // A Prepare message counts only while its sender is still picking; after that it is
        // dropped.
        if (message.Has(EServerFlags::FlagACK))
            OfferHeroes(side);
        else if (message.Has(EServerFlags::FlagFIN))
            TakeTeam(side, DictionaryHelpers::GetValue<std::vector<std::string>>(message.Data, DATA));
    }
}

void TeamBattleRoom::OfferHeroes(const BattleSide& side)
{
    PricePoolData prices{PriceVersion};
    for (const CharacterModelInfo& character : Tables().CharactersSettings().characters) {
        if (character.isCollectible)
            prices.PriceTable[character.id] = character.tokenPrice;
    }
    Json offer = ToJson(prices);
    offer.update(ToJson(Pool()));
    Send(side, EMessageType::Prepare, std::move(offer), EServerFlags::FlagRUN);
}

bool TeamBattleRoom::IsAllowedTeam(const Account& account, const std::vector<std::string>& fighterIds) const
{
    const std::set<std::string> distinct(fighterIds.begin(), fighterIds.end());
    // An empty team must be refused here, because TakeTeam reads an empty reserve as a side that
    // has not picked yet. The set drops repeats, so the ids a, a give 1 against 2 and fail.
    if (fighterIds.empty() || distinct.size() != fighterIds.size() || std::ssize(fighterIds) > Pool().PoolSize)
        return false;

    int tokens = 0;
    for (const std::string& id : fighterIds) {
        const CharacterModelInfo* character = Tables().CharactersSettings().Find(id);
        if (!character || !character->isCollectible || !account.Heroes.contains(id))
            return false;
        tokens += character->tokenPrice;
    }
    return tokens <= Pool().TokensCount;
}

void TeamBattleRoom::TakeTeam(BattleSide& side, const std::vector<std::string>& fighterIds)
{
    const Account account = Context().Accounts.Get(side.UserId);
    if (!IsAllowedTeam(account, fighterIds)) {
        // The user stays in m_pickingUsers after a refusal and can send another team.
        Send(side, EMessageType::Service, {{"code", EnumHelpers::ToString(EMessageType::Prepare)}, {"is_err", true}});
        return;
    }

    // From here on a repeated FIN is ignored, so the reserve cannot be filled twice.
    m_pickingUsers.erase(side.UserId);
    side.Lineup = fighterIds;
    for (const std::string& id : fighterIds) {
        const OwnedHero& hero = account.Heroes.at(id);
        side.Reserve.push_back(Combatant::Create(Tables(), id, hero.Level, hero.Gear));
    }
    // The first side to finish stops here; the second finds the other reserve filled and starts
    // the fight.
    if (OpponentOf(side).Reserve.empty())
        return;

    for (const BattleSide& each : m_sides)
        Send(each, EMessageType::Prepare, {{POOL_SIZE, OpponentOf(each).Reserve.size()}}, EServerFlags::FlagFIN);
    StartFighting();
}

template <typename Kind>
void TeamBattleRoom::Shake(std::function<void()> onConcluded)
{
    std::vector<std::unique_ptr<Handshake>> handshakes;
    for (BattleSide* side : UserSides())
        handshakes.push_back(std::make_unique<Kind>(*this, *side));
    m_handshakes.Start(std::move(handshakes), std::move(onConcluded));
}

void TeamBattleRoom::OpenRound()
{
    // Going through After also keeps OfferSuperSkills out of the callback itself, which must not
    // replace the handshakes that are still being concluded.
    Shake<BlessingHandshake>([this] { After(BlessingPanelClosingTime, [this] { OfferSuperSkills(); }); });
    OnRoundOpened();
}

void TeamBattleRoom::OfferSuperSkills()
{
    Shake<SuperSkillHandshake>([this] { After(PauseBeforeRound, [this] { PlayRound(); }); });
}

void TeamBattleRoom::Interrupt()
{
    m_handshakes.Interrupt();
}

} // namespace Skarn
