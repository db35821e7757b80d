#include "battle/modes/LibraryMode.h"

#include "core/localization/ScriptLocalization.h"
#include "engine/Log.h"
#include "net/service/ServiceManager.h"
#include "ui/UIManager.h"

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
