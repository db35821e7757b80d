/*
 * Conducts the timed exchanges with clients before a round is fought. The server offers with RDY,
 * the client acknowledges with ACK, the server starts with RUN, the client answers with FIN, and
 * Conclude sends the outcome with FIN. Each waiting step has a timer that answers with nothing, so
 * a silent client cannot stall the battle. HandshakeRound runs several handshakes side by side and
 * concludes them together once the last is answered.
 */
#include "sandbox/battle/rooms/Handshakes.h"

#include "core/helpers/BinaryDate.h"
#include "core/helpers/DictionaryHelpers.h"
#include "net/protocol/CompressHelper.h"
#include "net/protocol/JSONFields.h"
#include "sandbox/SandboxContext.h"

namespace Skarn {

using namespace JSONFields;

namespace {

/// How much longer than it should take the server waits for any answer.
constexpr float Patience = 10;
constexpr float PanelOpeningTime = 1;
constexpr int SuperSkillDecisionTime = 5;
/// Only long enough to read that the energy is lacking.
constexpr int NoEnergyHintTime = 2;

} // namespace

Handshake::Handshake(BattleRoom& room, BattleSide& side, EMessageType type)
    : m_room(room)
    , m_side(side)
    , m_type(type)
{
}

Handshake::~Handshake()
{
    // The pending action holds a pointer to this handshake and must not run after it is gone.
    if (m_timer)
        m_timer->Stop();
}

void Handshake::Start(std::function<void()> onAnswered)
{
    m_onAnswered = std::move(onAnswered);
    Offer();
}

void Handshake::OnMessage(const BattleSide& sender, const IncomingMessageData& message)
{
    // HandshakeRound passes a message to all its handshakes, so each picks out its own by side and
    // type.
    if (&sender != &m_side || message.Code != m_type)
        return;

    if (m_step == EStep::Offered && message.Has(EServerFlags::FlagACK)) {
        // Set before OnAcknowledged, which may make a new offer and so return to Offered.
        m_step = EStep::Acknowledged;
        OnAcknowledged(message.Data);
    } else if (m_step != EStep::Answered && message.Has(EServerFlags::FlagFIN)) {
        // A client that cannot use the offer answers early, and earns nothing.
        Answer(m_step == EStep::Running ? DictionaryHelpers::GetStringValue(message.Data, DATA) : std::string());
    }
}

void Handshake::SendReady(Json payload)
{
    m_step = EStep::Offered;
    // The client names the side by this id in its replies, which lets the room tell apart two
    // sides of one user.
    payload[PLAYER_ID] = m_side.Id;
    m_room.Send(m_side, m_type, std::move(payload), EServerFlags::FlagRDY);
    After(Patience, [this] { Answer({}); });
}

void Handshake::SendRun(Json payload, float answerTime)
{
    m_step = EStep::Running;
    payload[PLAYER_ID] = m_side.Id;
    m_room.Send(m_side, m_type, std::move(payload), EServerFlags::FlagRUN);
    After(answerTime, [this] { Answer({}); });
}

void Handshake::After(float seconds, std::function<void()> action)
{
    if (m_timer)
        m_timer->Stop();
    m_timer = m_room.Schedule(seconds, std::move(action));
}

void Handshake::Answer(const std::string& data)
{
    m_timer->Stop();
    // Set before the callback, which asks whether all handshakes are answered and has to count
    // this one.
    m_step = EStep::Answered;
    try {
        if (!data.empty())
            OnAnswer(data);
    } catch (const CodecError& error) {
        // An unreadable answer does not stop the battle: the callback below still runs.
        m_room.Context().Logger.LogWarning(m_side.Id + " gave an unreadable answer: " + error.what());
    }
    m_onAnswered();
}

BlessingHandshake::BlessingHandshake(BattleRoom& room, BattleSide& side, ETaps taps)
    : Handshake(room, side, EMessageType::Bless)
    , m_settings(room.BlessingOf(side))
    , m_taps(taps)
    , m_settingsText(ToJsonText(m_settings.ToRawData()))
    // It follows the settings, so an edited table reaches the clients. It is never 0, which means "none".
    , m_version(static_cast<std::uint32_t>(std::hash<std::string>()(m_settingsText)) | 1)
{
}

Json BlessingHandshake::Terms() const
{
    const int endurance = m_side.Fighter->Endurance;
    // With 100 in the table, a fighter with 120 sends 120, and one with 100 sends 0.
    const bool isRaisedByGear = static_cast<float>(endurance) > m_settings.Endurance();
    return {{FIGHTER_ID, m_side.Fighter->FighterId}, {VERSION, m_version}, {ENDURANCE, isRaisedByGear ? endurance : 0}};
}

void BlessingHandshake::Offer()
{
    SendReady(Terms());
}

void BlessingHandshake::OnAcknowledged(const Json& payload)
{
    // A client that already holds this version needs no curve. Otherwise the offer is repeated
    // once with the curve, and the next acknowledgement is accepted whatever version it names, so
    // the exchange cannot loop.
    if (m_hasSentCurve || DictionaryHelpers::GetValue<std::uint32_t>(payload, VERSION) == m_version) {
        // Takes the place of the timer from SendReady. A FIN during this second stops it, so Run
        // does not follow.
        After(PanelOpeningTime, [this] { Run(); });
        return;
    }
    m_hasSentCurve = true;
    Json terms = Terms();
    terms[CURVE] = CompressHelper::CompressData(ToBytes(m_settingsText));
    SendReady(std::move(terms));
}

void BlessingHandshake::Run()
{
    // More endurance than in the table stretches the game. With a length of 300, a speed of 100
    // and an endurance of 120 against 100, a sweep takes 3 * 1.2 = 3.6 seconds; 2 sweeps make a
    // window of 7.2 seconds, and the server waits 17.2 for a player's taps.
    const float slowing = static_cast<float>(m_side.Fighter->Endurance) / m_settings.Endurance();
    const float sweep = m_settings.Curve().Length() / m_settings.Speed() * slowing;
    const float window = sweep * m_settings.ScaleMoveCount();
    const QDateTime start = m_room.Context().Clock.UtcNow();
    const QDateTime end = start.addMSecs(std::lround(window * 1000));
    // A client's game lasts the window, and then it answers.
    SendRun({{TIME_START, BinaryDate::FromDateTime(start)}, {TIME_END, BinaryDate::FromDateTime(end)}},
        m_taps == ETaps::Player ? window + Patience : window);
}

void BlessingHandshake::OnAnswer(const std::string& data)
{
    // Without player taps the answer is ignored, and the end of the window completes the
    // handshake.
    if (m_taps == ETaps::Player)
        m_side.Bless(m_settings, BlessingHelper::UnpackBlessData(data));
}

void BlessingHandshake::Conclude()
{
    // Reports the side's blessing as it stands, whether or not an answer came.
    const BlessResult& result = m_side.Blessing;
    m_room.Send(m_side, EMessageType::Bless,
        {{PLAYER_ID, m_side.Id}, {VALUE, result.Gain}, {ENERGY, m_side.Energy}, {BLESSED, result.Blessed}},
        EServerFlags::FlagFIN);
}

void HandshakeRound::Start(std::vector<std::unique_ptr<Handshake>> handshakes, std::function<void()> onConcluded)
{
    const auto concludeWhenAllAnswered = [this, onConcluded = std::move(onConcluded)] {
        // Runs after every answer, but only the last one gets past this check. At least one
        // handshake is needed, since nothing else leads here.
        if (!std::ranges::all_of(m_handshakes, &Handshake::IsAnswered))
            return;
        std::ranges::for_each(m_handshakes, &Handshake::Conclude);
        onConcluded();
    };

    // Stored in full before the first one starts, because the check above looks at the whole list.
    m_handshakes = std::move(handshakes);
    for (const auto& handshake : m_handshakes)
        handshake->Start(concludeWhenAllAnswered);
}

void HandshakeRound::OnMessage(const BattleSide& sender, const IncomingMessageData& message)
{
    for (const auto& handshake : m_handshakes)
        handshake->OnMessage(sender, message);
}

void HandshakeRound::Interrupt()
{
    // When all are answered, their outcome has been sent already. Otherwise it is sent now, and
    // onConcluded is not called. Clearing the list then stops the timers.
    if (!std::ranges::all_of(m_handshakes, &Handshake::IsAnswered))
        std::ranges::for_each(m_handshakes, &Handshake::Conclude);
    m_handshakes.clear();
}

SuperSkillHandshake::SuperSkillHandshake(BattleRoom& room, BattleSide& side)
    : Handshake(room, side, EMessageType::Ability)
{
}

int SuperSkillHandshake::DecisionTime() const
{
    return m_side.CanAffordSuperSkill() ? SuperSkillDecisionTime : NoEnergyHintTime;
}

void SuperSkillHandshake::Offer()
{
    const Json prices = {{m_side.Fighter->FighterId, m_side.Fighter->SuperSkillEnergy}};
    SendReady({{ENERGY, m_side.Energy}, {TIME, DecisionTime()}, {DATA, WriteJson(prices)}});
}

void SuperSkillHandshake::OnAcknowledged(const Json&)
{
    // The client is shown 5 or 2 seconds, while the server waits 15 or 12.
    SendRun(Json::object(), static_cast<float>(DecisionTime()) + Patience);
}

void SuperSkillHandshake::OnAnswer(const std::string& data)
{
    // The answer is a list of fighter ids; the skill is tried only if this side's fighter is among
    // them.
    if (std::ranges::count(FromJsonText<std::vector<std::string>>(data), m_side.Fighter->FighterId) > 0)
        m_side.TryUseSuperSkill();
}

void SuperSkillHandshake::Conclude()
{
    std::vector<std::string> skills;
    if (m_side.UsesSuperSkill)
        skills.push_back(m_side.Fighter->FighterId);
    // Goes to both users, unlike the blessing, and carries an empty list when no skill is used.
    m_room.Announce(EMessageType::Ability,
        {{PLAYER_ID, m_side.Id}, {ENERGY, m_side.Energy}, {DATA, ToJsonText(skills)}}, EServerFlags::FlagFIN);
}

} // namespace Skarn
