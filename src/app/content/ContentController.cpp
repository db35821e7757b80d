/*
 * Brings the missing content onto the device and raises OnContentReady once it is mounted. Start
 * runs CheckDownload, which reads the catalogue and measures what is missing: with nothing left it
 * raises the event, with a connection it hands over to Load, and otherwise it checks again after a
 * pause. Failed downloads and returning connections come back through RestartDownload. The
 * routines and the reachability callback share four flags, which decide when to wait, when to
 * restart and when the popup may appear.
 */
#include "app/content/ContentController.h"

#include "core/GameManager.h"
#include "core/config/RemoteConfigManager.h"
#include "core/helpers/ApplicationHelpers.h"
#include "core/helpers/Format.h"
#include "core/helpers/SingletonHelpers.h"
#include "core/localization/ScriptLocalization.h"
#include "data/battle/BattleSettings.h"
#include "engine/Log.h"
#include "platform/Platform.h"
#include "platform/bundles/BundleDownload.h"
#include "platform/bundles/BundleFormat.h"
#include "platform/storage/Files.h"
#include "ui/UIManager.h"
#include "ui/popups/LoadingScreen.h"

namespace Skarn {
namespace {

namespace fs = std::filesystem;

constexpr auto BundleType = "prod";
constexpr int LowMemoryMb = 1536;
constexpr float OfflineCheckDelay = 3;
constexpr float ProgressPeriod = 0.5f;
constexpr float StorageRetryDelay = 2;

const ContentDelivery::Keys Labels{BundleFormat::FightersLabel, BundleFormat::ScenesLabel};

void ShowProgressOf(const BundleDownload& download, LoadingScreen& screen)
{
    // The casts come before the division: 1 of 4 bytes gives 0.25, where whole numbers would give
    // 0. Load runs only after the check has found something to download.
    screen.SetProgress(static_cast<float>(download.DownloadedBytes()) / static_cast<float>(download.TotalBytes()));
    screen.SetProgressCurr(download.DownloadedBytes());
}

/// The entries two levels below the folder.
std::vector<fs::path> CachedVersions(const fs::path& cacheFolder)
{
    std::vector<fs::path> versions;
    for (const fs::directory_entry& bundle : fs::directory_iterator(cacheFolder)) {
        // Loose files on the first level are skipped. The folder itself must exist, since the
        // iterator throws otherwise; ClearOldData tests that first.
        if (bundle.is_directory())
            versions.insert(versions.end(), fs::directory_iterator(bundle), fs::directory_iterator());
    }
    return versions;
}

} // namespace

ContentController::ContentController()
    : m_delivery(Format("{0}/content/{1}", Platform::Current().Options().serverUrl, BundleType),
        ApplicationHelpers::AssetBundlesFolder())
{
}

EDLCPlatform ContentController::Platform()
{
    switch (Platform::Current().Device().operatingSystem) {
    case EOperatingSystem::Android:
        return EDLCPlatform::Android;
    case EOperatingSystem::iOS:
        return EDLCPlatform::iOS;
    default:
        return EDLCPlatform::Unknown;
    }
}

void ContentController::Awake()
{
    // Exactly 1536 MB still counts as low memory. The flag is set before the object registers, so
    // whoever reaches it through Instance() finds the value decided.
    HdTextures = Platform::Current().Device().systemMemoryMb > LowMemoryMb;
    if (!RegisterInstance())
        SingletonHelpers::LogDuplicateAndDestroy(this, Instance());
}

void ContentController::Start()
{
    m_loadingScreen = dynamic_cast<LoadingScreen*>(UIManager::ShowScreen(EScreenType::LoadingScreen, true, true));
    // Without the screen nothing is downloaded: RestartDownload, too, returns when the pointer is
    // empty.
    if (!m_loadingScreen)
        return;
    m_loadingScreen->ShowChecking();
    Log::Info(Format("[ContentController::Start] Initialising the content. Bundle type: {0}", BundleType));
    RestartDownload();
}

void ContentController::OnReachabilityChanged(bool isReachable)
{
    m_isReachable = isReachable;
    if (isReachable) {
        // Restarts only after a pause, so that a repeated notice of a good connection does not cut
        // a download that is under way.
        if (m_downloadingPaused)
            RestartDownload();
        UIManager::HideNoInternetPopup();
        Log::Info("<color=green>ContentLoader. Remote config ready</color>");
        return;
    }
    ShowNoInternetPopup();
    StopDownloader();
    // A download notices the loss by itself. The checks must go on too: the cache may hold all that is needed.
    if (!m_loadRoutine.IsRunning())
        RestartDownload();
}

void ContentController::StopDownloader()
{
    // Set even when no routine runs, because others read it: CheckDownload waits first when it is
    // set, and OnReachabilityChanged restarts only then.
    m_downloadingPaused = true;
    if (!m_downloaderRoutine.IsRunning())
        return Log::Info("Downloader already stopped");
    Log::Info("<color=yellow>Stopping active download</color>");
    m_downloaderRoutine.Stop();
}

void ContentController::RestartDownload()
{
    // Once the content is ready, a late change of the connection must not start the whole check
    // again.
    if (!m_loadingScreen || OnContentReady.IsReady())
        return;
    // Ends the running check or download first, so that two never work side by side. CheckDownload
    // and Load call this themselves, as their last act; keep it so, because the call stops the
    // caller too.
    StopAllRoutines();
    m_downloaderRoutine = StartRoutine(CheckDownload());
}

Routine ContentController::CheckDownload()
{
    m_checking = true;
    if (m_downloadingPaused)
        co_await WaitSeconds(OfflineCheckDelay);

    // Each check reads the catalogue anew: a download may have failed because newer content was published.
    const Async<bool> catalog = m_delivery.Initialize();
    co_await catalog;
    // Stores the new answer and keeps the former one. Only the change from false to true, a server
    // that has come back, asks for the configuration below.
    const bool wasServerAnswering = std::exchange(m_isServerAnswering, catalog.Result());
    // A server that comes back need not change the reachability, which would otherwise fetch the configuration.
    if (m_isServerAnswering && !wasServerAnswering)
        RemoteConfigManager::Instance()->OnReachabilityChanged(true);
    const bool isComplete = m_delivery.GetDownloadSize(Labels) == 0;
    // Needs both flags behind IsOnline: a reachable network with a silent server keeps the popup.
    // Complete content removes it even offline.
    if (isComplete || (IsOnline() && !wasServerAnswering))
        UIManager::HideNoInternetPopup();

    if (isComplete) {
        RaiseContentReady();
    } else if (IsOnline()) {
        m_loadRoutine = StartRoutine(Load());
    } else {
        // Order matters here. The pause makes the next check wait three seconds instead of asking
        // the server without a break, and m_checking must be false before ShowNoInternetPopup,
        // which does nothing while a check runs. The next check sets it again.
        m_downloadingPaused = true;
        m_checking = false;
        ShowNoInternetPopup();
        RestartDownload();
    }
}

Routine ContentController::Load()
{
    const std::unique_ptr<BundleDownload> download = m_delivery.DownloadDependencies(Labels);
    m_loadingScreen->ShowProgress(0);
    m_loadingScreen->SetProgressMax(download->TotalBytes());
    // Looks at the download every half second and leaves when it is done or the connection is
    // lost. Success is asked for afterwards, so a download that finished just as the connection
    // went still counts.
    do {
        ShowProgressOf(*download, *m_loadingScreen);
        co_await WaitSeconds(ProgressPeriod);
    } while (!download->IsDone() && m_isReachable);

    if (!download->HasSucceeded()) {
        Log::Error("Downloading bundles failed, retry.");
        // The storage watch tells the player why; the retries need not come as fast as for a cut connection.
        if (Files::Problem(Platform::Current().DataFolder()) != Files::EProblem::None)
            co_await WaitSeconds(StorageRetryDelay);
        RestartDownload();
        co_return;
    }
    // The last look may be half a second old; this brings the bar to its final state. Old versions
    // are deleted only after the new ones are mounted, so a failed download costs nothing that was
    // cached.
    ShowProgressOf(*download, *m_loadingScreen);
    RaiseContentReady();
    ClearOldData();
}

void ContentController::RaiseContentReady()
{
    // Mounted before the event, because listeners such as ContentObjectLoader load their assets as
    // soon as it is raised.
    m_delivery.Mount(Labels);
    OnContentReady.Raise();
}

void ContentController::ShowNoInternetPopup()
{
    const bool isOnMainMenu = UIManager::TopScreenType() == EScreenType::MainMenuScreen;
    // Stays silent where the player needs no connection to go on: on the main menu, or with the
    // content ready. While a check is running its result is awaited first.
    if (IsOnline() || isOnMainMenu || m_checking || OnContentReady.IsReady())
        return;

    if (m_loadingScreen)
        m_loadingScreen->ShowChecking();
    // A button does not get rid of the popup while the connection is missing: closing it asks the
    // same conditions again. Unknown, which is no button, lets it go.
    UIManager::ShowNoInternetPopup(Guard([this](PopupBase::EBtnClicked button) {
        if (button != PopupBase::EBtnClicked::Unknown)
            ShowNoInternetPopup();
    }));
}

void ContentController::ClearOldData()
{
    const BundleCache& cache = m_delivery.Cache();
    if (!m_delivery.Catalog() || !fs::exists(cache.Folder()))
        return;

    Log::Info("[ContentController::ClearOldData] Started");
    std::set<fs::path> current;
    // Both the folder and the download file of a listed bundle count as current.
    for (const BundleRecord& bundle : m_delivery.Catalog()->bundles)
        current.insert({cache.FolderOf(bundle), cache.DownloadFileOf(bundle)});
    // The versions are gathered into a list first, so deleting does not disturb a directory
    // iterator that is still walking.
    for (const fs::path& version : CachedVersions(cache.Folder())) {
        if (current.contains(version))
            continue;
        fs::remove_all(version);
        Log::Info("[ContentController::ClearOldData] Deleted " + version.string());
    }
    Log::Info("[ContentController::ClearOldData] Complete");
}

void ContentController::CheckLastClientVersion()
{
    const int storeVersion = RemoteConfigManager::GetInt(Format("version_{0}", Platform()));
    const std::uint32_t clientVersion =
        BattleSettings::GetClientVersion(Platform::Current().Device().applicationVersion);
    Log::Warning(Format("Versions Store: {0} Client: {1}", storeVersion, clientVersion));
    // Equal versions pass, and so does a store version of 0, since no unsigned number is smaller.
    if (clientVersion >= static_cast<std::uint32_t>(storeVersion))
        return;

    // After the store page is opened the check runs again at once, so an outdated client finds the
    // popup there on return. Other ways of closing it end the matter.
    const auto onUpdateClientPopupClose = [this](PopupBase::EBtnClicked button) {
        if (button != PopupBase::EBtnClicked::FirstBtn)
            return;
        OpenAppUrl();
        CheckLastClientVersion();
    };
    UIManager::ShowOneButtonPopup(ScriptLocalization::PUP_SERVER_UPDATE_CLIENT_ERROR(), Guard(onUpdateClientPopupClose),
        ScriptLocalization::PUP_BTN_OK());
}

void ContentController::OpenAppUrl()
{
    Platform::Current().OpenUrl(GameManager::Instance()->UrlApp());
}

} // namespace Skarn
