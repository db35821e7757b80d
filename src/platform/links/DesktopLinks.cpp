/*
 * Lets one running game own a data folder and receive links from later starts. A later start finds
 * the folder's lock held and leaves the link as a file in the inbox folder; the owner polls that
 * folder, removes each file and raises its link as an event. The same poll renews the claim on the
 * folder. Sharing goes through the clipboard.
 */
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

} // namespace

LinkNotPassed::LinkNotPassed(const std::string& reason, Files::EProblem problem)
    : std::runtime_error(reason)
    , m_problem(problem)
{
}

DataFolderInUse::DataFolderInUse()
    : std::runtime_error("The game already runs on this data folder. Give a second one its own --data-dir.")
{
}

// False means that no other game holds the folder, so the link stays with the caller. True means
// that the file was written, not that the link has been opened.
bool DesktopLinks::HandOver(const fs::path& dataFolder, const std::string& link)
{
    if (FolderLock(dataFolder).State() != FolderLock::EState::HeldByAnother)
        return false;

    // A fresh name keeps links passed at the same moment apart; the ending is the one that
    // `WatchInbox` looks for.
    const std::string name = QUuid::createUuid().toString(QUuid::Id128).toStdString() + ".link";
    const fs::path file = dataFolder / InboxName / name;
    std::string error;
    if (Files::Replace(file, link, &error))
        return true;
    const Files::EProblem problem = Files::Problem(file);
    // The person is told to open it again; a retry would bring it in long after, unasked.
    Files::Remove(file);
    throw LinkNotPassed(error + ". The link cannot be passed to the running game.", problem);
}

DesktopLinks::DesktopLinks(const fs::path& dataFolder)
    : m_lock(dataFolder)
    , m_claim(m_lock.State())
{
    if (m_claim == FolderLock::EState::HeldByAnother)
        throw DataFolderInUse();
    // A folder that can't be claimed yet doesn't stop the start; `KeepTheClaim` goes on trying.
    if (m_claim == FolderLock::EState::Untaken)
        Log::Warning("[Links] " + dataFolder.string() + " cannot be claimed yet; it is claimed once it can be written");
    m_routines.Start(WatchInbox(dataFolder / InboxName));
}

// `onClosed` runs before this returns and must not be empty.
void DesktopLinks::Share(const std::string& text, std::function<void(EShareResult)> onClosed)
{
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
    onClosed(EShareResult::Copied);
}

// Takes the path by value: the coroutine outlives the call, and its argument is a temporary.
Routine DesktopLinks::WatchInbox(fs::path inbox)
{
    while (true) {
        co_await WaitSeconds(InboxInterval);
        KeepTheClaim();
        QDir folder(QString::fromStdString(inbox.string()));
        // Sorting by time puts the newest first, so the reversal hands links over in the order
        // they came.
        for (const QFileInfo& file : folder.entryInfoList({"*.link"}, QDir::Files, QDir::Time | QDir::Reversed)) {
            // The size is tested first, so that an oversized file is not read into memory.
            const bool isTooLong = file.size() > static_cast<qint64>(MaxLinkLength);
            const std::optional<std::string> link =
                isTooLong ? std::nullopt : Files::Read(file.filesystemAbsoluteFilePath());
            // The link is raised only once its file is gone. Otherwise a file that can't be
            // deleted would raise it again at each poll, four times a second.
            if (!folder.remove(file.fileName()))
                continue;
            if (isTooLong)
                Log::Error(fmt::format("[Links] A link of {} bytes is refused", file.size()));
            else if (link)
                OnLinkActivated.Raise(*link);
        }
    }
}

void DesktopLinks::KeepTheClaim()
{
    const FolderLock::EState claim = m_lock.Keep();
    // Runs at each poll, so it logs only when the state differs from the last one. A claim lost to
    // another game is logged here but, unlike at the start, doesn't throw.
    if (std::exchange(m_claim, claim) == claim)
        return;
    if (claim == FolderLock::EState::Held)
        Log::Info("[Links] The data folder is claimed");
    else if (claim == FolderLock::EState::HeldByAnother)
        Log::Error("[Links] Another game has claimed the data folder while this one could not");
    else
        Log::Warning("[Links] The data folder's claim is lost until its folder can be written again");
}

} // namespace Skarn
