#pragma once

#include "core/localization/ELanguage.h"
#include "engine/widgets/Widgets.h"

namespace Skarn {

/// One language, with its flag and its name.
class LanguageDropDownButton : public Button {
    Q_OBJECT
    QML_ELEMENT
    SKARN_WIDGET(Image, languageIcon)
    SKARN_WIDGET(Label, languageName)

public:
    using Button::Button;

    void Setup(std::string langSprite, ELanguage language);
    ELanguage Language() const { return m_language; }
    void Show();
    void Hide();

private:
    ELanguage m_language = ELanguage::Unknown;
};

/// Shows the current language and lets the player choose another; drawn by LanguageChooser.qml.
class LanguagesDropDown : public Widget {
    Q_OBJECT
    QML_ELEMENT
    SKARN_WIDGET(LanguageDropDownButton, mainLangButton)
    SKARN_LIST(LanguageDropDownButton, languageButtons)

public:
    explicit LanguagesDropDown(QObject* parent = nullptr, const char* name = "");

    bool IsShow() const { return m_isShow; }
    void ForceHide();

private:
    void InitButtons();
    void Toggle();
    Routine Open();
    Routine Close();
    void Choose(ELanguage language);

    bool m_isShow = false;
    RoutineHandle m_tweening;
};

} // namespace Skarn
