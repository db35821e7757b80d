#include "platform/storage/FolderLock.h"

#include <cerrno>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Skarn {

FolderLock::FolderLock(const std::filesystem::path& folder)
    : m_file(folder / "client.lock")
{
    m_state = Take();
}

FolderLock::~FolderLock()
{
    Release();
}

FolderLock::EState FolderLock::Keep()
{
    if (m_state == EState::Held && IsOnTheFile())
        return m_state;
    Release();
    m_state = Take();
    return m_state;
}

FolderLock::EState FolderLock::Take()
{
    int descriptor = ::open(m_file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    // A lock needs no write: the file of a folder that has been closed to writes still takes one.
    if (descriptor < 0)
        descriptor = ::open(m_file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return EState::Untaken;
    int result = 0;
    do
        result = ::flock(descriptor, LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    if (result != 0) {
        const bool isHeld = errno == EWOULDBLOCK;
        ::close(descriptor);
        return isHeld ? EState::HeldByAnother : EState::Untaken;
    }
    m_descriptor = descriptor;
    // For a person who looks: which process holds it. A file that cannot be written does without.
    const std::string pid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(descriptor, 0) == 0 && ::write(descriptor, pid.data(), pid.size()) < 0) { }
    return EState::Held;
}

bool FolderLock::IsOnTheFile() const
{
    struct stat held { };
    struct stat named { };
    return ::fstat(m_descriptor, &held) == 0 && ::stat(m_file.c_str(), &named) == 0 && held.st_dev == named.st_dev
        && held.st_ino == named.st_ino;
}

void FolderLock::Release()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
    m_descriptor = -1;
}

} // namespace Skarn
