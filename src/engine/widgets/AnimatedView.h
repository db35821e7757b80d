#pragma once

#include "engine/Tween.h"
#include "engine/widgets/Widget.h"

namespace Skarn {

enum class EVisibilityState { Visible, NotVisible, Hiding, Showing };

/// Something that appears and disappears with an animation. It begins NotVisible.
class AnimatedView : public Widget {
    Q_OBJECT
    QML_ELEMENT
    /// 0 when hidden, 1 when fully shown.
    SKARN_PROPERTY(float, progress, Progress, 0)
    /// Visible or Showing: the states in which it takes input.
    Q_PROPERTY(bool shown READ IsShown NOTIFY stateChanged)

public:
    static constexpr float AnimationSeconds = 0.2f;

    using Widget::Widget;

    EVisibilityState State() const { return m_state; }
    bool IsShown() const { return m_state == EVisibilityState::Visible || m_state == EVisibilityState::Showing; }
    bool IsAnimating() const { return m_state == EVisibilityState::Hiding || m_state == EVisibilityState::Showing; }

    /// Each does nothing when the view is there, or on its way there, and turns round an animation the other way.
    void Show();
    void Hide();
    void ShowAtOnce();
    void HideAtOnce();

    Event<EVisibilityState> OnStateChanged;

Q_SIGNALS:
    void stateChanged();

private:
    void Animate(EVisibilityState during, EVisibilityState after, float goal);
    void Settle(EVisibilityState state, float progress);
    void Enter(EVisibilityState state);

    EVisibilityState m_state = EVisibilityState::NotVisible;
    Tween m_animation;
};

} // namespace Skarn
