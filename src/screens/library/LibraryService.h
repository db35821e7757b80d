#pragma once

#include "engine/Singleton.h"
#include "net/service/ServiceManager.h"

namespace Skarn {

struct GearSlotData;

/// Sends the gear requests and the forced refresh, each behind the waiting screen, which it always takes down again.
///
/// A success callback runs once the reply's refresh has reached the caches.
class LibraryService final : public Component, public Singleton<LibraryService> {
public:
    using Action = std::function<void()>;

    static constexpr float Timeout = 10;

    static LibraryService& GetOrCreate(GameObject& owner);

    void Initialize();
    void Terminate();

    void TryToBindGear(const GearSlotData& slot, const std::string& gearId, Action onSuccess);
    void TryToUnBindGear(const GearSlotData& slot, const std::string& gearId, Action onSuccess);
    void TryToReforgeGear(const std::string& gearId, Action onSuccess);
    void TryToRefreshData(Action onSuccess);

private:
    struct Request {
        EMessageType type;
        int successCode = 0;
        Action onSuccess{};
    };

    void Awake() override { RegisterInstance(); }

    void Send(Request request, Json payload);
    void GiveUp();
    void onServiceManagerNewMessage(const IncomingMessageData& message);
    void onServiceManagerTerminated();
    void onServiceManagerServerError(const BackendError& error);

    std::optional<Request> m_pending;
};

} // namespace Skarn
