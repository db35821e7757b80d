#pragma once

#include "app/GameSeams.h"

namespace Skarn {

/// Asks the player to rate the game, now and then until that is done, but never during a battle, while offline or over
/// another popup.
class RateUsReminder final : public Component {
public:
    RateUsReminder(const GameManagerSettings& settings, const GameSeams& seams);

    void StartFirstDelay() { ShowRateUsPopupDelay(m_firstDelayMinutes); }
    void OnRateUsComplete();
    void OnRateUsLater() { ShowRateUsPopupDelay(m_secondDelayMinutes); }
    void CheckShowRateUsPopup();

private:
    static bool IsIngame();
    Routine CheckWhenNoPopupIsShown();
    void ShowRateUsPopupDelay(float minutes);

    const GameSeams& m_seams;
    float m_firstDelayMinutes;
    float m_secondDelayMinutes;
    RoutineHandle m_showRateUsDelayRoutine;
    RoutineHandle m_waitForPopupsRoutine;
    bool m_needShowRateUsPopup = false;
};

} // namespace Skarn
