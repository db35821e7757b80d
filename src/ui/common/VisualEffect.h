#pragma once

#include "engine/Tween.h"
#include "engine/widgets/Widget.h"

namespace Skarn {

/// A burst of sparks on the interface; drawn by Sparks.qml.
class VisualEffect : public Widget {
    Q_OBJECT
    QML_ELEMENT
    /// From 0 to 1 while it plays; 1 at rest.
    SKARN_PROPERTY(float, progress, Progress, 1)

public:
    using Widget::Widget;

    bool IsPlaying() const { return m_burst.IsPlaying(); }
    /// Does nothing while it plays.
    void TryToLaunch();
    void Launch();

private:
    Tween m_burst;
};

} // namespace Skarn
