#include "engine/Component.h"

#include "engine/Contained.h"

#include <QQmlEngine>

#include <stdexcept>

namespace Skarn {

// The object arrives through a static that is emptied here, so a component constructed any other
// way finds null and throws.
Component::Component()
    : m_object(std::exchange(GameObject::s_underConstruction, nullptr))
    , m_isActive(m_object && m_object->IsActiveInHierarchy())
{
    if (!m_object)
        throw std::logic_error("Components are made by GameObject::AddComponent");
    // Keeps the QML garbage collector from deleting an object that its GameObject owns.
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
}

void Component::SetEnabled(bool isEnabled)
{
    m_isEnabled = isEnabled;
    FollowActivity();
}

void Component::Destroy()
{
    if (End())
        m_object->RetireComponent(*this);
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    return m_isEnding ? RoutineHandle() : m_routines.Start(std::move(routine));
}

RoutineHandle Component::Delay(float seconds, std::function<void()> action)
{
    return m_isEnding ? RoutineHandle() : m_routines.Delay(seconds, std::move(action));
}

void Component::Begin()
{
    Awake();
    // Still false during Awake, so a component that disables itself there gets no OnEnable.
    m_isAwake = true;
    FollowActivity();
}

bool Component::End()
{
    // Set before the hooks run: a Destroy from inside them gets false and does not retire the
    // component twice, and new routines are refused.
    if (std::exchange(m_isEnding, true))
        return false;

    m_routines.StopAll();
    if (std::exchange(m_isAwakeAndEnabled, false))
        RunContained([this] { OnDisable(); });
    RunContained([this] { OnDestroy(); });
    EndLifetime();
    return true;
}

void Component::FollowActivity()
{
    if (m_isEnding)
        return;

    if (m_isActive != m_object->IsActiveInHierarchy()) {
        m_isActive = !m_isActive;
        if (!m_isActive)
            m_routines.StopAll();
        Q_EMIT activeChanged();
    }

    const bool shouldRun = m_isAwake && m_isActive && m_isEnabled;
    // The flag changes before the hook runs, so a SetEnabled inside the hook compares with the new
    // state.
    if (std::exchange(m_isAwakeAndEnabled, shouldRun) != shouldRun)
        shouldRun ? OnEnable() : OnDisable();
}

} // namespace Skarn
