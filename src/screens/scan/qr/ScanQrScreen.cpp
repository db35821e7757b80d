/*
 * Reads a friend's profile code, with AR tracking running for as long as the screen is shown. The
 * recognised text goes from Base64 to JSON to a profile; a usable one is handed to the duel
 * matchmaker and the screen goes back. If a step fails, RefuseCode tells the player and scanning
 * resumes.
 */
#include "screens/scan/qr/ScanQrScreen.h"

#include "ar/scanning/Scanners.h"
#include "ar/session/ArManager.h"
#include "battle/DuelMatchmaker.h"
#include "core/helpers/StringHelpers.h"
#include "core/localization/ScriptLocalization.h"
#include "core/sound/SoundManager.h"
#include "data/player/LocalPlayerProfile.h"
#include "engine/Log.h"
#include "net/ServerManager.h"

namespace Skarn {

void ScanQrScreen::OnShow()
{
    QrScreen::OnShow();
    ArManager::Instance()->StartTracking();
    ScannerQr& scanner = ScannerQr::Create(LocalPlayerProfile::Instance()->GetMyProfileJsonForQr());
    // Subscribed before Attach, because Attach already starts the scanning.
    scanner.OnQRRecognized.Add(this, &ScanQrScreen::OnQRRecognized);
    Attach(scanner);
}

void ScanQrScreen::OnHide()
{
    QrScreen::OnHide();
    ArManager::Instance()->StopTracking();
}

void ScanQrScreen::OnExitBtnClick()
{
    PlaySfx(ESfxType::ClickBack);
    GoBack();
}

void ScanQrScreen::OnQRRecognized(const std::string& text)
{
    Log::Info("[ScanQrScreen::OnQRRecognized] Base64: " + text);
    std::optional<PlayerProfile> profile;
    if (const std::optional<std::string> json = StringExtensions::TryParseBase64(text)) {
        Log::Info("[ScanQrScreen::OnQRRecognized] playerProfileJson: " + *json);
        profile = LocalPlayerProfile::GetProfileByJson(*json);
    }
    // The player's own code decodes well, but is refused with the same text as an unreadable one.
    if (!profile || profile->Id == ServerManager::UserId())
        return RefuseCode(ScriptLocalization::PUP_INCORRECT_QR());

    SetupCompleteFrame();
    DuelMatchmaker::Instance()->AddFriendForDuel(*profile);
    GoBack();
}

} // namespace Skarn
