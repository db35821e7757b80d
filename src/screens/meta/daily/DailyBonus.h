#pragma once

#include "data/records/DailyRewardData.h"
#include "engine/widgets/Widgets.h"

namespace Skarn {

/// The main menu's daily chest: ready to be won, or counting down to the next one.
class DailyBonus : public Widget {
    Q_OBJECT
    QML_ELEMENT
    SKARN_WIDGET(Button, dailyBonusActiveObject)
    SKARN_WIDGET(Button, dailyBonusInactiveObject)
    SKARN_WIDGET(Label, timeText)

public:
    explicit DailyBonus(QObject* parent = nullptr, const char* name = "");

    /// Listens for the reward's state and asks for a fresh one.
    void OnShow();
    void OnHide();
    /// Hides the widget while it cannot be used.
    void SetInteractable(bool isInteractable) { SetActive(isInteractable); }

    /// Hours, minutes and seconds, such as "02:05:09".
    std::string TimeToDailyReward() const;

private:
    void OnDailyRewardDataChanged(const DailyRewardData& state);
    void OnDailyBonusInactivateBtnClick();
    void Activate(bool enable);
    Routine CountDown(QDateTime nextDate);
    bool ReportPastDate();

    std::chrono::milliseconds m_timeSpan{};
    bool m_isInvalidAuthErrorShowed = false;
};

} // namespace Skarn
