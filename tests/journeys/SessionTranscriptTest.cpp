#include "net/protocol/RoomTypes.h"
#include "sandbox/rooms/RoomDirectory.h"
#include "tests/support/journey/BattleJourney.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

namespace Skarn {
namespace {

using namespace std::string_literals;

/// The annotated session of docs/protocol/session.md. Every block of it that opens with a line such as
/// `// server SkarnSolo Bless FlagRDY after 1.00 s` is one message, and the rest of the page is prose.
///
/// - `backend` blocks are whole frames of a backend connection: a request, then its answer. Their `id`s are not
///   compared, and the polls for invitations (`listRequests`) are left out.
/// - Room blocks name the room type, the message type and its flags, and hold the payload. Those of the server say
///   how long after the previous message of that room (or after the join) they went out.
/// - A text `<name>` stands for a value that differs from session to session, such as a user id. The first time it
///   appears, as a whole text, it takes the value that was sent there; from then on it must be that value, and a
///   replayed server message sends it.
struct WireEntry {
    bool isFromClient = false;
    std::string channel;
    std::string type;
    EServerFlags flags = EServerFlags::None;
    double after = 0;
    Json body;
};

constexpr char Backend[] = "backend";
/// Less than a frame: the pauses are written to a hundredth of a second.
constexpr double NoPause = 0.005;
constexpr char WhenMeant[] =
    "\nWhere the client is meant to say this now, record docs/protocol/session.md anew, as it says.";

bool IsPlaceholder(const std::string& text)
{
    return text.size() > 2 && text.front() == '<' && text.back() == '>'
        && std::ranges::all_of(text.substr(1, text.size() - 2), [](char c) { return c == '_' || std::islower(c); });
}

std::string FlagNames(EServerFlags flags)
{
    std::string names;
    for (int bit = 0; bit < 64; ++bit) {
        const auto flag = EServerFlags{1ULL << bit};
        if (EnumHelpers::FlagsEnabled(flags, flag))
            names += " " + EnumHelpers::ToString(flag);
    }
    return names;
}

std::string Header(const WireEntry& entry)
{
    std::string header = fmt::format("// {} {}", entry.isFromClient ? "client" : "server", entry.channel);
    if (entry.channel != Backend) {
        header += " " + entry.type + FlagNames(entry.flags);
        if (!entry.isFromClient)
            header += fmt::format(" after {:.2f} s", entry.after);
    }
    return header;
}

/// One member to a line, so that a reader finds them.
std::string Block(const WireEntry& entry)
{
    std::string text = "```jsonc\n" + Header(entry) + "\n{";
    const char* separator = "\n";
    for (const auto& [key, value] : entry.body.items()) {
        text += separator + "  "s + WriteJson(key) + ": " + WriteJson(value);
        separator = ",\n";
    }
    return text + (entry.body.empty() ? "}" : "\n}") + "\n```\n";
}

/// The entry of a header line such as `// server SkarnSolo Bless FlagRDY after 1.00 s`, if the line is one.
std::optional<WireEntry> ReadHeader(const std::string& line)
{
    std::istringstream words(line);
    std::string word;
    words >> word;
    if (word != "//")
        return std::nullopt;
    WireEntry entry;
    words >> word >> entry.channel;
    if (word != "client" && word != "server")
        throw std::runtime_error("Unreadable header: " + line);
    entry.isFromClient = word == "client";
    if (entry.channel != Backend)
        words >> entry.type;
    while (words >> word && word != "after")
        entry.flags |= EnumHelpers::ToEnum<EServerFlags>(word);
    if (word == "after" && !(words >> entry.after >> word && word == "s"))
        throw std::runtime_error("Unreadable header: " + line);
    return entry;
}

std::vector<WireEntry> ReadTranscript(const std::string& path)
{
    std::ifstream file(path);
    if (!file)
        throw std::runtime_error("There is no transcript at " + path);

    std::vector<WireEntry> entries;
    for (std::string line; std::getline(file, line);) {
        if (line != "```jsonc" || !std::getline(file, line))
            continue;
        std::optional<WireEntry> entry = ReadHeader(line);
        std::string body;
        for (std::string part; std::getline(file, part) && part != "```";)
            body += part + "\n";
        if (!entry)
            continue;
        entry->body = ParseJson(body);
        entries.push_back(std::move(*entry));
    }
    return entries;
}

/// The page with its message blocks replaced, in order, by `blocks`, and the prose kept where it was. Blocks beyond the
/// page's go at its end.
std::string Rewritten(const std::string& page, const std::vector<std::string>& blocks)
{
    std::istringstream lines(page);
    std::string text;
    auto next = blocks.begin();
    for (std::string line, header; std::getline(lines, line);) {
        if (line != "```jsonc" || !std::getline(lines, header)) {
            text += line + "\n";
        } else if (!header.starts_with("// ")) {
            text += line + "\n" + header + "\n";
        } else {
            for (std::string part; std::getline(lines, part) && part != "```";) { }
            if (next != blocks.end())
                text += *next++;
        }
    }
    for (; next != blocks.end(); ++next)
        text += (text.empty() ? "" : "\n") + *next;
    return text;
}

/// Plays the server's side of a transcript, and holds the client's side against what the client sends.
class Replay {
public:
    explicit Replay(std::vector<WireEntry> entries)
        : m_entries(std::move(entries))
    {
    }

