#pragma once

#include "core/sound/SoundManager.h"
#include "ui/roots/BaseRoot.h"

namespace Skarn {

/// A sub-view that lies over its screen like a popup, with a button that closes it.
class SheetRoot : public BaseRoot {
    Q_OBJECT
    QML_ELEMENT
    SKARN_WIDGET(Button, closeButton)

public:
    SheetRoot() { closeButton.OnClick.Add(this, &SheetRoot::Hide); }

    void HideIfShown()
    {
        if (IsShown())
            Hide();
    }

protected:
    void OnHide() override
    {
        BaseRoot::OnHide();
        PlaySfx(ESfxType::ClickBack);
    }
};

} // namespace Skarn
