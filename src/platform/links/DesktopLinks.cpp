#include "platform/links/DesktopLinks.h"

#include "engine/Log.h"
#include "platform/storage/Files.h"

#include <fmt/format.h>

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QUuid>

namespace Skarn {
namespace {

namespace fs = std::filesystem;

constexpr char InboxName[] = "links";
constexpr float InboxInterval = 0.25f;

QString LockPath(const fs::path& dataFolder)
{
    return QString::fromStdString((dataFolder / "client.lock").string());
}

/// Takes the lock unless a living process holds it, for however long.
bool IsHeldByAnother(QLockFile& lock)
{
    lock.setStaleLockTime(0);
    return !lock.tryLock() && lock.error() == QLockFile::LockFailedError;
}

} // namespace

DataFolderInUse::DataFolderInUse()
    : std::runtime_error("The game already runs on this data folder. Give a second one its own --data-dir.")
{
}

bool DesktopLinks::HandOver(const fs::path& dataFolder, const std::string& link)
{
    QLockFile lock(LockPath(dataFolder));
    if (!IsHeldByAnother(lock))
        return false;

    const std::string name = QUuid::createUuid().toString(QUuid::Id128).toStdString() + ".link";
    if (!Files::Replace(dataFolder / InboxName / name, link))
        throw std::runtime_error("The link cannot be passed to the running game.");
    return true;
}

DesktopLinks::DesktopLinks(const fs::path& dataFolder)
    : m_lock(LockPath(dataFolder))
{
    if (IsHeldByAnother(m_lock))
        throw DataFolderInUse();
    m_routines.Start(WatchInbox(dataFolder / InboxName));
}

void DesktopLinks::Share(const std::string& text, std::function<void(EShareResult)> onClosed)
{
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
    onClosed(EShareResult::Copied);
}

Routine DesktopLinks::WatchInbox(fs::path inbox)
{
    while (true) {
        co_await WaitSeconds(InboxInterval);
        QDir folder(QString::fromStdString(inbox.string()));
        for (const QFileInfo& file : folder.entryInfoList({"*.link"}, QDir::Files, QDir::Time | QDir::Reversed)) {
            const bool isTooLong = file.size() > static_cast<qint64>(MaxLinkLength);
            const std::optional<std::string> link =
                isTooLong ? std::nullopt : Files::Read(file.filesystemAbsoluteFilePath());
            if (!folder.remove(file.fileName()))
                continue;
            if (isTooLong)
                Log::Error(fmt::format("[Links] A link of {} bytes is refused", file.size()));
            else if (link)
                OnLinkActivated.Raise(*link);
        }
    }
}

} // namespace Skarn
