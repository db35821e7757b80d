#pragma once

#include "core/content/DLCConfig.h"
#include "engine/Component.h"
#include "engine/ReadyEvent.h"
#include "engine/Singleton.h"
#include "platform/bundles/ContentDelivery.h"

namespace Skarn {

class LoadingScreen;

/// Holds the game at the loading screen until all the content that it needs is on the device, waiting out lost
/// connections and retrying failed downloads without limit. It also asks for an update of an outdated client.
class ContentController final : public Component, public Singleton<ContentController> {
public:
    ContentController();

    static bool IsContentReady() { return Instance() && Instance()->OnContentReady.IsReady(); }
    static EDLCPlatform Platform();

    ContentDelivery& Delivery() { return m_delivery; }
    bool IsReachable() const { return m_isReachable; }
    void OnReachabilityChanged(bool isReachable);

    void StopDownloader();
    void RestartDownload();
    /// Deletes the cached bundle versions that the catalogue no longer lists.
    void ClearOldData();

    void CheckLastClientVersion();
    static void OpenAppUrl();

    ReadyEvent OnContentReady;
    /// Whether this device may load high-resolution textures.
    bool HdTextures = true;

private:
    void Awake() override;
    void Start() override;

    Routine CheckDownload();
    Routine Load();
    void RaiseContentReady();
    void ShowNoInternetPopup();
    bool IsOnline() const { return m_isReachable && m_isServerAnswering; }

    ContentDelivery m_delivery;
    Weak<LoadingScreen> m_loadingScreen;
    RoutineHandle m_downloaderRoutine;
    RoutineHandle m_loadRoutine;
    bool m_isReachable = true;
    bool m_isServerAnswering = true;
    bool m_downloadingPaused = false;
    bool m_checking = true;
};

} // namespace Skarn
