/*
 * Names singleton objects after their C++ type, creates the objects that host them, and logs and
 * destroys the host of a second instance.
 */
#include "core/helpers/SingletonHelpers.h"

#include "core/helpers/Format.h"
#include "engine/Log.h"

#include <cxxabi.h>

namespace Skarn::SingletonHelpers {
namespace {

std::string TypeName(const std::type_info& type)
{
    // `__cxa_demangle` allocates with `malloc`, hence `std::free` as the deleter. It returns null
    // on failure, and the raw type name then stands in.
    const std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    const std::string name = readable ? readable.get() : type.name();
    // Keeps what follows the last colon: `Skarn::ThreadDispatcher` becomes `ThreadDispatcher`.
    const std::size_t scopeEnd = name.rfind(':');
    return scopeEnd == std::string::npos ? name : name.substr(scopeEnd + 1);
}

} // namespace

std::string GetSingletonName(const std::type_info* type)
{
    return Format("### {0}", type ? TypeName(*type) : "UnknowInstance");
}

GameObject& CreateHostObject(const std::type_info& type, GameObject* owner)
{
    const std::string name = GetSingletonName(&type);
    Log::Info(Format("Instantiate {0} singleton", name));
    GameObject& object = GameObject::Create(name, owner);
    object.SetPosition({});
    return object;
}

bool LogDuplicateAndDestroy(Component* current, Component* instance)
{
    // The registered instance meeting itself is no duplicate and must not be destroyed.
    if (!current || !instance || current == instance)
        return false;

    GameObject& kept = instance->Object();
    GameObject& duplicate = current->Object();
    Log::Error(Format("Duplicated {0} instances. Instance : {1}[{2}]. Current: {3}[{4}]", TypeName(typeid(*current)),
        kept.Name(), kept.InstanceId(), duplicate.Name(), duplicate.InstanceId()));
    duplicate.Destroy();
    return true;
}

} // namespace Skarn::SingletonHelpers
