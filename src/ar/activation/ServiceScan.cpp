/*
 * Runs a loop of scan, activation, popup and scan again. A recognised code puts up the waiting
 * screen, opens a service session if needed and sends the activation. Errors of the request come
 * back through its callback, but the game server's answer arrives as a ServiceManager message; the
 * time-out and a terminated session are further ways out. These meet in EndWaiting, which stops
 * the timers and the scanner, and closing the popup starts the scanner again. Without a network or
 * a session the scan leaves the game mode instead.
 */
#include "ar/activation/ServiceScan.h"

#include "ar/activation/ActivationPopups.h"
#include "ar/scanning/Scanners.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/helpers/DictionaryHelpers.h"
#include "core/helpers/SingletonHelpers.h"
#include "core/localization/ScriptLocalization.h"
#include "engine/Log.h"
#include "net/ServerManager.h"
#include "net/cache/LocalServer.h"
#include "net/protocol/ResponseCodes.h"
#include "net/reachability/NetworkManager.h"
#include "net/service/ServiceManager.h"
#include "ui/UIManager.h"
#include "ui/hud/CardPrompt.h"
#include "ui/hud/GamePlayHUD.h"

namespace Skarn {
namespace {

using namespace CardActivationCodes;
using namespace ScriptLocalization;

constexpr float RescanDelay = 1;
/// For the card web service and the game server together.
constexpr float ActivationTimeout = 30;

// Ties a response code to the name that analytics gets and the text that the player sees. The text
// is a function, so the string is fetched when the popup is about to be shown.
struct Refusal {
    int code;
    const char* name;
    std::string (*text)();
};

constexpr std::array<Refusal, 4> Refusals{{
    {CAC_NOT_VALID, "CAC_NOT_VALID", PUP_INCORRECT_CODE_TEXT},
    {CAC_ALREADY_ACTIVATED, "CAC_ALREADY_ACTIVATED", PUP_SCAN_QR_ACTIVATED_ERROR_TEXT},
    {CAC_ADD_FIGHTER_ERROR, "CAC_ADD_FIGHTER_ERROR", PUP_ADD_FIGHTER_ERROR_TEXT},
    {CAC_APPLY_CHEST_ERROR, "CAC_APPLY_CHEST_ERROR", PUP_APPLY_CHEST_ERROR_TEXT},
}};

std::string TextOf(CardsManagerError code)
{
    using enum CardsManagerError;
    switch (code) {
    case QRCODE_NOT_FOUND:
        return PUP_SCAN_QR_NOT_FOUND_ERROR_TEXT();
    case QRCODE_ALREADY_ACTIVATED:
        return PUP_SCAN_QR_ACTIVATED_ERROR_TEXT();
    case ACTIVATION_REQUEST_EXCEPTION:
        return PUP_SCAN_ACTIVATION_EXCEPTION_TEXT();
    case SAVING_TO_CACHE_FAILED:
        return PUP_SCAN_SAVE_FAILED_TEXT();
    case DATABASE_UPDATE_ERROR:
    case ACTIVATION_REQUEST_ERROR:
    case FETCHING_REQUEST_EXCEPTION:
    case FETCHING_REQUEST_ERROR:
    case FETCHING_RESPONSE_NO_DATA:
    case UNKNOWN:
        return PUP_SCAN_SERVER_ERROR_TEXT();
    // The empty text tells OnActivateCardError not to report the code.
    default:
        return {};
    }
}

void ReportError(const std::string& name)
{
    AnalyticsManager::Instance()->ErrorScanCard(StringHelpers::ToLower(name));
}

} // namespace

ServiceScan& ServiceScan::GetOrCreate(GameObject& owner)
{
    return Instance() ? *Instance() : SingletonHelpers::CreateSingletonObject<ServiceScan>(&owner);
}

void ServiceScan::Initialize(std::function<void()> exitMode)
{
    m_exitMode = std::move(exitMode);
    if (GamePlayHUD* hud = UIManager::Instance()->GamePlayHUD())
        hud->ShowMessage(CardPrompt());

    // The handlers are in place before RunScanning, so a code that is recognised at once is not
    // missed.
    ServiceManager::onNewMessage.Add(this, &ServiceScan::onServiceManagerNewMessage);
    ServiceManager::onTerminated.Add(this, &ServiceScan::onServiceManagerTerminated);
    ServiceManager::onServerError.Add(this, &ServiceScan::onServiceManagerServerError);

    ScannerCardQr& scanner = ScannerCardQr::Create();
    scanner.OnQRRecognized.Add(this, &ServiceScan::OnQRRecognized);
    scanner.OnError.Add(this, &ServiceScan::OnQRError);
    scanner.RunScanning();
    UIManager::HideWaitingScreen();
}

void ServiceScan::OnDestroy()
{
    // The waiting screen is shared through UIManager, so it is hidden here just when this scan is
    // still waiting.
    if (m_isWaiting)
        EndWaiting();
    if (ScannerCardQr::Instance())
        ScannerCardQr::Instance()->Cancel();
}

// Adds no pause of its own: the one after an error comes from ShowError, and closing the reward
// popup calls this directly.
void ServiceScan::StartQrScanDelay()
{
    if (ScannerCardQr* scanner = ScannerCardQr::Instance()) {
        scanner->Clear();
        scanner->RunScanning();
    }
}

void ServiceScan::CloseImmediately()
{
    m_exitMode();
}

void ServiceScan::OnQRRecognized(const std::string& qrCode)
{
    Log::Info(Format("[ServiceScan::OnQRRecognized] QR: {0}", qrCode));
    m_isWaiting = true;
    UIManager::ShowWaitingScreen();
    // The code is captured by value because the session may open after the signal's argument is
    // gone.
    if (NetworkManager::IsReachable())
        CreateServiceManager([this, qrCode] { ActivateCard(qrCode); });
    else
        CloseImmediately();
}

void ServiceScan::OnQRError(const std::string& error)
{
    Log::Info(Format("[ServiceScan::OnQRError] Camera error: {0}", error));
}

void ServiceScan::CreateServiceManager(std::function<void()> onReady)
{
    // With a session at hand the callback runs before this method returns, so it needs no Guard,
    // unlike the two below that run later.
    if (ServiceManager::IsReady())
        return onReady();
    ServiceManager::NewSession(Guard(std::move(onReady)), Guard([this](const BackendError& error) {
        EndWaiting();
        Log::Warning(Format("[ServiceScan::CreateServiceManager] : {0}", error.CodeName()));
        // Closing this popup leaves the mode, whereas closing the one from ShowError goes back to
        // scanning.
        const auto onClose = Guard([this](PopupBase::EBtnClicked) { CloseImmediately(); });
        UIManager::ShowOneButtonPopup(PUP_SCAN_ACTIVATION_EXCEPTION_TEXT(), onClose, PUP_BTN_OK());
    }));
}

void ServiceScan::ActivateCard(const std::string& qrCode)
{
    // Started before the request, so that an immediate error finds the timer and EndWaiting can
    // stop it. Started afterwards, it would run on and raise a second popup.
    m_timeout = Delay(ActivationTimeout, [this] { ShowError(PUP_SCAN_SERVER_ERROR_TEXT()); });
    ServiceManager::Instance()->CardsManager().ActivateCard(ServerManager::UserId(), qrCode,
        Guard([this](CardsManagerError code, const std::string& text) { OnActivateCardError(code, text); }));
}

void ServiceScan::OnActivateCardError(CardsManagerError code, const std::string& text)
{
    Log::Info(Format("[ServiceScan::OnActivateCardError] ERROR: {0} :{1}", code, text));
    const std::string popupText = TextOf(code);
    if (!popupText.empty() && code != CardsManagerError::QRCODE_ALREADY_ACTIVATED)
        ReportError(EnumHelpers::ToString(code));
    ShowError(popupText);
}

void ServiceScan::ProceedCardActivation(const Json& data)
{
    // Needed for the success path, which does not pass through ShowError.
    EndWaiting();
    const int code = DictionaryHelpers::GetIntValue(data, JSONFields::RESPONSE_CODE);
    if (const auto refusal = std::ranges::find(Refusals, code, &Refusal::code); refusal != Refusals.end()) {
        ShowError(refusal->text());
        ReportError(refusal->name);
    } else if (code != CAC_ACTIVATION_SUCCESS) {
        ShowError(PUP_SCAN_SERVER_ERROR_TEXT());
    } else if (!ShowRewards(data)) {
        // The server has granted the card, and its refresh came first; only the reward cannot be shown.
        ShowError(PUP_SCAN_REWARD_UNREADABLE_TEXT());
        ReportError("REWARD_UNREADABLE");
    }
}

bool ServiceScan::ShowRewards(const Json& data)
{
    // A local copy, so the iterator below stays valid for the whole method whatever happens to the
    // live cache.
    const CardsCache cache = ServerManager::Instance()->LocalCache()->GetCardsCache();
    const auto card = cache.Cards.find(DictionaryHelpers::GetStringValue(data, JSONFields::CARD_ID));
    if (card == cache.Cards.end()) {
        Log::Error("ActivateCard: the reply names no card that was activated");
        return false;
    }
    try {
        const Json* chests = FindMember(data, JSONFields::CHESTS);
        return ShowCardRewards(card->second.CardType, ChestData::ReadGranted(chests ? *chests : Json()),
            Guard([this] { StartQrScanDelay(); }));
    } catch (const CodecError& failure) {
        Log::Error(Format("ActivateCard: the chests cannot be read: {0}", failure.what()));
        return false;
    }
}

// May run twice in a row, as it does when ProceedCardActivation goes on to ShowError. An example
// for the rescan: an error popup closes at 32 s, the rescan is due at 33 s and a late answer comes
// at 32.5 s; without the stop, the scanner would start under the new popup.
void ServiceScan::EndWaiting()
{
    m_isWaiting = false;
    m_timeout.Stop();
    UIManager::HideWaitingScreen();

    // An answer that comes after the time-out finds the scanner at work again, or about to be.
    m_rescan.Stop();
    if (ScannerCardQr::Instance())
        ScannerCardQr::Instance()->StopScanning();
}

void ServiceScan::ShowError(std::string text)
{
    EndWaiting();
    // Keeping the handle lets EndWaiting call off the rescan during its one second.
    const auto onClose =
        Guard([this](PopupBase::EBtnClicked) { m_rescan = Delay(RescanDelay, [this] { StartQrScanDelay(); }); });
    UIManager::ShowOneButtonPopup(std::move(text), onClose, PUP_BTN_OK());
}

void ServiceScan::onServiceManagerNewMessage(const IncomingMessageData& message)
{
    Log::Info(Format("[ServiceScan::onServiceManagerNewMessage] Code: {0}", message.Code));
    if (message.Code == EMessageType::ActivateCard)
        ProceedCardActivation(message.Data);
}

// The timer runs while an activation waits for its outcome, so a session that ends at another time
// raises no popup.
void ServiceScan::onServiceManagerTerminated()
{
    Log::Info("[ServiceScan::onServiceManagerTerminated] ServiceManager terminated");
    // No answer can come any more.
    if (m_timeout.IsRunning())
        ShowError(PUP_SCAN_SERVER_ERROR_TEXT());
}

// Logs and changes no state; a waiting activation still ends through its reply, its callback or
// the time-out.
void ServiceScan::onServiceManagerServerError(const BackendError& error)
{
    Log::Info(Format("[ServiceScan::onServiceManagerServerError] Error: {0}", error.Message));
}

} // namespace Skarn
