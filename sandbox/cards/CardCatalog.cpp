/*
 * Builds one map from a card's number to what the card gives, and answers a lookup by cutting the
 * number out of the card's id. The copy part of an id must be four digits but is otherwise not
 * looked at.
 */
#include "sandbox/cards/CardCatalog.h"

#include "data/tables/ContentTables.h"
#include "data/tables/TableRow.h"

#include <QRegularExpression>

namespace Skarn {

CardCatalog::CardCatalog(const ContentTables& tables, const std::filesystem::path& contentFolder)
{
    for (const CharacterModelInfo& character : tables.CharactersSettings().characters) {
        if (character.isCollectible)
            m_kindsByNumber[character.cardNumber] = {character.id};
    }
    // Boosters come after the heroes, so one that reuses a hero's number fails here.
    for (const TableRow& row : TableRow::Open(contentFolder / "tables" / "boosters.json").Rows("boosters")) {
        const CardKind kind{row.Text("id"), row.Text("chest")};
        if (!tables.RewardsSettings().Find(kind.ChestId))
            row.Fail("chest", "names no chest");
        if (!m_kindsByNumber.emplace(row.Get<int>("cardNumber"), kind).second)
            row.Fail("cardNumber", "is that of another card");
    }
}

const CardKind* CardCatalog::Find(const std::string& cardId) const
{
    // The \A and \z anchors refuse text around the id, even a trailing newline. "SKARN-007-0001"
    // looks up 7.
    static const QRegularExpression pattern(R"(\ASKARN-([0-9]{3})-[0-9]{4}\z)");
    const QRegularExpressionMatch match = pattern.match(QString::fromStdString(cardId));
    const auto found = match.hasMatch() ? m_kindsByNumber.find(match.captured(1).toInt()) : m_kindsByNumber.end();
    return found != m_kindsByNumber.end() ? &found->second : nullptr;
}

} // namespace Skarn
