#pragma once

#include "engine/Event.h"
#include "platform/DeviceInfo.h"

#include <QObject>

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace Skarn {

class IBackend;
class CameraDevice;
class IHttpClient;
class ILinks;
class INetwork;
class ISignIn;
class Preferences;
class RemoteSettings;

/// What sets one client apart from another on the same machine.
struct PlatformOptions {
    static constexpr const char* DefaultServerUrl = "http://127.0.0.1:8184";

    /// One data folder is one phone. Empty: the user's standard folder for the game.
    std::filesystem::path dataFolder{};
    /// The base address of the hosted services, without a closing slash.
    std::string serverUrl = DefaultServerUrl;
    /// "none", "denied", a device or a file. Empty: the default camera, if there is one.
    std::string camera{};
    /// The link that the game was opened with.
    std::string launchLink{};
    bool isDebug = false;

    /// The absolute path that `dataFolder` stands for.
    std::filesystem::path ResolvedDataFolder() const;
};

/// The data folder is not there and cannot be created.
class DataFolderNotMade : public std::runtime_error {
public:
    DataFolderNotMade(const std::filesystem::filesystem_error& failure, std::filesystem::path folder);

    const std::filesystem::path& Folder() const { return m_folder; }

private:
    std::filesystem::path m_folder;
};

/// Owns the services that one client has of its device. It is created after the engine and destroyed before it.
class Platform {
public:
    static constexpr const char* PreferencesFileName = "preferences.json";

    /// Throws `DataFolderNotMade` when the data folder cannot be created.
    explicit Platform(PlatformOptions options);
    ~Platform();

    static Platform& Current();

    const PlatformOptions& Options() const { return m_options; }
    /// The persistent data folder; only its owner may enter it.
    const std::filesystem::path& DataFolder() const { return m_options.dataFolder; }
    DeviceInfo& Device() { return m_device; }
    Preferences& Prefs() { return *m_preferences; }
    IHttpClient& Http() { return *m_http; }
    RemoteSettings& Remote() { return *m_remoteSettings; }
    /// The camera that the options name, found on first use. Throws std::runtime_error when they name none.
    CameraDevice& Camera();
    /// Made on first use. Throws std::runtime_error when another client runs on the data folder.
    ILinks& Links();
    IBackend& Backend() { return *m_backend; }
    INetwork& Network() { return *m_network; }
    ISignIn& SignIn() { return *m_signIn; }

    /// Opens a web address with the system's handler.
    void OpenUrl(const std::string& url);
    /// Ends the game: raises OnQuit, once, and saves the preferences.
    void Quit();
    bool IsQuitting() const { return m_isQuitting; }

    void SetHttp(std::unique_ptr<IHttpClient> http);
    void SetNetwork(std::unique_ptr<INetwork> network);
    void SetSignIn(std::unique_ptr<ISignIn> signIn);
    void SetCamera(std::unique_ptr<CameraDevice> camera);
    void SetUrlOpener(std::function<void(const std::string&)> opener) { m_urlOpener = std::move(opener); }
    /// Raises OnFocus and OnPause as far as they change.
    void SetApplicationState(Qt::ApplicationState state);

    Event<bool> OnFocus;
    Event<bool> OnPause;
    Event<> OnQuit;

private:
    PlatformOptions m_options;
    DeviceInfo m_device;
    std::unique_ptr<Preferences> m_preferences;
    std::unique_ptr<IHttpClient> m_http;
    std::unique_ptr<RemoteSettings> m_remoteSettings;
    std::unique_ptr<IBackend> m_backend;
    std::unique_ptr<INetwork> m_network;
    std::unique_ptr<ISignIn> m_signIn;
    std::unique_ptr<CameraDevice> m_camera;
    std::unique_ptr<ILinks> m_links;
    std::function<void(const std::string&)> m_urlOpener;
    QMetaObject::Connection m_stateConnection;
    bool m_hasFocus = true;
    bool m_isPaused = false;
    bool m_isQuitting = false;
};

} // namespace Skarn
