#include "core/helpers/ApplicationHelpers.h"

#include "core/helpers/Format.h"
#include "engine/Log.h"
#include "platform/Platform.h"

#include <mutex>
#include <set>

namespace Skarn::ApplicationHelpers {

std::filesystem::path WritableFolder()
{
    return CheckOrCreateFolder(Platform::Current().DataFolder() / "SkarnData");
}

std::filesystem::path AssetBundlesFolder()
{
    return CheckOrCreateFolder(WritableFolder() / "Bundles");
}

std::filesystem::path ConfigFolder()
{
    return CheckOrCreateFolder(WritableFolder() / "Configs");
}

std::filesystem::path CheckOrCreateFolder(std::filesystem::path path)
{
    // Said once until the folder can be made: the writes into it tell the player, and log what they fail to write.
    static std::mutex lock;
    static std::set<std::filesystem::path> failed;
    std::error_code error;
    std::filesystem::create_directories(path, error);
    const std::lock_guard guard(lock);
    if (!error)
        failed.erase(path);
    else if (failed.insert(path).second)
        Log::Error(Format("Cannot create the folder {0}: {1}", path.string(), error.message()));
    return path;
}

} // namespace Skarn::ApplicationHelpers
