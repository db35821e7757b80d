/*
 * Checks the player's input and tells the game about it. The player's calls ask TakesInput first,
 * apart from release; the setters skip that check. Values are stored and the QML signal sent
 * before the game's event is raised, so handlers see the new state.
 */
#include "engine/widgets/Controls.h"

#include "engine/Contained.h"

namespace Skarn {

namespace {

/// An exception must not travel up through QML.
template <typename... Args, typename... Given>
void RaiseContained(const Event<Args...>& event, const Given&... args)
{
    RunContained([&] { event.Raise(args...); });
}

} // namespace

void Button::press()
{
    m_isDown = TakesInput();
    if (m_isDown)
        RaiseContained(OnPress);
}

void Button::release()
{
    // Not asking TakesInput lets a button that was disabled while held still report its release.
    if (std::exchange(m_isDown, false))
        RaiseContained(OnRelease);
}

void Button::click()
{
    if (TakesInput())
        RaiseContained(OnClick);
}

void Toggle::SetOn(bool isOn)
{
    if (isOn == m_isOn)
        return;
    SetOnWithoutNotify(isOn);
    RaiseContained(OnValueChanged, isOn);
}

void Toggle::SetOnWithoutNotify(bool isOn)
{
    m_isOn = isOn;
    Q_EMIT switched();
}

void Toggle::click()
{
    if (TakesInput())
        SetOn(!m_isOn);
}

void Slider::SetValue(float value)
{
    const float before = m_value;
    SetValueWithoutNotify(value);
    // Compared after clamping: at 1, a value of 1.5 changes nothing and raises no event.
    if (m_value != before)
        RaiseContained(OnValueChanged, m_value);
}

void Slider::SetValueWithoutNotify(float value)
{
    m_value = std::clamp(value, 0.0f, 1.0f);
    Q_EMIT valueChanged();
}

void Slider::slide(float value)
{
    if (TakesInput())
        SetValue(value);
}

void TextField::SetText(std::string_view text)
{
    m_text = QString::fromUtf8(text);
    Q_EMIT textChanged();
}

void TextField::edit(const QString& text)
{
    if (!TakesInput())
        return;
    // With a limit of 5, "sparkle" becomes "spark"; SetText does not apply the limit.
    m_text = CharacterLimit() > 0 ? text.left(CharacterLimit()) : text;
    Q_EMIT textChanged();
    RaiseContained(OnValueChanged, Text());
}

void TextField::endEdit()
{
    if (TakesInput())
        RaiseContained(OnEndEdit, Text());
}

} // namespace Skarn
