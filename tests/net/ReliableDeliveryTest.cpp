/*
 * Plays one side of a reliable exchange against a transport, using a recorded wire and a clock
 * that the tests advance. A delivery runs through DataNotif, DataAck, Data, DeliveryNotif and
 * DeliveryAck, and a step left unanswered is repeated after a delay. Tests feed in messages
 * through AnswerTo and compare what the transport then puts on the wire, while the received list
 * shows what it handed on to its subscriber.
 */
#include "net/protocol/MessageHelpers.h"
#include "net/protocol/ReliableMessageTransport.h"
#include "sandbox/SandboxClock.h"

#include <gmock/gmock.h>

namespace Skarn {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::uint64_t RAW_DATA = 137438953472;
constexpr std::uint64_t RELIABLE = 274877906944;

BackendMessage Control(std::string type, std::uint64_t id)
{
    return BackendMessage(std::move(type), {id, RAW_DATA});
}

// The payload comes first and the id last, whereas a control message starts with its id. Id 0
// marks a message without one.
BackendMessage Data(std::string payload, std::uint64_t id)
{
    return BackendMessage("Service", {std::move(payload), RELIABLE, id});
}

/// One end of a link: a transport with what it has put on the wire and handed over.
struct Peer final : IMessenger, ISkarnLogger {
    explicit Peer(SandboxClock& clock, const IParticipantsProvider* players = nullptr)
        : transport(*this, players, clock, *this)
        , subscription(transport.onMessageReceived.Subscribe(
              [this](const MessageInfo& record) { received.push_back(record.Message()->GetString(0)); }))
    {
    }

    bool TransmitMessage(const BackendMessage& message, const std::string& recipient) override
    {
        wire.push_back(message);
        recipients.push_back(recipient);
        return true;
    }
    bool TransmitMessage(EMessageType, const Json&, EServerFlags, const std::string&) override { return false; }

    void Log(const std::string&) override { }
    void LogVerbose(const std::string&) override { }
    void LogWarning(const std::string& message) override { warnings.push_back(message); }
    void LogError(const std::string& message) override { errors.push_back(message); }
    void LogException(const std::string&) override { }

    void Send(int number) { transport.TransmitMessage(EMessageType::Service, {{"n", number}}, {}, {}); }
    std::vector<BackendMessage> TakeSent() { return std::exchange(wire, {}); }
    // Returns all that is on the wire after the message was taken in, including anything sent
    // earlier and not yet collected by TakeSent.
    std::vector<BackendMessage> AnswerTo(const BackendMessage& message)
    {
        transport.OnMessageReceived({}, message);
        return TakeSent();
    }

