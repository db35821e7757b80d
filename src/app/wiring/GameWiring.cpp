/*
 * Creates the content controller and then the game controller, which gets m_seams to reach the
 * other parts through.
 */
#include "app/Application.h"

#include "app/content/ContentController.h"
#include "app/game/GameController.h"
#include "core/helpers/SingletonHelpers.h"

namespace Skarn {

void Application::CreateGame()
{
    SingletonHelpers::CreateSingletonObject<ContentController>();
    SingletonHelpers::CreateSingletonObject<GameController>(nullptr, m_settings.game, m_seams);
}

} // namespace Skarn
