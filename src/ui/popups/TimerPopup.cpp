/*
 * Counts down in Update and closes the popup with Unknown at zero, unless a button or the back key
 * answers first. Init starts the countdown and OnHide stops it, so each showing needs its own
 * Init.
 */
#include "ui/popups/TimerPopup.h"

#include "engine/Time.h"

namespace Skarn {

TimerPopup::TimerPopup()
{
    CloseOnClick(leftButton, EBtnClicked::FirstBtn);
    // The same answer as leftButton: Init shows one or the other as the first button.
    CloseOnClick(centerButton, EBtnClicked::FirstBtn);
    CloseOnClick(rightButton, EBtnClicked::SecondBtn);
}

void TimerPopup::Init(float seconds, std::string firstBtnTitle, std::string secondBtnTitle)
{
    // Read before the titles are moved away below.
    const bool hasTwoButtons = !secondBtnTitle.empty();
    centerButton.SetActive(!hasTwoButtons);
    leftButton.SetActive(hasTwoButtons);
    rightButton.SetActive(hasTwoButtons);
    (hasTwoButtons ? leftButton : centerButton).SetTitle(std::move(firstBtnTitle));
    rightButton.SetTitle(std::move(secondBtnTitle));

    InitTimer(seconds);
    m_isRun = true;
    m_isBackKeyIgnored = false;
}

void TimerPopup::InitTimer(float time)
{
    m_timerTime = time;
    timerText.SetText(std::to_string(int(time)));
}

void TimerPopup::OnBackButtonClick()
{
    if (m_isBackKeyIgnored)
        return;
    // Answers as the only button does, or as the second of two.
    CloseByBackKey(centerButton.Active() ? EBtnClicked::FirstBtn : EBtnClicked::SecondBtn);
}

void TimerPopup::Update()
{
    if (!m_isRun)
        return;
    // Stops at 0 when a frame is longer than the time left. The text drops the fraction, so 2.9
    // seconds show as 2.
    InitTimer(std::max(m_timerTime - Time::DeltaTime(), 0.0f));
    if (m_timerTime <= 0)
        Close(EBtnClicked::Unknown);
}

void TimerPopup::OnHide()
{
    m_timerTime = 0;
    m_isRun = false;
    m_isBackKeyIgnored = false;
    PopupBase::OnHide();
}

} // namespace Skarn
