#pragma once

#include "ui/views/PopupBase.h"

namespace Skarn {

/// A message with one button.
class OneButtonPopup : public PopupBase {
    Q_OBJECT
    QML_ELEMENT
    SKARN_WIDGET(Button, button)
    SKARN_WIDGET(Label, btnText)

public:
    OneButtonPopup() { CloseOnClick(button, EBtnClicked::FirstBtn); }

    void InitButtons(std::string title) { btnText.SetText(std::move(title)); }
    /// As the button: whoever asked goes on the same way.
    void OnBackButtonClick() override { CloseByBackKey(EBtnClicked::FirstBtn); }
};

/// Says that the internet or the server is gone.
class NoInternetPopup : public OneButtonPopup {
    Q_OBJECT
    QML_ELEMENT
};

/// Says that the data folder takes no writes, and why; the game goes on without saving.
class StoragePopup : public OneButtonPopup {
    Q_OBJECT
    QML_ELEMENT
};

/// A question with two answers.
class TwoButtonsPopup : public PopupBase {
    Q_OBJECT
    QML_ELEMENT
    SKARN_WIDGET(Button, firstButton)
    SKARN_WIDGET(Button, secondButton)
    SKARN_WIDGET(Label, firstButtonText)
    SKARN_WIDGET(Label, secondButtonText)

public:
    TwoButtonsPopup();

    void InitButtons(std::string firstTitle, std::string secondTitle);
    /// Leaves the question unanswered, which every asker takes as no.
    void OnBackButtonClick() override { CloseByBackKey(EBtnClicked::Unknown); }
};

/// Asks before something is deleted; FirstBtn confirms.
class DeletePopup : public PopupBase {
    Q_OBJECT
    QML_ELEMENT
    SKARN_WIDGET(Button, firstButton)
    SKARN_WIDGET(Button, secondButton)

public:
    DeletePopup();

    /// Deletes nothing.
    void OnBackButtonClick() override { CloseByBackKey(EBtnClicked::Unknown); }
};

/// A notice without buttons, up for as long as the network is needed and missing.
class BadConnectionPopup : public PopupBase {
    Q_OBJECT
    QML_ELEMENT
};

} // namespace Skarn
