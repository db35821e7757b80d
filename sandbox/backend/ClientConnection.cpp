/*
 * Serves one client's frames. A frame with an "id" is a request: OnFrame passes it to Serve, which
 * looks up the handler by name, and sends back one answer with the same id, holding a result or an
 * error. A frame without one is a message for the joined room. Handlers report failure by
 * throwing, and OnFrame turns that into the error. Authentication sets m_userId, which the other
 * operations need, and Admit sets m_player, which binds the connection to a room until LeaveRoom.
 */
#include "sandbox/backend/ClientConnection.h"

#include "platform/backend/BackendFrames.h"
#include "sandbox/SandboxContext.h"
#include "sandbox/Signatures.h"
#include "sandbox/accounts/PlayerObject.h"
#include "sandbox/backend/BackendService.h"
#include "sandbox/backend/Refusal.h"

#include <QWebSocket>

namespace Skarn {
namespace {

using enum EBackendErrorCode;

constexpr std::size_t MAX_TEXT_MAP_BYTES = 8 * 1024;
constexpr std::size_t MAX_RECIPIENTS = 16;

// A missing member reads as an empty map. The size is that of the map written as JSON, so quotes,
// braces and separators count too. Values that do not convert throw a Json::exception, which
// OnFrame answers as InvalidMessageFormat.
TextMap ReadTextMap(const Json& arguments, const char* key, EBackendErrorCode whenTooLarge = ArgumentOutOfRange)
{
    const Json map = arguments.value(key, Json::object());
    if (WriteJson(map).size() > MAX_TEXT_MAP_BYTES)
        throw Refusal(whenTooLarge, fmt::format("'{}' is too large", key));
    return map.get<TextMap>();
}

std::string ReadPlayerKey(const Json& arguments)
{
    if (arguments.at("table") != IPlayerDatabase::PLAYER_OBJECTS)
        throw Refusal(AccessDenied, "There is no such table");
    return arguments.at("key");
}

} // namespace

// OnClosed only schedules a sweep, because the sweep destroys this connection together with the
// link that is making the call.
ClientConnection::ClientConnection(BackendService& backend, std::unique_ptr<QWebSocket> socket)
    : m_backend(backend)
    , m_link(std::move(socket),
          {
              .OnFrame = [this](const Json& frame) { OnFrame(frame); },
              .OnClosed = [&backend](const std::string&) { backend.SweepSoon(); },
          })
{
}

// While the backend is stalled, messages are dropped and not kept for later.
void ClientConnection::Send(const BackendMessage& message)
{
    if (!m_backend.Context().Faults.IsStalled())
        m_link.Send(BackendFrames::FromMessage(message));
}

void ClientConnection::Close(const std::string& reason)
{
    m_link.Close(reason);
    m_backend.SweepSoon();
}

void ClientConnection::LeaveRoom()
{
    // m_player is emptied before the room hears of it, so a call that comes back here during
    // Leave, or a second one later, finds nothing to do. The local pointer keeps the player alive
    // until Leave returns.
    if (const auto player = std::move(m_player))
        player->JoinedRoom().Leave(*player);
}

void ClientConnection::OnFrame(const Json& frame)
{
    if (m_backend.Context().Faults.IsStalled())
        return;
    if (!frame.contains("id")) {
        if (!m_player)
            throw std::runtime_error("No room is joined");
        m_player->Receive(BackendFrames::ToMessage(frame));
        return;
    }

    const bool wasInRoom = m_player != nullptr;
    // Read outside the try block: without a usable id there is no request to answer, so the
    // exception leaves OnFrame instead.
    Json answer = {{"id", frame.at("id").get<std::uint64_t>()}};
    try {
        answer["result"] = Serve(frame.at("op"), frame.at("args"));
    } catch (const Refusal& refusal) {
        // Refusal and Json::exception both derive from std::exception, so they must be caught
        // before it. The last handler logs the details and tells the client only that the request
        // failed.
        answer["error"] = BackendFrames::FromError(refusal.Error());
    } catch (const Json::exception& failure) {
        answer["error"] = BackendFrames::FromError({InvalidMessageFormat, failure.what()});
    } catch (const std::exception& failure) {
        m_backend.Context().Logger.LogError(fmt::format("A request of {} failed: {}", m_userId, failure.what()));
        answer["error"] = BackendFrames::FromError({InternalError, "The request could not be served"});
    }
    m_backend.Context().Faults.OnAnswered.Raise(frame, answer);
    m_link.Send(answer);

    // Only now, so that the client knows of its join before the room's first message.
    if (m_player && !wasInRoom)
        m_player->JoinedRoom().Join(*m_player);
}

Json ClientConnection::Serve(const std::string& operation, const Json& arguments)
{
    // A new operation needs an entry here; its key is the name that clients send as "op".
    static const std::map<std::string, Json (ClientConnection::*)(const Json&)> operations = {
        {"authenticate", &ClientConnection::Authenticate},
        {"listRooms", &ClientConnection::ListRooms},
        {"createRoom", &ClientConnection::CreateRoom},
        {"createJoinRoom", &ClientConnection::CreateJoinRoom},
        {"joinRoom", &ClientConnection::JoinRoom},
        {"loadObject", &ClientConnection::LoadObject},
        {"saveObject", &ClientConnection::SaveObject},
        {"sendRequest", &ClientConnection::SendRequest},
        {"listRequests", &ClientConnection::ListRequests},
        {"deleteRequests", &ClientConnection::DeleteRequests},
    };
    const auto found = operations.find(operation);
    if (found == operations.end())
        throw Refusal(InvalidMessageFormat, "There is no such operation");
    // An empty m_userId means not authenticated, and Authenticate is the only handler that may run
    // in that state.
    if (m_userId.empty() && found->second != &ClientConnection::Authenticate)
        throw Refusal(InvalidAuth, "The connection is not authenticated");
    // Asked last, so a failure is taken only for a known operation that this connection may call.
    if (const auto failure = m_backend.Context().Faults.TakeFailureOf(operation))
        throw Refusal(*failure, "The operation failed");
    return std::invoke(found->second, this, arguments);
}

Json ClientConnection::Authenticate(const Json& arguments)
{
    const SandboxSettings& settings = m_backend.Context().Settings;
    if (!m_userId.empty())
        throw Refusal(AccessDenied, "The connection is already authenticated");
    if (arguments.at("gameId") != settings.GameId)
        throw Refusal(UnknownGame, "There is no such game");
    if (arguments.at("connectionId") != settings.ConnectionId)
        throw Refusal(UnknownConnection, "The game has no such connection");

    TextMap proof = ReadTextMap(arguments, "arguments");
    // Indexing adds an empty text for a missing key, so an incomplete proof goes through the
    // checks below like a wrong one.
    const std::string& userId = proof["userId"];
    if (!BackendFrames::IsWellFormedUserId(userId)
        || !SignaturesMatch(proof["auth"], BackendFrames::CalcAuth(userId, settings.SharedKey)))
        throw Refusal(InvalidAuth, "The authentication value is wrong");

    // The account is created before m_userId is set: if that throws, the connection stays
    // unauthenticated, and an authenticated one can count on its account.
    m_backend.Context().Accounts.Create(userId);
    m_userId = userId;
    return {{"userId", m_userId}};
}

Json ClientConnection::ListRooms(const Json& arguments)
{
    const TextMap criteria = ReadTextMap(arguments, "criteria");
    const auto limit = arguments.at("limit").get<std::size_t>();
    auto toSkip = arguments.at("offset").get<std::size_t>();

    Json rooms = Json::array();
    for (const Room* room : m_backend.Rooms().OfType(arguments.at("roomType"))) {
        const RoomSetup& setup = room->Setup();
        // Both maps are sorted, as std::ranges::includes requires. A room matches when its data
        // holds every criterion with the same value, so empty criteria match all visible rooms.
        if (!setup.IsVisible || !std::ranges::includes(setup.Data, criteria))
            continue;
        // Offset and limit count matching rooms only: with six matches, offset 2 and limit 3 give
        // the third to the fifth.
        if (toSkip > 0)
            --toSkip;
        else if (rooms.size() < limit)
            rooms.push_back(
                {{"id", setup.Id}, {"roomType", setup.Type}, {"onlineUsers", room->JoinedPlayers().size()}});
    }
    return {{"rooms", std::move(rooms)}};
}

Json ClientConnection::CreateRoom(const Json& arguments)
{
    return {{"roomId", MakeRoom(arguments).Setup().Id}};
}

Json ClientConnection::CreateJoinRoom(const Json& arguments)
{
    Room* room = m_backend.Rooms().Find(arguments.value("roomId", ""));
    // When the room exists, the arguments that describe a new one are ignored.
    return Admit(room ? *room : MakeRoom(arguments), arguments);
}

Json ClientConnection::JoinRoom(const Json& arguments)
{
    const std::string roomId = arguments.value("roomId", "");
    if (roomId.empty())
        throw Refusal(MissingRoomId, "A room id is needed");
    Room* room = m_backend.Rooms().Find(roomId);
    if (!room)
        throw Refusal(UnknownRoom, "There is no such room");
    return Admit(*room, arguments);
}

Json ClientConnection::LoadObject(const Json& arguments)
{
    const std::string key = ReadPlayerKey(arguments);
    const Account account = m_backend.Context().Accounts.Get(key);
    return {{"object", key == m_userId ? PlayerObject::ForOwner(account) : PlayerObject::ForOthers(account)}};
}

Json ClientConnection::SaveObject(const Json& arguments)
{
    if (ReadPlayerKey(arguments) != m_userId)
        throw Refusal(AccessDenied, "That object belongs to another player");
    // ApplyChanges throws inside Edit, ahead of the update, so refused changes leave the stored
    // record alone.
    m_backend.Context().Accounts.Edit(
        m_userId, [&](Account& account) { PlayerObject::ApplyChanges(account, arguments.at("changes")); });
    return Json::object();
}

Json ClientConnection::SendRequest(const Json& arguments)
{
    SandboxContext& context = m_backend.Context();
    const auto recipients = arguments.at("recipients").get<std::vector<std::string>>();
    if (recipients.empty() || recipients.size() > MAX_RECIPIENTS)
        throw Refusal(ArgumentOutOfRange, "Wrong number of recipients");
    // Every recipient is checked before the first delivery, so one unknown id stops the request
    // for all of them.
    if (!std::ranges::all_of(recipients, [&](const std::string& id) { return context.Accounts.Find(id).has_value(); }))
        throw Refusal(UnknownUser, "There is no such player");

    // The id stays empty here. Deliver takes a copy for each recipient and numbers it, so the
    // copies can be deleted independently.
    const GameRequest request{
        {}, arguments.at("type"), m_userId, context.Clock.UtcNow(), ReadTextMap(arguments, "data")};
    for (const std::string& recipient : recipients)
        m_backend.GameRequests().Deliver(recipient, request);
    return Json::object();
}

Json ClientConnection::ListRequests(const Json&)
{
    Json requests = Json::array();
    for (const GameRequest& request : m_backend.GameRequests().WaitingFor(m_userId)) {
        requests.push_back({{"id", request.Id}, {"type", request.Type}, {"sender", request.SenderUserId},
            {"created", request.Created.toMSecsSinceEpoch()}, {"data", request.Data}});
    }
    return {{"requests", std::move(requests)}};
}

Json ClientConnection::DeleteRequests(const Json& arguments)
{
    // Looks only in the caller's own mailbox; ids that are not in it have no effect.
    for (const std::string& id : arguments.at("ids").get<std::vector<std::string>>())
        m_backend.GameRequests().Delete(m_userId, id);
    return Json::object();
}

Room& ClientConnection::MakeRoom(const Json& arguments)
{
    return m_backend.Rooms().Create({m_backend.Context(), arguments.value("roomId", ""), arguments.at("roomType"),
        m_userId, arguments.value("visible", true), ReadTextMap(arguments, "roomData", RoomDataTooLarge)});
}

// Everything that can refuse comes before m_player is set, so a refused client is still free to
// join elsewhere. The room's own Join is not called here: OnFrame does that once the answer has
// been sent.
Json ClientConnection::Admit(Room& room, const Json& arguments)
{
    if (m_player)
        throw Refusal(AccessDenied, "The connection is already in a room");
    TextMap joinData = ReadTextMap(arguments, "joinData");
    room.CheckJoin(m_userId, joinData);
    m_player = std::make_unique<RoomPlayer>(*this, room, std::move(joinData));
    return {{"roomId", room.Setup().Id}};
}

} // namespace Skarn
