/*
 * Moves values from a start to an end over frame time. Each factory builds a TweenState whose
 * begin function reads the start value and returns the function that writes progress; the
 * constructor adds it to the current Engine's TweenRunner. The runner owns the states, and a Tween
 * handle refers to one weakly, so its methods do nothing once the state is gone. Each Advance
 * waits out the delay, begins the tween, applies eased progress and drops what is over.
 */
#include "engine/Tween.h"

#include "engine/Contained.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/widgets/Image.h"

#include <cmath>

namespace Skarn {

// Two tweens are rivals when both target and property match. Unnamed ones have no rivals.
enum class ETweenProperty { Unnamed, Alpha, Position, Scale, Rotation, Fill };

struct TweenState {
    using Apply = std::function<void(float progress)>;

    // A finished tween is also marked as killed, so this covers completion, Kill and a destroyed
    // target.
    bool IsOver() const { return isKilled || !target; }

    Weak<const Tracked> target;
    ETweenProperty property;
    float seconds;
    /// Reads the starting value, once the delay is over.
    std::function<Apply()> begin;

    // Empty until the delay is over; a filled one marks the tween as started.
    Apply apply{};
    QEasingCurve easing = QEasingCurve::OutQuad;
    std::function<void()> onComplete{};
    float delay = 0;
    // Includes the delay. A double, so that adding many small frame times loses little precision.
    double elapsed = 0;
    int passes = 1;
    bool isYoyo = false;
    bool isKilled = false;
};

namespace {

// The outer function reads the start value when the tween begins, the inner one blends: from 2 to
// 6 at progress 0.25 gives 2 * 0.75 + 6 * 0.25 = 3. Both hold a plain reference to the target, so
// they must not be called after it is destroyed; the runner checks IsOver first.
template <typename Target, typename Value>
TweenState Towards(Target& target, ETweenProperty property, Value (Target::*get)() const, void (Target::*set)(Value),
    Value to, float seconds)
{
    return {&target, property, seconds, [&target, get, set, to]() -> TweenState::Apply {
                return [&target, set, from = (target.*get)(), to](
                           float progress) { (target.*set)(from * (1 - progress) + to * progress); };
            }};
}

} // namespace

Tween::Tween(TweenState state)
    : m_state(Engine::Current().Tweens().m_tweens.emplace_back(std::make_shared<TweenState>(std::move(state))))
{
}

Tween Tween::Fade(Widget& widget, float alpha, float seconds)
{
    return Tween(Towards(widget, ETweenProperty::Alpha, &Widget::Alpha, &Widget::SetAlpha, alpha, seconds));
}

Tween Tween::Move(Widget& widget, QPointF offset, float seconds)
{
    return Tween(Towards(widget, ETweenProperty::Position, &Widget::Offset, &Widget::SetOffset, offset, seconds));
}

Tween Tween::Scale(Widget& widget, float scale, float seconds)
{
    return Tween(Towards(widget, ETweenProperty::Scale, &Widget::Scale, &Widget::SetScale, scale, seconds));
}

Tween Tween::Rotate(Widget& widget, float degrees, float seconds)
{
    return Tween(Towards(widget, ETweenProperty::Rotation, &Widget::Rotation, &Widget::SetRotation, degrees, seconds));
}

Tween Tween::Shake(Widget& widget, float strength, float seconds)
{
    // The offset is set outright, not added to the one found at the start. The sines stay within 1
    // and the last factor falls to 0, so a forward pass ends at offset zero.
    const auto begin = [&widget, strength]() -> TweenState::Apply {
        return [&widget, strength](float progress) {
            // Two unrelated frequencies look random without drawing on the game's random source.
            const QPointF direction(std::sin(progress * 47), std::sin(progress * 31));
            widget.SetOffset(direction * strength * (1 - progress));
        };
    };
    // It shares Position with Move, so whichever of the two begins later on a widget ends the
    // other.
    return Tween({&widget, ETweenProperty::Position, seconds, begin}).Ease(QEasingCurve::Linear);
}

Tween Tween::Fill(Image& image, float amount, float seconds)
{
    return Tween(Towards(image, ETweenProperty::Fill, &Image::Fill, &Image::SetFill, amount, seconds));
}

Tween Tween::Move(GameObject& object, QVector3D localPosition, float seconds)
{
    return Tween(Towards(object, ETweenProperty::Position, &GameObject::LocalPosition, &GameObject::SetLocalPosition,
        localPosition, seconds));
}

Tween Tween::Scale(GameObject& object, QVector3D localScale, float seconds)
{
    return Tween(Towards(
        object, ETweenProperty::Scale, &GameObject::LocalScale, &GameObject::SetLocalScale, localScale, seconds));
}

Tween Tween::Value(const Tracked& target, float from, float to, float seconds, std::function<void(float)> apply)
{
    const TweenState::Apply applyProgress = [=](float progress) { apply(std::lerp(from, to, progress)); };
    // The target only limits the lifetime here; the values go to the callback alone, and several
    // such tweens can run on one target.
    return Tween({&target, ETweenProperty::Unnamed, seconds, [=] { return applyProgress; }});
}

void Tween::KillAll(const Tracked& target)
{
    // This covers tweens still in their delay. A destroyed target reads as null, so a new object
    // at the same address does not match an old tween.
    for (const auto& tween : Engine::Current().Tweens().m_tweens)
        tween->isKilled |= tween->target == &target;
}

// Changes the shared state and returns another handle to it, which is what lets the setters be
// chained.
template <typename Change>
Tween Tween::With(Change change) const
{
    if (const auto state = m_state.lock())
        change(*state);
    return *this;
}

Tween Tween::Delay(float seconds) const
{
    return With([&](TweenState& state) { state.delay = seconds; });
}

Tween Tween::Ease(QEasingCurve::Type easing) const
{
    return With([&](TweenState& state) { state.easing = easing; });
}

Tween Tween::Loop(int passes) const
{
    return With([&](TweenState& state) { state.passes = passes; });
}

Tween Tween::Yoyo(int passes) const
{
    return Loop(passes).With([](TweenState& state) { state.isYoyo = true; });
}

Tween Tween::OnComplete(std::function<void()> action) const
{
    return With([&](TweenState& state) { state.onComplete = std::move(action); });
}

bool Tween::IsPlaying() const
{
    const auto state = m_state.lock();
    return state && !state->IsOver();
}

void Tween::Kill() const
{
    With([](TweenState& state) { state.isKilled = true; });
}

Wait Tween::operator co_await() const
{
    return WaitWhile([tween = *this] { return tween.IsPlaying(); });
}

void TweenRunner::Advance(float deltaTime)
{
    // Callbacks may start tweens and so grow m_tweens. The copy keeps this loop valid and the
    // states alive; a tween added meanwhile first advances on the next call.
    const auto tweens = m_tweens;
    for (const auto& tween : tweens) {
        // Checked at each tween's turn, because an earlier one in the same frame may have killed
        // it or destroyed its target.
        if (!tween->IsOver())
            RunContained([&] { Advance(*tween, deltaTime); });
    }
    std::erase_if(m_tweens, [](const auto& tween) { return tween->IsOver(); });
}

void TweenRunner::Advance(TweenState& tween, float deltaTime)
{
    constexpr double Tolerance = 1e-4;

    tween.elapsed += deltaTime;
    if (tween.elapsed < tween.delay)
        return;

    if (!tween.apply) {
        // Only started tweens are stopped, so one still in its delay can take over later. This
        // tween has no apply yet and cannot match itself. The rivals end before begin reads the
        // start value.
        for (const auto& rival : m_tweens) {
            rival->isKilled |= rival->apply && rival->target == tween.target.Get() && rival->property == tween.property
                && tween.property != ETweenProperty::Unnamed;
        }
        tween.apply = tween.begin();
    }

    const double played = tween.elapsed - tween.delay;
    // Summed frame times can fall just short of the end; the tolerance lets 0.99995 of 1 second
    // count as complete. A length of zero or less completes at once, before any division by it.
    const bool isComplete = tween.seconds <= 0
        || (tween.passes != Tween::Forever && played + Tolerance >= double(tween.seconds) * tween.passes);
    // With 0.5 seconds, 2 passes and 0.7 played, 0.7 / 0.5 = 1.4: pass 1, 0.4 into it. As a yoyo
    // that pass runs backwards, so the easing gets 0.6. On completion the last pass is taken at
    // its exact end.
    const int pass = isComplete ? tween.passes - 1 : int(played / tween.seconds);
    const double inPass = isComplete ? 1 : played / tween.seconds - pass;
    const bool isBackwards = tween.isYoyo && pass % 2 == 1;
    tween.apply(float(tween.easing.valueForProgress(isBackwards ? 1 - inPass : inPass)));

    // Apply may itself have killed the tween or destroyed the target, in which case onComplete is
    // not called.
    if (isComplete && !tween.IsOver()) {
        // Set before the callback, so that IsPlaying is already false inside it.
        tween.isKilled = true;
        if (tween.onComplete)
            tween.onComplete();
    }
}

} // namespace Skarn
