#pragma once

#include <string>

namespace Skarn {

enum class EOperatingSystem { Other, Android, iOS, Windows };

/// What the game may know about the device that it runs on.
struct DeviceInfo {
    EOperatingSystem operatingSystem = EOperatingSystem::Other;
    int systemMemoryMb = 0;
    /// The two-letter code of the system's language.
    std::string languageCode;
    /// Random, and the same for as long as the data folder is kept.
    std::string uniqueId;
    std::string applicationVersion;
};

} // namespace Skarn
