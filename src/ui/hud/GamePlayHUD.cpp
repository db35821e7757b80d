#include "ui/hud/GamePlayHUD.h"

#include "ui/UIManager.h"

namespace Skarn {

GamePlayHUD::GamePlayHUD()
{
    messageRoot.SetActive(false);
}

void GamePlayHUD::ShowMessage(const std::string& message)
{
    messageRoot.SetActive(true);
    SetMessage(message);
}

void GamePlayHUD::HideMessage()
{
    messageRoot.SetActive(false);
    SetMessage("");
}

void GamePlayHUD::OnShowMatchmakingScreenBtnClick()
{
    UIManager::ShowScreen(EScreenType::MatchmakingQrScreen);
}

} // namespace Skarn
