/*
 * Takes a view through Showing to Visible, or Hiding to NotVisible, while a tween drives its
 * progress; animated and immediate changes both end in Settle, and Enter alone changes the state.
 */
#include "engine/widgets/AnimatedView.h"

#include <cmath>

namespace Skarn {

void AnimatedView::Show()
{
    if (!IsShown())
        Animate(EVisibilityState::Showing, EVisibilityState::Visible, 1);
}

void AnimatedView::Hide()
{
    if (IsShown())
        Animate(EVisibilityState::Hiding, EVisibilityState::NotVisible, 0);
}

void AnimatedView::ShowAtOnce()
{
    Settle(EVisibilityState::Visible, 1);
}

void AnimatedView::HideAtOnce()
{
    Settle(EVisibilityState::NotVisible, 0);
}

void AnimatedView::Animate(EVisibilityState during, EVisibilityState after, float goal)
{
    m_animation.Kill();
    // Turning round at 0.5 leaves half the way, so it takes 0.2 * 0.5 = 0.1 seconds.
    const float seconds = AnimationSeconds * std::abs(goal - Progress());
    m_animation = Tween::Value(*this, Progress(), goal, seconds, [this](float value) { SetProgress(value); });
    m_animation.OnComplete([this, after, goal] { Settle(after, goal); });
    Enter(during);
}

void AnimatedView::Settle(EVisibilityState state, float progress)
{
    m_animation.Kill();
    SetProgress(progress);
    Enter(state);
}

void AnimatedView::Enter(EVisibilityState state)
{
    // The state is stored before handlers run, and entering the same one again tells nobody.
    if (std::exchange(m_state, state) == state)
        return;
    Q_EMIT stateChanged();
    OnStateChanged.Raise(state);
}

} // namespace Skarn
