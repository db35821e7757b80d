/*
 * Finds or makes an entry folder, hands it to the caller, then thins out the stage, all under that
 * entry's lock file. A new entry is filled under a temporary name and renamed when complete, so a
 * folder under its final name is finished. Use times decide which entries Prune removes.
 */
#include "pipeline/StageCache.h"

#include <QLockFile>

#include <map>

namespace Skarn {

namespace fs = std::filesystem;

namespace {

constexpr size_t EntriesKeptPerStage = 6;
constexpr auto UnfinishedSuffix = ".part";

/// Held while an entry is made, read or removed. It counts as abandoned only when its process has died.
class EntryLock : public QLockFile {
public:
    explicit EntryLock(fs::path entry)
        : QLockFile(QString::fromStdString(entry.replace_extension(".lock").string()))
    {
        // Qt's default of 30 seconds would let another process take over the lock during a long
        // fill.
        setStaleLockTime(0);
    }
};

} // namespace

StageCache::StageCache(fs::path folder)
    : m_folder(std::move(folder))
{
}

void StageCache::Use(
    const std::string& stage, const std::string& hash, const FolderAction& fill, const FolderAction& use)
{
    const fs::path entry = m_folder / stage / hash;
    fs::create_directories(entry.parent_path());
    EntryLock lock(entry);
    if (!lock.lock())
        throw std::runtime_error("cannot lock " + entry.string());

    if (!fs::exists(entry)) {
        const fs::path unfinished = entry.string() + UnfinishedSuffix;
        fs::remove_all(unfinished);
        fs::create_directory(unfinished);
        fill(unfinished);
        fs::rename(unfinished, entry);
    }
    // Prune sorts by this time, so a reused entry counts as new again.
    fs::last_write_time(entry, fs::file_time_type::clock::now());
    use(entry);
    Prune(entry.parent_path());
}

void StageCache::Prune(const fs::path& stageFolder)
{
    std::multimap<fs::file_time_type, fs::path, std::greater<>> newestFirst;
    std::error_code removedMeanwhile;
    for (const auto& entry : fs::directory_iterator(stageFolder)) {
        if (entry.is_directory(removedMeanwhile))
            newestFirst.emplace(entry.last_write_time(removedMeanwhile), entry.path());
    }

    size_t seen = 0;
    for (const auto& [time, entry] : newestFirst) {
        EntryLock lock(entry);
        // Counting comes first, so the newest six are skipped without touching their locks. An
        // older entry in use elsewhere is left alone, as tryLock does not wait.
        if (++seen <= EntriesKeptPerStage || !lock.tryLock())
            continue;
        // Renamed first, so that an interrupted removal cannot leave a partial entry that looks finished.
        const fs::path doomed = fs::path(entry).replace_extension(UnfinishedSuffix);
        fs::rename(entry, doomed, removedMeanwhile);
        fs::remove_all(doomed, removedMeanwhile);
    }
}

} // namespace Skarn
