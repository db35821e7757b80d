#pragma once

#include "ui/ViewKeys.h"
#include "ui/views/ViewBase.h"

namespace Skarn {

/// An overlay outside the screen stack, such as the blessing panel.
class PanelBase : public SwitchedView {
    Q_OBJECT
    QML_ANONYMOUS

public:
    EPanelType PanelType() const { return m_panelType; }
    /// True only once the show animation has ended; `view.IsShown()` is true during it too.
    bool IsShown() const { return view.State() == EVisibilityState::Visible; }

private:
    friend class UIManager;

    EPanelType m_panelType = EPanelType::Unknown;
};

} // namespace Skarn
