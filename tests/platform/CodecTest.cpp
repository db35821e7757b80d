/*
 * Checks the codecs for JSON, BSON, gzip and Base64, and the database object built on JSON values.
 * Most cases pair a round trip with input that must be refused by a CodecError, including input
 * made to exhaust the stack or memory.
 */
#include "platform/backend/DatabaseObject.h"
#include "platform/codec/Base64.h"
#include "platform/codec/Gzip.h"
#include "platform/codec/Json.h"

#include <QtEndian>
#include <gtest/gtest.h>

namespace Skarn {
namespace {

constexpr std::size_t HostileDepth = 200000;

/// The document {"a": {"a": ...}}, written by hand because no writer would get that deep.
Bytes NestedBson(std::size_t depth)
{
    // Each level opens with a four-byte length, the type byte of an embedded document and the name
    // "a", and closes with a zero byte. Ten levels take 70 + 5 + 10 = 85 bytes. Only the outermost
    // length is filled in.
    Bytes bytes;
    for (std::size_t level = 0; level < depth; ++level)
        bytes.insert(bytes.end(), {0, 0, 0, 0, 0x03, 'a', 0});
    bytes.insert(bytes.end(), {5, 0, 0, 0, 0});
    bytes.insert(bytes.end(), depth, 0);
    qToLittleEndian(static_cast<std::uint32_t>(bytes.size()), bytes.data());
    return bytes;
}

TEST(JsonCodec, WritesCompactTextInKeyOrderWithShortFloats)
{
    const Json value = {{"z", 0.2f}, {"a", {1, 2.0f, 0.1, 1798290862080.0}}, {"nan", NAN}, {"t", "a\"\xFF"}};
    // Members keep the order in which they were added. 2.0f keeps its fraction so that it reads
    // back as a float, and the byte that is not UTF-8 becomes a replacement character.
    EXPECT_EQ(WriteJson(value), R"({"z":0.2,"a":[1,2.0,0.1,1798290862080.0],"nan":"NaN","t":"a\"�"})");