    /// Compares what the client sent with the next entry of that channel, or records the first difference.
    void Hear(const WireEntry& heard)
    {
        if (Take(heard))
            Pump(heard.channel);
    }

    /// The transcript's answer to a backend request, in place of the one that the sandbox gave. Placeholders take
    /// the sandbox's values, such as the id of the room that it made.
    void Answer(Json& answer)
    {
        const WireEntry* expected = Next(Backend);
        if (!Take({false, Backend, {}, {}, 0, answer}))
            return;
        const Json id = answer.value("id", Json());
        answer = Substituted(expected->body);
        answer["id"] = id;
    }

    void Joined(Room& room)
    {
        Channel& channel = m_channels[room.Setup().Type];
        channel.room = &room;
        channel.isWaiting = false;
        Pump(room.Setup().Type);
    }

    void Closed(const Room& room)
    {
        Channel& channel = m_channels[room.Setup().Type];
        if (channel.room == &room)
            channel = {channel.position};
    }

    /// Empty while all that was heard matched.
    const std::string& Difference() const { return m_difference; }

    /// What the transcript still expects, if anything.
    std::string Rest() const
    {
        std::string rest;
        for (const WireEntry& entry : m_entries) {
            if (&entry == Next(entry.channel))
                rest += Block(entry);
        }
        return rest;
    }

private:
    struct Channel {
        std::size_t position = 0;
        Room* room = nullptr;
        /// A message of the server is due.
        bool isWaiting = false;
    };

    bool Take(const WireEntry& heard)
    {
        const WireEntry* expected = Next(heard.channel);
        if (!m_difference.empty())
            return false;
        if (!expected)
            m_difference = fmt::format("After the transcript's end:\n{}", Block(heard));
        else if (!Matches(*expected, heard))
            m_difference = fmt::format("Expected\n{}but heard\n{}", Block(*expected), Block(heard));
        else
            ++m_channels[heard.channel].position;
        return m_difference.empty();
    }

    const WireEntry* Next(const std::string& channel) const
    {
        const auto found = m_channels.find(channel);
        std::size_t toSkip = found == m_channels.end() ? 0 : found->second.position;
        for (const WireEntry& entry : m_entries) {
            if (entry.channel == channel && toSkip-- == 0)
                return &entry;
        }
        return nullptr;
    }

    /// Sends the server's next messages of the channel, each after its pause. One without a pause goes at once, as the
    /// sandbox's reply went in the same call as the request that it answers: a frame later, the client may already
    /// have said more.
    void Pump(const std::string& name)
    {
        Channel& channel = m_channels[name];
        const WireEntry* next = Next(name);
        if (!m_difference.empty() || !next || next->isFromClient || name == Backend || !channel.room
            || channel.isWaiting)
            return;
        Room* room = channel.room;
        const auto send = [this, room, name, next] {
            m_channels[name].isWaiting = false;
            m_channels[name].position++;
            room->Broadcast(EnumHelpers::ToEnum<EMessageType>(next->type), Substituted(next->body), next->flags);
            Pump(name);
        };
        channel.isWaiting = true;
        if (next->after < NoPause)
            send();
        else
            room->Schedule(static_cast<float>(next->after), send);
    }

