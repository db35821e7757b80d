#pragma once

#include "data/tables/CharactersSettings.h"
#include "engine/widgets/Widgets.h"
#include "ui/common/SeasonTittle.h"
#include "ui/common/VisualEffect.h"

#include <set>

namespace Skarn {

/// The cards from this number on belong to the second season.
inline constexpr int FirstCardOfSecondSeason = 57;

/// One hero of the collection, framed in its class colour (the widget's tint).
class LibraryCardButton : public Button {
    Q_OBJECT
    QML_ELEMENT
    SKARN_WIDGET(Label, nameText)
    SKARN_WIDGET(Label, levelText)
    SKARN_WIDGET(VisualEffect, tapEffect)
    /// Picture keys.
    SKARN_PROPERTY(QString, portrait, Portrait, {})
    SKARN_PROPERTY(QString, emblem, Emblem, {})
    SKARN_PROPERTY(bool, unlocked, Unlocked, false)
    SKARN_PROPERTY(bool, unique, Unique, false)

public:
    explicit LibraryCardButton(const CharacterModelInfo& hero);

    void Init(const std::set<std::string>& unlockFighterIds);
    const std::string& CharId() const { return m_charId; }
    /// An owned legendary hero sparkles when tapped.
    bool HasEffects() const { return Unique() && Unlocked(); }

private:
    std::string m_charId;
};

/// A group of cards under a title: a season, or with an id the set of one class.
class CardGrid : public Widget {
    Q_OBJECT
    QML_ELEMENT
    SKARN_WIDGET(SeasonTittle, title)
    SKARN_WIDGET(Image, emblem)
    SKARN_WIDGET(Label, countText)
    SKARN_LIST(LibraryCardButton, cards)

public:
    void Init(const std::set<std::string>& unlockFighterIds);
    int GetCardsCount() const { return cards.Count(); }

    std::string Id;
};

} // namespace Skarn
