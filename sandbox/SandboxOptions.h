#pragma once

#include "engine/Assets.h"

#include <QDateTime>
#include <QHostAddress>

#include <filesystem>

namespace Skarn {

/// How a sandbox is set up. The defaults suit a test: any free port on loopback, and nothing kept on disk.
struct SandboxOptions {
    /// Where the database is kept; empty keeps it in memory.
    std::filesystem::path DataFolder = {};
    /// The folder that holds `content` and `bundles`.
    std::filesystem::path ShareFolder = Assets::ShareFolder();
    QHostAddress Address = QHostAddress(QHostAddress::LocalHost);
    quint16 Port = 0;
    std::uint32_t Seed = 1;
    QDateTime StartTime = QDateTime::currentDateTimeUtc();
    bool IsVerbose = false;

    std::filesystem::path ContentFolder() const { return ShareFolder / "content"; }
};

} // namespace Skarn
