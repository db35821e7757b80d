/*
 * Loads the saved settings into the widgets on each show, and writes every change straight back,
 * so there is nothing to confirm on closing. Camera mode is the exception: switching it on goes
 * through a message, a permission check and the start of the AR engine, and it is saved as on only
 * once the engine runs. All its outcomes end in SetArMode.
 */
#include "screens/meta/settings/SettingsPopup.h"

#include "ar/permission/Permissions.h"
#include "ar/session/ArManager.h"
#include "core/GameManager.h"
#include "core/localization/ScriptLocalization.h"
#include "core/save/GameData.h"
#include "core/sound/SoundManager.h"
#include "platform/Platform.h"
#include "ui/UIManager.h"

namespace Skarn {

SettingsPopup::SettingsPopup()
{
    sfxVolumeIndicator.OnChangeVolume.Add(this, [](float volume) {
        // The saved value serves the next showing, the sound manager the sound that plays now.
        GameData::Instance()->SetSfxVolume(volume);
        SoundManager::Instance()->SetSfxVolume(volume);
    });
    musicVolumeIndicator.OnChangeVolume.Add(this, [](float volume) {
        GameData::Instance()->SetMusicVolume(volume);
        SoundManager::Instance()->SetMusicVolume(volume);
    });

    for (Toggle* toggle : {&rejectInvitationToggle, &isArToggle, &isHDTexturesToggle})
        toggle->OnValueChanged.Add(this, [](bool) { PlaySfx(ESfxType::Click); });
    rejectInvitationToggle.OnValueChanged.Add(this, [](bool isOn) { GameData::Instance()->SetRejectInvitation(isOn); });
    isHDTexturesToggle.OnValueChanged.Add(this, [](bool isOn) { GameData::Instance()->SetEnableHDTextures(isOn); });
    isArToggle.OnValueChanged.Add(this, &SettingsPopup::OnArModeValueChanged);

    rateUsBtn.OnClick.Add(this, [] {
        PlaySfx(ESfxType::Click);
        UIManager::ShowPopup(EPopupType::RateUsPopup);
    });
    privacyPolicyButton.OnClick.Add(
        this, [] { Platform::Current().OpenUrl(GameManager::Instance()->UrlPrivacyPolicy()); });
    exitButton.OnClick.Add(this, &SettingsPopup::OnExitBtnClick);
}

void SettingsPopup::OnBackButtonClick()
{
    // The rating popup can be open above this one and does not get the key by itself, so it is
    // passed on.
    if (UIManager::IsPopupShow(EPopupType::RateUsPopup))
        UIManager::GetPopup(EPopupType::RateUsPopup)->OnBackButtonClick();
    else
        OnExitBtnClick();
}

void SettingsPopup::Start()
{
    NetworkManager::RegisterChangeCallback(this, &SettingsPopup::UpdateByConnectionChange);
}

void SettingsPopup::OnShow()
{
    const GameData& saved = *GameData::Instance();
    languagesDropDown.ForceHide();
    sfxVolumeIndicator.SetVolume(saved.SfxVolume());
    musicVolumeIndicator.SetVolume(saved.MusicVolume());
    // The callback tells only of changes, so the present state is asked for here.
    UpdateByConnectionChange(NetworkManager::InternetReachability());
    // Set without notice, or filling the toggles would play clicks, and a saved camera mode could
    // start the permission steps by itself.
    rejectInvitationToggle.SetOnWithoutNotify(saved.RejectInvitation());
    isArToggle.SetOnWithoutNotify(saved.IsArMode());
    isHDTexturesToggle.SetOnWithoutNotify(saved.EnableHDTextures());
}

void SettingsPopup::OnExitBtnClick()
{
    PlaySfx(ESfxType::ClickBack);
    languagesDropDown.ForceHide();
    Close(EBtnClicked::FirstBtn);
}

void SettingsPopup::UpdateByConnectionChange(NetworkReachability reachability)
{
    rateUsBtn.SetDisabled(reachability == NetworkReachability::NotReachable);
}

void SettingsPopup::OnArModeValueChanged(bool isOn)
{
    // Switching off needs no check, nor does switching on while the engine already runs.
    if (!isOn || ArManager::IsRunning()) {
        SetArMode(isOn);
        return;
    }
    // Takes the player's tap back for now. If the steps below break off at any point, both the
    // toggle and the saved setting stay off.
    SetArMode(false);
    const auto askForCamera = [this](EBtnClicked) {
        Permissions::Instance()->CameraPermissionCheck(
            Guard([this](bool granted) { OnCamCheckedBeforeArMode(granted); }));
    };
    UIManager::ShowOneButtonPopup(
        ScriptLocalization::PUP_NO_CAMERA_PERMISSION(), Guard(askForCamera), ScriptLocalization::PUP_BTN_OK());
}

void SettingsPopup::OnCamCheckedBeforeArMode(bool granted)
{
    // One value fits both cases: a refusal sets the mode to off, and a grant with the engine
    // already running sets it to on.
    if (!granted || ArManager::IsRunning()) {
        SetArMode(granted);
        return;
    }
    // Makes the two endings, for success and for failure. Both must take the waiting screen down,
    // or it would stay over the popup.
    const auto finish = [this](bool isRunning) {
        return Guard([this, isRunning] {
            UIManager::HideWaitingScreen();
            SetArMode(isRunning);
        });
    };
    UIManager::ShowWaitingScreen();
    ArManager::Instance()->InitArEngine(finish(true), finish(false));
}

void SettingsPopup::SetArMode(bool isOn)
{
    // With notice this would call OnArModeValueChanged again, which calls back here.
    isArToggle.SetOnWithoutNotify(isOn);
    GameData::Instance()->SetIsArMode(isOn);
}

} // namespace Skarn