    bool Matches(const WireEntry& expected, const WireEntry& heard)
    {
        if (expected.isFromClient != heard.isFromClient || expected.type != heard.type || expected.flags != heard.flags)
            return false;
        if (expected.channel != Backend)
            return Matches(expected.body, heard.body);
        // The polls that are left out take ids too.
        Json expectedFrame = expected.body;
        Json heardFrame = heard.body;
        expectedFrame.erase("id");
        heardFrame.erase("id");
        return Matches(expectedFrame, heardFrame);
    }

    bool Matches(const Json& expected, const Json& heard)
    {
        if (expected.is_string() && heard.is_string()) {
            const std::string& text = expected.get_ref<const std::string&>();
            if (IsPlaceholder(text) && !m_bound.contains(text)) {
                m_bound[text] = heard;
                return true;
            }
            return Substituted(expected) == heard;
        }
        if (expected.type() != heard.type() || expected.size() != heard.size())
            return expected == heard;
        if (expected.is_object()) {
            auto there = heard.begin();
            for (auto here = expected.begin(); here != expected.end(); ++here, ++there) {
                if (here.key() != there.key() || !Matches(here.value(), there.value()))
                    return false;
            }
            return true;
        }
        if (expected.is_array()) {
            for (std::size_t i = 0; i < expected.size(); ++i) {
                if (!Matches(expected[i], heard[i]))
                    return false;
            }
            return true;
        }
        return expected == heard;
    }

    /// The value with every bound placeholder replaced, also inside texts that hold JSON.
    Json Substituted(const Json& value) const
    {
        if (value.is_string()) {
            std::string text = value.get<std::string>();
            if (const auto bound = m_bound.find(text); bound != m_bound.end())
                return bound->second;
            for (const auto& [name, boundValue] : m_bound) {
                if (!boundValue.is_string())
                    continue;
                for (std::size_t at; (at = text.find(name)) != std::string::npos;)
                    text.replace(at, name.size(), boundValue.get<std::string>());
            }
            return text;
        }
        Json copy = value;
        if (value.is_structured()) {
            for (auto& member : copy)
                member = Substituted(member);
        }
        return copy;
    }

    std::vector<WireEntry> m_entries;
    std::map<std::string, Channel> m_channels;
    std::map<std::string, Json> m_bound;
    std::string m_difference;
};

/// A room that says what the transcript says, and leaves the listening to the replay.
class ReplayRoom final : public Room {
public:
    ReplayRoom(RoomSetup setup, std::shared_ptr<Replay> replay)
        : Room(std::move(setup))
        , m_replay(std::move(replay))
    {
    }
    ~ReplayRoom() override { m_replay->Closed(*this); }

private:
    void OnJoined(RoomPlayer&) override { m_replay->Joined(*this); }
    void OnMessage(RoomPlayer&, const IncomingMessageData&) override { }

    /// The sandbox ends its rooms after the test.
    std::shared_ptr<Replay> m_replay;
};

/// A first login, a refresh, a level-up and a won dungeon battle, on the wire. Its transcript is the protocol's
/// worked example: the client must still say what the transcript says when the server's side is played back to it.
///
/// SKARN_RECORD_SESSION=<file> plays the same session against the sandbox's own rooms and writes its messages into the
/// file: in place of the message blocks of a page that is there, so that its prose stays, or as a new page.
class SessionTranscript : public BattleJourney {
protected:
    void SetUp() override
    {
        const QString target = qEnvironmentVariable("SKARN_RECORD_SESSION");
        m_recordTo = target.toStdString();
        SandboxFaults& faults = sandbox.Faults();
        m_answered = faults.OnAnswered.Subscribe([this](const Json& request, Json& answer) {
            // The polls for invitations come as often as time passes, and are no part of the session.
            if (request.value("op", "") == "listRequests")
                return;
            Note({true, Backend, {}, {}, 0, request});
            if (m_replay && !m_isOver)
                m_replay->Answer(answer);
            else
                Note({false, Backend, {}, {}, 0, answer});
        });
        m_traffic = faults.OnRoomTraffic.Subscribe([this](const SandboxFaults::RoomTraffic& traffic) {
            const IncomingMessageData& message = traffic.Message;
            if (!message.Has(EServerFlags::RawData))
                Note({traffic.IsFromClient, traffic.RoomType, EnumHelpers::ToString(message.Code), message.Flags, 0,
                    message.Data});
        });

        if (!m_recordTo.empty())
            return;
        m_replay = std::make_shared<Replay>(ReadTranscript(SKARN_SESSION_TRANSCRIPT));
        for (const char* roomType : {RoomTypes::SERVICE, RoomTypes::SOLO}) {
            sandbox.Rooms().Register(
                roomType, [this](RoomSetup setup) { return std::make_unique<ReplayRoom>(std::move(setup), m_replay); });
        }
        // A room passes cards on to the service, which must stay silent, as the transcript speaks for it.
        for (const EMessageType type : {EMessageType::ValidateCards, EMessageType::ActivateCard})
            sandbox.Service().Handle(type, [](ServiceRequest&) {});
    }

