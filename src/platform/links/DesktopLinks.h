#pragma once

#include "engine/Routine.h"
#include "platform/links/Links.h"

#include <QLockFile>

#include <filesystem>
#include <stdexcept>

namespace Skarn {

/// Another client runs on the data folder.
class DataFolderInUse : public std::runtime_error {
public:
    DataFolderInUse();
};

/// Shares through the clipboard, and takes the links that later launches leave in the data folder.
class DesktopLinks final : public ILinks {
public:
    /// Leaves the link for the client that runs on that data folder; false when none does. Throws std::runtime_error
    /// when the link cannot be left.
    static bool HandOver(const std::filesystem::path& dataFolder, const std::string& link);

    /// Claims the data folder. Throws `DataFolderInUse` when another client runs on it.
    explicit DesktopLinks(const std::filesystem::path& dataFolder);

    void Share(const std::string& text, std::function<void(EShareResult)> onClosed) override;

private:
    Routine WatchInbox(std::filesystem::path inbox);

    QLockFile m_lock;
    RoutineScope m_routines;
};

} // namespace Skarn
