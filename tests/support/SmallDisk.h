#pragma once

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace Skarn {

/// A real disk of its own, a tmpfs, that a test fills or closes as a phone's storage may be. Mounting it takes root:
/// the tests have it on CI, and elsewhere in a user namespace of their own (tests/support/TestMain.cpp).
class SmallDisk {
public:
    explicit SmallDisk(std::string size = "256m")
        : m_size(std::move(size))
    {
        m_isMounted = ::mount("tmpfs", Root().c_str(), "tmpfs", 0, Options().c_str()) == 0;
        if (!m_isMounted)
            ADD_FAILURE() << "Can't mount a tmpfs at " << Root() << ": " << std::strerror(errno);
    }

    ~SmallDisk()
    {
        if (m_isMounted)
            ::umount2(Root().c_str(), MNT_DETACH);
    }

    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool IsMounted() const { return m_isMounted; }
    std::filesystem::path Root() const { return m_folder.path().toStdString(); }

    /// Takes every byte that is left, with a file beside whatever the disk holds.
    void Fill()
    {
        const int file = ::open((Root() / "filler").c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        ASSERT_GE(file, 0) << std::strerror(errno);
        const std::string chunk(1 << 16, 'f');
        for (size_t size = chunk.size(); size > 0; size /= 2) {
            while (::write(file, chunk.data(), size) > 0) { }
        }
        ::close(file);
    }

    void Free() { std::filesystem::remove(Root() / "filler"); }

    /// As a folder of mode 555 is to another user: root too is refused every write.
    void SetReadOnly(bool isReadOnly)
    {
        const unsigned long flags = MS_REMOUNT | (isReadOnly ? MS_RDONLY : 0);
        ASSERT_EQ(::mount(nullptr, Root().c_str(), nullptr, flags, Options().c_str()), 0) << std::strerror(errno);
    }

private:
    std::string Options() const { return "size=" + m_size + ",mode=0700"; }

    const QTemporaryDir m_folder;
    std::string m_size;
    bool m_isMounted = false;
};

} // namespace Skarn
