/*
 * Keeps the dungeon progress in GameData, fetches it from the service and hands it to the
 * selection screen.
 */
#include "screens/meta/campaign/Campaign.h"

#include "core/save/GameData.h"
#include "net/battle/DungeonDataManager.h"
#include "screens/meta/campaign/DungeonSelectionScreen.h"
#include "ui/UIManager.h"

namespace Skarn::Campaign {

const DungeonState* KnownProgress()
{
    const DungeonState* progress = GameData::Instance()->DungeonStateData.get();
    // A state without stages counts as not fetched.
    return progress && !progress->Stages.empty() ? progress : nullptr;
}

void KeepProgress(const DungeonState& progress)
{
    // Stores a copy in a new object, so a pointer got earlier from KnownProgress must not be used
    // after this call.
    GameData::Instance()->DungeonStateData = std::make_shared<DungeonState>(progress);
}

void FetchProgress(std::function<void(bool, const DungeonState&)> onFetched)
{
    UIManager::ShowWaitingScreen();
    ServiceManager::GetOrCreate().GetModule<DungeonDataManager>()->FetchState(
        [onFetched](bool success, const DungeonState& progress) {
            UIManager::HideWaitingScreen();
            onFetched(success, progress);
        });
}

void StartDungeonSelection(const DungeonState& progress)
{
    // Init fills the screen after it is shown; if the cast fails, nothing is filled.
    if (auto* screen =
            dynamic_cast<DungeonSelectionScreen*>(UIManager::ShowScreen(EScreenType::DungeonSelectionScreen)))
        screen->Init(progress);
}

} // namespace Skarn::Campaign
