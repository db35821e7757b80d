#pragma once

#include "engine/Component.h"

#include <typeinfo>

namespace Skarn::SingletonHelpers {

/// "### " and the type's name.
std::string GetSingletonName(const std::type_info* type);

GameObject& CreateHostObject(const std::type_info& type, GameObject* owner);

/// Makes a new object, named after T, with a T on it. The component registers itself as the instance.
template <typename T, typename... Args>
T& CreateSingletonObject(GameObject* owner = nullptr, Args&&... arguments)
{
    return CreateHostObject(typeid(T), owner).template AddComponent<T>(std::forward<Args>(arguments)...);
}

/// When `current` is a second instance, logs that, destroys its object and returns true.
bool LogDuplicateAndDestroy(Component* current, Component* instance);

} // namespace Skarn::SingletonHelpers
