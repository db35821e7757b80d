/*
 * Sets the game mode before a derived fixture builds its own views, and passes the back key on to
 * the UI manager.
 */
#pragma once

#include "data/tables/SkarnSettings.h"
#include "engine/Input.h"
#include "tests/support/ModeHolder.h"
#include "tests/support/UiTest.h"

namespace Skarn {

/// A test of views that belong to a game mode.
class HudTest : public UiTest {
protected:
    explicit HudTest(EGameMode gameMode = EGameMode::Single)
    {
        game.SetCurrentGameMode(gameMode);
        Spawn<BackKey>();
    }

    SkarnSettings tables;
    GameManager& game = Spawn<ModeHolder>();

private:
    // A component, so that the key is polled in Update() as the engine steps.
    class BackKey final : public Component {
        void Update() override
        {
            if (Input::Current().WasBackPressed())
                UIManager::Instance()->OnBackButtonClick();
        }
    };
};

} // namespace Skarn
