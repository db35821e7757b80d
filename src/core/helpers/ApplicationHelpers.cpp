#include "core/helpers/ApplicationHelpers.h"

#include "core/helpers/Format.h"
#include "engine/Log.h"
#include "platform/Platform.h"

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
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error)
        Log::Error(Format("Cannot create the folder {0}: {1}", path.string(), error.message()));
    return path;
}

} // namespace Skarn::ApplicationHelpers
