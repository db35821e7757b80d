/*
 * Plays a player's side of a battle room for tests. Messages from the connection go into the
 * transport, and what the transport passes on is parsed, recorded in Received and then handed to
 * Answer. Answers travel back through the transport, which sends by way of the TransmitMessage
 * overrides here. Tests look the record up by step, a message type with its flags written as text.
 */
#include "tests/sandbox/ScriptedPeer.h"

namespace Skarn {
namespace {

using enum EServerFlags;

// Builds names such as "Bless RUN". Flags outside these three, FlagACK among them, leave no trace,
// so a plain acknowledgement reads as the bare type.
std::string StepOf(const IncomingMessageData& message)
{
    std::string step = EnumHelpers::ToString(message.Code);
    for (const auto& [flag, name] : {std::pair{FlagRDY, " RDY"}, {FlagRUN, " RUN"}, {FlagFIN, " FIN"}})
        step += message.Has(flag) ? name : "";
    return step;
}

} // namespace

ScriptedPeer::ScriptedPeer(std::string userId, std::shared_ptr<IRoomConnection> connection, SandboxContext& context)
    : UserId(std::move(userId))
    , m_connection(std::move(connection))
    , m_transport(*this, nullptr, context.Clock, context.Logger)
{
    // The subscriptions are declared after the transport and the connection, so they are destroyed
    // first, while both still exist.
    m_subscriptions.push_back(m_connection->OnMessage.Subscribe(
        [this](const BackendMessage& message) { m_transport.OnMessageReceived({}, message); }));
    m_subscriptions.push_back(m_transport.onMessageReceived.Subscribe([this](const MessageInfo& record) {
        // Recorded before it is answered, so Last can already find the message while Answer runs.
        Answer(Received.emplace_back(MessageHelpers::ParseMessage(*record.Message())));
    }));
}

void ScriptedPeer::Send(EMessageType type, const Json& payload, EServerFlags flags)
{
    m_transport.TransmitMessage(type, payload, flags, {});
}

std::vector<std::string> ScriptedPeer::Steps() const
{
    std::vector<std::string> steps;
    std::ranges::transform(Received, std::back_inserter(steps), StepOf);
    return steps;
}

int ScriptedPeer::Count(const std::string& step) const
{
    // The whole step has to match: "Bless" does not count "Bless RDY".
    return static_cast<int>(std::ranges::count(Received, step, StepOf));
}

// The reference points into Received, and a later message may move its elements. Copy what is
// needed before stepping on.
const IncomingMessageData& ScriptedPeer::Last(const std::string& step) const
{
    for (auto message = Received.rbegin(); message != Received.rend(); ++message) {
        if (StepOf(*message) == step)
            return *message;
    }
    throw std::runtime_error(UserId + " has had no " + step);
}

bool ScriptedPeer::TransmitMessage(const BackendMessage& message, const std::string&)
{
    if (IsConnected())
        m_connection->Send(message);
    // Asked again after sending, so a connection lost during the send is reported as a failure.
    return IsConnected();
}

bool ScriptedPeer::TransmitMessage(EMessageType type, const Json& message, EServerFlags flags, const std::string& to)
{
    return TransmitMessage(MessageHelpers::CreateMessage(type, message, flags), to);
}

void ScriptedPeer::Answer(const IncomingMessageData& message)
{
    const std::string step = StepOf(message);
    const Json& data = message.Data;
    // The message is in Received all the same, so a test can wait for the step that goes
    // unanswered.
    if (step == SilentAt)
        return;

    if (step == "Prepare RDY") {
        // Each preparation starts the picks from the front of Team again.
        m_chosenCount = 0;
        Send(message.Code, {{"version", -1}}, FlagACK);
    } else if (step == "Prepare RUN") {
        Send(message.Code, {{"data", Team}}, FlagFIN);
    } else if (step == "Choose" && (PlaysBothSides || data["player_id"] == UserId)) {
        // The picks wrap around: with three heroes the fourth pick is 3 % 3 = 0, the first hero
        // again.
        Send(message.Code, {{"fighter_id", Team[m_chosenCount++ % Team.size()]}, {"team_id", data["team_id"]}});
    } else if (step == "Bless RDY") {
        // Starts at 0 for a hero not seen before. A message with a curve raises it to that curve's
        // version; one without is answered with the version held so far.
        std::uint32_t& held = m_curveVersions[data["fighter_id"].get<std::string>()];
        if (data.contains("curve"))
            held = data["version"];
        Send(message.Code, {{"version", held}, {"player_id", data.value("player_id", std::string())}}, FlagACK);
    } else if (step == "Bless RUN" && !PlaysBothSides) {
        // In a training the game only shows the blessing.
        Send(message.Code,
            {{"data", BlessingHelper::PackBlessData(Taps)}, {"player_id", data.value("player_id", std::string())}},
            FlagFIN);
    } else if (step == "Ability RDY") {
        Send(message.Code, Json::object(), FlagACK);
    } else if (step == "Ability RUN") {
        // Asks for the skill whatever it costs.
        const Json prices = ParseJson(Last("Ability RDY").Data["data"].get<std::string>());
        // The prices come as JSON text inside the message, hence the second parse. They are those
        // of the latest "Ability RDY", and Last throws if none came before this step.
        Send(message.Code, {{"data", WriteJson(Json::array({prices.begin().key()}))}}, FlagFIN);
    }
}

} // namespace Skarn
