#pragma once

#include "engine/widgets/Widget.h"

namespace Skarn {

/// One dot of a page indicator; a list of them is drawn by PageDots.qml.
class PageDot : public Widget {
    Q_OBJECT
    QML_ELEMENT
    SKARN_WIDGET(Widget, checkGlowImage)

public:
    using Widget::Widget;

    bool IsShow() const { return Active(); }
    void SetIsShow(bool isShow) { SetActive(isShow); }
    bool IsCheck() const { return checkGlowImage.Active(); }
    void SetIsCheck(bool isCheck) { checkGlowImage.SetActive(isCheck); }
};

} // namespace Skarn
