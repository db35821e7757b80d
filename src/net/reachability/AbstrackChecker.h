#pragma once

#include "engine/Event.h"
#include "net/reachability/CheckerRemoteSettings.h"

namespace Skarn {

enum class ENetworkReachability { Unknown = -1, NotReachable = 1, Reachable = 2 };

/// Finds out, again and again, whether the internet answers.
class INetworkReliabilityChecker {
public:
    virtual ~INetworkReliabilityChecker() = default;

    virtual ENetworkReachability Reachability() const = 0;
    virtual void Init(const CheckerRemoteSettings& settings) = 0;
    virtual void Run() = 0;
    virtual void Stop() = 0;
    virtual void Update(float timeDelta) = 0;

    Event<ENetworkReachability> onStateChanged;
};

/// The cycle that all checkers share: every target is tried at once, one answer makes the cycle good, and several
/// bad cycles in a row make the internet unreachable.
class AbstrackChecker : public INetworkReliabilityChecker {
public:
    /// Seconds after which a cycle that has not ended is reported.
    static constexpr float INHERITOR_TIMEOUT = 30;

    /// One address and the check of it that is under way.
    class CheckerObject : public Tracked {
    public:
        CheckerObject(std::string address, float timeLimit);
        virtual ~CheckerObject() = default;

        const std::string& Address() const { return m_address; }
        float CheckTime() const { return m_checkTime; }
        bool IsRunning() const { return m_isRunning; }
        bool IsTimeouted() const { return m_isTimeouted; }

        void Start();
        void Update(float delta);
        void Stop();

        Event<> OnDone;
        Event<> OnFail;

    protected:
        /// Sends the probe.
        virtual void DoCheck() = 0;
        virtual void OnUpdate() { }
        virtual void OnStop() = 0;

        float TimeLimit() const { return m_timeLimit; }
        void Done(float time);
        void Fail(float time);

    private:
        std::string m_address;
        float m_timeLimit;
        float m_checkTime = 0;
        bool m_isRunning = false;
        bool m_isChecking = false;
        bool m_isTimeouted = false;
    };

    ENetworkReachability Reachability() const override { return m_reachability; }
    void Init(const CheckerRemoteSettings& settings) override;
    void Run() override;
    void Stop() override;
    void Update(float timeDelta) override;

protected:
    /// Adds the targets.
    virtual void OnInit(const CheckerRemoteSettings& settings) = 0;
    void AddTarget(std::unique_ptr<CheckerObject> target);

private:
    void Completed();
    void Failed();
    void NotifyStateChanged(ENetworkReachability state);

    CheckerRemoteSettings m_settings;
    std::vector<std::unique_ptr<CheckerObject>> m_targets;
    ENetworkReachability m_reachability = ENetworkReachability::Unknown;
    std::uint32_t m_failedCycles = 0;
    float m_guardTime = 0;
    float m_waitingTime = 0;
    bool m_isChecking = false;
};

} // namespace Skarn
