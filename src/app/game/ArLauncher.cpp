#include "app/game/ArLauncher.h"

#include "core/helpers/Format.h"
#include "core/localization/ScriptLocalization.h"
#include "core/save/GameData.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "platform/Platform.h"
#include "platform/camera/CameraDevice.h"
#include "ui/UIManager.h"

namespace Skarn {

ArLauncher::ArLauncher(const GameSeams& seams)
    : m_seams(seams)
{
}

void ArLauncher::StartPermissionCheck(Action onAnswered)
{
    m_debugStartTime = Time::UtcNow();
    m_seams.checkCameraPermission(Guard([this, onAnswered](bool granted) {
        if (granted)
            StartRoutine(InitArEngine([this] { OnArEngineInitialized(); }, [] {}));
        else
            GameData::Instance()->SetIsArMode(false);
        onAnswered();
    }));
}

void ArLauncher::CheckCamPermissionBeforeArMode(Action onUsable, Action onUnusable)
{
    if (m_seams.isArInitialized())
        return onUsable();

    const auto onAnswer = Guard([=, this](bool granted) { OnCamCheckedBeforeArMode(granted, onUsable, onUnusable); });
    UIManager::ShowOneButtonPopup(ScriptLocalization::PUP_NO_CAMERA_PERMISSION(),
        Guard([this, onAnswer](PopupBase::EBtnClicked) { m_seams.checkCameraPermission(onAnswer); }),
        ScriptLocalization::PUP_BTN_OK());
}

void ArLauncher::OnCamCheckedBeforeArMode(bool granted, Action onUsable, Action onUnusable)
{
    if (!granted)
        onUnusable();
    else if (m_seams.isArInitialized())
        onUsable();
    else
        StartRoutine(InitArEngine(std::move(onUsable), std::move(onUnusable)));
}

Routine ArLauncher::InitArEngine(Action onInitialized, Action onError)
{
    UIManager::ShowWaitingScreen("");
    co_await EndOfFrame();
    if (m_seams.isArInitialized()) {
        onInitialized();
        co_return;
    }
    m_seams.initArEngine(Guard(onInitialized), Guard([onError] {
        UIManager::HideWaitingScreen();
        GameData::Instance()->SetIsArMode(false);
        onError();
    }));
}

void ArLauncher::OnArEngineInitialized()
{
    const std::chrono::duration<double> elapsed = Time::UtcNow() - m_debugStartTime;
    Log::Warning(Format("[GameManager::OnArEngineInitialized] The tracker is ready after {0:F2} s", elapsed.count()));
    UIManager::HideWaitingScreen();
    const bool hasCamera = !Platform::Current().Camera().Name().empty();
    if (!hasCamera)
        GameData::Instance()->SetIsArMode(false);
}

} // namespace Skarn