    const Json back = ParseJson(WriteJson(value));
    EXPECT_EQ(JsonAs<float>(back["z"]), 0.2f);
    EXPECT_TRUE(std::isnan(JsonAs<float>(back["nan"])));
}

TEST(JsonCodec, RefusesMalformedAndOversizedText)
{
    const std::string deep = std::string(HostileDepth, '[') + std::string(HostileDepth, ']');
    // A NUL byte is no white space, whatever a reader of C strings makes of it.
    const std::string afterNul("{\"a\":\"b\"}\0{\"c\":", 15);
    for (const std::string& text : {deep, std::string(), std::string("{"), std::string("1 2"), std::string("1e999"),
             afterNul, std::string("[1]\0", 4), std::string(1, '\0')}) {
        std::string error;
        EXPECT_FALSE(TryParseJson(text, &error));
        EXPECT_FALSE(error.empty());
    }
    EXPECT_THROW(ParseJson("[1,2]", {.MaxBytes = 4}), CodecError);
    EXPECT_THROW(ParseJson(R"({"a":1,"b":2})", {.MaxMembers = 1}), CodecError);
    // Depth counts nesting, not siblings: the two inner arrays both lie at depth 2.
    EXPECT_NO_THROW(ParseJson("[[],[]]", {.MaxDepth = 2}));
    EXPECT_THROW(ParseJsonObject("[]"), CodecError);
}

TEST(JsonCodec, BsonRoundTripsAndRefusesHostileInput)
{
    const Json value = {{"z", 0.2f}, {"a", {1, "x", nullptr}}, {"curve", Json::binary({1, 2, 3}, 0)}};
    const Bytes bytes = WriteBson(value);
    EXPECT_EQ(ParseBson(bytes), value);
    // Cuts the document at each possible length, so a missing end is noticed wherever it falls.
    for (std::size_t length = 0; length < bytes.size(); ++length)
        EXPECT_THROW(ParseBson(std::span(bytes).first(length)), CodecError) << length;

    EXPECT_NO_THROW(ParseBson(NestedBson(10)));
    EXPECT_THROW(ParseBson(NestedBson(HostileDepth)), CodecError);
    EXPECT_THROW(WriteBson(Json::array()), CodecError);
    EXPECT_THROW(WriteBson(value, {.MaxDepth = 1}), CodecError);
}

TEST(JsonCodec, ConvertsValuesWithRangeChecksAndHalvesToEven)
{
    EXPECT_EQ(JsonAs<int>(2.5), 2);
    EXPECT_EQ(JsonAs<int>(3.5), 4);
    EXPECT_EQ(JsonAs<int>("12"), 12);
    EXPECT_EQ(JsonAs<int>(true), 1);
    EXPECT_TRUE(JsonAs<bool>("True"));
    EXPECT_EQ(JsonAs<std::string>(7), "7");
    // 2147483647.5 lies halfway and rounds to the even 2147483648, one above the largest int. The
    // range must be checked after rounding.
    for (const Json& bad : {Json(2147483648LL), Json(2147483647.5), Json(NAN), Json("1x"), Json(), Json::array()})
        EXPECT_THROW(JsonAs<int>(bad), CodecError) << bad;
    EXPECT_THROW(JsonAs<unsigned>(-1), CodecError);
    EXPECT_THROW(JsonAs<float>(1e300), CodecError);
}

TEST(GzipCodec, RoundTripsAndRefusesDamageAndBombs)
{
    for (const std::size_t size : {0, 5, 100000}) {
        const Bytes plain(size, 'x');
        EXPECT_EQ(Gunzip(Gzip(plain), size), plain);
    }

    Bytes packed = Gzip("hello");
    EXPECT_THROW(Gunzip(std::span(packed).first(packed.size() - 1)), CodecError);
    // A gzip stream ends with a four-byte checksum and a four-byte length, so the fifth byte from
    // the end belongs to the checksum.
    packed[packed.size() - 5] ^= 1;
    EXPECT_THROW(Gunzip(packed), CodecError);
    EXPECT_THROW(Gunzip({}), CodecError);
    EXPECT_THROW(Gunzip(Gzip(Bytes(DefaultMaxDecodedSize + 1))), CodecError);
}

TEST(Base64Codec, MatchesTheStandardAndRefusesTheRest)
{
    // The last pair yields both + and /, which tells the standard alphabet from the one for URLs.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xFB\xFF\xFE", "+//+"}};
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(EncodeBase64(plain), encoded);
        EXPECT_EQ(ToText(DecodeBase64(encoded + "\n")), plain);
    }
    for (const char* bad : {"Zg", "Z===", "Zg=a", "Zm9*", "Zg==Zg=="})
        EXPECT_THROW(DecodeBase64(bad), CodecError) << bad;
    EXPECT_THROW(DecodeBase64("Zm9v", 2), CodecError);
}

TEST(DatabaseObject, SubObjectsWriteThroughWhileTheirParentGrows)
{
    DatabaseObject player;
    DatabaseObject solo = player.GetOrCreateObject("rank").GetOrCreateObject("solo");
    const DatabaseObject snapshot = player.Clone();
    // Adding 50 members can move the parent's storage. The object taken before must still write
    // into the parent and not into memory that was given up.
    for (int i = 0; i < 50; ++i)
        player.Set(std::to_string(i), i);
    solo.Set("xp", 5);

    EXPECT_EQ(player.Values()["rank"]["solo"]["xp"], 5);
    EXPECT_EQ(WriteJson(snapshot.Values()), R"({"rank":{"solo":{}}})");
    EXPECT_EQ(solo.Get("wins", 7), 7);
    EXPECT_THROW(solo.Get<int>("wins"), CodecError);
    EXPECT_THROW(player.GetObject("3"), CodecError);
    EXPECT_EQ(player.Objects().size(), 1u);
}

} // namespace
} // namespace Skarn
