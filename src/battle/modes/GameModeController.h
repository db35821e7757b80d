#pragma once

#include "battle/modes/GameMode.h"
#include "core/helpers/EnumHelpers.h"

namespace Skarn {

/// Holds one object for each game mode and sets them up: Initialize, then StartMode on success or Deinit on error.
class GameModeController final : public Component, public Singleton<GameModeController> {
public:
    /// One row of the registry.
    struct GameModeSettings {
        EGameMode gameModeType;
        GameMode* gameMode;
    };

    template <typename Mode, typename... Args>
    Mode& AddMode(EGameMode gameModeType, Args&&... args)
    {
        auto& mode = AddChild<Mode>(EnumHelpers::ToString(gameModeType) + "Mode", std::forward<Args>(args)...);
        mode.Object().SetActive(false);
        m_gameModes.push_back({gameModeType, &mode});
        return mode;
    }

    /// Calls neither handler for a mode that has no object. The previous mode is not torn down.
    void SetupMode(
        EGameMode gameMode, GameMode::Action successHandler, GameMode::Action errorHandler, const GameModeData& data);

    /// The mode that was set up last, even after it has exited; null after a failed set-up.
    GameMode* CurrentGameMode() const { return m_currentGameMode; }

private:
    void Awake() override { RegisterInstance(); }

    std::vector<GameModeSettings> m_gameModes;
    GameMode* m_currentGameMode = nullptr;
};

} // namespace Skarn
