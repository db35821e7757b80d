#include "core/helpers/PlayerName.h"

#include <gtest/gtest.h>

#include <QString>

namespace Skarn {
namespace {

std::string Repeated(std::string_view piece, int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += piece;
    return text;
}

int CodePoints(const std::string& text)
{
    return static_cast<int>(QString::fromStdString(text).toUcs4().size());
}

TEST(PlayerName, KeepsOneLineOfVisibleText)
{
    const std::pair<std::string, std::string> cases[] = {
        {"Bo", "Bo"},
        {"Оксана Петрівна", "Оксана Петрівна"},
        {"<b>Bo</b>", "<b>Bo</b>"},
        {"Zoë 🐉", "Zoë 🐉"},
        {"👩‍👩‍👧", "👩‍👩‍👧"}, // The joiners that make one family of the faces stay.
        {"क्षत्रिय", "क्षत्रिय"},
        {"Player_1773484800000", "Player_1773484800000"},
        {std::string("B\0o", 3), "Bo"},
        {"\x1b[31mRed\x1b[0m", "[31mRed[0m"},
        {"Line\nbreak", "Line break"},
        {"  Tab\tand\r\n\r\nreturns  ", "Tab and returns"},
        {"Next\u0085line\u2028and\u2029para", "Next line and para"},
        {"\u202egnirts\u202c", "gnirts"},
        {"Zero\u200bwidth\ufeff", "Zerowidth"},
        {"Del\x7f and C1\u009b", "Del and C1"},
        {"Not\xff\xfeUTF-8", "Not\ufffd\ufffdUTF-8"},
        {"\ufffe\uffff", ""},
        {"\n\x1b\t", ""},
        {"", ""},
    };
    for (const auto& [given, kept] : cases)
        EXPECT_EQ(PlayerName::Clean(given), kept) << given;
}

TEST(PlayerName, ALongNameKeepsItsBeginningAndAnEllipsis)
{
    const std::string longest = Repeated("Щ", PlayerName::MaxLength);
    EXPECT_EQ(PlayerName::Clean(longest), longest);
    EXPECT_EQ(PlayerName::Clean(longest + "Щ"), Repeated("Щ", PlayerName::MaxLength - 1) + "…");
    EXPECT_EQ(PlayerName::Clean(Repeated("A", 4000)), Repeated("A", PlayerName::MaxLength - 1) + "…");
    EXPECT_EQ(PlayerName::Clean(Repeated("Ab ", 20)), "Ab Ab Ab Ab Ab Ab Ab Ab Ab Ab A…");
    // No space before the ellipsis.
    EXPECT_EQ(PlayerName::Clean(Repeated("A", 30) + " Bcd"), Repeated("A", 30) + "…");
    // A letter is cut only whole, with its accents.
    EXPECT_EQ(PlayerName::Clean(Repeated("e\u0301", 40)), Repeated("e\u0301", PlayerName::MaxLength - 1) + "…");

    // Emoji joined into one character are bounded by their bytes.
    const std::string chain = PlayerName::Clean(Repeated("🐉\u200d", 500) + "🐉");
    EXPECT_LE(chain.size(), 8U * PlayerName::MaxLength);
    EXPECT_TRUE(chain.ends_with("…"));
}

TEST(PlayerName, AccentsDoNotPileUp)
{
    const std::string zalgo = "Z" + Repeated("\u0336", 40) + "a" + Repeated("\u0301", 3) + "l";
    EXPECT_EQ(
        PlayerName::Clean(zalgo), "Z" + Repeated("\u0336", PlayerName::MaxMarks) + "a" + Repeated("\u0301", 3) + "l");
    // Nor when something between them goes.
    EXPECT_EQ(CodePoints(PlayerName::Clean("o" + Repeated("\u0301\u200b", 10))), 1 + PlayerName::MaxMarks);
}

TEST(PlayerName, ACleanNameStaysAsItIs)
{
    const std::string names[] = {
        Repeated("A", 4000),
        Repeated("Ab ", 20),
        "Z" + Repeated("\u0336\x01", 40),
        Repeated("🐉\u200d", 500),
        Repeated("e\u0301\n", 40),
        " \u00a0 Bo \u3000 ",
    };
    for (const std::string& name : names) {
        const std::string clean = PlayerName::Clean(name);
        EXPECT_EQ(PlayerName::Clean(clean), clean) << name;
    }
}

} // namespace
} // namespace Skarn
