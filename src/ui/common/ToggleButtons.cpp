/*
 * Keeps the state of two-state buttons and shows it through each subclass's UpdateView. A click
 * raises OnClick, flips the state, raises the event of the new state and updates the view last.
 * ToggleIcon keeps no state and only passes its click on.
 */
#include "ui/common/ToggleButtons.h"

namespace Skarn {

BaseToggleButton::BaseToggleButton(QObject* parent, const char* name)
    : Widget(parent, name)
{
    button.OnClick.Add(this, &BaseToggleButton::OnButtonClick);
}

void BaseToggleButton::SetActiveStateTo(bool isActive)
{
    m_isActive = isActive;
    UpdateView();
}

void BaseToggleButton::OnButtonClick()
{
    OnClick.Raise(Id);
    m_isActive = !m_isActive;
    (m_isActive ? activeBoundEvent : inactiveBoundEvent).Raise();
    UpdateView();
}

void AnimateToggleButton::UpdateView()
{
    constexpr float AnimationDuration = 0.15f;
    SetLit(IsActive());
    // Stops a slide still under way, so that two tweens never move the knob at once; the new one
    // starts from where the knob is.
    m_slide.Kill();
    m_slide = Tween::Value(*this, Knob(), IsActive() ? 1 : 0, AnimationDuration, [this](float at) { SetKnob(at); });
}

DefaultToggleButton::DefaultToggleButton(QObject* parent, const char* name)
    : BaseToggleButton(parent, name)
{
    // The base constructor cannot do this, as the override is not yet in place there.
    UpdateView();
}

void DefaultToggleButton::UpdateView()
{
    activeObject.SetActive(IsActive());
    inactiveObject.SetActive(!IsActive());
}

ToggleIcon::ToggleIcon(QObject* parent, const char* name)
    : Widget(parent, name)
{
    button.OnClick.Add(this, [this] { boundEvent.Raise(); });
    UpdateView(false);
}

void ToggleIcon::UpdateView(bool isActive)
{
    activeObject.SetActive(isActive);
    inactiveObject.SetActive(!isActive);
}

} // namespace Skarn
