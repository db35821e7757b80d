#pragma once

#include "battle/modes/GameMode.h"

namespace Skarn {

/// Keeps the service session open for the hero library, the gear and the forge.
class LibraryMode final : public GameMode {
public:
    /// The library's service, which lives among the screens.
    struct Service {
        /// Creates the service under `owner` unless it exists, and initialises it.
        std::function<void(GameObject& owner)> start;
        /// Terminates the service if it exists.
        Action terminate;
    };

    explicit LibraryMode(Service service)
        : m_service(std::move(service))
    {
    }

    void Initialize(Action successHandler, Action errorHandler, const GameModeData& data) override;
    void StartMode() override { m_service.start(Object()); }
    void Deinit() override;
    /// The screens navigate themselves.
    void ExitMode() override { Deinit(); }

private:
    Service m_service;
};

} // namespace Skarn
