#pragma once

#include "ar/scanning/QrScanner.h"
#include "engine/Singleton.h"
#include "net/BattleSession.h"

namespace Skarn {

/// Reads the code on the back of a card.
class ScannerCardQr final : public QrScanner, public Singleton<ScannerCardQr> {
public:
    /// The existing scanner, or a new one.
    static ScannerCardQr& Create();
    static bool IsReady() { return Instance() != nullptr; }

    ScannerCardQr();

private:
    void Awake() override;
};

/// A scanner of another player's code that also has the player's own to show.
class PlayerQrScanner : public QrScanner {
public:
    /// 256 pixels square; for Image::SetPixels.
    const QImage& QrCode() const { return m_qrCode; }
    QImage GenerateQRCode(const std::string& text) const;
    /// Ends the scanner. The user may be null.
    void Complete(const UserProfileObject* matchedUser);

    Event<const UserProfileObject*> OnComplete;

protected:
    PlayerQrScanner(std::string typeName, const std::string& qrData);

private:
    QImage m_qrCode;
};

/// Reads a friend's profile code.
class ScannerQr final : public PlayerQrScanner, public Singleton<ScannerQr> {
public:
    /// The existing scanner, unchanged, or a new one.
    static ScannerQr& Create(const std::string& qrData);
    static bool IsReady() { return Instance() != nullptr; }

    explicit ScannerQr(const std::string& qrData);

private:
    void Awake() override;
};

/// Reads the opponent's user id for a duel between two phones.
class MatchmakerQR final : public PlayerQrScanner, public IMatchmakerQR, public Singleton<MatchmakerQR> {
public:
    /// The existing scanner, unchanged, or a new one that raises OnError with whatever `errorHandler` is raised with.
    static MatchmakerQR& Create(const std::string& qrData, std::function<void(const std::string&)> qrRecognizedCallback,
        Event<const std::string&>& errorHandler);
    static bool IsReady() { return Instance() != nullptr; }
    static void Close();

    explicit MatchmakerQR(const std::string& qrData);

    void Complete(const UserProfileObject& opponent) override { PlayerQrScanner::Complete(&opponent); }

    /// For developers: acts as if the text had been read.
    void TestUserId(const std::string& text) { OnQRRecognized.Raise(text); }
    void SetArEngineState(bool enabled);
    /// For developers: keeps a still of the camera's picture in ShownPixels(), or drops it.
    void SetShowPixels(bool state) { m_shownPixels.SetPixels(state ? ScannerTex()->Pixels() : QImage()); }
    CameraTexture& ShownPixels() { return m_shownPixels; }

private:
    void Awake() override;

    CameraTexture m_shownPixels;
};

} // namespace Skarn
