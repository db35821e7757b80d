#pragma once

#include "ui/views/PopupBase.h"

namespace Skarn {

/// Announces the starter gear and leads to the inventory.
class StarterKitPopup : public PopupBase {
    Q_OBJECT
    QML_ELEMENT
    SKARN_WIDGET(Button, viewButton)
    SKARN_WIDGET(Button, closeButton)

public:
    StarterKitPopup();

private:
    void OnViewBtnClick();
};

} // namespace Skarn
