#pragma once

#include "engine/Routine.h"
#include "engine/Tracked.h"

#include <QEasingCurve>
#include <QPointF>
#include <QVector3D>

namespace Skarn {

class GameObject;
class Image;
class Widget;
struct TweenState;

/// A value that changes over frame time. It starts by itself and ends with its target; the handle need not be kept.
///
/// It starts from the value that it finds when its delay is over, and then takes over from any tween that is moving
/// the same property. A routine can await it.
class Tween {
public:
    static constexpr int Forever = -1;

    Tween() = default;

    static Tween Fade(Widget& widget, float alpha, float seconds);
    static Tween Move(Widget& widget, QPointF offset, float seconds);
    static Tween Scale(Widget& widget, float scale, float seconds);
    static Tween Rotate(Widget& widget, float degrees, float seconds);
    /// Jitters the offset by up to `strength` units, dying away.
    static Tween Shake(Widget& widget, float strength, float seconds);
    static Tween Fill(Image& image, float amount, float seconds);
    static Tween Move(GameObject& object, QVector3D localPosition, float seconds);
    static Tween Scale(GameObject& object, QVector3D localScale, float seconds);
    static Tween Value(const Tracked& target, float from, float to, float seconds, std::function<void(float)> apply);

    static void KillAll(const Tracked& target);

    Tween Delay(float seconds) const;
    /// OutQuad unless set.
    Tween Ease(QEasingCurve::Type easing) const;
    Tween Loop(int passes = Forever) const;
    /// Runs every second pass backwards: by default there and back once.
    Tween Yoyo(int passes = 2) const;
    /// Not called for a tween that is killed.
    Tween OnComplete(std::function<void()> action) const;

    bool IsPlaying() const;
    /// Leaves the value where it is.
    void Kill() const;

    Wait operator co_await() const;

private:
    explicit Tween(TweenState state);

    template <typename Change>
    Tween With(Change change) const;

    std::weak_ptr<TweenState> m_state;
};

/// The Engine's list of playing tweens.
class TweenRunner {
public:
    void Advance(float deltaTime);

private:
    friend class Tween;

    void Advance(TweenState& tween, float deltaTime);

    std::vector<std::shared_ptr<TweenState>> m_tweens;
};

} // namespace Skarn
