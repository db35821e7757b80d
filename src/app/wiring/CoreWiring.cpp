/*
 * Creates the base that the other parts build on: texts, saved data, language, remote
 * configuration, analytics, settings and log files. The order in CreateCore counts: the texts are
 * loaded and GameData exists before the language is prepared.
 */
#include "app/Application.h"

#include "core/analytics/AnalyticsAppProvider.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/analytics/DesignEventAnalyticsController.h"
#include "core/analytics/ParamAnalyticsController.h"
#include "core/config/RemoteConfigManager.h"
#include "core/helpers/ThreadDispatcher.h"
#include "core/log/FileDebugWrapper.h"
#include "core/save/GameData.h"
#include "engine/Assets.h"
#include "engine/QualitySettings.h"
#include "engine/Translator.h"
#include "platform/analytics/AnalyticsFiles.h"

namespace Skarn {
namespace {

// The two controllers are made before the manager, which takes weak references to them. It does
// not keep them alive; the shared Analytics object does.
void CreateAnalytics(const std::filesystem::path& folder)
{
    GameObject& analytics = GameObject::Create("Analytics");
    analytics.AddComponent<AnalyticsAppProvider>(std::make_unique<NamedEventFile>(folder / "named-events.jsonl"));
    auto& named = analytics.AddComponent<ParamAnalyticsController>();
    auto& design = analytics.AddComponent<DesignEventAnalyticsController>(
        std::make_unique<DesignEventFile>(folder / "design-events.jsonl"));
    analytics.AddComponent<AnalyticsManager>(std::vector<Weak<AnalyticsController>>{&named, &design});
}

} // namespace

void Application::CreateCore()
{
    Translator::Current().LoadFolder(Assets::ContentFolder() / "texts");
    ThreadDispatcher::InstantiateOnLoad();
    GameData::Create();
    GameManager::PrepareLanguage();
    RemoteConfigManager::LoadAtStartup();
    // Written below the data folder, while the texts above are read from the content folder.
    CreateAnalytics(m_platform.DataFolder() / "analytics");

    GameObject& settings = GameObject::Create("Settings");
    settings.AddComponent<GameSettings>(m_settings.switches);
    settings.AddComponent<QualitySettings>();

    GameObject& logFiles = GameObject::Create("LogFiles");
    // The inner call runs first, so the FileDebug exists before the wrapper that receives it.
    logFiles.AddComponent<FileDebugWrapper>(logFiles.AddComponent<FileDebug>());
}

} // namespace Skarn
