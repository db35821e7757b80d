#include "net/battle/BattleManager.h"

#include "core/helpers/DateTimeHelpers.h"
#include "core/helpers/DictionaryHelpers.h"
#include "core/helpers/ThreadDispatcher.h"
#include "core/save/GameData.h"
#include "data/records/FullServiceData.h"
#include "engine/Log.h"
#include "net/ServerManager.h"
#include "net/protocol/JSONFields.h"
#include "net/protocol/MessageHelpers.h"

#include <set>

namespace Skarn {

using namespace DictionaryHelpers;
using namespace JSONFields;

namespace {

EPlayerTeam TeamOf(const Json& payload)
{
    return GetEnumValue(payload, TEAM_ID, EPlayerTeam{});
}

bool IsSide(EPlayerTeam team)
{
    return team == EPlayerTeam::TeamA || team == EPlayerTeam::TeamB;
}

/// A refresh that cannot be read is no reason to lose the message that carries it: the account is asked for again.
void ApplyRefresh(const Json& payload)
{
    ServerManager* server = ServerManager::Instance();
    try {
        FullServiceData data = FromJson<FullServiceData>(payload);
        if (GameData* gameData = GameData::Instance())
            gameData->SetLastRefreshDateTime(DateTimeHelpers::UtcNow().toLocalTime());
        server->ProcessRefreshUserData(data);
    } catch (const CodecError& failure) {
        Log::Error(Format("The refresh of a battle message cannot be read: {0}", failure.what()));
        server->RefreshUserData();
    }
}

} // namespace

void BattleManager::SendMessage(EMessageType code, const Json& payload, EServerFlags flags, bool bReliable)
{
    if (bReliable)
        flags |= EServerFlags::Reliable;
    m_transport.TransmitMessage(MessageHelpers::CreateMessage(code, payload, flags), {});
}

void BattleManager::ChooseFighter(const BattleUserObject& participant, const std::string& fighterId)
{
    SendMessage(EMessageType::Choose, {{FIGHTER_ID, fighterId}, {TEAM_ID, EnumHelpers::ToString(participant.Team)}},
        EServerFlags::None);
}

void BattleManager::ChooseBooster(const BattleUserObject& participant, const std::string& boosterId)
{
    SendMessage(EMessageType::Choose, {{BOOSTER_ID, boosterId}, {TEAM_ID, EnumHelpers::ToString(participant.Team)}},
        EServerFlags::None);
}

void BattleManager::SendFightersPool(const std::vector<std::string>& fighterIds)
{
    SendMessage(EMessageType::Prepare, {{DATA, fighterIds}}, EServerFlags::FlagFIN);
}

void BattleManager::RestartBattle()
{
    m_hasResult = false;
    m_isResultSealed = false;
    SendMessage(EMessageType::Restart, {}, EServerFlags::None);
}

void BattleManager::SendPongPacket(std::uint64_t pingId)
{
    TransmitMessage(MessageHelpers::CreateRawMessage(EMessageType::Icmp, pingId, EServerFlags::Pong), {});
}

bool BattleManager::TransmitMessage(const BackendMessage& message, const std::string&)
{
    // The delivery layer still confirms the very message that ended the session.
    if (m_isTerminated)
        return false;
    try {
        if (!IsConnected())
            throw std::runtime_error("Can't send message. No connection");
        m_connection->Send(message);
        return true;
    } catch (const std::runtime_error& failure) {
        Log::Error(failure.what());
        return false;
    }
}

bool BattleManager::TransmitMessage(
    EMessageType type, const Json& payload, EServerFlags flags, const std::string& recipient)
{
    Log::Info(Format("Message {0} ready. Flags: {1}. JSON: {2}", type, flags, WriteJson(payload)));
    return TransmitMessage(MessageHelpers::CreateMessage(type, payload, flags), recipient);
}

void BattleManager::BattleConnection_OnMessage(const BackendMessage& raw)
{
    if (m_isTerminated)
        return;
    try {
        const IncomingMessageData message = MessageHelpers::ParseMessage(raw);
        if (message.Code == EMessageType::Icmp) {
            if (message.Has(EServerFlags::Ping))
                SendPongPacket(raw.GetULong(MessageFields::DATA_INDEX));
            return;
        }

        m_secondsSinceHeard = 0;
        Log::Info(Format("Received match message: {0}[{1}]. {2}", message.Code,
            message.Flags & EServerFlags::AnyProtoFlag, message.RawData));
        // The debriefing shows one result, and the account keeps the same one: nothing of a later one is taken.
        if (message.Code == EMessageType::Result && m_isResultSealed) {
            Log::Warning("A result after the one that the player has seen is dropped, with its state and refresh");
            return;
        }
        // A round or a state that cannot be read drops the whole message, as though it had not come: nothing of it is
        // taken, so that the next one that can be read finds the table as the last one left it.
        std::optional<BattleRound> round;
        if (message.Code == EMessageType::Round && !message.Data.is_null())
            round = FromJson<BattleRound>(message.Data);
        if (!MessageHelpers::StatelessMessage(message.Code))
            UpdateState(message.State);
        if (message.Data.contains("refresh"))
            ApplyRefresh(message.Data);
        Dispatch(message, std::move(round));
    } catch (const std::exception& failure) {
        Log::Error(failure.what());
    }
}

void BattleManager::Dispatch(const IncomingMessageData& message, std::optional<BattleRound> round)
{
    switch (message.Code) {
    case EMessageType::Choose:
        return OnChoose(message.Data);
    case EMessageType::Round:
        if (round)
            OnRound(std::move(*round));
        return;
    case EMessageType::Result:
        return OnResult(message.Data);
    case EMessageType::Bless:
        return ProceedBlessing(message);
    case EMessageType::Ability:
        return ProceedAbility(message);
    case EMessageType::Terminate:
        return Terminate(GetStringValue(message.Data, "reason"));
    case EMessageType::Join:
        return OnJoin(message.Data);
    case EMessageType::Left:
        return OnLeft(message.Data);
    case EMessageType::Service: {
        const ServiceMessage notice(message.Data);
        return (notice.GetBoolValue("is_err") ? onServerError : onServiceMessage).Raise(notice);
    }
    case EMessageType::Verify:
    case EMessageType::ActivateCard:
        return;
    default:
        return onNewMessage.Raise(message);
    }
}

void BattleManager::OnChoose(const Json& payload)
{
    // The answer names the side's team: the one that the state gives the participant, or else the one of the request.
    // A request that gives neither names no side that could be answered.
    const std::string id = GetStringValue(payload, PLAYER_ID);
    const EPlayerTeam team = TeamOf(payload);
    if (!HasPlayer(id) && (!StringHelpers::IsValid(id) || !IsSide(team))) {
        Log::Warning(
            Format("Choose refused: \"{0}\" is no participant of the state, and the request names no team", id));
        return;
    }
    ThreadDispatcher::Invoke(Guard([this, id, team] {
        Log::Info(Format("Requested new fighter for player: {0}", id));
        m_choosingPlayer = GetPlayer(id, team);
        onFighterRequested.Raise(m_choosingPlayer);
    }));
}

bool BattleManager::NamesFighterOnTable(const BattleRound& round) const
{
    std::set<std::string> named{round.WinnerId, round.LoserId};
    for (const BattleAction& action : round.Actions)
        named.insert(action.OwnerId);
    return std::ranges::any_of(m_participants,
        [&](const auto& participant) { return participant->HasFighter() && named.contains(participant->Id()); });
}

void BattleManager::OnRound(BattleRound round)
{
    if (!NamesFighterOnTable(round)) {
        Log::Warning(
            Format("Round refused: neither {0} nor {1} has a fighter on the table", round.WinnerId, round.LoserId));
        return;
    }
    ThreadDispatcher::Invoke(Guard([this, round = std::move(round)] { onNewRound.Raise(round); }));
}

std::optional<BattleResultStruct> BattleManager::ReadResult(const Json& payload)
{
    // Without a winner the battle counts as lost; a winner that is not a text says nothing that could be shown.
    const Json* winner = FindMember(payload, WINNER_ID);
    if (winner && !winner->is_null() && !winner->is_string())
        return std::nullopt;

    // A part that cannot be read is left out, and the rest is shown.
    Json readable = Json::object();
    if (winner && winner->is_string())
        readable[WINNER_ID] = *winner;
    for (const char* part : {"rank", "reward"}) {
        const Json* value = FindMember(payload, part);
        if (!value)
            continue;
        try {
            FromJson<BattleResultStruct>(Json{{part, *value}});
            readable[part] = *value;
        } catch (const CodecError& failure) {
            Log::Error(Format("Result: {0}", failure.what()));
        }
    }
    return FromJson<BattleResultStruct>(readable);
}

void BattleManager::OnResult(const Json& payload)
{
    std::optional<BattleResultStruct> read = ReadResult(payload);
    if (!read) {
        GiveUp("the result names no winner that can be read");
        return;
    }
    const bool isReplacement = std::exchange(m_hasResult, true);
    if (read->rank && read->rank->TotalXP != read->rank->Experience())
        Log::Warning(Format("Result: total_xp {0} is not the {1} of both sections, which counts", read->rank->TotalXP,
            read->rank->Experience()));
    // The rank is earned even when the session ends within the frame.
    ThreadDispatcher::Invoke([self = Weak(this), mode = m_battleInfo.Mode, result = std::move(*read), isReplacement] {
        Log::Info(Format("{0}. Winner: {1}",
            isReplacement ? "Battle finished again, replacing the result before it" : "Battle finished",
            result.WinnerId));
        const ServerManager* server = ServerManager::Instance();
        if (server && server->UserProfile())
            server->UserProfile()->Update(mode, result);
        if (self)
            self->onEndBattle.Raise(result);
    });
}

void BattleManager::OnJoin(const Json& payload)
{
    // A newcomer is taken only with its side, which the answers to the room would name.
    const std::string id = GetStringValue(payload, USER_ID);
    const EPlayerTeam team = TeamOf(payload);
    if (IsSide(team))
        AddPlayer(id, team);
    else
        Log::Warning(Format("Join refused: \"{0}\" comes without a team", id));
}

void BattleManager::OnLeft(const Json& payload)
{
    const EPlayerTeam team = TeamOf(payload);
    const std::shared_ptr<BattleUserObject> leaver = GetPlayer(GetStringValue(payload, USER_ID), team);
    if (RemovePlayer(leaver->Id(), team))
        onPlayerLeft.Raise(*leaver);
}

} // namespace Skarn
