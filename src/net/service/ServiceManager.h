#pragma once

#include "data/player/PlayerUpgradeObject.h"
#include "engine/Singleton.h"
#include "net/cards/CardsManager.h"
#include "net/protocol/ReliableMessageTransport.h"
#include "net/timers/TimerHost.h"

#include <set>
#include <typeindex>

namespace Skarn {

/// The account service session: one connection to a service room, for everything outside battles. A manager serves one
/// session. It is destroyed when that ends, and the next request makes a new one, so do not keep a pointer to it.
class ServiceManager final : public TimerHost, public IMessenger, public Singleton<ServiceManager> {
public:
    using Action = std::function<void()>;

    ServiceManager();

    static ServiceManager& GetOrCreate();
    /// Whether a session is open.
    static bool IsReady() { return Instance() && Instance()->m_session; }
    static void NewSession(Action successHandler, BackendErrorHandler errorHandler = {});
    /// Does nothing without an open session.
    static void TerminateSession(const std::string& reason);
    /// Does nothing without an open session.
    static void RefreshPlayer();
    /// Ends with the new level or with a response code, also when the session ends or the server stays silent.
    static void UpgradeFighter(const std::string& fighterId, UpgradeCallback onSuccess, UpgradeCallback onError);

    /// Ends with exactly one of the handlers: at once when a session is open, or when the player is not logged in.
    void OpenSession(Action successHandler, BackendErrorHandler errorHandler = {});
    /// Throws std::logic_error without an open session.
    void ForceRefreshPlayer();
    void SendUpgradeFighter(const std::string& fighterId, UpgradeCallback onSuccess, UpgradeCallback onError);
    void SetPlayerName(const std::string& name);
    void SetProfileData(const std::string& name, int icon);
    void ResetIdleTimer() { m_idleTime = 0; }

    /// Throws std::logic_error before the first login, since it keeps its cards in the local cache.
    Skarn::CardsManager& CardsManager();

    /// A module lives as long as the manager.
    template <typename T>
    void RegisterModule(std::unique_ptr<T> module)
    {
        if (module)
            m_modules[typeid(T)] = std::move(module);
    }

    template <typename T>
    T* GetModule() const
    {
        const auto found = m_modules.find(typeid(T));
        return found != m_modules.end() ? static_cast<T*>(found->second.get()) : nullptr;
    }

    // These send directly: nothing is queued or repeated, whatever the flags. Without a session they give false.
    bool TransmitMessage(const BackendMessage& message, const std::string& recipient) override;
    bool TransmitMessage(
        EMessageType type, const Json& message, EServerFlags appliedFlags, const std::string& recipient) override;

    /// A session could not be opened.
    static inline Event<const BackendError&> onServerError;
    /// Every reply but that to a level-up. An exception from a handler ends the session.
    static inline Event<const IncomingMessageData&> onNewMessage;
    /// A session has ended, and with it its manager: whatever it had not answered will not be answered.
    static inline Event<> onTerminated;
    /// Raised in the frame after a message that holds a full refresh.
    static inline Event<const FullServiceData&> onRefreshed;

private:
    struct Opener {
        Action OnReady;
        BackendErrorHandler OnError;
    };

    struct LevelUpRequest {
        UpgradeCallback OnSuccess;
        UpgradeCallback OnError;
        std::shared_ptr<ITimedCallback> Timeout;
    };

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override { CloseCurrentSession(); }

    void OnRoomsListed(const std::vector<RoomInfo>& rooms);
    void OnJoined(std::shared_ptr<IRoomConnection> session);
    void OnOpenFailed(const BackendError& error);
    void CloseCurrentSession();
    void TerminateInstance();

    void SendReliably(EMessageType type, const Json& payload);
    void OnMessageReceived(const MessageInfo& record);
    void Dispatch(const IncomingMessageData& message);
    void OnLevelUpReply(const Json& reply);
    LevelUpRequest TakeLevelUpRequest();

    ClientMessageTransport m_transport;
    std::shared_ptr<IRoomConnection> m_session;
    std::unique_ptr<Skarn::CardsManager> m_cardsManager;
    /// Not empty while a session is being opened.
    std::vector<Opener> m_openers;
    std::map<std::type_index, std::shared_ptr<void>> m_modules;
    LevelUpRequest m_levelUp;
    /// The kinds of request that change the account and have been sent without an answer so far.
    std::set<EMessageType> m_unansweredChanges;
    float m_idleTime = 0;
};

} // namespace Skarn
