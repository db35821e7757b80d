#pragma once

#include "engine/widgets/Widget.h"

#include <QUrl>

class QImage;

namespace Skarn {

/// A picture, or a bar: anything with a fill amount.
class Image : public Widget {
    Q_OBJECT
    QML_NAMED_ELEMENT(ImageWidget)
    Q_PROPERTY(QUrl source READ Source NOTIFY sourceChanged)
    Q_PROPERTY(float fill READ Fill NOTIFY fillChanged)

public:
    using Widget::Widget;

    const std::string& Picture() const { return m_picture; }
    /// A key such as "icons/coin"; empty for none.
    void SetPicture(std::string key);
    /// A picture made at run time.
    void SetPixels(const QImage& pixels);
    QUrl Source() const;

    float Fill() const { return m_fill; }
    /// Clamped to 0..1.
    void SetFill(float amount);

Q_SIGNALS:
    void sourceChanged();
    void fillChanged();

private:
    std::string m_picture;
    QUrl m_pixels;
    float m_fill = 1;
};

} // namespace Skarn
