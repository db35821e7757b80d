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

/// The timing mini-game: settings, the window for the taps, the taps, and what they earned.
class BlessingHandshake final : public Handshake {
public:
    BlessingHandshake(BattleRoom& room, BattleSide& side);

    void Conclude() override;

private:
    void Offer() override;
    void OnAcknowledged(const Json& payload) override;
    void OnAnswer(const std::string& data) override;

    Json Terms() const;
    void Run();

    const FighterBlessingItem& m_settings;
    std::string m_settingsText;
    std::uint32_t m_version;
    bool m_hasSentCurve = false;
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
