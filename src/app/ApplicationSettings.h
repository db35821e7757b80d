#pragma once

#include "core/GameManager.h"
#include "core/GameSettings.h"

namespace Skarn {

class JsonMapper;

/// The values of `content/settings/Application.json`.
struct ApplicationSettings {
    /// An address that begins with a slash lies on the server. Throws when the file is missing or malformed.
    static ApplicationSettings Load(const std::string& serverUrl);

    void MapJson(JsonMapper& json);

    GameManagerSettings game;
    DeveloperSwitches switches;
};

} // namespace Skarn
