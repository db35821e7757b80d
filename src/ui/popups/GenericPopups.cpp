/*
 * Ties each popup's buttons to the answers they close it with, the first to FirstBtn and the
 * second to SecondBtn, and sets the titles of TwoButtonsPopup.
 */
#include "ui/popups/GenericPopups.h"

namespace Skarn {

TwoButtonsPopup::TwoButtonsPopup()
{
    CloseOnClick(firstButton, EBtnClicked::FirstBtn);
    CloseOnClick(secondButton, EBtnClicked::SecondBtn);
}

void TwoButtonsPopup::InitButtons(std::string firstTitle, std::string secondTitle)
{
    firstButtonText.SetText(std::move(firstTitle));
    secondButtonText.SetText(std::move(secondTitle));
}

DeletePopup::DeletePopup()
{
    CloseOnClick(firstButton, EBtnClicked::FirstBtn);
    CloseOnClick(secondButton, EBtnClicked::SecondBtn);
}

} // namespace Skarn
