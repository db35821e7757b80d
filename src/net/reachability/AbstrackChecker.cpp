/*
 * Runs check cycles over a set of targets. The checker's Update starts a cycle, hands the elapsed
 * time to the targets and rests between cycles, while a target's own Update sends its probe first
 * and then waits for a result or the time limit. Results return through OnDone and OnFail, whose
 * handlers end the cycle and decide whether a new state is announced.
 */
#include "net/reachability/AbstrackChecker.h"

#include "engine/Log.h"

namespace Skarn {

AbstrackChecker::CheckerObject::CheckerObject(std::string address, float timeLimit)
    : m_address(std::move(address))
    , m_timeLimit(timeLimit)
{
}

void AbstrackChecker::CheckerObject::Start()
{
    if (std::exchange(m_isRunning, true))
        return;
    m_checkTime = 0;
    m_isTimeouted = false;
}

void AbstrackChecker::CheckerObject::Update(float delta)
{
    if (!m_isRunning)
        return;
    // The first Update after Start only sends the probe, so its delta does not count against the
    // time limit.
    if (!std::exchange(m_isChecking, true)) {
        DoCheck();
        return;
    }
    m_checkTime += delta;
    OnUpdate();
    // OnUpdate may have ended the check through Done or Fail, and testing m_isRunning again
    // prevents a second result.
    if (m_isRunning && m_checkTime >= m_timeLimit)
        Fail(m_timeLimit);
}

void AbstrackChecker::CheckerObject::Stop()
{
    m_isChecking = false;
    if (std::exchange(m_isRunning, false))
        OnStop();
}

void AbstrackChecker::CheckerObject::Done(float time)
{
    m_checkTime = time;
    m_isTimeouted = false;
    Stop();
    OnDone.Raise();
}

void AbstrackChecker::CheckerObject::Fail(float time)
{
    m_checkTime = time;
    // Set before the event, because the OnFail handler tests this flag on all targets, this one
    // included.
    m_isTimeouted = true;
    Stop();
    OnFail.Raise();
}

void AbstrackChecker::Init(const CheckerRemoteSettings& settings)
{
    m_settings = settings;
    Stop();
    m_targets.clear();
    OnInit(m_settings);
    m_waitingTime = 0;
}

void AbstrackChecker::Run()
{
    for (const auto& target : m_targets)
        target->Start();
}

void AbstrackChecker::Stop()
{
    for (const auto& target : m_targets)
        target->Stop();
}

void AbstrackChecker::Update(float timeDelta)
{
    // The Update that uses up the wait still returns: a wait of 1 with steps of 0.5 takes two
    // Updates, and the third starts the cycle.
    if (m_waitingTime > 0) {
        m_waitingTime -= timeDelta;
        return;
    }
    if (!std::exchange(m_isChecking, true)) {
        m_guardTime = INHERITOR_TIMEOUT;
        Run();
    }

    m_guardTime -= timeDelta;
    for (const auto& target : m_targets)
        target->Update(timeDelta);
    if (m_guardTime <= 0)
        Log::Error("Inheritor class is timed out. Did you forget to call Completed/Failed?");
}

void AbstrackChecker::AddTarget(std::unique_ptr<CheckerObject> target)
{
    target->OnDone.Add(target.get(), [this] {
        Completed();
        NotifyStateChanged(ENetworkReachability::Reachable);
    });
    target->OnFail.Add(target.get(), [this] {
        if (!std::ranges::all_of(m_targets, &CheckerObject::IsTimeouted))
            return;
        Failed();
        NotifyStateChanged(ENetworkReachability::NotReachable);
    });
    m_targets.push_back(std::move(target));
}

void AbstrackChecker::Completed()
{
    m_isChecking = false;
    m_failedCycles = 0;
    m_waitingTime = m_settings.CheckInterval;
}

void AbstrackChecker::Failed()
{
    m_isChecking = false;
    ++m_failedCycles;
    m_waitingTime = m_settings.RecheckInterval;
}

void AbstrackChecker::NotifyStateChanged(ENetworkReachability state)
{
    // With RecheckCount 3, failed cycles 1 and 2 stay silent and the third is announced. A success
    // needs no confirmation.
    const bool isUnconfirmed = state == ENetworkReachability::NotReachable && m_failedCycles < m_settings.RecheckCount;
    if (state == m_reachability || isUnconfirmed)
        return;
    m_reachability = state;
    onStateChanged.Raise(state);
}

} // namespace Skarn
