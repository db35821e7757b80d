#pragma once

#include <filesystem>

namespace Skarn {

/// The claim of one client on a data folder: an advisory lock on a file in it, which the system lets go when the
/// client ends, however it ends. The file itself stays; it is never removed, so no client can delete the lock of
/// another.
///
/// A folder that cannot be written can still be claimed when its lock file is there already. When the file is not,
/// or the folder is deleted while the game runs, `Keep` takes the lock as soon as the folder allows it again.
class FolderLock {
public:
    enum class EState {
        /// This client holds the lock.
        Held,
        /// Another client does.
        HeldByAnother,
        /// Nobody can hold it yet: the folder, or the lock file, cannot be made.
        Untaken,
    };

    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();

    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    EState State() const { return m_state; }
    /// Takes the lock again where it is not held, or no longer lies on the file that the folder has under its name.
    EState Keep();

private:
    EState Take();
    bool IsOnTheFile() const;
    void Release();

    std::filesystem::path m_file;
    int m_descriptor = -1;
    EState m_state = EState::Untaken;
};

} // namespace Skarn
