#include "core/helpers/PlayerName.h"
#include "core/helpers/Format.h"
#include "engine/Assets.h"
#include "engine/Translator.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QString>
#include <QTextLayout>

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

int Count(const std::string& text, char32_t point)
{
    return static_cast<int>(std::ranges::count(QString::fromStdString(text).toUcs4(), point));
}

std::string Utf8(char32_t point)
{
    return QString::fromUcs4(&point, 1).toStdString();
}

using Ranges = std::vector<std::pair<char32_t, char32_t>>;

bool IsIn(const Ranges& ranges, char32_t point)
{
    return std::ranges::any_of(
        ranges, [point](const auto& range) { return point >= range.first && point <= range.second; });
}

// The characters that a name loses, as Unicode 15 has them: controls (Cc), format characters (Cf), and the line and
// paragraph separators (Zl, Zp).
const Ranges Controls = {{0x0, 0x1f}, {0x7f, 0x9f}};
const Ranges Formats = {{0xad, 0xad}, {0x600, 0x605}, {0x61c, 0x61c}, {0x6dd, 0x6dd}, {0x70f, 0x70f}, {0x890, 0x891},
    {0x8e2, 0x8e2}, {0x180e, 0x180e}, {0x200b, 0x200f}, {0x202a, 0x202e}, {0x2060, 0x2064}, {0x2066, 0x206f},
    {0xfeff, 0xfeff}, {0xfff9, 0xfffb}, {0x110bd, 0x110bd}, {0x110cd, 0x110cd}, {0x13430, 0x1343f}, {0x1bca0, 0x1bca3},
    {0x1d173, 0x1d17a}, {0xe0001, 0xe0001}, {0xe0020, 0xe007f}};
const Ranges Separators = {{0x2028, 0x2029}};
// What reads as white space (White_Space), which becomes one space.
const Ranges Spaces = {{0x9, 0xd}, {0x20, 0x20}, {0x85, 0x85}, {0xa0, 0xa0}, {0x1680, 0x1680}, {0x2000, 0x200a},
    {0x2028, 0x2029}, {0x202f, 0x202f}, {0x205f, 0x205f}, {0x3000, 0x3000}};

bool IsNonCharacter(char32_t point)
{
    return (point >= 0xfdd0 && point <= 0xfdef) || (point & 0xfffe) == 0xfffe;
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

    // Nor when a joiner, which stays, stands between them: they are still the accents of one letter. What the
    // dropped accents leave is a run of joiners, which join nothing more than one does.
    for (const std::string joiner : {"\u200d", "\u200c"}) {
        const std::string piled = PlayerName::Clean("o" + Repeated("\u0301" + joiner, 49) + "\u0301");
        EXPECT_EQ(piled, "o" + Repeated("\u0301" + joiner, PlayerName::MaxMarks)) << joiner;
        EXPECT_EQ(PlayerName::Clean("Ann" + Repeated(joiner, 40) + "a"), "Ann" + joiner + "a");
    }
    EXPECT_EQ(Count(PlayerName::Clean(Repeated("e\u0301\u0302\u200d", 20)), U'\u0302'), 20);
    // The joiners of emoji join characters that each have their own marks.
    EXPECT_EQ(PlayerName::Clean("❤️‍🔥 🏳️‍🌈 👩‍👩‍👧"),
        "❤️‍🔥 🏳️‍🌈 👩‍👩‍👧");
}

