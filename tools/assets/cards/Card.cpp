/*
 * Builds the list of cards from the roster, recipes, texts and booster table. CardOf fills in what
 * both kinds share, and ReadCards then adds or replaces what differs between fighters and
 * boosters.
 */
#include "cards/Card.h"

#include "common/AssetFiles.h"
#include "heroes/Roster.h"

namespace Skarn {
namespace {

constexpr auto TextsFile = "texts/heroes.json";
constexpr auto BoostersFile = "tables/boosters.json";

// Terms are looked up in upper case, so "aldric_NAME" finds "ALDRIC_NAME". A missing term or
// language throws.
QString English(const Json& texts, const std::string& term)
{
    const std::string key = QString::fromStdString(term).toUpper().toStdString();
    return QString::fromStdString(texts.at(key).at("en"));
}

Card CardOf(const std::string& id, int number, const Recipe& recipe)
{
    Card card;
    card.id = id;
    card.number = number;
    // A booster keeps its glow as its colour, while a fighter's is replaced later by that of its
    // class.
    card.color = card.glow = recipe.Color("glow");
    card.scenery = recipe.scenery;
    return card;
}

/// "Aldric, Squire of the Dawn" without the name.
QString Epithet(QString fullName, const QString& name)
{
    if (fullName.startsWith(name))
        fullName.remove(0, name.size());
    return fullName.remove(',').trimmed();
}

} // namespace

QString Card::Code() const
{
    // Card 17 gives "SKARN-017-0001".
    return QString::asprintf("SKARN-%03d-0001", number);
}

std::vector<Card> ReadCards(const std::filesystem::path& content)
{
    const RecipeBook book(content);
    const Json texts = ReadJsonFile(content / TextsFile);
    const Json boosters = ReadJsonFile(content / BoostersFile).at("boosters");

    std::vector<Card> cards;
    for (const RosterEntry& fighter : ReadRoster(content)) {
        Card card = CardOf(fighter.id, fighter.cardNumber, book.Hero(fighter.id, fighter.classId, false));
        // Must be set before the subtitle, which has the title cut from its front.
        card.title = English(texts, fighter.id + "_NAME");
        card.subtitle = Epithet(English(texts, fighter.id + "_NAME_INFO"), card.title);
        card.color = fighter.classColor;
        card.isLegendary = fighter.hasLegendaryForm;
        card.isPrinted = fighter.isCollectible;
        cards.push_back(std::move(card));
    }
    for (const Json& booster : boosters) {
        const Recipe recipe = book.Booster(booster.at("id"));
        Card card = CardOf(booster.at("id"), booster.at("cardNumber"), recipe);
        card.title = QString::fromStdString(recipe.title);
        card.subtitle = "Booster";
        card.isBooster = true;
        cards.push_back(std::move(card));
    }
    // Fighters and boosters share one series of numbers, so they are mixed here.
    std::sort(cards.begin(), cards.end(), [](const Card& a, const Card& b) { return a.number < b.number; });
    return cards;
}

// Names the files that ReadCards draws on, so a new source there belongs here too.
std::vector<std::string> CardSources()
{
    return RosterFilesAnd({std::string(HeroArtFolder) + "/recipes.json", SceneriesFile, TextsFile, BoostersFile});
}

} // namespace Skarn
