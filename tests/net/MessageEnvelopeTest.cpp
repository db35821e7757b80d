/*
 * Checks how a message is packed into its frame and read back: the payload text first, the flags
 * as the second value, then whatever is added. CreateMessage decides on compression and sets the
 * flags, ParseMessage undoes both and throws on broken input, and BackendFrames turns messages
 * into JSON and back. Frames and numbers are written out literally, so a change on one side shows
 * even when both sides still agree.
 */
#include "net/protocol/CompressHelper.h"
#include "net/protocol/MessageHelpers.h"
#include "platform/backend/BackendFrames.h"
#include "platform/codec/Base64.h"
#include "tests/support/EngineTest.h"

namespace Skarn {
namespace {

using namespace MessageHelpers;
using Envelope = EngineTest;

BackendMessage Received(std::string type, std::string payload, std::uint64_t flags = 0)
{
    return BackendMessage(std::move(type), {std::move(payload), flags});
}

/// A payload whose JSON text has that many UTF-16 units, and nearly twice as many bytes.
Json PayloadOfLength(int length)
{
    // The braces, quotes, colon and key take 8 units, and the letters fill the rest. Each letter
    // is one UTF-16 unit but two bytes in UTF-8: a length of 512 gives 504 letters and 1016 bytes.
    return {{"a", QString(length - 8, u'ж').toStdString()}};
}

TEST_F(Envelope, ARequestTravelsAsItsLiteralFrame)
{
    BackendMessage message =
        CreateMessage(EMessageType::LevelUpFighter, {{"fighter_id", "elf_01"}}, EServerFlags::Reliable);
    // The largest 64-bit number does not fit a double exactly, so the frame carries such values as
    // text. Bytes travel as Base64.
    message.Add(std::uint64_t{18446744073709551615ULL});
    message.Add(Bytes{0, 255});

    const std::string frame = R"({"type":"LevelUpFighter","values":[{"text":"{\"fighter_id\":\"elf_01\"}"},)"
                              R"({"u64":"274877906944"},{"u64":"18446744073709551615"},{"bytes":"AP8="}]})";
    EXPECT_EQ(WriteJson(BackendFrames::FromMessage(message)), frame);
    EXPECT_EQ(BackendFrames::ToMessage(ParseJson(frame)), message);
}

TEST_F(Envelope, TheAuthenticationValueIsTheStandardHmac)
{
    // The second test case of RFC 4231.
    EXPECT_EQ(BackendFrames::CalcAuth("what do ya want for nothing?", "Jefe"),
        "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
}

TEST_F(Envelope, OnlyALongPayloadThatMayBeCompressedIs)
{
    constexpr auto allowed = EServerFlags::AllowDataCompression;
    // Compression needs more than 512 units, the allowing flag and a last argument of true; each
    // line lacks one or more of them. The first payload already has 1016 bytes, so the limit
    // counts units, not bytes.
    EXPECT_EQ(CreateMessage(EMessageType::Round, PayloadOfLength(512), allowed, true).GetULong(1), 274877906948U);
    EXPECT_EQ(CreateMessage(EMessageType::Round, PayloadOfLength(513), EServerFlags::None, false).GetULong(1), 0U);
    EXPECT_EQ(CreateMessage(EMessageType::Round, PayloadOfLength(513), allowed).GetULong(1), 4U);

    const BackendMessage compressed = CreateMessage(EMessageType::Round, PayloadOfLength(513), allowed, true);
    // The sum is what the last argument adds, the mark of a compressed payload, and the allowing
    // flag of 4.
    EXPECT_EQ(compressed.GetULong(1), 274877906944U + 17179869184U + 4U);
    EXPECT_EQ(ParseMessage(compressed).Data, PayloadOfLength(513));
}

TEST_F(Envelope, ReadsWhatAnotherProgramCompressed)
{
    const Bytes gzip = DecodeBase64("H4sIAAAAAAAAA6tWSs7PzCtWsjKtBQAHjemsCwAAAA==");
    const auto parsed = ParseMessage(BackendMessage("Result", {gzip, std::uint64_t{17179869184}}));
    EXPECT_EQ(parsed.Code, EMessageType::Result);
    EXPECT_EQ(parsed.RawData, R"({"coins":5})");
}

TEST_F(Envelope, StateIsDecodedExceptForStatelessTypes)
{
    // The state is JSON text inside the JSON payload, so it has to be parsed a second time.
    const std::string payload = R"({"state":"{\"time\":7}"})";
    EXPECT_EQ(ParseMessage(Received("choose", payload)).State, Json({{"time", 7}}));
    // A type is recognized by its number as well as by its name, in whatever case it is written
    // here.
    EXPECT_EQ(ParseMessage(Received("1002", payload)).Code, EMessageType::Choose);
    EXPECT_EQ(ParseMessage(Received("Gossip", payload)).Code, EMessageType::Unknown);
    for (const BackendMessage& stateless : {Received("Gossip", payload), Received("Icmp", payload),
             Received("Choose", "{}"), Received("Choose", payload, 137438953472)})
        EXPECT_TRUE(ParseMessage(stateless).State.is_null()) << stateless.Type();
}

TEST_F(Envelope, BrokenMessagesFailToParseButNeverToBeAskedAbout)
{
    const std::uint64_t compressed = 17179869184;
    // Small as it travels, but one byte over the limit once unpacked.
    const Bytes bomb = CompressData(std::string(DefaultMaxDecodedSize + 1, ' '));
    for (const BackendMessage& broken : {BackendMessage("Service"), Received("Service", "[1]"),
             Received("Service", R"({"state":"5"})"), Received("Service", "{}", compressed),
             BackendMessage("Service", {Bytes{1, 2}, compressed}), BackendMessage("Service", {bomb, compressed})}) {
        // Parsing reports each of these by an exception, while asking for an id just answers no.
        EXPECT_THROW(ParseMessage(broken), CodecError);
        EXPECT_FALSE(HasId(broken));
    }
    // Flags sent as text are not read as a number, so they count as none.
    EXPECT_EQ(GetFlags(BackendMessage("Service", {"{}", "4"})), EServerFlags::None);

    // Called directly, decompression returns nothing and logs one error instead of throwing. The
    // count of 1 also shows that the loop above logged none.
    EXPECT_EQ(CompressHelper::UncompressData({1, 2, 3}), std::nullopt);
    EXPECT_EQ(loggedErrors.size(), 1U);
}

} // namespace
} // namespace Skarn
