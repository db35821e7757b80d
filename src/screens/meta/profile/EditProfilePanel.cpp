/*
 * Edits the name and the avatar and sends both through one ProfileRequest. What the panel shows as
 * chosen comes from the profile: its change events refill the name and move the highlight. Typing
 * just updates the warning, while ending the edit or closing the panel sends a name that differs
 * from the profile's.
 */
#include "screens/meta/profile/EditProfilePanel.h"

#include "core/config/RemoteConfigManager.h"
#include "core/helpers/Format.h"
#include "core/localization/ScriptLocalization.h"
#include "core/sound/SoundManager.h"
#include "data/tables/ProfileIconsData.h"
#include "net/UserProfileObject.h"
#include "screens/shared/player/CurrentPlayer.h"

namespace Skarn {

EditProfilePanel::EditProfilePanel(QObject* parent, const char* name)
    : Widget(parent, name)
{
    Hide();
    nicknameInputField.OnValueChanged.Add(this, &EditProfilePanel::Verify);
    nicknameInputField.OnEndEdit.Add(this, &EditProfilePanel::OnEndEdit);
    closeButton.OnClick.Add(this, &EditProfilePanel::OnCloseBtn);

    for (const std::string& picture : ProfileIconsData::GetIconsSprites()) {
        // The position in the list is also the avatar number that is sent and that OnIconChanged
        // compares, so the order of the pictures matters.
        const int index = icons.Count();
        ProfileIconButton& button = icons.Add();
        button.SetName(Format("avatar{0}", index));
        button.icon.SetPicture(picture);
        button.OnClick.Add(this, [this, index] {
            // The highlight does not move yet; it follows when the profile's icon changes.
            m_request.SetIcon(index);
            PlaySfx(ESfxType::Click);
        });
    }
}

void EditProfilePanel::Show()
{
    ApplyLimits();
    warningMessage.SetActive(false);
    if (UserProfileObject* profile = CurrentPlayer::Profile()) {
        OnNicknameChanged(profile->DisplayName());
        OnIconChanged(profile->Icon());
        profile->DisplayNameChanged.Add(this, &EditProfilePanel::OnNicknameChanged);
        profile->IconChanged.Add(this, &EditProfilePanel::OnIconChanged);
    }
    SetActive(true);
}

void EditProfilePanel::ApplyLimits()
{
    // A value of 0 or less keeps the limit already set, at first 3 and 16.
    if (const int length = RemoteConfigManager::GetInt("profile_name_min_length"); length > 0)
        m_minLength = length;
    if (const int length = RemoteConfigManager::GetInt("profile_name_max_length"); length > 0)
        m_maxLength = length;
    nicknameInputField.SetCharacterLimit(m_maxLength);
}

// Spaces at the ends do not count. With the first limits, " Al " becomes "Al", whose 2 units are
// below 3, so the warning shows; a name of 20 units is cut to 16.
std::string EditProfilePanel::Verify(const std::string& name)
{
    const QString trimmed = QString::fromStdString(name).trimmed();
    warningMessage.SetText(Format(ScriptLocalization::PUP_PROFILE_SHORTNAME_TEXT(), m_minLength));
    warningMessage.SetActive(trimmed.size() < m_minLength);
    return trimmed.left(m_maxLength).toStdString();
}

void EditProfilePanel::OnEndEdit(const std::string& name)
{
    const std::string verified = Verify(name);
    const UserProfileObject* profile = CurrentPlayer::Profile();
    // A name that the server has not taken yet is sent again, as when it did not answer: Done never drops it.
    if (!profile || verified != profile->DisplayName())
        m_request.SetName(verified);
}

void EditProfilePanel::OnCloseBtn()
{
    constexpr float ShakeStrength = 12;
    constexpr float ShakeSeconds = 0.5f;
    // The edit is ended first, so the warning tested here belongs to the text now in the field.
    // While it shows, the panel shakes it and stays open.
    if (OnEndEdit(nicknameInputField.Text()); warningMessage.Active())
        Tween::Shake(warningMessage, ShakeStrength, ShakeSeconds);
    else
        Hide();
    PlaySfx(ESfxType::ClickBack);
}

void EditProfilePanel::OnIconChanged(int index)
{
    for (int i = 0; i < icons.Count(); ++i)
        icons.At(i).SetHighlight(i == index);
}

} // namespace Skarn
