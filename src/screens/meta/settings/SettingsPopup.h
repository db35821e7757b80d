/*
 * Pairs each setting's widget with a handler that stores its value, and follows the state of the
 * network for the one button that depends on it.
 */
#pragma once

#include "net/reachability/NetworkManager.h"
#include "ui/common/LanguagesDropDown.h"
#include "ui/common/SimpleButton.h"
#include "ui/common/VolumeIndicator.h"
#include "ui/views/PopupBase.h"

namespace Skarn {

/// Volumes, language, duel invitations, camera mode and textures. The main menu hands it the back key.
class SettingsPopup : public PopupBase {
    Q_OBJECT
    QML_ELEMENT
    SKARN_WIDGET(VolumeIndicator, sfxVolumeIndicator)
    SKARN_WIDGET(VolumeIndicator, musicVolumeIndicator)
    SKARN_WIDGET(LanguagesDropDown, languagesDropDown)
    SKARN_WIDGET(Toggle, rejectInvitationToggle)
    SKARN_WIDGET(Toggle, isArToggle)
    SKARN_WIDGET(Toggle, isHDTexturesToggle)
    SKARN_WIDGET(SimpleButton, rateUsBtn)
    SKARN_WIDGET(Button, privacyPolicyButton)
    SKARN_WIDGET(Button, exitButton)

public:
    SettingsPopup();

    void OnBackButtonClick() override;

private:
    void Start() override;
    void OnShow() override;

    void OnExitBtnClick();
    // Disables rating while there is no network, since it ends in a web page.
    void UpdateByConnectionChange(NetworkReachability reachability);
    void OnArModeValueChanged(bool isOn);
    // The second step of switching camera mode on, once the permission has been answered.
    void OnCamCheckedBeforeArMode(bool granted);
    // Keeps the toggle and the saved value equal; other methods change the mode through it.
    void SetArMode(bool isOn);
};

} // namespace Skarn
