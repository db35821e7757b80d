#include "engine/Pictures.h"

#include "engine/Assets.h"

namespace Skarn {
namespace {

QUrl UrlOf(const QString& provider, const QString& key)
{
    if (key.isEmpty())
        return {};
    if (Assets::FindPicture(key.toStdString()))
        return QUrl("image://" + provider + "/" + key);
    qWarning("No picture \"%s\"", qUtf8Printable(key));
    return {};
}

} // namespace

QUrl Pictures::url(const QString& key)
{
    return UrlOf(InsideProvider, key);
}

QUrl Pictures::cover(const QString& key)
{
    return UrlOf(CoverProvider, key);
}

} // namespace Skarn
