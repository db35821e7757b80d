#pragma once

#include "ui/ViewKeys.h"
#include "ui/views/ViewBase.h"

namespace Skarn {

/// A full screen, or an in-battle HUD.
class ScreenBase : public SwitchedView {
    Q_OBJECT
    QML_ANONYMOUS

public:
    EScreenType ScreenType() const { return m_screenType; }
    /// True from the start of the show animation.
    bool IsShown() const { return view.IsShown(); }

    virtual void GoBack();
    virtual void GoBackAll();

private:
    friend class UIManager;

    EScreenType m_screenType = EScreenType::Unknown;
};

} // namespace Skarn
