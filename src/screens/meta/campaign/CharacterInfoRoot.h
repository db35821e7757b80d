/*
 * Declares the boss page, whose texts follow the character shown in charView.
 */
#pragma once

#include "screens/shared/heroes/LibraryCharacterView.h"
#include "screens/shared/player/PlayerLabels.h"
#include "ui/roots/BaseRoot.h"

namespace Skarn {

/// The page about a dungeon's bosses; drawn by BossPage.qml.
class CharacterInfoRoot : public BaseRoot {
    Q_OBJECT
    QML_ELEMENT
    SKARN_CHILD(LibraryCharacterView, charView)
    SKARN_WIDGET(Label, heroNameInfoText)
    SKARN_WIDGET(Label, heroInfoText)
    SKARN_WIDGET(Label, skillInfoText)
    SKARN_WIDGET(CoinCounter, currencyCounter)
    SKARN_WIDGET(Button, exitButton)

public:
    CharacterInfoRoot();

    // DungeonSelectionScreen calls this before Show(), with the final boss first and the tapped
    // level's enemy second.
    void Init(const std::string& firstCharId, const std::string& secondCharId);

private:
    void OnHide() override;
    // Called through charView's CharacterChanged, not by Init itself.
    void UpdateInfo(const std::string& charId);
};

} // namespace Skarn
