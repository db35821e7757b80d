#pragma once

#include "screens/library/collection/LibraryCards.h"
#include "screens/library/collection/RefreshButton.h"
#include "screens/library/hero/CharacterInfoPanel.h"
#include "screens/shared/heroes/LibraryEntry.h"
#include "ui/views/ScreenBase.h"

namespace Skarn {

/// Every hero of the game, by season or in the holders of their classes, with the page of one hero over them.
class LibraryScreen : public ScreenBase, public ILibraryScreen {
    Q_OBJECT
    QML_ELEMENT
    /// Whichever of the two lists is active is the bookmark shown.
    SKARN_LIST(CardGrid, cardGrids)
    SKARN_LIST(CardGrid, holders)
    SKARN_WIDGET(Button, libraryBtn)
    SKARN_WIDGET(Button, holdersBtn)
    SKARN_WIDGET(Label, scannedCardsCountText)
    SKARN_WIDGET(RefreshButton, refreshButton)
    SKARN_WIDGET(Button, equipmentButton)
    SKARN_WIDGET(Button, exitButton)
    SKARN_CHILD(CharacterInfoPanel, characterInfoPanel)

public:
    LibraryScreen();

    void ShowHero(const std::string& charId) override { characterInfoPanel.Show(charId, IsFighterUnlock(charId)); }
    void ShowHolders(const std::string& id) override;
    void ShowLibrary();

    bool IsFighterUnlock(const std::string& charId) const { return m_unlockFighterIds.contains(charId); }
    int GetTotalCardCount() const;

    void OnBackButtonClick() override;

private:
    void OnShow() override;
    void OnHide() override;

    void AddCard(CardGrid& grid, const CharacterModelInfo& hero);
    CardGrid& HolderOf(const std::string& classId);
    void ReadCollection();
    void OnCardBtnClick(LibraryCardButton& card);

    std::set<std::string> m_unlockFighterIds;
    RoutineHandle m_delayedOpening;
    bool m_isHoldersFromLibrary = false;
};

} // namespace Skarn
