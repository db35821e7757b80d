/*
 * Prepares the table for looking at heroes and reports success before Initialize returns, as there
 * is no answer to wait for. Tracking and the HUD follow in StartMode.
 */
#include "battle/modes/PreviewMode.h"

#include "battle/BattleController.h"
#include "battle/PlayView.h"
#include "core/GameSettings.h"
#include "core/analytics/AnalyticsManager.h"
#include "presentation/targets/RandomCharActionsExecutor.h"
#include "ui/UIManager.h"

namespace Skarn {

void PreviewMode::Initialize(Action successHandler, Action, const GameModeData&)
{
    const GameSettings& switches = *GameSettings::Instance();
    // The setting is phrased in the negative, so it is inverted: IsPreviewWithoutAr being true
    // makes isAr false.
    const bool isAr = !switches.IsPreviewWithoutAr();
    Object().SetActive(true);
    PlayView::SetTrackedImages(2);
    PlayView::UseTargets(isAr);
    BattleController::Instance()->Initialize(EGameMode::Preview);
    PlayView::Show(isAr);
    PlayView::EnableFlyer(true);
    if (!switches.DisableRandomActionsExecutor())
        RandomCharActionsExecutor::Instance()->StartPlay();
    successHandler();
}

void PreviewMode::StartMode()
{
    PlayView::SetTracking(true);
    EnterPlay();
    AnalyticsManager::Instance()->PreviewModeStart();
}

void PreviewMode::Deinit()
{
    // This runs whether or not the settings let Initialize call StartPlay.
    RandomCharActionsExecutor::Instance()->StopPlay();
    BattleMode::Deinit();
}

void PreviewMode::ExitMode()
{
    UIManager::Instance()->TutorialPreviewHide(false);
    BattleMode::ExitMode();
}

} // namespace Skarn
