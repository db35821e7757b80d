/*
 * Builds the desktop services from the options and hands them out through one current Platform.
 * The constructor prepares the data folder first, since the preferences and the device id live in
 * it, and makes the sign-in last, from that id. The camera and the links are made when first asked
 * for, and the setters put other implementations in place. Changes of the application's state
 * become focus and pause events, and the preferences are saved when focus is lost and on quitting.
 */
#include "platform/Platform.h"

#include "engine/Log.h"
#include "platform/DeviceId.h"
#include "platform/RemoteSettings.h"
#include "platform/backend/WebSocketBackend.h"
#include "platform/camera/CameraDevice.h"
#include "platform/http/DesktopHttpClient.h"
#include "platform/links/DesktopLinks.h"
#include "platform/network/DesktopNetwork.h"
#include "platform/signin/DesktopSignIn.h"
#include "platform/storage/Preferences.h"

#include <fmt/format.h>

#include <QDesktopServices>
#include <QGuiApplication>
#include <QLocale>
#include <QStandardPaths>
#include <QUrl>

#include <unistd.h>

namespace Skarn {
namespace {

namespace fs = std::filesystem;

Platform* s_current = nullptr;

PlatformOptions PrepareDataFolder(PlatformOptions options)
{
    options.dataFolder = options.ResolvedDataFolder();
    try {
        // True only when the folder was made just now, so a folder that already existed keeps its
        // permissions.
        if (fs::create_directories(options.dataFolder))
            fs::permissions(options.dataFolder, fs::perms::owner_all);
    } catch (const fs::filesystem_error& failure) {
        throw DataFolderNotMade(failure, options.dataFolder);
    }
    return options;
}

DeviceInfo DetectDevice()
{
    const QString product = QSysInfo::productType();
    DeviceInfo device;
    if (product == "android")
        device.operatingSystem = EOperatingSystem::Android;
    else if (product == "ios")
        device.operatingSystem = EOperatingSystem::iOS;
    else if (product == "windows")
        device.operatingSystem = EOperatingSystem::Windows;
    // Widened to 64 bits before multiplying, and the shift comes last: 2,097,152 pages of 4096
    // bytes are 8 GiB, which gives 8192.
    device.systemMemoryMb = static_cast<int>(std::int64_t{sysconf(_SC_PHYS_PAGES)} * sysconf(_SC_PAGESIZE) >> 20);
    device.languageCode = QLocale::languageToCode(QLocale::system().language()).toStdString();
    device.applicationVersion = SKARN_VERSION;
    return device;
}

void OpenInBrowser(const std::string& url)
{
    if (!QDesktopServices::openUrl(QUrl(QString::fromStdString(url))))
        Log::Error(fmt::format("[Platform::OpenUrl] Nothing can open {}", url));
}

} // namespace

DataFolderNotMade::DataFolderNotMade(const fs::filesystem_error& failure, fs::path folder)
    : std::runtime_error(fmt::format("Can't create the data folder {}: {}", folder.string(), failure.code().message()))
    , m_folder(std::move(folder))
{
}

fs::path PlatformOptions::ResolvedDataFolder() const
{
    if (dataFolder.empty())
        return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString();
    // Made absolute once, at the start, so a later change of the working directory does not move
    // the folder.
    return fs::absolute(dataFolder);
}

Platform::Platform(PlatformOptions options)
    : m_options(PrepareDataFolder(std::move(options)))
    , m_device(DetectDevice())
    , m_preferences(std::make_unique<Preferences>(DataFolder() / PreferencesFileName))
    , m_http(std::make_unique<DesktopHttpClient>())
    , m_remoteSettings(std::make_unique<RemoteSettings>(m_options.serverUrl + "/config"))
    , m_backend(std::make_unique<WebSocketBackend>(QUrl(QString::fromStdString(m_options.serverUrl))))
    , m_network(std::make_unique<DesktopNetwork>(QUrl(QString::fromStdString(m_options.serverUrl))))
    , m_urlOpener(OpenInBrowser)
{
    // Needs both the folder and the preferences, and has to come before the sign-in, which is
    // built from the id.
    m_device.uniqueId = DeviceId::Load(DataFolder(), *m_preferences);
    m_signIn = std::make_unique<DesktopSignIn>(m_device.uniqueId);
    // Only one Platform may exist at a time; the destructor makes room for the next.
    Q_ASSERT(!s_current);
    s_current = this;
    // Without a GUI application there are no state changes to follow, and the connection stays
    // empty.
    if (auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        m_stateConnection = QObject::connect(application, &QGuiApplication::applicationStateChanged,
            [this](Qt::ApplicationState state) { SetApplicationState(state); });
    }
}

Platform::~Platform()
{
    // The connected lambda holds this object's address, so it must not be called after this point.
    QObject::disconnect(m_stateConnection);
    s_current = nullptr;
}

Platform& Platform::Current()
{
    Q_ASSERT(s_current);
    return *s_current;
}

CameraDevice& Platform::Camera()
{
    // A failure is not remembered: each further call tries the same option again, and throws again
    // if it still fits nothing.
    if (!m_camera)
        m_camera = CreateCameraDevice(m_options.camera);
    if (!m_camera)
        throw std::runtime_error(
            fmt::format("'{}' is neither a camera nor a picture or video file.", m_options.camera));
    return *m_camera;
}

ILinks& Platform::Links()
{
    if (!m_links)
        m_links = std::make_unique<DesktopLinks>(DataFolder());
    return *m_links;
}

void Platform::OpenUrl(const std::string& url)
{
    if (!url.empty())
        m_urlOpener(url);
}

void Platform::Quit()
{
    // The flag is set before the event is raised, so a listener that calls Quit again returns here
    // at once.
    if (std::exchange(m_isQuitting, true))
        return;
    OnQuit.Raise();
    // Saved after the event, so that what the listeners store while quitting is written too.
    m_preferences->Save();
}

void Platform::SetHttp(std::unique_ptr<IHttpClient> http)
{
    m_http = std::move(http);
}

void Platform::SetNetwork(std::unique_ptr<INetwork> network)
{
    m_network = std::move(network);
}

void Platform::SetSignIn(std::unique_ptr<ISignIn> signIn)
{
    m_signIn = std::move(signIn);
}

void Platform::SetCamera(std::unique_ptr<CameraDevice> camera)
{
    // After a null pointer, the next call of Camera makes one from the options again.
    m_camera = std::move(camera);
}

void Platform::SetApplicationState(Qt::ApplicationState state)
{
    const bool hasFocus = state == Qt::ApplicationActive;
    // An inactive window is out of focus but not paused. Going from active to inactive raises
    // OnFocus(false) alone; going on to hidden raises OnPause(true).
    const bool isPaused = state == Qt::ApplicationSuspended || state == Qt::ApplicationHidden;
    // The new value is stored before listeners run, and a state that leaves it unchanged raises
    // nothing.
    if (std::exchange(m_hasFocus, hasFocus) != hasFocus)
        OnFocus.Raise(hasFocus);
    if (std::exchange(m_isPaused, isPaused) != isPaused)
        OnPause.Raise(isPaused);
    // A phone may end a game in the background without a further word.
    if (!hasFocus)
        m_preferences->Save();
}

} // namespace Skarn
