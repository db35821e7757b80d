/*
 * Fills the hero cards and their groups. A card's constructor sets what the settings fix for the
 * hero, while Init may run again whenever the owned heroes or their levels change.
 */
#include "screens/library/collection/LibraryCards.h"

#include "core/helpers/Format.h"
#include "data/tables/SkarnSettings.h"
#include "net/UserProfileObject.h"
#include "screens/shared/player/CurrentPlayer.h"

namespace Skarn {

LibraryCardButton::LibraryCardButton(const CharacterModelInfo& hero)
    : m_charId(hero.id)
{
    SetName(hero.id);
    nameText.SetTerm(hero.name);
    SetPortrait(QString::fromStdString(hero.charIcon));
    SetEmblem(QString::fromStdString("classes/" + hero.caste));
    SetUnique(hero.isLegendary);
    SetTint(SkarnSettings::Instance()->CharactersSettings().GetClassColor(hero.id));
}

void LibraryCardButton::Init(const std::set<std::string>& unlockFighterIds)
{
    UserProfileObject* profile = CurrentPlayer::Profile();
    SetUnlocked(unlockFighterIds.contains(m_charId));
    // Without a profile the card shows level 1.
    levelText.SetText(std::to_string(profile ? profile->Upgrades().GetFighterUpgrade(m_charId).Level : 1));
}

void CardGrid::Init(const std::set<std::string>& unlockFighterIds)
{
    // The cards come first, because the count below reads the unlocked flags they set: 3 owned of
    // 10 gives "3/10".
    for (LibraryCardButton* card : cards.Items())
        card->Init(unlockFighterIds);
    countText.SetText(
        Format("{0}/{1}", std::ranges::count_if(cards.Items(), &LibraryCardButton::Unlocked), cards.Count()));
}

} // namespace Skarn
