#include "engine/Pictures.h"

#include "engine/Assets.h"

namespace Skarn {

QUrl Pictures::url(const QString& key)
{
    if (key.isEmpty())
        return {};
    if (const auto file = Assets::FindPicture(key.toStdString()))
        return QUrl::fromLocalFile(QString::fromStdString(*file));
    qWarning("No picture \"%s\"", qUtf8Printable(key));
    return {};
}

} // namespace Skarn
