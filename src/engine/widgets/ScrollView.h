#pragma once

#include "engine/widgets/Widget.h"

namespace Skarn {

/// Content that scrolls along one axis.
class ScrollView : public Widget {
    Q_OBJECT
    QML_NAMED_ELEMENT(ScrollWidget)
    Q_PROPERTY(float position MEMBER m_position)

public:
    using Widget::Widget;

    /// 0 at the top or left, 1 at the bottom or right.
    float Position() const { return m_position; }
    void ScrollTo(float position)
    {
        m_position = std::clamp(position, 0.0f, 1.0f);
        Q_EMIT scrollRequested(m_position);
    }

Q_SIGNALS:
    void scrollRequested(float position);

private:
    float m_position = 0;
};

} // namespace Skarn
