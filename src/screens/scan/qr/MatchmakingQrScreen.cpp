/*
 * Scans for opponents until a duel starts or the player leaves. OpenScanner asks the server
 * manager for a scanner and subscribes to its events; a recognised code brings up the waiting
 * screen, and then OnError refuses it or OnComplete hands the opponent to the duel matchmaker.
 * After a completed scan a routine waits for the popups to go and opens a scanner again. The flag
 * m_isQRRecognized spans the time from the reading to the answer, and blocks the exit button
 * meanwhile.
 */
#include "screens/scan/qr/MatchmakingQrScreen.h"

#include "ar/scanning/Scanners.h"
#include "battle/DuelMatchmaker.h"
#include "core/GameManager.h"
#include "core/helpers/Format.h"
#include "core/localization/ScriptLocalization.h"
#include "core/sound/SoundManager.h"
#include "data/player/LocalPlayerProfile.h"
#include "engine/Log.h"
#include "net/ServerManager.h"
#include "ui/UIManager.h"
#include "ui/popups/TimerPopup.h"

namespace Skarn {

void MatchmakingQrScreen::OnShow()
{
    QrScreen::OnShow();
    OpenScanner();
}

void MatchmakingQrScreen::OnHide()
{
    QrScreen::OnHide();
    UIManager::HideWaitingScreen();
    m_isQRRecognized = false;
}

void MatchmakingQrScreen::OnExitBtnClick()
{
    if (m_isQRRecognized)
        return;
    PlaySfx(ESfxType::ClickBack);
    GameManager::Instance()->ExitFromDuelMatchmakingQr();
    UIManager::ShowScreen(EScreenType::MainMenuScreen, true, true);
}

void MatchmakingQrScreen::OpenScanner()
{
    // The frame still has its "complete" style when a finished scan leads back here, since the
    // base's OnShow does not run again.
    SetupFailFrame();
    const auto onOpened = [this](IMatchmakerQR&) {
        MatchmakerQR& scanner = *MatchmakerQR::Instance();
        scanner.OnComplete.Add(this, [this](const UserProfileObject* opponent) { OnComplete(*opponent); });
        scanner.OnQRRecognized.Add(this, [this](const std::string&) { OnQRRecognized(); });
        scanner.OnError.Add(this, &MatchmakingQrScreen::OnError);
        Attach(scanner);
    };
    ServerManager::Instance()->ShowQRMatchmaker(
        onOpened, [this](const BackendError& error) { OnError(error.Message); });
}

void MatchmakingQrScreen::OnQRRecognized()
{
    Log::Info("QR Recognized");
    // The server manager hears of a code first, and may have refused it already.
    if (UIManager::IsOneButtonPopupShow())
        return;
    m_isQRRecognized = true;
    UIManager::ShowWaitingScreen();
}

void MatchmakingQrScreen::OnError(const std::string& text)
{
    // Reached from the scanner's error event and from a failed request for a scanner. Clearing the
    // flag lets the exit button work again.
    m_isQRRecognized = false;
    UIManager::HideWaitingScreen();
    RefuseCode(text);
}

void MatchmakingQrScreen::OnComplete(const UserProfileObject& opponent)
{
    Log::Info(Format("QR Scan Completed. Matching user: {0}[{1}]", opponent.DisplayName(), opponent.Id()));
    SetupCompleteFrame();
    m_isQRRecognized = false;
    UIManager::HideWaitingScreen();

    // The matchmaker hears no answer while a game mode runs.
    GameManager::Instance()->ExitFromDuelMatchmakingQr();
    // Stands in when the opponent is not among the friends: a translated general name with the
    // opponent's real id.
    const PlayerProfile stranger{.Nickname = Translate("SCR_QR_OPPONENT"), .Id = opponent.Id()};
    DuelMatchmaker& matchmaker = *DuelMatchmaker::Instance();
    matchmaker.PlayerForDuel = LocalPlayerProfile::Instance()->GetFriendProfile(opponent.Id()).value_or(stranger);
    matchmaker.AwaitAnswer();
    // Like the exit button, the back key is ignored from the code's reading to the answer: only the popup's own
    // button calls the challenge off.
    if (auto* wait = UIManager::GetPopup<TimerPopup>(EPopupType::TimerPopup); wait && wait->IsShowed())
        wait->IgnoreBackKey();
    // The base's OnHide stops all routines, so leaving the screen also ends this wait and no
    // scanner is opened behind another screen.
    StartRoutine(ScanAgainUnlessDuelStarts());
}

Routine MatchmakingQrScreen::ScanAgainUnlessDuelStarts()
{
    co_await WaitWhile([] { return UIManager::IsPopupShow() || UIManager::IsWaitingScreenShow(); });
    co_await WaitSeconds(RescanDelay);
    OpenScanner();
}

} // namespace Skarn
