/*
 * Keeps the tree of objects, in which a parent owns its children and an object owns its
 * components. Destroying an object first ends the components of its whole subtree, then its weak
 * references, and only then hands the memory to the Engine. Code that calls into components walks
 * over copied lists of pointers, because a callback may change the tree.
 */
#include "engine/GameObject.h"

#include "engine/Component.h"
#include "engine/Engine.h"

#include <algorithm>
#include <stdexcept>

namespace Skarn {

namespace {

// The wanted pointer must be in the list. It leaves the list before the caller destroys it, so a
// destructor no longer finds itself among the owners.
template <typename T>
std::unique_ptr<T> Take(std::vector<std::unique_ptr<T>>& owners, const T* wanted)
{
    const auto found = std::ranges::find(owners, wanted, &std::unique_ptr<T>::get);
    std::unique_ptr<T> taken = std::move(*found);
    owners.erase(found);
    return taken;
}

int NextInstanceId()
{
    static int last = 0;
    return ++last;
}

} // namespace

GameObject::GameObject(std::string name)
    : m_name(std::move(name))
    , m_instanceId(NextInstanceId())
{
}

GameObject::~GameObject()
{
    // Components first and newest first, so that a destructor still finds what its constructor made.
    while (!m_components.empty())
        Take(m_components, m_components.back().get());
}

GameObject& GameObject::Create(std::string name, GameObject* parent)
{
    GameObject& owner = parent ? *parent : Engine::Current().Root();
    GameObject& created = *owner.m_children.emplace_back(new GameObject(std::move(name)));
    created.m_parent = &owner;
    return created;
}

void GameObject::Destroy()
{
    // From here on IsActiveInHierarchy is false for the whole subtree, and a Destroy called from a
    // callback returns at once.
    if (std::exchange(m_isEnding, true))
        return;

    // A component's last words may add further components.
    for (bool isAnyLeft = true; isAnyLeft;) {
        isAnyLeft = false;
        // End is true only the first time. If the OnDestroy of A adds B, the first pass ends A,
        // the second B, and the third finds nothing and stops the loop.
        for (Component* component : ComponentsOfSubtree())
            isAnyLeft |= component->End();
    }
    EndSubtreeLifetime();
    Engine::Retire(TakeFromParent());
}

void GameObject::DestroyChildren()
{
    // Searched afresh after each Destroy, since callbacks may add or remove children. Children
    // already ending are skipped, or the loop would not finish when one of them is still in the
    // list.
    const auto newestLiving = [this] {
        return std::find_if(
            m_children.rbegin(), m_children.rend(), [](const auto& child) { return !child->m_isEnding; });
    };
    for (auto child = newestLiving(); child != m_children.rend(); child = newestLiving())
        (*child)->Destroy();
}

bool GameObject::IsActiveInHierarchy() const
{
    return m_isActive && !m_isEnding && (!m_parent || m_parent->IsActiveInHierarchy());
}

void GameObject::SetActive(bool isActive)
{
    if (std::exchange(m_isActive, isActive) != isActive)
        NotifyActivity();
}

void GameObject::SetParent(GameObject* parent)
{
    GameObject& owner = parent ? *parent : Engine::Current().Root();
    if (m_isEnding || &owner == m_parent)
        return;
    // Walks from the new parent up to the root; meeting this object there would close a cycle and
    // cut the branch off from its owner.
    for (const GameObject* ancestor = &owner; ancestor; ancestor = ancestor->m_parent) {
        if (ancestor == this)
            throw std::logic_error("An object cannot go under itself");
    }

    owner.m_children.push_back(TakeFromParent());
    // Local position, rotation and scale stay as they were, so the object's place in the world
    // changes with the parent.
    m_parent = &owner;
    NotifyActivity();
}

std::vector<GameObject*> GameObject::Children() const
{
    std::vector<GameObject*> children;
    for (const auto& child : m_children)
        children.push_back(child.get());
    return children;
}

// Depth first: the whole branch of an earlier child is searched before the next child is looked
// at. The object itself is not a candidate.
GameObject* GameObject::Find(std::string_view name) const
{
    for (const auto& child : m_children) {
        if (GameObject* found = child->m_name == name ? child.get() : child->Find(name))
            return found;
    }
    return nullptr;
}

QMatrix4x4 GameObject::WorldMatrix() const
{
    // A point is scaled first, then rotated, moved, and passed to the parent. With scale 2, no
    // rotation and position (1, 0, 0), the point (1, 0, 0) lands on (3, 0, 0).
    QMatrix4x4 matrix = m_parent ? m_parent->WorldMatrix() : QMatrix4x4();
    matrix.translate(m_position);
    matrix.rotate(m_rotation);
    matrix.scale(m_scale);
    return matrix;
}

QVector3D GameObject::Position() const
{
    return m_parent ? m_parent->WorldMatrix().map(m_position) : m_position;
}

QQuaternion GameObject::Rotation() const
{
    return m_parent ? m_parent->Rotation() * m_rotation : m_rotation;
}

void GameObject::SetPosition(QVector3D position)
{
    // Under an unrotated parent at (1, 0, 0) with scale 2, the world position (5, 0, 0) is stored
    // as (2, 0, 0).
    m_position = m_parent ? m_parent->WorldMatrix().inverted().map(position) : position;
}

void GameObject::SetRotation(QQuaternion rotation)
{
    m_rotation = m_parent ? m_parent->Rotation().inverted() * rotation : rotation;
}

void GameObject::Attach(std::unique_ptr<Component> component)
{
    Component& attached = *m_components.emplace_back(std::move(component));
    // Registered before Awake runs, so a component that Awake attaches comes later in the frame
    // order.
    Engine::Current().m_components.emplace_back(&attached);
    attached.Begin();
}

void GameObject::RetireComponent(Component& component)
{
    Engine::Retire(Take(m_components, &component));
}

std::unique_ptr<GameObject> GameObject::TakeFromParent()
{
    return Take(std::exchange(m_parent, nullptr)->m_children, this);
}

std::vector<Component*> GameObject::Components() const
{
    std::vector<Component*> components;
    for (const auto& component : m_components)
        components.push_back(component.get());
    return components;
}

std::vector<Component*> GameObject::ComponentsOfSubtree() const
{
    // Own components precede those of the children, so a parent hears of an end or a change of
    // activity first.
    std::vector<Component*> components = Components();
    for (const auto& child : m_children)
        std::ranges::copy(child->ComponentsOfSubtree(), std::back_inserter(components));
    return components;
}

void GameObject::NotifyActivity()
{
    for (Component* component : ComponentsOfSubtree())
        component->FollowActivity();
}

void GameObject::EndSubtreeLifetime()
{
    // Descendants are marked too, so a later Destroy on one of them does not take it out of the
    // retired tree.
    m_isEnding = true;
    EndLifetime();
    for (const auto& child : m_children)
        child->EndSubtreeLifetime();
}

} // namespace Skarn
