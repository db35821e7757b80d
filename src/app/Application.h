#pragma once

#include "app/ApplicationSettings.h"
#include "app/GameSeams.h"
#include "engine/Engine.h"
#include "platform/Platform.h"

#include <QSize>

namespace Skarn {

class GameWindow;

/// How one client is started.
struct ApplicationOptions {
    PlatformOptions platform{};
    EngineOptions engine{};
    QSize windowSize{1280, 720};
    /// A test of the rules alone does without.
    bool hasWindow = true;
    /// Runs before any manager exists: the moment for a test to replace a service or to store a preference.
    std::function<void(Platform&)> preparePlatform{};
};

/// One whole client: it creates every manager, connects those that do not know each other, and ends them all in
/// reverse order. Its owner steps the engine, in real time or by hand. One may follow another in the same process.
class Application {
public:
    /// Throws when the camera or the shipped content is unusable; `StartRefused` when another client runs on the data
    /// folder, or the folder cannot be created.
    explicit Application(ApplicationOptions options);
    ~Application();

    Engine& GetEngine() { return m_engine; }
    GameWindow& Window() { return *m_window; }
    /// What the GameManager calls in the other layers.
    GameSeams& Seams() { return m_seams; }

private:
    void ClaimDataFolder();
    // One step for each concern, in the order of running; they are in wiring/.
    void CreateCore();
    void CreateData();
    void CreateInterface();
    void CreateGame();
    void CreateNetwork();
    void ConnectTable();
    void CreateBattle();
    void CreateDuels();
    void OpenWindow();

    /// Ends the objects while the platform, which they use to the last, is still there.
    struct ObjectsOwner {
        ~ObjectsOwner() { Engine::Current().DestroyAll(); }
    };

    ApplicationOptions m_options;
    Engine m_engine;
    Platform m_platform;
    ApplicationSettings m_settings;
    GameSeams m_seams;
    ObjectsOwner m_objectsOwner;
    std::unique_ptr<GameWindow> m_window;
};

} // namespace Skarn
