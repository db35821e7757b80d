#pragma once

#include "core/helpers/EnumHelpers.h"

namespace Skarn {

class JsonMapper;

enum class EDLCPlatform { Unknown = -1, Android = 1, iOS = 2, Windows = 3 };
SKARN_ENUM_NAMES(EDLCPlatform, Unknown, Android, iOS, Windows);

/// The address of one bundle.
struct BundleInfo {
    std::string Name;
    std::string Url;

    void MapJson(JsonMapper& json);
};

/// The content addresses of one platform.
struct DLCInfo {
    EDLCPlatform Platform = EDLCPlatform::Unknown;
    std::string ManifestUrl;
    std::string VersionUrl;
    std::vector<BundleInfo> Bundles;

    void MapJson(JsonMapper& json);
    std::string ToString() const;
};

/// The content addresses of all platforms. Reading it derives the blank ones from the main address.
struct DLCConfig {
    std::string MainURL;
    std::vector<DLCInfo> DLCList;

    void MapJson(JsonMapper& json);
    /// Null when the platform is not listed.
    const DLCInfo* GetInfo(EDLCPlatform platform) const;
};

/// The content addresses for development and for release.
struct DLCSettings {
    DLCConfig Debug;
    DLCConfig Release;

    /// The one that suits how the game was started.
    std::string GetJSON() const;
};

} // namespace Skarn
