#pragma once

#include "sandbox/battle/rooms/BattleRoom.h"

namespace Skarn {

/// One player's RDY, ACK, RUN, FIN exchange before a round. A player who does not answer in time gets nothing.
class Handshake {
public:
    virtual ~Handshake();

    /// `onAnswered` runs once, when the player's FIN has come or is given up on.
    void Start(std::function<void()> onAnswered);
    bool IsAnswered() const { return m_step == EStep::Answered; }
    /// Ignores what does not belong to this step.
    void OnMessage(const BattleSide& sender, const IncomingMessageData& message);
    /// Sends the server's FIN.
    virtual void Conclude() = 0;

protected:
    Handshake(BattleRoom& room, BattleSide& side, EMessageType type);

    virtual void Offer() = 0;
    virtual void OnAcknowledged(const Json& payload) = 0;
    virtual void OnAnswer(const std::string& data) = 0;

    /// Each adds the player's id.
    void SendReady(Json payload);
    /// The answer is given up on when it has not come within `answerTime`.
    void SendRun(Json payload, float answerTime);
    void After(float seconds, std::function<void()> action);

    BattleRoom& m_room;
    BattleSide& m_side;

private:
    enum class EStep { Offered, Acknowledged, Running, Answered };

    void Answer(const std::string& data);

    EMessageType m_type;
    EStep m_step = EStep::Offered;
    std::function<void()> m_onAnswered;
    std::shared_ptr<ITimedCallback> m_timer;
};

/// A client's blessing panel closes one second after the result.
inline constexpr float BlessingPanelClosingTime = 1.3f;

/// The timing mini-game: settings, the window for the taps, the taps, and what they earned.
class BlessingHandshake final : public Handshake {
public:
    enum class ETaps {
        /// The player taps, and the server waits for the taps.
        Player,
        /// The side's blessing has been played as a bot's. The player only watches it, as in a training: the server
        /// waits out the window and takes no taps.
        Server,
    };

    BlessingHandshake(BattleRoom& room, BattleSide& side, ETaps taps = ETaps::Player);

    void Conclude() override;

private:
    void Offer() override;
    void OnAcknowledged(const Json& payload) override;
    void OnAnswer(const std::string& data) override;

    Json Terms() const;
    void Run();

    const FighterBlessingItem& m_settings;
    ETaps m_taps;
    std::string m_settingsText;
    std::uint32_t m_version;
    bool m_hasSentCurve = false;
};

/// Handshakes of one kind, each with its side, that are concluded together once all have been answered.
class HandshakeRound {
public:
    /// Replaces the handshakes of the round before. `onConcluded` runs after the FINs, and must not start another
    /// round at once.
    void Start(std::vector<std::unique_ptr<Handshake>> handshakes, std::function<void()> onConcluded);
    void OnMessage(const BattleSide& sender, const IncomingMessageData& message);
    /// The battle ends early. Concludes what has not been answered, since only a FIN closes the blessing panel.
    void Interrupt();

private:
    std::vector<std::unique_ptr<Handshake>> m_handshakes;
};

/// The offer of the super skill, whose key is the fighter's id.
class SuperSkillHandshake final : public Handshake {
public:
    SuperSkillHandshake(BattleRoom& room, BattleSide& side);

    /// Goes to both players, who show the skill on its side.
    void Conclude() override;

private:
    void Offer() override;
    void OnAcknowledged(const Json& payload) override;
    void OnAnswer(const std::string& data) override;

    int DecisionTime() const;
};

} // namespace Skarn
