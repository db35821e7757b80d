/*
 * Runs the duel lobby: on showing, it starts the AR camera, fills a row per friend and subscribes
 * to changes of the friend list. A row does nothing but raise its player id; the screen decides
 * whether to challenge that friend or to ask about deleting them. One flag, set together with the
 * state of the screen's own buttons, gates both row actions, so a tap on a row is dropped while a
 * popup, a tutorial or a fresh challenge holds the screen. Whatever switches the buttons off
 * counts on a callback, a delay or the next showing to switch them on again.
 */
#include "screens/meta/friends/FriendsListScreen.h"

#include "ar/session/ArManager.h"
#include "battle/DuelMatchmaker.h"
#include "core/helpers/Format.h"
#include "core/helpers/PlayerName.h"
#include "core/localization/ScriptLocalization.h"
#include "core/sound/SoundManager.h"
#include "data/player/LocalPlayerProfile.h"
#include "data/tables/ProfileIconsData.h"
#include "engine/Log.h"
#include "engine/scene/Camera.h"
#include "platform/Platform.h"
#include "platform/camera/CameraDevice.h"
#include "ui/UIManager.h"

namespace Skarn {

constexpr float PauseAfterChallenge = 0.3f;

FriendsListItemView::FriendsListItemView()
{
    duelBtn.OnClick.Add(this, [this] {
        PlaySfx(ESfxType::Click);
        OnPlayClick.Raise(m_playerId);
    });
    delBtn.OnClick.Add(this, [this] {
        PlaySfx(ESfxType::Click);
        OnDeleteClick.Raise(m_playerId);
    });
}

// Rows are reused for other friends, so this overwrites all that a row shows. The click handlers
// read the id when clicked and need no new binding.
void FriendsListItemView::Init(const PlayerProfile& profile)
{
    m_playerId = profile.Id;
    SetName(profile.Id);
    // The lambda holds copies, since the profile is a reference that belongs to the caller.
    nicknameText.BindText([name = profile.Nickname, id = profile.Id] { return PlayerName::Shown(name, id); });
    avatarImage.SetPicture(ProfileIconsData::GetSprite(profile.Icon));
}

FriendsListScreen::FriendsListScreen()
{
    playBtn.OnClick.Add(this, [this] { OpenPopup(EPopupType::InviteOpponentPopup); });
    myQrBtn.OnClick.Add(this, [this] { OpenPopup(EPopupType::MyQrCodePopup); });
    tutorialBtn.OnClick.Add(this, &FriendsListScreen::OnTutorialBtnClick);
    exitBtn.OnClick.Add(this, &FriendsListScreen::OnExitBtnClick);
}

void FriendsListScreen::OnShow()
{
    ArManager& ar = *ArManager::Instance();
    ar.Camera().Object().SetActive(true);
    ar.CameraStart();
    ar.StopTracking();
    // An empty device name counts as having no camera, and the screen then is not drawn as lying
    // over a picture.
    SetOverCamera(!Platform::Current().Camera().Name().empty());

    friendItems.ScrollTo(1);
    UpdateFriendsList();
    m_friendsChanged = LocalPlayerProfile::Instance()->OnFriendProfilesListChanged.Subscribe(
        [this](const auto&) { UpdateFriendsList(); });
    SetButtonsInteractable(true);

    // Set before TryTutorialShow, so that a tutorial opened there already reports its closing.
    UIManager::Instance()->SetOnTutorialCloseCallback(Guard([this] { OnTutorialClose(); }));
    DuelMatchmaker::Instance()->CheckPreparePlayerForDuel();
    UIManager::Instance()->TryTutorialShow(ETutorialScreenType::MenuDuel);
}

void FriendsListScreen::OnHide()
{
    UIManager::HidePopup(EPopupType::MyQrCodePopup);
    UIManager::HidePopup(EPopupType::InviteOpponentPopup);
}

// Fits the number of rows to the friends, then fills each row anew by index. With 5 rows and 3
// friends, two rows go; with 3 rows and 5 friends, two are added. It does not matter which rows
// are removed, as the last loop rewrites the rest. Handlers are attached to new rows alone, so a
// reused row does not raise its click twice.
void FriendsListScreen::UpdateFriendsList()
{
    const std::vector<PlayerProfile>& friends = LocalPlayerProfile::Instance()->FriendProfilesList();
    const int count = static_cast<int>(friends.size());
    friendsListTitleText.BindText([count] { return Format(ScriptLocalization::SCR_DUEL_TITLE(), count); });

    while (friendItems.Count() > count)
        friendItems.Remove(friendItems.At(0));
    while (friendItems.Count() < count) {
        FriendsListItemView& row = friendItems.Add();
        row.OnPlayClick.Add(this, &FriendsListScreen::OnFriendItemPlay);
        row.OnDeleteClick.Add(this, &FriendsListScreen::OnFriendItemDelete);
    }
    for (int i = 0; i < count; ++i)
        friendItems.At(i).Init(friends[i]);
}

void FriendsListScreen::SetButtonsInteractable(bool isInteractable)
{
    for (SimpleButton* button : {&playBtn, &myQrBtn, &exitBtn, &tutorialBtn})
        button->SetInteractable(isInteractable);
    // The rows' buttons are not disabled themselves; their two handlers test this flag instead.
    m_isPlayerItemsInteractable = isInteractable;
}

void FriendsListScreen::OpenPopup(EPopupType popupType)
{
    PlaySfx(ESfxType::Click);
    SetButtonsInteractable(false);
    // The answer is ignored: however the popup was closed, the buttons come back.
    UIManager::ShowPopup(popupType, Guard([this](PopupBase::EBtnClicked) { SetButtonsInteractable(true); }));
}

void FriendsListScreen::OnTutorialBtnClick()
{
    PlaySfx(ESfxType::Click);
    SetButtonsInteractable(false);
    UIManager::Instance()->TutorialShow(ETutorialScreenType::MenuDuel);
}

void FriendsListScreen::OnTutorialClose()
{
    if (IsShown())
        SetButtonsInteractable(true);
}

// While the tutorial is open, the first press closes just that and the player stays here. The
// camera is stopped here and not in OnHide, so opening another screen from the lobby, such as the
// QR scan, does not stop it.
void FriendsListScreen::OnExitBtnClick()
{
    PlaySfx(ESfxType::ClickBack);
    if (UIManager::Instance()->IsTutorialShow())
        return UIManager::Instance()->TutorialHide();

    ArManager::Instance()->CameraStop();
    ArManager::Instance()->Camera().Object().SetActive(false);
    SetButtonsInteractable(false);
    GoBack();
}

void FriendsListScreen::OnBackButtonClick()
{
    // The QR code is asked first because it can lie on top of the invite popup.
    for (const EPopupType popupType : {EPopupType::MyQrCodePopup, EPopupType::InviteOpponentPopup}) {
        if (UIManager::IsPopupShow(popupType))
            return UIManager::GetPopup(popupType)->OnBackButtonClick();
    }
    // A question or a countdown is about this screen, which stays until that is settled.
    if (!UIManager::IsPopupShow() && !UIManager::IsWaitingScreenShow())
        OnExitBtnClick();
}

void FriendsListScreen::OnFriendItemPlay(const std::string& playerId)
{
    if (!m_isPlayerItemsInteractable)
        return;

    DuelMatchmaker& matchmaker = *DuelMatchmaker::Instance();
    // CreateDuelMatch takes no argument, so the friend is handed over in this field beforehand. An
    // unknown id ends here, before the buttons are switched off.
    matchmaker.PlayerForDuel = LocalPlayerProfile::Instance()->GetFriendProfile(playerId);
    if (!matchmaker.PlayerForDuel)
        return Log::Warning("[FriendsListScreen::OnFriendItemPlay] Player profile for duel == NULL");

    SetButtonsInteractable(false);
    matchmaker.CreateDuelMatch();
    // The buttons return after 0.3 seconds whatever became of the challenge; the pause keeps a
    // double tap from sending two.
    Delay(PauseAfterChallenge, [this] { SetButtonsInteractable(true); });
}

void FriendsListScreen::OnFriendItemDelete(const std::string& playerId)
{
    if (!m_isPlayerItemsInteractable)
        return;

    SetButtonsInteractable(false);
    // The id is captured by copy because the row that raised it may be refilled or gone by the
    // time the player answers. An answer other than the first button deletes nothing.
    UIManager::ShowDeletePopup(
        ScriptLocalization::PUP_ENEMY_REMOVE_TEXT(), Guard([this, playerId](PopupBase::EBtnClicked button) {
            if (button == PopupBase::EBtnClicked::FirstBtn)
                LocalPlayerProfile::Instance()->DeleteFriendProfile(playerId);
            SetButtonsInteractable(true);
        }));
}

} // namespace Skarn
