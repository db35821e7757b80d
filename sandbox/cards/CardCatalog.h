#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace Skarn {

class ContentTables;

/// What one kind of printed card gives: a hero, or a chest.
struct CardKind {
    /// The id of the hero or booster on the card.
    std::string CardType;
    /// Empty for a hero's card.
    std::string ChestId = {};
};

/// Knows the printed cards by their ids, "SKARN-<number>-<copy>".
class CardCatalog {
public:
    /// Throws TableError.
    CardCatalog(const ContentTables& tables, const std::filesystem::path& contentFolder);

    /// Null for any text that is not the id of a card.
    const CardKind* Find(const std::string& cardId) const;

private:
    std::map<int, CardKind> m_kindsByNumber;
};

} // namespace Skarn
