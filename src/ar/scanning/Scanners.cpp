/*
 * Builds the concrete scanners on the shared scanning loop, each kind with one registered
 * instance. Create() hands back the existing scanner or makes a new one, whose Awake() registers
 * it and then opens the camera. The player scanners also draw their own code on construction and
 * end through Complete().
 */
#include "ar/scanning/Scanners.h"

#include "ar/session/ArManager.h"
#include "core/helpers/SingletonHelpers.h"
#include "net/UserProfileObject.h"
#include "vision/QrCodec.h"

namespace Skarn {
namespace {

constexpr int QrCodeSize = 256;

} // namespace

ScannerCardQr& ScannerCardQr::Create()
{
    return Instance() ? *Instance() : SingletonHelpers::CreateSingletonObject<ScannerCardQr>();
}

ScannerCardQr::ScannerCardQr()
    : QrScanner("ScannerCardQr")
{
}

void ScannerCardQr::Awake()
{
    // Registration has to precede Open(), which compares this object with the registered instance.
    RegisterInstance();
    Open(Instance());
}

// GenerateQRCode() logs with the type name, which the base constructor has already stored by then.
PlayerQrScanner::PlayerQrScanner(std::string typeName, const std::string& qrData)
    : QrScanner(std::move(typeName))
    , m_qrCode(GenerateQRCode(qrData))
{
}

QImage PlayerQrScanner::GenerateQRCode(const std::string& text) const
{
    LogInfo("Generate QR code");
    return EncodeQr(text, QrCodeSize);
}

void PlayerQrScanner::Complete(const UserProfileObject* matchedUser)
{
    LogInfo("QR scanning completed. Matched user: " + (matchedUser ? matchedUser->Id() : ""));
    // Scanning ends first, so handlers find it stopped, and the object is destroyed only after
    // they have run.
    StopScanning();
    OnComplete.Raise(matchedUser);
    Object().Destroy();
}

ScannerQr& ScannerQr::Create(const std::string& qrData)
{
    return Instance() ? *Instance() : SingletonHelpers::CreateSingletonObject<ScannerQr>(nullptr, qrData);
}

ScannerQr::ScannerQr(const std::string& qrData)
    : PlayerQrScanner("ScannerQr", qrData)
{
}

void ScannerQr::Awake()
{
    RegisterInstance();
    Open(Instance());
}

MatchmakerQR& MatchmakerQR::Create(const std::string& qrData,
    std::function<void(const std::string&)> qrRecognizedCallback, Event<const std::string&>& errorHandler)
{
    // With a scanner already there, qrData and both handlers of this call are left unused.
    if (Instance())
        return *Instance();
    auto& scanner = SingletonHelpers::CreateSingletonObject<MatchmakerQR>(nullptr, qrData);
    scanner.OnQRRecognized.Add(&scanner, std::move(qrRecognizedCallback));
    // The lambda holds a reference to the scanner, which is also named as the subscriber.
    errorHandler.Add(&scanner, [&scanner](const std::string& message) { scanner.OnError.Raise(message); });
    return scanner;
}

void MatchmakerQR::Close()
{
    // Closing goes through Cancel(), so listeners get OnCancel and not OnComplete.
    if (Instance())
        Instance()->Cancel();
}

MatchmakerQR::MatchmakerQR(const std::string& qrData)
    : PlayerQrScanner("MatchmakerQR", qrData)
{
}

void MatchmakerQR::Awake()
{
    RegisterInstance();
    Open(Instance());
}

void MatchmakerQR::SetArEngineState(bool enabled)
{
    ArManager::Instance()->SetEnable(enabled);
}

} // namespace Skarn
