/*
 * Opens a service session for the library, and on leaving terminates the injected service before
 * deactivating its own object.
 */
#include "battle/modes/LibraryMode.h"

namespace Skarn {

void LibraryMode::Initialize(Action successHandler, Action errorHandler, const GameModeData&)
{
    Object().SetActive(true);
    OpenServiceSession("[GearMode::Initialize] : ", std::move(successHandler), std::move(errorHandler));
}

void LibraryMode::Deinit()
{
    m_service.terminate();
    Object().SetActive(false);
}

} // namespace Skarn
