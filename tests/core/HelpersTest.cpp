/*
 * Pins down the edge cases of the text, enum, number and JSON helpers. Two small enums and the Pet
 * type serve as samples for the name tables and for object mapping. Many cases feed in broken
 * input, because the helpers differ in their answer: Format leaves a bad place as it stands, the
 * Try functions return nothing, and the others throw.
 */
#include "core/helpers/Format.h"
#include "core/helpers/MathHelpers.h"
#include "core/helpers/SerializableDict.h"
#include "core/helpers/SerializableObject.h"
#include "core/helpers/StringHelpers.h"

#include <gtest/gtest.h>

namespace Skarn {
namespace {

enum class EMood { Unknown = -1, Calm = 1, Wild = 2 };
SKARN_ENUM_NAMES(EMood, Unknown, Calm, Wild);

// Top is the highest of 32 bits and does not fit a signed int, so the underlying type must be
// unsigned.
enum class ESides : std::uint32_t { None = 0, Left = 1, Right = 2, Top = 0x80000000 };
SKARN_FLAG_NAMES(ESides, None, Left, Right, Top);

struct Pet : SerializableObject {
    std::string Name = "Rex";
    EMood Mood = EMood::Calm;
    std::optional<int> Age;
    std::map<int, std::vector<float>> Meals;

    void MapJson(JsonMapper& json) override
    {
        json("name", Name);
        json("mood", Mood);
        json("age", Age);
        // Stored as a string that itself contains JSON, not as a nested object.
        json.AsText("meals", Meals);
    }
};

TEST(Format, FillsPlacesAndSurvivesBadFormats)
{
    // Widths count characters, not bytes, so the two letters of "її" get two spaces in a width of
    // 4. The value 1.005f lies slightly below 1.005 but must give 1.01, and -0.4 without decimals
    // gives 0 with no sign. Places with no argument stay in the text, and inserted text is not
    // scanned again.
    const std::pair<std::string, std::string> cases[] = {
        {Format("{1} {0:N0} {0:D9}", -1234567, "a"), "a -1,234,567 -001234567"},
        {Format("{0} {0:F2} {1:F1} {2:0.00} {3:F0}", 0.2f, 9.96, 1.005f, -0.4), "0.2 0.20 10.0 1.01 0"},
        {Format("{0:0.##} {1:00} {2:F0}", 1.5, 7, 1798290862080.0), "1.5 07 1798290862080"},
        {Format("[{0,-4}][{0,4}]", "її"), "[її  ][  її]"},
        {Format("{{Level: {0}}}", 3), "{Level: 3}"},
        {Format("{0} {1} {1:D} {2:F2}", true, EMood::Wild, NAN), "True Wild 2 NaN"},
        {Format("{0} {1} {x} {0,999999} } {", "{0}"), "{0} {1} {x} {0,999999} } {"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

TEST(EnumHelpers, NamesGoToTextAndBack)
{
    using namespace EnumHelpers;
    EXPECT_EQ(ToEnum<EMood>(" wILD "), EMood::Wild);
    EXPECT_EQ(ToEnum<EMood>("-1"), EMood::Unknown);
    // A number without a name is accepted and written back as a number.
    EXPECT_EQ(ToString(ToEnum<EMood>("3")), "3");
    EXPECT_FALSE(TryToEnum<EMood>("wild", ELetterCase::Exact));
    // The last text is 2^32, which would become 0 if it were cut to 32 bits instead of refused.
    for (const char* bad : {"", "Tame", "Calm,", "4294967296"})
        EXPECT_THROW(ToEnum<EMood>(bad), CodecError) << bad;

    EXPECT_EQ(ToString(ESides::Left | ESides::Top), "Left, Top");
    EXPECT_EQ(ToEnum<ESides>("top, left"), ESides::Left | ESides::Top);
    // An empty mask counts as enabled. Otherwise all its bits must be set: 0101 contains 0100 but
    // not 0110.
    EXPECT_TRUE(FlagsEnabled(0b0101, 0) && FlagsEnabled(0b0101, 0b0100));
    EXPECT_FALSE(FlagsEnabled(0b0101, 0b0110));
}

TEST(Helpers, EdgesThatCallersRelyOn)
{
    // The bounds are reversed here, with 3 as the lower one. The lower bound is tested first, so 2
    // gives 3, while 4 passes it and is cut to 1.
    EXPECT_EQ(MathHelpers::Clamp(2, 3, 1), 3);
    EXPECT_EQ(MathHelpers::Clamp(4, 3, 1), 1);
    EXPECT_EQ(MathHelpers::RoundToInt(1e30), std::numeric_limits<int>::max());
    EXPECT_EQ(StringHelpers::DeEscape(R"(a\nb\t)"), "a\nb\t");
    EXPECT_EQ(StringExtensions::TryParseBase64("YWJj"), "abc");
    EXPECT_FALSE(StringExtensions::TryParseBase64("") || StringExtensions::TryParseBase64("YW*j"));
    EXPECT_EQ(RegexpUtils::ToDict("a=1&b=2", R"((\w)=(\d))").at("b"), "2");
    EXPECT_THROW(RegexpUtils::ToDict("a=1&a=2", R"((\w)=(\d))"), CodecError);
}

TEST(SerializableObject, KeepsUnnamedMembersAndChangesNothingOnError)
{
    // The missing name keeps its default, and the empty age is left out when writing. The mood is
    // read by name but written as the number 2.
    Pet pet = SerializableObject::Deserialize<Pet>(R"({"mood":"wild","meals":"{\"2\":[0.1]}"})");
    const std::string text = R"({"name":"Rex","mood":2,"meals":"{\"2\":[0.1]}"})";
    EXPECT_EQ(pet.Serialize(), text);

    // The first two texts start with a valid name and fail later, so a partly applied read would
    // show up as "Bo" in the text compared below.
    for (const char* bad : {R"({"name":"Bo","age":3,"meals":{}})", R"({"name":"Bo","mood":"x"})", "[]", "{"}) {
        EXPECT_THROW(pet.DeserializeInner(bad), CodecError) << bad;
        EXPECT_THROW(Populate(ParseJson(bad), pet), CodecError) << bad;
        EXPECT_EQ(pet.Serialize(), text);
    }
}

TEST(SerializableDict, StoresSortedArraysAndKeepsTheLaterOfTwoKeys)
{
    // Key 9 has no value and is dropped, and the second 5 replaces "x" with "y". Add is stricter
    // than loading and throws on a key that exists.
    auto dict = FromJsonText<SerializableDict<int, std::string>>(R"({"keys":[5,5,1,9],"values":["x","y","a"]})");
    EXPECT_EQ(ToJsonText(dict), R"({"keys":[1,5],"values":["a","y"]})");
    EXPECT_THROW(dict.Add(5, "z"), std::invalid_argument);
}

TEST(CustomStringToListConverter, ReadsArrayTextAndNull)
{
    const std::vector<std::string> expected = {"a", "b"};
    // A list may arrive as text holding an array, as a real array, or as null, which gives an
    // empty list.
    EXPECT_EQ(CustomStringToListConverter::ReadJson(R"(["a","b"])"), expected);
    EXPECT_EQ(CustomStringToListConverter::ReadJson(Json::array({"a", "b"})), expected);
    EXPECT_TRUE(CustomStringToListConverter::ReadJson(nullptr).empty());
}

} // namespace
} // namespace Skarn
