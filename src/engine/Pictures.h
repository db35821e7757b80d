#pragma once

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace Skarn {

/// Lets QML find pictures by key.
class Pictures : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// The image providers that serve the two kinds of address; see PictureTextures.
    static constexpr const char* InsideProvider = "picture";
    static constexpr const char* CoverProvider = "cover";

    /// Empty for an empty key; an unknown key also gives a warning. A picture decoded at its size, or to fit within
    /// the image's sourceSize.
    Q_INVOKABLE static QUrl url(const QString& key);
    /// The same, for an image that fills its sourceSize and is cropped: the picture is decoded to cover it.
    Q_INVOKABLE static QUrl cover(const QString& key);
};

} // namespace Skarn
