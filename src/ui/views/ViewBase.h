#pragma once

#include "engine/Component.h"
#include "engine/widgets/Widgets.h"

namespace Skarn {

/// What screens, panels and popups share: an animated view, and the QML file that draws them.
///
/// The class `Foo` is drawn by `FooView.qml`, which declares `required property Foo view`. That QML exists only while
/// the view can be seen, so all state belongs in C++. The object is deactivated when a hide animation ends, which
/// stops its routines, and activated by the next show.
class ViewBase : public Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Views are made by the UI manager")
    SKARN_WIDGET(AnimatedView, view)
    Q_PROPERTY(QUrl qmlFile READ QmlFile CONSTANT)
    /// Within a layer, the view shown last lies on top.
    SKARN_PROPERTY(int, showOrder, ShowOrder, 0)

public:
    bool IsShowHideAnimation() const { return view.IsAnimating(); }

    virtual void OnBackButtonClick() { }

protected:
    ViewBase();

    void Reveal(bool withAnim);
    void Conceal();
    /// Leaves the object active.
    void ConcealAtOnce();

private:
    QUrl QmlFile() const;

    bool m_isConcealing = false;
};

/// The show and hide sequence of screens and panels.
class SwitchedView : public ViewBase {
    Q_OBJECT
    QML_ANONYMOUS

public:
    /// Runs OnShow at once, not when the animation ends.
    virtual void Show(bool withAnim);
    /// Runs OnHide, starts the animation and runs the callback, all at once: the screen stack relies on that.
    virtual void Hide(std::function<void()> onHideEndCallback = {});
    virtual void ForceHide();
    virtual void Init() { }

protected:
    virtual void OnShow() { }
    virtual void OnHide() { }
};

} // namespace Skarn
