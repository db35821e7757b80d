/*
 * Opens a campaign level as a solo match on the server. The two indexes are stored in the battle
 * and also sent with the request as text. Success arrives through the battle's ready start,
 * failure through the request's error callback, and StartMode later reads the indexes back from
 * the current battle.
 */
#include "battle/modes/DungeonMode.h"

#include "battle/BattleController.h"
#include "battle/PlayView.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/save/GameData.h"
#include "net/ServerManager.h"
#include "net/protocol/JSONFields.h"
#include "ui/UIManager.h"

namespace Skarn {

void DungeonMode::Initialize(Action successHandler, Action errorHandler, const GameModeData& data)
{
    using namespace JSONFields;
    const int* dungeon = Find<int>(data, DUNGEON_INDEX);
    const int* level = Find<int>(data, STAGE_INDEX);
    // Tested before SetUpBattle, so a refusal here leaves no new battle behind.
    if (!dungeon || !level) {
        Refuse("[DungeonMode::Initialize] ERROR: no level is named", errorHandler);
        return;
    }

    UIManager::ShowWaitingScreen();
    Battle& battle = SetUpBattle(EGameMode::Single, GameData::Instance()->IsArMode(), std::move(successHandler));
    battle.SetDungeonIndex(*dungeon);
    battle.SetLevelIndex(*level);

    // This takes errorHandler over, so nothing below may use it.
    const auto onError = [errorHandler = std::move(errorHandler)](const BackendError& error) {
        Refuse("[DungeonMode::Initialize] ERROR: " + error.ToString(), errorHandler);
    };
    ServerManager::Instance()->CreateSoloMatch(
        {}, onError, {{DUNGEON_INDEX, std::to_string(*dungeon)}, {STAGE_INDEX, std::to_string(*level)}});
}

void DungeonMode::StartMode()
{
    const bool isAr = GameData::Instance()->IsArMode();
    PlayView::SetTrackedImages(1);
    PlayView::Show(isAr);
    // Cards are looked for from the first request for a fighter on.
    PlayView::SetTracking(false);
    EnterPlay();

    const Battle& battle = *BattleController::CurrentBattle();
    // Both indexes are reported one higher than they are stored: 0 and 4 go out as 1 and 5.
    AnalyticsManager::Instance()->DungeonStart(battle.DungeonIndex() + 1, battle.LevelIndex() + 1);
    AnalyticsManager::Instance()->DungeonStart(battle.DungeonIndex() + 1, battle.LevelIndex() + 1, isAr);
    UIManager::Instance()->TryTutorialShow(ETutorialScreenType::InGame);
}

} // namespace Skarn
