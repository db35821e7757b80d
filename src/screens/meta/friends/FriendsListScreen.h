#pragma once

#include "engine/widgets/Widgets.h"
#include "ui/common/SimpleButton.h"
#include "ui/views/ScreenBase.h"

namespace Skarn {

struct PlayerProfile;

/// One friend's row.
class FriendsListItemView : public Widget {
    Q_OBJECT
    QML_ELEMENT
    SKARN_WIDGET(Label, nicknameText)
    SKARN_WIDGET(Image, avatarImage)
    SKARN_WIDGET(Button, duelBtn)
    SKARN_WIDGET(Button, delBtn)

public:
    FriendsListItemView();

    void Init(const PlayerProfile& profile);

    /// Both carry the friend's id.
    Event<std::string> OnPlayClick;
    Event<std::string> OnDeleteClick;

private:
    std::string m_playerId;
};

/// The duel lobby: the friends to challenge, and the ways of adding one.
class FriendsListScreen : public ScreenBase {
    Q_OBJECT
    QML_ELEMENT
    SKARN_LIST(FriendsListItemView, friendItems)
    SKARN_WIDGET(Label, friendsListTitleText)
    SKARN_WIDGET(SimpleButton, playBtn)
    SKARN_WIDGET(SimpleButton, myQrBtn)
    SKARN_WIDGET(SimpleButton, exitBtn)
    SKARN_WIDGET(SimpleButton, tutorialBtn)
    /// Whether a camera's picture lies behind the screen.
    SKARN_PROPERTY(bool, overCamera, OverCamera, false)

public:
    FriendsListScreen();

    void OnBackButtonClick() override;

protected:
    void OnShow() override;
    void OnHide() override;

private:
    void UpdateFriendsList();
    void SetButtonsInteractable(bool isInteractable);
    void OpenPopup(EPopupType popupType);
    void OnTutorialBtnClick();
    void OnTutorialClose();
    void OnExitBtnClick();
    void OnFriendItemPlay(const std::string& playerId);
    void OnFriendItemDelete(const std::string& playerId);

    Subscription m_friendsChanged;
    bool m_isPlayerItemsInteractable = true;
};

} // namespace Skarn