TEST(PlayerName, OnlyControlFormatAndSeparatorCharactersGo)
{
    for (char32_t point = 0; point <= 0x10ffff; ++point) {
        if (point >= 0xd800 && point <= 0xdfff)
            continue; // Not in UTF-8: bytes that are not UTF-8 read as U+FFFD.
        const std::string name = "a" + Utf8(point) + "b";
        const bool goes = IsIn(Controls, point) || (IsIn(Formats, point) && point != 0x200c && point != 0x200d)
            || IsIn(Separators, point) || IsNonCharacter(point);
        const std::string kept = IsIn(Spaces, point) ? "a b" : goes ? "ab" : name;
        const std::string cleaned = PlayerName::Clean(name);
        if (cleaned != kept)
            ADD_FAILURE() << std::hex << "U+" << static_cast<uint32_t>(point) << " is " << (goes ? "kept" : "lost");
    }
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

struct ShownName : EngineTest {
    ShownName() { Translator::Current().LoadFolder(Assets::ContentFolder() / "texts"); }
    ~ShownName() override { Translator::Current().SetLanguage("en"); }
};

TEST_F(ShownName, IsIsolatedAndABlankOneReadsAsThePlayerAndTheEndOfTheId)
{
    EXPECT_EQ(PlayerName::Shown("Bo", "1f3c"), "\u2068Bo\u2069");
    EXPECT_EQ(PlayerName::Shown("שלום abc", "1f3c"), "\u2068שלום abc\u2069");
    EXPECT_EQ(PlayerName::Shown("\u200dBo", "1f3c"), "\u2068\u200dBo\u2069");

    // Names that a player cannot see, as a stranger may choose them, and as the cleaning leaves them.
    for (const std::string& blank : {std::string(), PlayerName::Clean(" \t "), PlayerName::Clean("\u200d\u200d\u200c"),
             PlayerName::Clean("\u3164\u3164"), PlayerName::Clean("\ufe0f\u034f \u115f"),
             PlayerName::Clean("\u2066\u2069")}) {
        EXPECT_TRUE(PlayerName::IsBlank(blank)) << blank;
        EXPECT_EQ(PlayerName::Shown(blank, "c0ffee-9A7B"), "\u2068Player 9A7B\u2069") << blank;
    }
    for (const std::string& seen : {"o", "\u0301", ".", "\u200d🐉"})
        EXPECT_FALSE(PlayerName::IsBlank(seen)) << seen;

    // Only the letters and digits of an id, which a stranger may also choose.
    EXPECT_EQ(PlayerName::Shown("", "bo"), "\u2068Player bo\u2069");
    EXPECT_EQ(PlayerName::Shown("", "x\u202e1\n2-3_"), "\u2068Player x123\u2069");
    EXPECT_EQ(PlayerName::Shown("", "\u202e"), "\u2068Player\u2069");

    Translator::Current().SetLanguage("uk");
    EXPECT_EQ(PlayerName::Shown("", "a1b2c3"), "\u2068Гравець b2c3\u2069");
    Translator::Current().SetLanguage("ru");
    EXPECT_EQ(PlayerName::Shown(" ", "a1b2c3"), "\u2068Игрок b2c3\u2069");
}

/// The left and right edges of what a part of a text covers, laid out on one line as a label lays it out.
class Line {
public:
    explicit Line(const std::string& text)
        : m_text(QString::fromStdString(text))
        , m_layout(m_text, QGuiApplication::font())
    {
        m_layout.beginLayout();
        m_layout.createLine().setLineWidth(100000);
        m_layout.endLayout();
    }

    std::pair<qreal, qreal> Extent(const std::string& part) const
    {
        const qsizetype from = m_text.indexOf(QString::fromStdString(part));
        EXPECT_GE(from, 0) << part;
        QRectF covered;
        for (const QGlyphRun& run :
            m_layout.glyphRuns(static_cast<int>(from), static_cast<int>(QString::fromStdString(part).size())))
            covered |= run.boundingRect();
        return {covered.left(), covered.right()};
    }

    /// Whether the first part is drawn wholly to the left of the second.
    bool IsLeftOf(const std::string& first, const std::string& second) const
    {
        return Extent(first).second <= Extent(second).first + 0.5;
    }

private:
    QString m_text;
    QTextLayout m_layout;
};

TEST_F(ShownName, ARightToLeftNameTurnsOnlyItsOwnWords)
{
    for (const char* language : {"en", "uk", "ru"}) {
        Translator::Current().SetLanguage(language);
        // The name first in the sentence, and inside it.
        for (const char* term : {"PUP_START_BATTLE_TEXT", "PUP_START_BATTLE_LIGHT_TEXT"}) {
            const std::string text = Translate(term);
            const std::string before = text.substr(0, text.find("{0}"));
            const std::string after = text.substr(text.find("{0}") + 3);
            for (const std::string name : {"שלום abc", "سلام abc"}) {
                const std::string rightToLeft = name.substr(0, name.find(' '));
                const std::string sentence = Format(text, PlayerName::Shown(name, "x"));
                const Line line(sentence);
                if (!before.empty())
                    EXPECT_TRUE(line.IsLeftOf(before, "abc")) << sentence;
                EXPECT_TRUE(line.IsLeftOf("abc", rightToLeft)) << sentence;
                EXPECT_TRUE(line.IsLeftOf(rightToLeft, after)) << sentence;
            }
        }
    }
}

} // namespace
} // namespace Skarn
