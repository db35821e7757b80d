/*
 * Creates, joins and ends the player's battles. A match begins as a backend room; a duo match then
 * waits in m_pendingDuels under the opponent's id until JoinMatch, while the other modes go
 * straight on to CreateBattleManager. m_currentBattle holds the running battle, and its
 * termination handler clears it again. Ids scanned by the QR matchmaker take the same path as any
 * other duo match. Outcomes come back through the handlers, so a returned true does not yet mean a
 * battle.
 */
#include "net/ServerManager.h"

#include "core/helpers/ActionHelpers.h"
#include "core/helpers/Format.h"
#include "core/localization/ScriptLocalization.h"
#include "engine/Log.h"
#include "net/protocol/RoomTypes.h"
#include "net/reachability/NetworkManager.h"
#include "net/requests/ChallengeErrors.h"
#include "net/requests/GameRequestsManager.h"
#include "net/service/ServiceManager.h"

namespace Skarn {

using ActionHelpers::SafeInvoke;
using enum EBackendErrorCode;

// A mode without a room type gives an empty string, which CreateMatchAsync passes on to CreateRoom
// as it is.
std::string ServerManager::GetRooomType(EBattleMode mode)
{
    switch (mode) {
    case EBattleMode::ARSolo:
        return RoomTypes::SOLO;
    case EBattleMode::ARDuo:
        return RoomTypes::DUO;
    case EBattleMode::ARTraining:
        return RoomTypes::TRAINING;
    case EBattleMode::ARSimulation:
        return RoomTypes::SIMULATION;
    default:
        return {};
    }
}

void ServerManager::TerminateAllBattles()
{
    ServerManager* server = Instance();
    if (!server)
        return;
    // The pointer is copied out first, since the handler added in CreateBattleManager may set
    // m_currentBattle to null during the call.
    if (BattleSession* battle = server->m_currentBattle)
        battle->Terminate({});
    // The exchange empties the member before the loop runs over the old entries, so a callback
    // that touches m_pendingDuels cannot disturb the iteration, and no duel is withdrawn twice.
    for (const auto& [opponentId, duel] : std::exchange(server->m_pendingDuels, {}))
        server->WithdrawDuel(opponentId, duel);
}

void ServerManager::WithdrawDuel(const std::string& opponentId, const BattleData& duel)
{
    // Else the friend could still accept, and would wait in the room for nobody.
    if (!m_client)
        return;
    // The friend's phone takes the invitation down.
    GameRequestsManager::SendBattleWithdrawal(opponentId, duel);
    const auto onJoined = [](const std::shared_ptr<IRoomConnection>& room) { room->Disconnect(); };
    const auto onFailed = [](const BackendError& error) {
        Log::Info("The duel room is gone already: " + error.Message);
    };
    // The join serves only to deliver the WITHDRAW entry; onJoined leaves the room at once.
    // Neither handler captures anything, so both may run after this manager has gone.
    m_client->Multiplayer().JoinRoom(duel.MatchId, {{JSONFields::WITHDRAW, "True"}}, onJoined, onFailed);
}

bool ServerManager::CreateSoloMatch(Action onSuccess, BackendErrorHandler onError, TextMap data)
{
    // The player is passed as their own opponent, so the allowed ids of the room hold this player
    // alone, listed twice.
    return CreateMatchWithPlayer(
        UserId(), EBattleMode::ARSolo, std::move(data), std::move(onSuccess), std::move(onError));
}

bool ServerManager::CreatePracticeMatch(Action onSuccess, BackendErrorHandler onError)
{
    return CreateMatchWithPlayer(UserId(), EBattleMode::ARTraining, {}, std::move(onSuccess), std::move(onError));
}

bool ServerManager::CreateDuoMatch(const std::string& opponentId, Action onSuccess, BackendErrorHandler onError)
{
    return CreateMatchWithPlayer(opponentId, EBattleMode::ARDuo, {}, std::move(onSuccess), std::move(onError));
}

// False means that the player is not logged in and that onError has already been called. True
// means only that a room was asked for; how it went comes through the handlers.
bool ServerManager::CreateMatchWithPlayer(
    const std::string& userId, EBattleMode mode, TextMap data, Action onSuccess, BackendErrorHandler onError)
{
    // From here on JoinMatch no longer finds duels offered earlier and falls back on the data of
    // the request.
    m_pendingDuels.clear();
    if (!m_isLoggedIn) {
        SafeInvoke(onError, BackendError{LoggedOut, "Player not logged in"});
        return false;
    }

    // onError is copied rather than moved, because CreateMatchAsync needs it too, for a room that
    // cannot be made.
    const auto onCreated = [this, userId, onSuccess = std::move(onSuccess), onError](const BattleData& battleData) {
        Log::Info(Format("Created match id: {0}", battleData));
        // For a duo match, success means that the invitation was taken; the battle itself starts
        // in JoinMatch. The other modes need no second player and start here.
        if (battleData.Mode == EBattleMode::ARDuo)
            InviteToCreatedMatch(userId, battleData, onSuccess, onError);
        else if (CreateBattleManager(battleData))
            SafeInvoke(onSuccess);
        else
            SafeInvoke(onError, BackendError{GeneralError, "The battle could not be started"});
    };
    CreateMatchAsync(userId, mode, std::move(data), onCreated, onError);
    return true;
}

// Uses m_client without a check, so call it only once logged in, as CreateMatchWithPlayer does.
void ServerManager::CreateMatchAsync(const std::string& opponentId, EBattleMode mode, TextMap data,
    std::function<void(const BattleData&)> callback, BackendErrorHandler onError)
{
    // Player "a" inviting "b" gives the allowedIds "a" and "b" and the ownerId "a". An entry
    // "json" from the caller is overwritten.
    data["json"] = WriteJson({{"allowedIds", Json::array({UserId(), opponentId})}, {"ownerId", UserId()},
        {"mode", EnumHelpers::ToString(mode)}});
    data[JSONFields::USE_NEW_AI] = "True";

    // The lambda keeps its own copy of the data, so the battle gets the same entries as the room.
    // The connection is checked again here because it can drop between the request and the answer.
    const auto onCreated = [mode, data, callback = std::move(callback), onError](const std::string& roomId) {
        if (NetworkManager::IsReachable())
            callback(BattleData(mode, roomId, data));
        else
            SafeInvoke(onError, BackendError{NetworkIssue, "Internet is unreachable!"});
    };
    const auto onFailed = [this, onError](const BackendError& error) {
        OnBackendError(error);
        SafeInvoke(onError, error);
    };
    m_client->Multiplayer().CreateRoom({}, GetRooomType(mode), true, data, Guard(onCreated), Guard(onFailed));
}

void ServerManager::InviteToCreatedMatch(
    const std::string& opponentId, const BattleData& battleData, Action onSuccess, BackendErrorHandler onError)
{
    // The invitation counts as made once the backend has taken it: a refusal, such as a player that it does not know,
    // is the player's to hear, not a wait for an answer that cannot come.
    const auto onRefused = [this, opponentId, matchId = battleData.MatchId, onError](const BackendError& error) {
        Log::Warning(Format("The invitation to {0} was refused: {1}", opponentId, error.ToString()));
        // Only the duel that was refused may go. If room r1 is refused after the same opponent was
        // invited to r2, the entry holds r2 and stays.
        if (const auto pending = m_pendingDuels.find(opponentId);
            pending != m_pendingDuels.end() && pending->second.MatchId == matchId)
            m_pendingDuels.erase(pending);
        SafeInvoke(onError, error);
    };
    // Stored before sending, so that a refusal finds the entry however early it comes.
    m_pendingDuels[opponentId] = battleData;
    if (!GameRequestsManager::SendBattleInvite(opponentId, battleData, Guard(std::move(onSuccess)), Guard(onRefused))) {
        m_pendingDuels.erase(opponentId);
        SafeInvoke(onError, BackendError{GeneralError, "The invitation could not be sent"});
    }
}

bool ServerManager::JoinMatch(const GameRequestData& joinData)
{
    if (!joinData.IsValid())
        return false;
    // The inviting player finds the duel under the id of the friend who answered and uses the
    // stored data. The invited player has no such entry and reads the battle from the request.
    const auto pending = m_pendingDuels.find(joinData.Request->SenderUserId);
    const BattleData battleData =
        pending != m_pendingDuels.end() ? pending->second : BattleData(joinData.Request->Data);
    // Invalid data stops here, before CreateBattleManager would end the service session for
    // nothing.
    return battleData.IsValid() && CreateBattleManager(battleData);
}

bool ServerManager::CreateBattleManager(const BattleData& battleData)
{
    // The service session makes way for the battle, even if the factory then yields none.
    // StartUserDataRefresh in turn opens no session while m_currentBattle is set.
    ServiceManager::TerminateSession("battle");
    m_currentBattle = m_battleFactory ? m_battleFactory(battleData) : nullptr;
    if (!m_currentBattle)
        return false;

    // The battle is remembered for comparison only: when an earlier battle reports its end late,
    // the newer one in m_currentBattle must stay.
    m_currentBattle->onBattleTerminated.Add(this, [this, battle = m_currentBattle.Get()](const std::string& reason) {
        Log::Info("Battle terminated:" + reason);
        if (m_currentBattle == battle)
            m_currentBattle = nullptr;
    });
    return true;
}

void ServerManager::ShowQRMatchmaker(std::function<void(IMatchmakerQR&)> onSuccess, BackendErrorHandler onError)
{
    if (!m_isLoggedIn)
        Log::Info("[ServerManager::ShowQRMatchmaker] Player not logged-in");
    if (!m_isLoggedIn || !m_matchmakerFactory) {
        // The text is the same for both causes; the code tells them apart, InvalidAuth for a
        // missing login and GeneralError for a missing factory.
        SafeInvoke(onError,
            BackendError{m_isLoggedIn ? GeneralError : InvalidAuth, ScriptLocalization::PUP_SERVER_INTERNAL_ERROR()});
        return;
    }

    IMatchmakerQR& matchmaker = m_matchmakerFactory(
        UserId(), Guard([this](const std::string& text) { OnMatchmakingCode(text); }), onMatcmakingError);
    // Kept so that OnMatchmakingCode can find the matchmaker again. A matchmaker that is not a
    // Component makes this cast throw std::bad_cast.
    m_qrReader = &dynamic_cast<Component&>(matchmaker);
    SafeInvoke(onSuccess, matchmaker);
}

// The scanned text is taken as the opponent's user id. Invalid text and the player's own id both
// raise the incorrect QR message, and no room is made.
void ServerManager::OnMatchmakingCode(const std::string& text)
{
    if (!StringHelpers::IsValid(text))
        return onMatcmakingError.Raise(ScriptLocalization::PUP_INCORRECT_QR());
    if (text == UserId()) {
        Log::Info(Format("[ServerManager::ShowQRMatchmaker] Can't create duel with myself: Scanned id: {0}. My id: {1}",
            text, UserId()));
        onMatcmakingError.Raise(ScriptLocalization::PUP_INCORRECT_QR());
        return;
    }

    const auto onInvited = [this, text] {
        // The answer can come after the reader has gone; the cast of a null pointer gives null,
        // and nothing is completed.
        if (auto* matchmaker = dynamic_cast<IMatchmakerQR*>(m_qrReader.Get()))
            matchmaker->Complete(UserProfileObject(text));
    };
    // The result can be ignored, since a missing login also reaches the error handler.
    CreateDuoMatch(
        text, onInvited, [this](const BackendError& error) { onMatcmakingError.Raise(ChallengeErrorText(error)); });
}

} // namespace Skarn