    std::vector<BackendMessage> wire;
    std::vector<std::string> recipients;
    std::vector<std::string> received;
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
    // Built after the lists above and destroyed before them, so its callbacks find them alive. The
    // subscription below ends first, while the transport still exists.
    ReliableMessageTransport transport;
    Subscription subscription;
};

struct ReliableDelivery : testing::Test {
    SandboxClock clock{QDateTime::fromSecsSinceEpoch(1'800'000'000)};
    Peer peer{clock};
};

TEST_F(ReliableDelivery, TheSenderTakesOneMessageAtATimeThroughItsSteps)
{
    peer.Send(1);
    peer.Send(2);
    clock.Advance(1);
    // These are the first announcement and its repeat a second later. Message 2 stays queued while
    // 1 is in progress.
    EXPECT_THAT(peer.TakeSent(), ElementsAre(Control("DataNotif", 1), Control("DataNotif", 1)));

    EXPECT_THAT(peer.AnswerTo(Control("DataAck", 2)), IsEmpty());
    EXPECT_THAT(peer.AnswerTo(Control("DataAck", 1)), ElementsAre(Data(R"({"n":1})", 1)));
    // Data is repeated more slowly than an announcement: 4.9 s bring nothing, and 0.1 s more
    // completes five seconds.
    clock.Advance(4.9);
    EXPECT_THAT(peer.TakeSent(), IsEmpty());
    clock.Advance(0.1);
    EXPECT_THAT(peer.TakeSent(), ElementsAre(Data(R"({"n":1})", 1)));

    // The confirmation ends message 1, so 2 is announced at once, ahead of the acknowledgement for
    // 1.
    EXPECT_THAT(
        peer.AnswerTo(Control("DeliveryNotif", 1)), ElementsAre(Control("DataNotif", 2), Control("DeliveryAck", 1)));
    EXPECT_THAT(peer.AnswerTo(Control("DeliveryNotif", 1)), ElementsAre(Control("DeliveryAck", 1)));
}

TEST_F(ReliableDelivery, TheReceiverTakesOnlyWhatWasAnnouncedAndConfirmsUntilAcknowledged)
{
    EXPECT_THAT(peer.AnswerTo(Data("unannounced", 7)), IsEmpty());
    EXPECT_THAT(peer.AnswerTo(Control("DataNotif", 0)), ElementsAre(Control("DataAck", 0)));
    EXPECT_THAT(peer.AnswerTo(Control("DataNotif", 7)), ElementsAre(Control("DataAck", 7)));
    // Data with id 0 is handed on without a confirmation and leaves the slot announced for 7 open.
    EXPECT_THAT(peer.AnswerTo(Data("without an id", 0)), IsEmpty());
    EXPECT_THAT(peer.AnswerTo(Data("announced", 7)), ElementsAre(Control("DeliveryNotif", 7)));
    EXPECT_THAT(peer.AnswerTo(Data("again", 7)), IsEmpty());
    EXPECT_THAT(peer.received, ElementsAre("without an id", "announced"));

    peer.AnswerTo(Control("DeliveryAck", 6));
    clock.Advance(1);
    // The DeliveryNotif seen here is the repeat sent during the Advance, since DeliveryAck 6 did
    // not match. It is no answer to DeliveryAck 7, which ends the repeats.
    EXPECT_THAT(peer.AnswerTo(Control("DeliveryAck", 7)), ElementsAre(Control("DeliveryNotif", 7)));
    clock.Advance(10);
    EXPECT_THAT(peer.TakeSent(), IsEmpty());
}

TEST_F(ReliableDelivery, AnIdAnnouncedAgainIsAnsweredButHandedOnOnlyOncePerConnection)
{
    peer.AnswerTo(Control("DataNotif", 7));
    peer.AnswerTo(Data("first", 7));
    EXPECT_THAT(peer.AnswerTo(Control("DataNotif", 7)), ElementsAre(Control("DataAck", 7)));
    EXPECT_THAT(peer.AnswerTo(Data("while confirming", 7)), IsEmpty());
    clock.Advance(1);
    EXPECT_THAT(peer.TakeSent(), ElementsAre(Control("DeliveryNotif", 7))) << "the slot still confirms";

    // This frees the slot, but 7 is still remembered as the last id taken, so a further copy is
    // confirmed and not handed on.
    peer.AnswerTo(Control("DeliveryAck", 7));
    EXPECT_THAT(peer.AnswerTo(Control("DataNotif", 7)), ElementsAre(Control("DataAck", 7)));
    EXPECT_THAT(peer.AnswerTo(Data("after the slot was freed", 7)), ElementsAre(Control("DeliveryNotif", 7)));
    peer.AnswerTo(Control("DataNotif", 8));
    peer.AnswerTo(Data("next", 8));
    EXPECT_THAT(peer.AnswerTo(Data("late copy", 7)), ElementsAre(Control("DeliveryNotif", 7)));
    EXPECT_THAT(peer.received, ElementsAre("first", "next"));

    // Forgets the last id taken, after which 7 counts as new.
    peer.transport.ResetIncoming();
    peer.AnswerTo(Control("DataNotif", 7));
    EXPECT_THAT(peer.AnswerTo(Data("on a new connection", 7)), ElementsAre(Control("DeliveryNotif", 7)));
    EXPECT_THAT(peer.received, ElementsAre("first", "next", "on a new connection"));
}

TEST_F(ReliableDelivery, AnIdBelowOneAlreadyTakenIsConfirmedButNeverHandedOn)
{
    peer.AnswerTo(Control("DataNotif", 7));
    peer.AnswerTo(Data("newer", 7));
    peer.AnswerTo(Control("DeliveryAck", 7));

    // An id is judged against the last one taken, not against a list of those seen: 5 is new here,
    // yet counts as old after 7. Left unconfirmed, it would be repeated by its sender.
    EXPECT_THAT(peer.AnswerTo(Control("DataNotif", 5)), ElementsAre(Control("DataAck", 5)));
    EXPECT_THAT(peer.AnswerTo(Data("older", 5)), ElementsAre(Control("DeliveryNotif", 5)))
        << "the sender hears that it may stop";
    peer.AnswerTo(Control("DataNotif", 9));
    peer.AnswerTo(Data("later", 9));
    EXPECT_THAT(peer.received, ElementsAre("newer", "later"));
}

TEST_F(ReliableDelivery, EachMessageArrivesOnceAndInOrderOverALinkThatDropsAndRepeats)
{
    constexpr int count = 200;
    Peer other(clock);
    std::vector<std::string> expected;
    for (int number = 0; number < count; ++number) {
        peer.Send(number);
        other.Send(number);
        expected.push_back(R"({"n":)" + std::to_string(number) + "}");
    }

    std::mt19937 random(5);
    const auto carry = [&](Peer& from, Peer& to) {
        // The wire is emptied before delivery begins, so replies land on the other peer's wire and
        // travel with a later carry. The remainder 0, 1 or 2 means lost, delivered once or
        // delivered twice.
        for (const BackendMessage& message : from.TakeSent()) {
            for (auto copies = random() % 3; copies > 0; --copies)
                to.transport.OnMessageReceived({}, message);
        }
    };
    // That is 10000 turns of 0.4 s, or 20 s of clock time per message, which leaves room for lost
    // steps to be repeated several times.
    for (int turn = 0; turn < 50 * count; ++turn) {
        carry(peer, other);
        carry(other, peer);
        clock.Advance(0.4);
    }

    EXPECT_EQ(peer.received, expected);
    EXPECT_EQ(other.received, expected);
    EXPECT_THAT(peer.wire, IsEmpty());
}

TEST_F(ReliableDelivery, AMessageOfAnUnknownTypeIsConfirmedAndDroppedAndTheNextIsTaken)
{
    EXPECT_THAT(peer.AnswerTo(Control("DataNotif", 10)), ElementsAre(Control("DataAck", 10)));
    // The sender handles one message at a time, so an unknown type left unconfirmed would block
    // all that is queued behind it.
    EXPECT_THAT(peer.AnswerTo(BackendMessage("Bogus", {"{}", RELIABLE, std::uint64_t{10}})),
        ElementsAre(Control("DeliveryNotif", 10)));
    clock.Advance(1);
    EXPECT_THAT(peer.TakeSent(), ElementsAre(Control("DeliveryNotif", 10))) << "until the sender acknowledges";
    peer.AnswerTo(Control("DeliveryAck", 10));
    EXPECT_THAT(peer.AnswerTo(BackendMessage("Bogus", {"{}", RELIABLE, std::uint64_t{10}})),
        ElementsAre(Control("DeliveryNotif", 10)))
        << "a copy is confirmed as one taken";

    peer.AnswerTo(Control("DataNotif", 11));
    EXPECT_THAT(peer.AnswerTo(Data("next", 11)), ElementsAre(Control("DeliveryNotif", 11)));
    EXPECT_THAT(peer.AnswerTo(BackendMessage("Gossip", {"{}"})), IsEmpty());
    EXPECT_THAT(peer.received, ElementsAre("next"));
    // The dropped message 10 counts as taken, so its copy is reported for its id and not for its
    // type.
    EXPECT_THAT(peer.warnings,
        ElementsAre("ReliableMessageTransport. Dropped message 10 of unknown type 'Bogus'",
            testing::HasSubstr("Dropped message 10: its id is not above the last one taken"),
            "ReliableMessageTransport. Dropped message 0 of unknown type 'Gossip'"));
    EXPECT_THAT(peer.errors, IsEmpty());
}

TEST_F(ReliableDelivery, MalformedMessagesAreLoggedAndDropped)
{
    peer.AnswerTo(BackendMessage("DeliveryNotif", {}));
    peer.AnswerTo(BackendMessage("DataNotif", {"1"}));
    EXPECT_THAT(peer.errors,
        testing::AllOf(testing::SizeIs(2),
            testing::Each(testing::StartsWith("ReliableMessageTransport. Unable to proceed message: "))));
    EXPECT_THAT(peer.received, IsEmpty());
}

TEST_F(ReliableDelivery, ABlankRecipientMeansEachParticipantWithAQueueOfItsOwn)
{
    struct Player final : IServerPlayer {
        std::string id;
        const std::string& UserId() const override { return id; }
    };
    struct Pair final : IParticipantsProvider {
        Player first, second;
        std::vector<const IServerPlayer*> Players() const override { return {&first, &second}; }
    } players;
    players.first.id = "ann";
    players.second.id = "bo";

    Peer server(clock, &players);
    server.Send(1);
    // Both queues draw ids from one counter, so a single Send uses 1 for ann and 2 for bo.
    EXPECT_THAT(server.TakeSent(), ElementsAre(Control("DataNotif", 1), Control("DataNotif", 2)));
    // The queue for ann waits for 1 and ignores this; the same acknowledgement from bo releases
    // the data.
    server.transport.OnMessageReceived("ann", Control("DataAck", 2));
    server.transport.OnMessageReceived("bo", Control("DataAck", 2));
    EXPECT_THAT(server.TakeSent(), ElementsAre(Data(R"({"n":1})", 2)));
    EXPECT_THAT(server.recipients, ElementsAre("ann", "bo", "bo"));
}

TEST_F(ReliableDelivery, TheClientSendsUnflaggedMessagesOnceAndUncompressed)
{
    ClientMessageTransport client(peer, nullptr, clock, peer);
    const std::string text(600, 'x');
    EXPECT_TRUE(client.TransmitMessage(EMessageType::SetName, {{"a", text}}, EServerFlags::AllowDataCompression, "x"));
    // Ten seconds would bring repeats of a reliable message. This one appears once, has no id
    // field and keeps its 600 characters as plain text.
    clock.Advance(10);
    EXPECT_THAT(
        peer.TakeSent(), ElementsAre(BackendMessage("SetName", {R"({"a":")" + text + "\"}", std::uint64_t{4}})));
}

} // namespace
} // namespace Skarn
