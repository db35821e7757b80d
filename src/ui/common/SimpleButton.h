#pragma once

#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"

namespace Skarn {

/// A button with a title that the game sets.
class SimpleButton : public Button {
    Q_OBJECT
    QML_ELEMENT
    SKARN_WIDGET(Label, label)

public:
    using Button::Button;

    virtual void SetTitle(std::string title) { label.SetText(std::move(title)); }
    /// The theme greys a disabled button.
    virtual void SetDisabled(bool isDisabled) { SetInteractable(!isDisabled); }
};

} // namespace Skarn
