#pragma once

#include "ui/views/PopupBase.h"

namespace Skarn {

class RateUsStarBtn : public Button {
    Q_OBJECT
    QML_ELEMENT
    SKARN_PROPERTY(bool, starActive, StarActive, false)
};

/// A popup with OK and a way to put it off, which re-arms the reminder to rate the game.
class PostponablePopup : public PopupBase {
    Q_OBJECT
    QML_ANONYMOUS
    SKARN_WIDGET(Button, okBtn)
    SKARN_WIDGET(Button, cancelButton)

public:
    /// Only hides: neither done nor put off.
    void OnBackButtonClick() override;

protected:
    PostponablePopup();
};

/// Asks for one to five stars, and leads on to the store or to the feedback form.
class RateUsPopup : public PostponablePopup {
    Q_OBJECT
    QML_ELEMENT
    SKARN_LIST(RateUsStarBtn, starsList)

public:
    RateUsPopup();

private:
    /// It stays off the popup stack, and gets the back key by name.
    void OnShow() override { SetStars(0); }
    void SetStars(int count);
    void OnOkButtonClick();

    int m_activeStarsCount = 0;
};

/// The news of this version.
class WhatsNewPopup : public PostponablePopup {
    Q_OBJECT
    QML_ELEMENT

public:
    WhatsNewPopup() { CloseOnClick(okBtn, EBtnClicked::FirstBtn); }
};

} // namespace Skarn
