/*
 * Registers the shared popups by their types, and the two tutorial screens in different ways:
 * TutorialScreen is added together with its data, while the preview screen is appended straight to
 * the list of screen templates.
 */
#include "screens/shared/SharedViews.h"

#include "engine/Assets.h"
#include "screens/shared/gear/GearInfoPopUp.h"
#include "screens/shared/rewards/ChestRewardPopup.h"
#include "screens/shared/rewards/OpenChestPopups.h"
#include "screens/shared/tutorials/TutorialPreviewScreen.h"
#include "screens/shared/tutorials/TutorialScreen.h"
#include "ui/UIManager.h"

namespace Skarn {

void RegisterSharedViews(UIManager& ui)
{
    ui.AddPopup<GearInfoPopUp>(EPopupType::GearInfoPopup);
    ui.AddPopup<ChestRewardPopup>(EPopupType::ChestRewardPopup);
    ui.AddPopup<OpenChestPopup>(EPopupType::OpenChestPopup);
    ui.AddPopup<OpenChestDebriefingPopup>(EPopupType::OpenChestDebriefingPopup);

    // The table is read during registration, so the content folder has to be in place before this
    // function is called.
    ui.AddScreen<TutorialScreen>(
        EScreenType::TutorialScreen, TutorialModeData::ReadAll(Assets::ContentFolder() / "tables" / "tutorials.json"));
    ui.screensSettings.screensTemplates.push_back({.screenType = EScreenType::TutorialPreviewScreen,
        .screenBundle = ScreensSettings::TemplateOf<TutorialPreviewScreen>()});
}

} // namespace Skarn
