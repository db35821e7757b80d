/*
 * Builds the hero library once and refreshes it from the account. The constructor gives each
 * collectible hero one card in a season grid and another in the holder of its class.
 * ReadCollection then updates both lists from the owned fighters: on showing, after a service
 * refresh, and when the hero page opens or closes. ShowLibrary and ShowHolders switch between the
 * lists, and a tap on a card leads to the hero page.
 */
#include "screens/library/collection/LibraryScreen.h"

#include "core/GameManager.h"
#include "core/helpers/Format.h"
#include "core/helpers/StringHelpers.h"
#include "data/tables/SkarnSettings.h"
#include "engine/Log.h"
#include "net/service/ServiceManager.h"
#include "screens/shared/player/OwnedFighters.h"
#include "ui/UIManager.h"

namespace Skarn {

constexpr float TapEffectSeconds = 1;

LibraryScreen::LibraryScreen()
{
    std::vector<CharacterModelInfo> heroes = SkarnSettings::Instance()->CharactersSettings().characters;
    std::erase_if(heroes, [](const CharacterModelInfo& hero) { return !hero.isCollectible; });
    // Sorting first puts the cards of each grid in number order, and the holders in the order of
    // their lowest card number.
    std::ranges::sort(heroes, {}, &CharacterModelInfo::cardNumber);
    for (const int season : {1, 2}) {
        CardGrid& grid = cardGrids.Add();
        grid.title.SetNumber(season);
        grid.emblem.SetPicture("icons/book");
    }
    for (const CharacterModelInfo& hero : heroes) {
        // Index 0 is the first season: card 56 goes there, card 57 to index 1.
        AddCard(cardGrids.At(hero.cardNumber < FirstCardOfSecondSeason ? 0 : 1), hero);
        AddCard(HolderOf(hero.caste), hero);
    }

    libraryBtn.OnClick.Add(this, [this] {
        PlaySfx(ESfxType::Click);
        ShowLibrary();
    });
    holdersBtn.OnClick.Add(this, [this] {
        PlaySfx(ESfxType::Click);
        m_isHoldersFromLibrary = true;
        ShowHolders("");
    });
    equipmentButton.OnClick.Add(this, [] {
        PlaySfx(ESfxType::Click);
        UIManager::ShowScreen(EScreenType::InventoryScreen);
    });
    exitButton.OnClick.Add(this, &LibraryScreen::OnBackButtonClick);
    refreshButton.RefreshCompleted.Add(this, &LibraryScreen::ShowLibrary);
    characterInfoPanel.OnShowHide.Add(this, [this](bool) { ReadCollection(); });
    ServiceManager::onRefreshed.Add(this, [this](const FullServiceData&) {
        if (IsShown())
            Delay(0, [this] { ReadCollection(); });
    });
}

void LibraryScreen::AddCard(CardGrid& grid, const CharacterModelInfo& hero)
{
    LibraryCardButton& card = grid.cards.Add(hero);
    card.OnClick.Add(this, [this, &card] { OnCardBtnClick(card); });
}

CardGrid& LibraryScreen::HolderOf(const std::string& classId)
{
    for (CardGrid* holder : holders.Items()) {
        if (holder->Id == classId)
            return *holder;
    }
    CardGrid& holder = holders.Add();
    holder.Id = classId;
    holder.title.SetTerm(StringHelpers::ToUpper("CLASS_" + classId));
    holder.emblem.SetPicture("classes/" + classId);
    return holder;
}

void LibraryScreen::ShowLibrary()
{
    m_isHoldersFromLibrary = false;
    libraryBtn.SetInteractable(false);
    holdersBtn.SetInteractable(true);
    holders.SetActive(false);
    cardGrids.SetActive(true);
    cardGrids.ScrollTo(0);
}

void LibraryScreen::ShowHolders(const std::string& id)
{
    libraryBtn.SetInteractable(true);
    holdersBtn.SetInteractable(false);
    cardGrids.SetActive(false);
    holders.SetActive(true);

    const std::vector<CardGrid*> all = holders.Items();
    // An empty id stands for the first holder. An id that is not found is logged, with the holders
    // already on display.
    const auto holder = id.empty() ? all.begin() : std::ranges::find(all, id, &CardGrid::Id);
    // With six holders the third scrolls to 2 / 4 = 0.5. The divisor is at least 1, so one or two
    // holders cause no division by zero.
    if (holder == all.end())
        Log::Error(id + " is missing");
    else
        holders.ScrollTo(float(holder - all.begin()) / float(std::max(holders.Count() - 2, 1)));
}

// Counts the season grids alone, as the holders repeat the same heroes.
int LibraryScreen::GetTotalCardCount() const
{
    int total = 0;
    for (const CardGrid* grid : cardGrids.Items())
        total += grid->GetCardsCount();
    return total;
}

void LibraryScreen::OnBackButtonClick()
{
    PlaySfx(ESfxType::ClickBack);
    // Back undoes one layer at a time: the hero page, then holders reached through holdersBtn,
    // then the screen itself.
    if (characterInfoPanel.IsShow())
        characterInfoPanel.Hide();
    else if (m_isHoldersFromLibrary)
        ShowLibrary();
    else
        GoBack();
}

void LibraryScreen::OnShow()
{
    ReadCollection();
    ShowLibrary();
    refreshButton.OnShow();
}

void LibraryScreen::OnHide()
{
    // A pending opening would otherwise show the hero page after the screen has gone.
    m_delayedOpening.Stop();
    characterInfoPanel.Hide();
    refreshButton.OnHide();
    GameManager::Instance()->ExitBattle();
}

void LibraryScreen::ReadCollection()
{
    m_unlockFighterIds.clear();
    for (const auto& [id, fighter] : OwnedFighters().Fighters)
        m_unlockFighterIds.insert(id);
    for (const List<CardGrid>* page : {&cardGrids, &holders}) {
        for (CardGrid* grid : page->Items())
            grid->Init(m_unlockFighterIds);
    }
    scannedCardsCountText.SetText(Format("{0}/{1}", m_unlockFighterIds.size(), GetTotalCardCount()));
}

void LibraryScreen::OnCardBtnClick(LibraryCardButton& card)
{
    if (!IsShown())
        return;
    Log::Info("[LibraryCardButton::OnCardBtnClick] " + card.CharId());
    PlaySfx(ESfxType::Click);
    // Only a card with effects waits a second, for the sparkle to play; further taps on such cards
    // are ignored meanwhile. A tap on another card cancels the wait and opens its own hero at
    // once.
    if (!card.HasEffects()) {
        m_delayedOpening.Stop();
        ShowHero(card.CharId());
    } else if (!m_delayedOpening.IsRunning()) {
        card.tapEffect.Launch();
        m_delayedOpening = Delay(TapEffectSeconds, [this, &card] { ShowHero(card.CharId()); });
    }
}

} // namespace Skarn
