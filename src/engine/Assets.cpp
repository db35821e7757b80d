/*
 * Turns keys into files by trying folders in order: the mounted ones, then the shipped assets.
 * Threads share the mounted list under one mutex, and a search works on a copy, so no lock is held
 * during disk access.
 */
#include "engine/Assets.h"

#include <QCoreApplication>

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace Skarn::Assets {

namespace {

std::mutex g_mutex;
std::vector<fs::path> g_mounted;

std::vector<fs::path> SearchedFolders()
{
    const std::scoped_lock lock(g_mutex);
    std::vector<fs::path> folders(g_mounted.rbegin(), g_mounted.rend());
    folders.push_back(ShareFolder() / "assets");
    return folders;
}

} // namespace

fs::path ShareFolder()
{
    return fs::path(QCoreApplication::applicationDirPath().toStdString()).parent_path() / "share" / "skarn";
}

fs::path ContentFolder()
{
    return ShareFolder() / "content";
}

void Mount(fs::path folder)
{
    const std::scoped_lock lock(g_mutex);
    g_mounted.push_back(std::move(folder));
}

void UnmountAll()
{
    const std::scoped_lock lock(g_mutex);
    g_mounted.clear();
}

std::optional<fs::path> Find(std::string_view key)
{
    const fs::path relative(key);
    // Joining an absolute path would replace the folder, and ".." could climb out of it.
    if (relative.is_absolute() || std::find(relative.begin(), relative.end(), "..") != relative.end())
        return std::nullopt;

    for (const fs::path& folder : SearchedFolders()) {
        // With an error code, a folder that cannot be read counts as a miss instead of throwing.
        std::error_code ignored;
        if (fs::is_regular_file(folder / relative, ignored))
            return folder / relative;
    }
    return std::nullopt;
}

std::optional<fs::path> FindPicture(std::string_view key)
{
    // The extension outranks the folder: a shipped .png is found before a mounted .jpg.
    for (const char* extension : {".png", ".jpg", ".svg"}) {
        if (auto file = Find(std::string(key) + extension))
            return file;
    }
    return std::nullopt;
}

} // namespace Skarn::Assets
