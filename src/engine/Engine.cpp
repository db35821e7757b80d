/*
 * Runs the game one frame at a time and holds what the frame needs: clock, input, routines, tweens
 * and the object tree. Components are reached through weak references in the order of their
 * registration, and each hook call is contained, so a standard exception in one does not stop the
 * others. Destroyed objects wait in m_retired until ReleaseRetired frees them.
 */
#include "engine/Engine.h"

#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/Contained.h"
#include "engine/Input.h"
#include "engine/MainThread.h"
#include "engine/Time.h"
#include "engine/Translator.h"
#include "engine/Tween.h"

#include <QCoreApplication>

#include <atomic>
#include <stdexcept>

namespace Skarn {

namespace {

Engine* g_current = nullptr;
std::atomic<int> g_busyCount = 0;

} // namespace

Engine::Busy::Busy()
{
    ++g_busyCount;
}

// A copy counts as a token of its own, since its destructor will count down too.
Engine::Busy::Busy(const Busy&)
    : Busy()
{
}

Engine::Busy::~Busy()
{
    --g_busyCount;
}

bool Engine::Busy::IsAny()
{
    return g_busyCount > 0;
}

Engine::Engine(EngineOptions options)
    : m_options(options)
    , m_random(options.seed ? *options.seed : std::random_device()())
{
    if (g_current)
        throw std::logic_error("An Engine is running already");
    g_current = this;

    MainThread::DropPending();
    m_translator = std::make_unique<Translator>();
    m_routines = std::make_unique<RoutineScheduler>();
    m_tweens = std::make_unique<TweenRunner>();
    m_input = std::make_unique<Input>();
    m_root.reset(new GameObject("Root"));
}

Engine::~Engine()
{
    // Objects end first, while routines, tweens and Current still work for their OnDestroy.
    // g_current is cleared last, because Retire keeps nothing without it.
    DestroyAll();
    m_routines->StopAll();
    m_tweens.reset();
    MainThread::DropPending();
    ReleaseRetired();

    Assets::UnmountAll();
    Log::SetEnabled(true);
    g_current = nullptr;
}

Engine& Engine::Current()
{
    if (!g_current)
        throw std::logic_error("No Engine is running");
    return *g_current;
}

bool Engine::IsRunning()
{
    return g_current != nullptr;
}

void Engine::Step(float deltaTime)
{
    m_clock = {m_clock.now + deltaTime, deltaTime, m_clock.frameCount + 1};
    m_input->BeginFrame();

    MainThread::RunPending();
    StartComponents();
    // The remainder carries over to later frames: if the fixed step were 0.02, a frame of 0.05
    // would run two steps and leave 0.01 owed.
    for (m_fixedTimeOwed += deltaTime; m_fixedTimeOwed >= Time::FixedDeltaTime; m_fixedTimeOwed -= Time::FixedDeltaTime)
        CallComponents(&Component::FixedUpdate);
    CallComponents(&Component::Update);
    m_tweens->Advance(deltaTime);
    m_routines->Resume(ERoutinePhase::Update);
    CallComponents(&Component::LateUpdate);
    m_routines->Resume(ERoutinePhase::EndOfFrame);
    RunContained([this] { OnFrameEnd.Raise(); });

    // Dead entries are dropped only here, because the loops above walk the list by index and a
    // removal would make them skip components.
    std::erase_if(m_components, [](const Weak<Component>& component) { return !component; });
    ReleaseRetired();
}

void Engine::Retire(std::shared_ptr<void> object)
{
    if (g_current)
        g_current->m_retired.push_back(std::move(object));
}

void Engine::DestroyAll()
{
    m_root->DestroyChildren();
    ReleaseRetired();
}

void Engine::StartComponents()
{
    // By index: a Start may add components, which start in this frame too.
    for (std::size_t i = 0; i < m_components.size(); ++i) {
        Component* component = m_components[i];
        // Marked before the call, so a Start that throws is not tried again in the next frame.
        if (component && component->m_isAwakeAndEnabled && !std::exchange(component->m_isStarted, true))
            RunContained([component] { component->Start(); });
    }
}

void Engine::CallComponents(void (Component::*hook)())
{
    for (std::size_t i = 0; i < m_components.size(); ++i) {
        Component* component = m_components[i];
        // A component added during Update has not started yet, so its first hooks come in the next
        // frame.
        if (component && component->m_isAwakeAndEnabled && component->m_isStarted)
            RunContained([component, hook] { (component->*hook)(); });
    }
}

void Engine::ReleaseRetired()
{
    // A destructor may retire something in turn.
    while (!m_retired.empty()) {
        // QML lets go of the items that drew these objects only later; they must not outlive what they are bound to.
        if (QCoreApplication::instance())
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The list is swapped out first, so that a destructor can add to m_retired without
        // disturbing this loop.
        for (auto& object : std::exchange(m_retired, {}))
            object.reset();
    }
}

} // namespace Skarn
