#pragma once

#include "heroes/Recipe.h"

#include <QImage>

namespace Skarn {

/// The 63 by 88 mm of a card, at 8 pixels to the millimetre.
constexpr QSize CardSize(504, 704);
constexpr double CardPixelsPerMillimetre = 8;

/// All that is printed on one card.
struct Card {
    std::string id;
    int number = 0;
    QString title;
    QString subtitle;
    QColor color;
    QColor glow;
    std::string scenery;
    bool isLegendary = false;
    bool isBooster = false;
    /// Bosses have a front, for the screens, but no printed card.
    bool isPrinted = true;

    /// The text of the QR code of the card's first copy.
    QString Code() const;
};

/// The cards of all fighters and boosters, by number.
std::vector<Card> ReadCards(const std::filesystem::path& content);

/// The files and folders of `content/` that the cards are made from.
std::vector<std::string> CardSources();

constexpr auto SceneriesFile = "art/sceneries.json";

} // namespace Skarn
