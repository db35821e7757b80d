/*
 * Reads the button's flag again whenever the configuration becomes ready or is fetched anew, and
 * passes it to the given callback; with no configuration manager at Start, it does not subscribe.
 */
#include "core/config/WhatsNewButtonChecker.h"

#include "core/config/RemoteConfigManager.h"

namespace Skarn {

WhatsNewButtonChecker::WhatsNewButtonChecker(std::function<void(bool)> setRootVisible)
    : m_setRootVisible(std::move(setRootVisible))
{
}

void WhatsNewButtonChecker::Start()
{
    if (RemoteConfigManager* config = RemoteConfigManager::Instance()) {
        config->onUpdate.Add(this, [this](bool) { Refresh(); });
        config->onConfigReady.Add(this, &WhatsNewButtonChecker::Refresh);
    }
}

void WhatsNewButtonChecker::Refresh()
{
    Toggle(RemoteConfigManager::GetBool(WhatsNewButtonKey));
}

} // namespace Skarn
