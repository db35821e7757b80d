#pragma once

#include "screens/meta/campaign/CampaignItems.h"
#include "screens/meta/campaign/CharacterInfoRoot.h"
#include "ui/common/ToggleButtons.h"
#include "ui/views/ScreenBase.h"

namespace Skarn {

/// The dungeons of the campaign, and the levels of the selected one.
class DungeonSelectionScreen : public ScreenBase {
    Q_OBJECT
    QML_ELEMENT
    SKARN_LIST(DungeonItem, dungeonItems)
    SKARN_LIST(LevelItem, levelItems)
    /// The picture key of the selected dungeon's landscape.
    SKARN_PROPERTY(QString, landscape, Landscape, "backgrounds/menu")
    SKARN_WIDGET(AnimateToggleButton, arToggleButton)
    SKARN_WIDGET(Button, infoButton)
    SKARN_WIDGET(Button, exitButton)
    SKARN_CHILD(CharacterInfoRoot, characterInfoRoot)

public:
    DungeonSelectionScreen();

    using ScreenBase::Init;
    /// Selects the last open dungeon.
    void Init(const DungeonState& progress);
    void OnBackButtonClick() override { OnExitBtnClick(); }

private:
    void OnShow() override;
    void OnHide() override { characterInfoRoot.Hide(); }

    void OnExitBtnClick();
    void OnDungeonClick(DungeonItem& dungeon);
    void Select(DungeonItem& dungeon);
    void Select(LevelItem& level);
    void ShowBoss(const std::string& charId);
};

} // namespace Skarn
