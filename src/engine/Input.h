#pragma once

#include "engine/widgets/TouchArea.h"

namespace Skarn {

/// The input that belongs to no control: the back key, and touches on the world behind the interface.
class Input : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the engine")
    SKARN_WIDGET(TouchArea, world)
    /// While this is off, no touch reaches any control.
    SKARN_PROPERTY(bool, touchEnabled, TouchEnabled, true)
    /// While this is off, a second finger is ignored.
    SKARN_PROPERTY(bool, multiTouchEnabled, MultiTouchEnabled, true)

public:
    static Input& Current();

    Q_INVOKABLE void pressBack() { m_isBackPending = true; }
    /// True during the one frame that follows a press.
    bool WasBackPressed() const { return m_wasBackPressed; }

private:
    friend class Engine;

    void BeginFrame() { m_wasBackPressed = std::exchange(m_isBackPending, false); }

    bool m_isBackPending = false;
    bool m_wasBackPressed = false;
};

} // namespace Skarn
