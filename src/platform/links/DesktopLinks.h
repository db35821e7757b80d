#pragma once

#include "engine/Routine.h"
#include "platform/links/Links.h"
#include "platform/storage/Files.h"
#include "platform/storage/FolderLock.h"

#include <filesystem>
#include <stdexcept>

namespace Skarn {

/// Another client runs on the data folder.
class DataFolderInUse : public std::runtime_error {
public:
    DataFolderInUse();
};

/// A link for the client that runs on a data folder could not be left there, because the folder takes no writes.
class LinkNotPassed : public std::runtime_error {
public:
    LinkNotPassed(const std::string& reason, Files::EProblem problem);

    Files::EProblem Problem() const { return m_problem; }

private:
    Files::EProblem m_problem;
};

/// Shares through the clipboard, and takes the links that later launches leave in the data folder.
class DesktopLinks final : public ILinks {
public:
    /// Leaves the link for the client that runs on that data folder; false when none does. Throws `LinkNotPassed`
    /// when the link cannot be left.
    static bool HandOver(const std::filesystem::path& dataFolder, const std::string& link);

    /// Claims the data folder. Throws `DataFolderInUse` when another client runs on it. A folder that cannot be claimed
    /// yet is claimed as soon as it can be.
    explicit DesktopLinks(const std::filesystem::path& dataFolder);

    void Share(const std::string& text, std::function<void(EShareResult)> onClosed) override;

private:
    Routine WatchInbox(std::filesystem::path inbox);
    void KeepTheClaim();

    FolderLock m_lock;
    FolderLock::EState m_claim;
    RoutineScope m_routines;
};

} // namespace Skarn
