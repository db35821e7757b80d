#pragma once

#include "engine/Tracked.h"

#include <QMatrix4x4>
#include <QQuaternion>
#include <QVector3D>

#include <memory>
#include <string>
#include <vector>

namespace Skarn {

class Component;

/// A named node of the object tree: a transform, children, and the components that give it behaviour.
///
/// Its parent owns it; refer to it with Weak<GameObject>. Space is right-handed with Y up.
class GameObject final : public Tracked {
public:
    /// Without a parent, the object goes under the Engine's root.
    static GameObject& Create(std::string name, GameObject* parent = nullptr);

    GameObject(const GameObject&) = delete;
    ~GameObject();

    /// Ends the object, its components and its children at once; their memory goes at the end of the frame.
    void Destroy();
    void DestroyChildren();

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    int InstanceId() const { return m_instanceId; }

    bool IsActiveSelf() const { return m_isActive; }
    bool IsActiveInHierarchy() const;
    /// Deactivating also stops the routines of the components here and below.
    void SetActive(bool isActive);

    GameObject* Parent() const { return m_parent; }
    /// Keeps the local transform. Null is the Engine's root.
    void SetParent(GameObject* parent);
    std::vector<GameObject*> Children() const;
    /// The first object of that name at any depth below this one.
    GameObject* Find(std::string_view name) const;

    template <typename T, typename... Args>
    T& AddComponent(Args&&... args)
    {
        s_underConstruction = this;
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }

    template <typename T>
    T* GetComponent() const
    {
        for (Component* component : Components()) {
            if (auto* match = dynamic_cast<T*>(component))
                return match;
        }
        return nullptr;
    }

    /// The components of this object and of all below it, active or not.
    template <typename T>
    std::vector<T*> GetComponentsInChildren() const
    {
        std::vector<T*> found;
        for (Component* component : ComponentsOfSubtree()) {
            if (auto* match = dynamic_cast<T*>(component))
                found.push_back(match);
        }
        return found;
    }

    template <typename T>
    T* GetComponentInParent() const
    {
        T* own = GetComponent<T>();
        return own || !m_parent ? own : m_parent->GetComponentInParent<T>();
    }

    QVector3D LocalPosition() const { return m_position; }
    QQuaternion LocalRotation() const { return m_rotation; }
    QVector3D LocalScale() const { return m_scale; }
    void SetLocalPosition(QVector3D position) { m_position = position; }
    void SetLocalRotation(QQuaternion rotation) { m_rotation = rotation; }
    void SetLocalScale(QVector3D scale) { m_scale = scale; }

    QMatrix4x4 WorldMatrix() const;
    QVector3D Position() const;
    QQuaternion Rotation() const;
    void SetPosition(QVector3D position);
    void SetRotation(QQuaternion rotation);

private:
    friend class Component;
    friend class Engine;

    explicit GameObject(std::string name);

    void Attach(std::unique_ptr<Component> component);
    void RetireComponent(Component& component);
    std::unique_ptr<GameObject> TakeFromParent();
    std::vector<Component*> Components() const;
    std::vector<Component*> ComponentsOfSubtree() const;
    void NotifyActivity();
    void EndSubtreeLifetime();

    /// Lets a component know its object already in its constructor.
    static inline GameObject* s_underConstruction = nullptr;

    std::string m_name;
    int m_instanceId;
    bool m_isActive = true;
    bool m_isEnding = false;
    QVector3D m_position;
    QQuaternion m_rotation;
    QVector3D m_scale{1, 1, 1};
    GameObject* m_parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
};

} // namespace Skarn
