#pragma once

#include "engine/widgets/Widget.h"

namespace Skarn {

/// A row of win marks in the widget's tint; drawn by WinMarks.qml.
class PlayerStats : public Widget {
    Q_OBJECT
    QML_ELEMENT
    SKARN_PROPERTY(int, markCount, MarkCount, 3)
    SKARN_PROPERTY(int, wins, Wins, 0)

public:
    using Widget::Widget;

    void ResetStats() { SetWins(0); }
    void SetColor(QColor color) { SetTint(color); }
};

} // namespace Skarn