    /// A journey that stopped early still shows where the client first went astray.
    void TearDown() override
    {
        if (m_replay && !m_isOver)
            EXPECT_TRUE(m_replay->Difference().empty()) << m_replay->Difference() << WhenMeant;
    }

    void Note(WireEntry entry)
    {
        if (m_isOver)
            return;
        if (!m_recordTo.empty())
            return Record(std::move(entry));
        // The replay's own messages come back here too.
        if (entry.isFromClient)
            m_replay->Hear(entry);
    }

    void Record(WireEntry entry)
    {
        const double now = sandbox.Context().Clock.UtcNow().toMSecsSinceEpoch() / 1000.0;
        if (entry.channel == Backend && !entry.isFromClient && entry.body.contains("result")) {
            const Json& result = entry.body["result"];
            if (result.contains("userId"))
                Name(result["userId"], "<user>");
            if (result.contains("roomId")) {
                const Room* room = sandbox.Rooms().Find(result["roomId"]);
                const std::string type = room ? room->Setup().Type : "";
                Name(result["roomId"], type == RoomTypes::SERVICE ? "<service_room>" : "<battle_room>");
                m_lastTime[type] = now;
            }
        }
        if (entry.channel == Backend && entry.isFromClient && entry.body.value("op", "") == "authenticate")
            Name(entry.body["args"]["arguments"]["auth"], "<auth>");
        if (entry.channel == Backend && entry.isFromClient && entry.body.value("op", "") == "authenticate")
            Name(entry.body["args"]["arguments"]["userId"], "<user>");

        entry.after = now - m_lastTime[entry.channel];
        m_lastTime[entry.channel] = now;
        m_recorded.push_back(std::move(entry));
    }

    void Name(const Json& value, const std::string& placeholder)
    {
        if (value.is_string() && !value.get<std::string>().empty())
            m_names.emplace(value.get<std::string>(), placeholder);
    }

    /// Writes the record with its varying values named, or checks that the replay went the whole way.
    void Finish()
    {
        m_isOver = true;
        if (m_recordTo.empty()) {
            EXPECT_TRUE(m_replay->Difference().empty()) << m_replay->Difference() << WhenMeant;
            EXPECT_TRUE(m_replay->Rest().empty()) << "The client stopped short of the transcript:\n"
                                                  << m_replay->Rest() << WhenMeant;
            return;
        }
        if (HasFailure())
            return;
        std::vector<std::string> blocks;
        for (const WireEntry& entry : m_recorded) {
            std::string& block = blocks.emplace_back(Block(entry));
            for (const auto& [value, placeholder] : m_names) {
                for (std::size_t at; (at = block.find(value)) != std::string::npos;)
                    block.replace(at, value.size(), placeholder);
            }
        }
        std::ostringstream page;
        page << std::ifstream(m_recordTo).rdbuf();
        std::ofstream(m_recordTo) << Rewritten(page.str(), blocks);
    }

private:
    std::string m_recordTo;
    std::shared_ptr<Replay> m_replay;
    Subscription m_answered;
    Subscription m_traffic;
    std::vector<WireEntry> m_recorded;
    std::map<std::string, double> m_lastTime;
    std::map<std::string, std::string> m_names;
    bool m_isOver = false;
};

TEST_F(SessionTranscript, TheClientSaysWhatTheTranscriptSays)
{
    LaunchToMenu();
    Refresh();
    Play().Tap("libraryButton").Tap("chev_01").Wait(1).Tap("levelUpButton").Wait(2);
    Play().PressBack().PressBack();
    WaitFor(EScreenType::MainMenuScreen);

    StartLevel(0, 0);
    PickTeam();
    EXPECT_TRUE(FightToResult());
    Play().Wait(1);
    Finish();
}

} // namespace
} // namespace Skarn
