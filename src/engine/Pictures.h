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
    /// Empty for an empty key; an unknown key also gives a warning.
    Q_INVOKABLE static QUrl url(const QString& key);
};

} // namespace Skarn
