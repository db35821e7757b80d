#pragma once

#include "engine/widgets/Widgets.h"
#include "screens/meta/profile/ProfileRequest.h"

namespace Skarn {

class UserProfileObject;

/// One avatar to choose.
class ProfileIconButton : public Button {
    Q_OBJECT
    QML_ELEMENT
    SKARN_WIDGET(Image, icon)
    SKARN_PROPERTY(bool, highlight, Highlight, false)
};

/// Lets the player change their name and avatar. It begins closed.
class EditProfilePanel : public Widget {
    Q_OBJECT
    QML_ELEMENT
    SKARN_WIDGET(TextField, nicknameInputField)
    SKARN_WIDGET(Label, warningMessage)
    SKARN_WIDGET(Button, closeButton)
    SKARN_LIST(ProfileIconButton, icons)

public:
    explicit EditProfilePanel(QObject* parent = nullptr, const char* name = "");

    bool IsShow() const { return Active(); }
    void Show();
    void Hide() { SetActive(false); }
    void Toggle() { IsShow() ? Hide() : Show(); }

private:
    void ApplyLimits();
    /// Warns of a name that is too short, and returns it trimmed and cut to the longest length.
    std::string Verify(const std::string& name);
    void OnEndEdit(const std::string& name);
    void OnCloseBtn();
    void OnNicknameChanged(const std::string& name) { nicknameInputField.SetText(name); }
    void OnIconChanged(int index);

    ProfileRequest m_request;
    /// In UTF-16 code units.
    int m_minLength = 3;
    int m_maxLength = 16;
};

} // namespace Skarn
