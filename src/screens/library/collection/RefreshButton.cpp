/*
 * Requests fresh account data on a click and limits how often that is possible. While shown, a
 * routine rechecks the time since the last refresh every second and enables or disables the
 * button.
 */
#include "screens/library/collection/RefreshButton.h"

#include "core/helpers/DateTimeHelpers.h"
#include "core/save/GameData.h"
#include "core/sound/SoundManager.h"
#include "screens/library/LibraryService.h"

namespace Skarn {

constexpr qint64 MillisecondsBetweenRefreshes = 300'000;

RefreshButton::RefreshButton(QObject* parent, const char* name)
    : SimpleButton(parent, name)
{
    OnClick.Add(this, &RefreshButton::OnClickSimpleButton);
}

bool RefreshButton::CanRefreshData()
{
    const QDateTime last = GameData::Instance()->LastRefreshDateTime();
    // Exactly 300,000 ms is still too early; without a valid last time a refresh is allowed.
    return !last.isValid() || last.msecsTo(DateTimeHelpers::UtcNow()) > MillisecondsBetweenRefreshes;
}

Routine RefreshButton::CheckEverySecond()
{
    while (true) {
        SetDisabled(!CanRefreshData());
        co_await WaitSeconds(1);
    }
}

void RefreshButton::OnClickSimpleButton()
{
    PlaySfx(ESfxType::Click);
    if (LibraryService* service = LibraryService::Instance()) {
        service->TryToRefreshData(Guard([this] {
            // Disables at once instead of at the next check, up to a second later.
            SetDisabled(true);
            RefreshCompleted.Raise();
        }));
    }
}

} // namespace Skarn
