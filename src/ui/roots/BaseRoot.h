#pragma once

#include "engine/Component.h"
#include "engine/widgets/Widgets.h"

namespace Skarn {

/// The group that a sub-view switches on and off.
using MainRoot = Widget;

/// A switchable sub-view of a screen, declared there with SKARN_CHILD. It begins hidden.
class BaseRoot : public Component {
    Q_OBJECT
    QML_ANONYMOUS
    SKARN_WIDGET(Widget, mainRootObj)
    /// Shown, with a sub-view shown after it lying over it: its own controls are not on offer.
    SKARN_PROPERTY(bool, covered, Covered, false)

public:
    /// The sub-view shown last, of any screen: the one that the back key hides.
    static BaseRoot* Last();

    void Show();
    void Hide();
    void Toggle(bool enable) { enable ? Show() : Hide(); }
    bool IsShown() const { return mainRootObj.Active(); }

    void ResetScrollPosition();

protected:
    BaseRoot();

    virtual void OnShow();
    virtual void OnHide();

    /// Scrolled to the top whenever the sub-view is shown.
    std::vector<ScrollView*> contentScrollers;

private:
    static std::vector<Weak<BaseRoot>>& Stack();
    static void MarkCovered();
};

} // namespace Skarn
