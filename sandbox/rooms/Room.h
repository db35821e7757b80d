#pragma once

#include "sandbox/rooms/RoomPlayer.h"

namespace Skarn {

struct SandboxContext;

/// What a room was created with.
struct RoomSetup {
    SandboxContext& Context;
    std::string Id;
    std::string Type;
    /// The authenticated user who asked for the room; trust this rather than the room data.
    std::string CreatorId;
    bool IsVisible = true;
    TextMap Data = {};
};

/// Base of the game server's rooms. A constructor may throw Refusal to turn the creation down. The hooks never run
/// inside one another, and a room is never destroyed inside one.
class Room : public IParticipantsProvider {
public:
    explicit Room(RoomSetup setup);
    ~Room() override;

    const RoomSetup& Setup() const { return m_setup; }
    SandboxContext& Context() const { return m_setup.Context; }

    /// In the order of joining. A user who joins again is there twice until the earlier connection ends.
    const std::vector<RoomPlayer*>& JoinedPlayers() const { return m_players; }
    std::vector<const IServerPlayer*> Players() const override { return {m_players.begin(), m_players.end()}; }
    /// The latest connection of that user, if any.
    RoomPlayer* FindPlayer(const std::string& userId) const;

    void Broadcast(EMessageType type, const Json& payload, EServerFlags flags = EServerFlags::None);
    /// The action does not run once the room is closed. If it throws, the room closes.
    std::shared_ptr<ITimedCallback> Schedule(float delaySec, std::function<void()> action);
    /// Disconnects everyone at once, whatever is still queued for them, and ends the room.
    void Close(const std::string& reason);
    bool IsClosed() const { return m_isClosed; }

    /// Throws Refusal to keep a user out.
    virtual void CheckJoin(const std::string& userId, const TextMap& joinData) const;

    // Called by the connections.
    void Join(RoomPlayer& player);
    void Leave(RoomPlayer& player);
    void Receive(RoomPlayer& player, const IncomingMessageData& message);

protected:
    virtual void OnJoined(RoomPlayer&) { }
    /// Takes every message that is not a step of reliable delivery. An exception disconnects the player.
    virtual void OnMessage(RoomPlayer& player, const IncomingMessageData& message) = 0;
    /// The player is no longer among the joined ones, and is destroyed after the call.
    virtual void OnLeft(RoomPlayer&) { }

private:
    void RunOrClose(const std::function<void()>& action);
    void CloseUnlessJoinedSoon();

    RoomSetup m_setup;
    std::vector<RoomPlayer*> m_players;
    std::vector<std::weak_ptr<ITimedCallback>> m_timers;
    std::shared_ptr<ITimedCallback> m_emptyTimer;
    bool m_isClosed = false;
};

} // namespace Skarn
