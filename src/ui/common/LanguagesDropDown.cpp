/*
 * Runs a language chooser: the main button carries the current language, the list buttons the
 * others in the order of OfferedLanguages. InitButtons deals them out from GameData, Toggle starts
 * Open or Close, and Choose stores the pick and resets the list through ForceHide. During an
 * animation m_isShow keeps its old value; it changes when the routine ends.
 */
#include "ui/common/LanguagesDropDown.h"

#include "core/helpers/StringHelpers.h"
#include "core/save/GameData.h"
#include "core/sound/SoundManager.h"
#include "engine/Translator.h"
#include "engine/Tween.h"

namespace Skarn {
namespace {

constexpr std::array OfferedLanguages{ELanguage::Ukr, ELanguage::Rus, ELanguage::Eng};
constexpr float ButtonStagger = 0.05f;
constexpr float ButtonGrowTime = 0.15f;

void SetupFor(LanguageDropDownButton& button, ELanguage language)
{
    button.Setup("languages/" + CodeOfLanguage(language).value(), language);
}

} // namespace

void LanguageDropDownButton::Setup(std::string langSprite, ELanguage language)
{
    m_language = language;
    languageName.SetTerm("PUP_SETTINGS_LANG_" + StringHelpers::ToUpper(EnumHelpers::ToString(language)));
    languageIcon.SetPicture(std::move(langSprite));
}

void LanguageDropDownButton::Show()
{
    SetActive(true);
    Tween::Scale(*this, 1, ButtonGrowTime).Ease(QEasingCurve::InOutBack);
}

void LanguageDropDownButton::Hide()
{
    // A growth tween left running would scale the button up again after the reset.
    Tween::KillAll(*this);
    SetScale(0);
    SetActive(false);
}

LanguagesDropDown::LanguagesDropDown(QObject* parent, const char* name)
    : Widget(parent, name)
{
    mainLangButton.OnClick.Add(this, &LanguagesDropDown::Toggle);
    // Starts at 1 because the main button takes one language: three offered make two list buttons.
    for (size_t i = 1; i < OfferedLanguages.size(); ++i) {
        LanguageDropDownButton& button = languageButtons.Add();
        // The language is read at the click, as InitButtons may have reassigned the button since.
        button.OnClick.Add(this, [this, &button] { Choose(button.Language()); });
    }
    ForceHide();
}

void LanguagesDropDown::ForceHide()
{
    // Stopped first, or a running Open would go on showing buttons after they are hidden.
    m_tweening.Stop();
    for (LanguageDropDownButton* button : languageButtons.Items())
        button->Hide();
    m_isShow = false;
    // The language may have been set from elsewhere since the buttons were filled.
    InitButtons();
}

void LanguagesDropDown::InitButtons()
{
    // Should the stored language be none that is offered, the game is shown in English.
    const ELanguage current = LanguageOfCode(CodeOfLanguage(GameData::Instance()->Language()).value_or(""));
    SetupFor(mainLangButton, current);

    int index = 0;
    for (const ELanguage language : OfferedLanguages) {
        if (language == current)
            continue;
        // Needs current to be among the offered: with Rus current, Ukr and Eng take buttons 0 and
        // 1, while no match would ask for a third.
        LanguageDropDownButton& button = languageButtons.At(index++);
        SetupFor(button, language);
        button.SetName("language_" + CodeOfLanguage(language).value());
    }
}

void LanguagesDropDown::Toggle()
{
    if (m_tweening.IsRunning())
        return;
    PlaySfx(ESfxType::Click);
    m_tweening = StartRoutine(m_isShow ? Close() : Open());
}

Routine LanguagesDropDown::Open()
{
    for (int i = 0; i < languageButtons.Count(); ++i) {
        languageButtons.At(i).Show();
        co_await WaitSeconds(ButtonStagger);
    }
    // Waits out the last button's growth: of two buttons, the second starts at 0.05 s and is full
    // at 0.20 s, which is 0.05 + 0.05 + 0.10.
    co_await WaitSeconds(ButtonGrowTime - ButtonStagger);
    m_isShow = true;
}

Routine LanguagesDropDown::Close()
{
    for (int i = languageButtons.Count() - 1; i >= 0; --i) {
        languageButtons.At(i).Hide();
        co_await WaitSeconds(ButtonStagger);
    }
    m_isShow = false;
}

void LanguagesDropDown::Choose(ELanguage language)
{
    PlaySfx(ESfxType::Click);
    Translator::Current().SetLanguage(CodeOfLanguage(language).value());
    GameData::Instance()->SetLanguage(language);
    // Comes after the language is stored, since it refills the buttons from GameData.
    ForceHide();
}

} // namespace Skarn
