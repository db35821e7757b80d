#include "core/helpers/PlayerName.h"

#include "core/helpers/Format.h"
#include "engine/Translator.h"

#include <QString>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <utility>

namespace Skarn {
namespace {

/// Also bounds a name whose characters are long chains of code points, such as emoji joined into one.
constexpr qsizetype MaxBytes = 8 * PlayerName::MaxLength;
constexpr char32_t Ellipsis = U'\u2026';

bool IsJoiner(char32_t point)
{
    return point == U'\u200c' || point == U'\u200d';
}

/// Format characters that are newer than the character tables of Qt 6.4, which take them for unassigned: the
/// Egyptian hieroglyph format controls of Unicode 15.
constexpr std::pair<char32_t, char32_t> LaterFormats[] = {{U'\U00013439', U'\U0001343F'}};

bool IsFormat(char32_t point, QChar::Category category)
{
    return category == QChar::Other_Format || std::ranges::any_of(LaterFormats, [point](const auto& range) {
        return point >= range.first && point <= range.second;
    });
}

/// The code points that are drawn as nothing, as the Unicode property Default_Ignorable_Code_Point lists them.
constexpr std::pair<char32_t, char32_t> Ignorables[] = {
    {U'\u00ad', U'\u00ad'},
    {U'\u034f', U'\u034f'},
    {U'\u061c', U'\u061c'},
    {U'\u115f', U'\u1160'},
    {U'\u17b4', U'\u17b5'},
    {U'\u180b', U'\u180f'},
    {U'\u200b', U'\u200f'},
    {U'\u202a', U'\u202e'},
    {U'\u2060', U'\u206f'},
    {U'\u3164', U'\u3164'},
    {U'\ufe00', U'\ufe0f'},
    {U'\ufeff', U'\ufeff'},
    {U'\uffa0', U'\uffa0'},
    {U'\ufff0', U'\ufff8'},
    {U'\U0001bca0', U'\U0001bca3'},
    {U'\U0001d173', U'\U0001d17a'},
    {U'\U000e0000', U'\U000e0fff'},
};

bool IsIgnorable(char32_t point)
{
    return std::ranges::any_of(
        Ignorables, [point](const auto& range) { return point >= range.first && point <= range.second; });
}

bool IsMark(QChar::Category category)
{
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_Enclosing;
}

/// Whether the character is drawn as something, or as white space; a line break is left for `simplified` to turn
/// into a space.
bool IsShown(char32_t point, QChar::Category category)
{
    if (QChar::isSpace(point))
        return true;
    if (IsFormat(point, category))
        return IsJoiner(point);
    return category != QChar::Other_Control && category != QChar::Other_Surrogate && !QChar::isNonCharacter(point);
}

QString ShownCharacters(std::string_view name)
{
    QString kept;
    // The accents of the last drawn character. A joiner between them leaves them on that character; and a joiner
    // beside another joins nothing more, so that what an accent left leaves no trail.
    int marks = 0;
    char32_t last = 0;
    for (const char32_t point : QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())).toUcs4()) {
        const QChar::Category category = QChar::category(point);
        if (!IsShown(point, category))
            continue;
        if (IsMark(category)) {
            if (marks == PlayerName::MaxMarks)
                continue;
            ++marks;
        } else if (IsJoiner(point)) {
            if (IsJoiner(last))
                continue;
        } else {
            marks = 0;
        }
        last = point;
        kept.append(QString::fromUcs4(&point, 1));
    }
    return kept.simplified();
}

qsizetype Utf8Size(QStringView text)
{
    return text.toUtf8().size();
}

} // namespace

std::string PlayerName::Clean(std::string_view name)
{
    const QString line = ShownCharacters(name);
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, line);
    int count = 0;
    while (characters.toNextBoundary() >= 0)
        ++count;
    if (count <= MaxLength && Utf8Size(line) <= MaxBytes)
        return line.toStdString();

    // The first characters that leave room for the ellipsis.
    const QString ellipsis = QString::fromUcs4(&Ellipsis, 1);
    qsizetype end = 0;
    characters.toStart();
    for (int kept = 0; kept < MaxLength - 1; ++kept) {
        const qsizetype next = characters.toNextBoundary();
        if (next < 0 || Utf8Size(QStringView(line).left(next)) + Utf8Size(ellipsis) > MaxBytes)
            break;
        end = next;
    }
    return (QStringView(line).left(end).trimmed().toString() + ellipsis).toStdString();
}

bool PlayerName::IsBlank(std::string_view name)
{
    const QList<uint> points = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())).toUcs4();
    return std::ranges::all_of(points, [](char32_t point) { return QChar::isSpace(point) || IsIgnorable(point); });
}

std::string PlayerName::Shown(std::string_view name, std::string_view id)
{
    std::string shown(name);
    if (IsBlank(name)) {
        // The last letters and digits of the id, which differ from one player to the next.
        std::string tag;
        for (auto point = id.rbegin(); point != id.rend() && tag.size() < IdTagLength; ++point) {
            if ((*point >= '0' && *point <= '9') || (*point >= 'a' && *point <= 'z')
                || (*point >= 'A' && *point <= 'Z'))
                tag.insert(tag.begin(), *point);
        }
        shown = QString::fromStdString(Format(Translate("PLAYER_UNNAMED"), tag)).trimmed().toStdString();
    }
    return "\u2068" + shown + "\u2069";
}

} // namespace Skarn
