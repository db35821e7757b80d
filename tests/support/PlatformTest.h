#pragma once

#include "platform/Platform.h"
#include "tests/support/EngineTest.h"

#include <QTemporaryDir>

#include <optional>

namespace Skarn {

/// A test with an Engine and with a Platform on a data folder of its own. No server answers at its address.
class PlatformTest : public EngineTest {
protected:
    PlatformTest() { Restart(); }
    ~PlatformTest() override { engine.DestroyAll(); }

    /// Ends every object and starts the platform anew on the same data folder, as a second launch does.
    void Restart(std::string serverUrl = "http://127.0.0.1:1")
    {
        engine.DestroyAll();
        platform.reset();
        platform.emplace(
            PlatformOptions{.dataFolder = dataFolder, .serverUrl = std::move(serverUrl), .camera = "none"});
    }

    const QTemporaryDir temporaryFolder;
    const std::filesystem::path dataFolder = temporaryFolder.filePath("phone").toStdString();
    std::optional<Platform> platform;
};

} // namespace Skarn
