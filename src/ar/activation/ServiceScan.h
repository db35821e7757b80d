/*
 * Declares the component that takes a card from scan to reward. Its user calls GetOrCreate and
 * then Initialize, which has to come before anything can leave the mode. Terminate destroys the
 * object, and OnDestroy then ends the waiting and cancels the scanner.
 */
#pragma once

#include "engine/Component.h"
#include "engine/Singleton.h"
#include "net/protocol/CardData.h"
#include "net/protocol/IncomingMessageData.h"

namespace Skarn {

struct BackendError;

/// Scans the backs of cards, has each activated, shows the outcome and scans on.
class ServiceScan final : public Component, public Singleton<ServiceScan> {
public:
    static ServiceScan& GetOrCreate(GameObject& owner);

    /// `exitMode` leaves the game mode that runs the service.
    void Initialize(std::function<void()> exitMode);
    void Terminate() { Object().Destroy(); }
    void StartQrScanDelay();
    void CloseImmediately();

private:
    void Awake() override { RegisterInstance(); }
    void OnDestroy() override;

    void OnQRRecognized(const std::string& qrCode);
    void OnQRError(const std::string& error);
    void CreateServiceManager(std::function<void()> onReady);
    void ActivateCard(const std::string& qrCode);
    void OnActivateCardError(CardsManagerError code, const std::string& text);
    void ProceedCardActivation(const Json& data);
    bool ShowRewards(const Json& data);
    void EndWaiting();
    void ShowError(std::string text);

    void onServiceManagerNewMessage(const IncomingMessageData& message);
    void onServiceManagerTerminated();
    void onServiceManagerServerError(const BackendError& error);

    // Empty until Initialize; calling it before that would throw std::bad_function_call.
    std::function<void()> m_exitMode;
    // Runs from ActivateCard until EndWaiting stops it or the time is up.
    RoutineHandle m_timeout;
    RoutineHandle m_rescan;
    // True from a recognised code until EndWaiting; tells OnDestroy whether there is a waiting
    // screen to hide.
    bool m_isWaiting = false;
};

} // namespace Skarn
