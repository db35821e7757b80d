#pragma once

#include "net/protocol/MessageHelpers.h"
#include "sandbox/rooms/RoomDirectory.h"

namespace Skarn {

/// A battle room that says only what the test tells it to, and notes what it hears.
class ScriptedRoom final : public Room {
public:
    using Room::Room;

    /// From now on, rooms of that type are scripted.
    static void Replace(RoomDirectory& rooms, const std::string& roomType)
    {
        rooms.Register(roomType, [](RoomSetup setup) { return std::make_unique<ScriptedRoom>(std::move(setup)); });
    }

    /// The open room of that type, once a player is in it.
    static ScriptedRoom* Find(const RoomDirectory& rooms, const std::string& roomType)
    {
        const std::vector<Room*> open = rooms.OfType(roomType);
        return open.empty() || open.back()->JoinedPlayers().empty() ? nullptr
                                                                    : dynamic_cast<ScriptedRoom*>(open.back());
    }

    /// The message carries `players` as its state.
    void Say(EMessageType type, Json payload = Json::object(), EServerFlags flags = EServerFlags::None)
    {
        if (!payload.contains("state"))
            payload["state"] = WriteJson({{"players", players}});
        Broadcast(type, payload, flags);
        m_lastSaid = MessageHelpers::CreateMessage(type, payload, flags | EServerFlags::Reliable);
        m_lastSaid->Add(++m_saidCount);
    }

    /// Announces the last message again under its id, and pushes it at once, as a confused server might, after its
    /// delivery is complete. Ids count per connection, so this is for a room that one connection has joined.
    void SayAgain()
    {
        for (RoomPlayer* player : JoinedPlayers()) {
            player->SendRaw(MessageHelpers::CreateRawMessage(EMessageType::DataNotif, m_saidCount));
            player->SendRaw(m_lastSaid.value());
        }
    }

    /// Announces and pushes a message under an id of the test's choosing, as a server that numbers its messages
    /// wrongly might. The room's own messages go on counting from theirs, so this is for a room's last words.
    void SayUnder(std::uint64_t id, EMessageType type, Json payload)
    {
        if (!payload.contains("state"))
            payload["state"] = WriteJson({{"players", players}});
        BackendMessage message = MessageHelpers::CreateMessage(type, payload, EServerFlags::Reliable);
        message.Add(id);
        for (RoomPlayer* player : JoinedPlayers()) {
            player->SendRaw(MessageHelpers::CreateRawMessage(EMessageType::DataNotif, id));
            player->SendRaw(message);
        }
    }

    /// Sends a message of a type that EMessageType does not name, reliably and in its turn.
    void SayUnknown(const std::string& type, const Json& payload = Json::object())
    {
        for (RoomPlayer* player : JoinedPlayers())
            player->SendBuilt(
                BackendMessage(type, {WriteJson(payload), static_cast<std::uint64_t>(EServerFlags::Reliable)}));
        ++m_saidCount;
    }

    /// The entry of `players` for a participant, with a fighter if one is named.
    static Json Participant(const std::string& id, const std::string& team, const std::string& fighterId = {})
    {
        Json entry{{"user_id", id}, {"team_id", team}};
        if (!fighterId.empty())
            entry["fighter"] = Fighter(fighterId, 100);
        return entry;
    }

    static Json Fighter(const std::string& fighterId, int health)
    {
        return {{"fighter_id", fighterId}, {"health", {{"min", health}, {"max", 100}}},
            {"damage", {{"min", 5}, {"max", 9}}}};
    }

    Json players = Json::array();
    std::vector<IncomingMessageData> heard;

private:
    void OnMessage(RoomPlayer&, const IncomingMessageData& message) override { heard.push_back(message); }

    std::optional<BackendMessage> m_lastSaid;
    std::uint64_t m_saidCount = 0;
};

} // namespace Skarn
