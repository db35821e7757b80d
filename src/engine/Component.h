#pragma once

#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace Skarn {

/// Behaviour on a GameObject. Made only by GameObject::AddComponent, and owned by that object.
class Component : public QObject, public Tracked {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Components are made by the game")
    Q_PROPERTY(bool active READ IsActive NOTIFY activeChanged)

public:
    GameObject& Object() const { return *m_object; }

    /// Whether the object is active in the hierarchy.
    bool IsActive() const { return m_isActive; }

    /// A disabled component gets no frame callbacks; its routines go on.
    bool IsEnabled() const { return m_isEnabled; }
    void SetEnabled(bool isEnabled);

    /// Ends this component alone, at once; its memory goes at the end of the frame.
    void Destroy();

    /// The routine ends when this component is destroyed or its object is deactivated.
    RoutineHandle StartRoutine(Routine routine);
    RoutineHandle Delay(float seconds, std::function<void()> action);
    void StopAllRoutines() { m_routines.StopAll(); }

    /// Makes a new object under this one and gives it a component.
    template <typename T, typename... Args>
    T& AddChild(std::string name, Args&&... args)
    {
        return GameObject::Create(std::move(name), m_object).AddComponent<T>(std::forward<Args>(args)...);
    }

Q_SIGNALS:
    void activeChanged();

protected:
    Component();

    /// Right after construction, active or not.
    virtual void Awake() { }
    virtual void OnEnable() { }
    /// Before the first Update.
    virtual void Start() { }
    virtual void FixedUpdate() { }
    virtual void Update() { }
    virtual void LateUpdate() { }
    virtual void OnDisable() { }
    /// The last moment at which weak references, and a singleton's Instance, still lead here.
    virtual void OnDestroy() { }

private:
    friend class Engine;
    friend class GameObject;

    void Begin();
    bool End();
    void FollowActivity();

    GameObject* m_object;
    RoutineScope m_routines;
    bool m_isActive;
    bool m_isEnabled = true;
    bool m_isAwake = false;
    bool m_isAwakeAndEnabled = false;
    bool m_isStarted = false;
    bool m_isEnding = false;
};

} // namespace Skarn

/// Gives a component a child component `name`, on an object of its own, that QML can reach. It ends with its parent.
#define SKARN_CHILD(Type, name, ...)                                                                                   \
    Q_PROPERTY(Skarn::Type* name READ name##Child CONSTANT)                                                            \
public:                                                                                                                \
    Skarn::Type& name = AddChild<Skarn::Type>(#name __VA_OPT__(, ) __VA_ARGS__);                                       \
                                                                                                                       \
private:                                                                                                               \
    Skarn::Type* name##Child()                                                                                         \
    {                                                                                                                  \
        return &name;                                                                                                  \
    }
