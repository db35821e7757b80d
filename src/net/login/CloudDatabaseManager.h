#pragma once

#include <functional>
#include <string>

namespace Skarn {

/// Looks up which device a user id was first seen on.
class CloudDatabaseManager {
public:
    /// Gives the stored device identity; for a new user id it stores and gives this device's.
    static void GetUserUid(
        const std::string& userId, std::function<void(const std::string&)> onSuccess, std::function<void()> onError);
};

} // namespace Skarn
