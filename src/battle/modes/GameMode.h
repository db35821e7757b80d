#pragma once

#include "core/GameManager.h"

namespace Skarn {

/// Prepares the scene for one kind of play, starts it and tears it down. Its object is active only while it is in use.
class GameMode : public Component {
public:
    using Action = std::function<void()>;

    /// Activates the object, and ends with one of the handlers, or with the player leaving the mode.
    virtual void Initialize(Action successHandler, Action errorHandler, const GameModeData& data) = 0;
    virtual void StartMode() = 0;
    /// Tears the mode down without navigating, and deactivates the object.
    virtual void Deinit() = 0;
    /// Returns to the menus, and ends with Deinit.
    virtual void ExitMode() = 0;

protected:
    /// Behind the waiting screen. A failure is logged after `logPrefix` and shown to the player.
    static void OpenServiceSession(std::string logPrefix, Action onOpened, Action onFailed);

    /// Null when the key is missing or holds another type.
    template <typename T>
    static const T* Find(const GameModeData& data, const std::string& key)
    {
        const auto entry = data.find(key);
        return entry != data.end() ? std::any_cast<T>(&entry->second) : nullptr;
    }
};

} // namespace Skarn
