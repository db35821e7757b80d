/*
 * Shows, hides and queries popups through the registry that AddPopup fills. The generic popups
 * follow one path: buttons are set on the concrete popup, ShowWithContent sets the text, and
 * ShowPopup sets the callback and shows it, so the popup is complete before it appears. When the
 * lookup gives null, these steps are skipped and the caller gets null. ShowYourTeamPopup leaves
 * this path, and ShowConnectionProblem serves both network messages with a single popup.
 */
#include "ui/UIManager.h"

#include "engine/Translator.h"
#include "ui/popups/GenericPopups.h"
#include "ui/popups/TimerPopup.h"

namespace Skarn {

PopupBase* UIManager::ShowPopup(EPopupType popupType, CloseCallback onClose)
{
    PopupBase* popup = GetPopup(popupType);
    if (popup) {
        // Set even when the popup is already up, so the callback of an earlier request doesn't
        // answer for this one.
        popup->SetCallback(std::move(onClose));
        popup->Show();
    }
    return popup;
}

bool UIManager::IsPopupShow()
{
    return Instance() && std::ranges::any_of(Instance()->m_instantiatedPopups, [](const auto& entry) {
        return IsPopupShow(entry.first);
    });
}

bool UIManager::IsPopupShow(EPopupType popupType)
{
    const PopupBase* popup = GetPopup(popupType);
    return popup && popup->IsShowed();
}

void UIManager::HidePopup(EPopupType popupType)
{
    // A true result also means that GetPopup gave a popup, so the second lookup is dereferenced
    // unchecked.
    if (IsPopupShow(popupType))
        GetPopup(popupType)->Hide();
}

void UIManager::HideAllPopups()
{
    if (!Instance())
        return;
    for (const auto& [popupType, popup] : Instance()->m_instantiatedPopups)
        HidePopup(popupType);
}

PopupBase* UIManager::ShowWithContent(EPopupType popupType, std::string content, CloseCallback onClose)
{
    if (PopupBase* popup = GetPopup(popupType))
        popup->SetContentText(std::move(content));
    return ShowPopup(popupType, std::move(onClose));
}

PopupBase* UIManager::ShowOneButtonPopup(std::string content, CloseCallback onClose, std::string buttonTitle)
{
    // Null also when the popup registered under this key is of another class; the buttons are then
    // left alone, while the text and callback are still set.
    if (auto* popup = GetPopup<OneButtonPopup>(EPopupType::OneButtonPopup))
        popup->InitButtons(std::move(buttonTitle));
    return ShowWithContent(EPopupType::OneButtonPopup, std::move(content), std::move(onClose));
}

PopupBase* UIManager::ShowTwoButtonsPopup(
    std::string content, CloseCallback onClose, std::string firstTitle, std::string secondTitle)
{
    if (auto* popup = GetPopup<TwoButtonsPopup>(EPopupType::TwoButtonsPopup))
        popup->InitButtons(std::move(firstTitle), std::move(secondTitle));
    return ShowWithContent(EPopupType::TwoButtonsPopup, std::move(content), std::move(onClose));
}

PopupBase* UIManager::ShowDeletePopup(std::string content, CloseCallback onClose)
{
    return ShowWithContent(EPopupType::DeletePopup, std::move(content), std::move(onClose));
}

PopupBase* UIManager::ShowTimerPopup(
    float seconds, std::string content, std::string leftTitle, CloseCallback onClose, std::string rightTitle)
{
    if (auto* popup = GetPopup<TimerPopup>(EPopupType::TimerPopup))
        popup->Init(seconds, std::move(leftTitle), std::move(rightTitle));
    return ShowWithContent(EPopupType::TimerPopup, std::move(content), std::move(onClose));
}

PopupBase* UIManager::ShowYourTeamPopup(
    const std::vector<TeamPoolFighter>& poolFighters, bool isInfo, YourTeamPopupBase::SelectionCallback onSelected)
{
    if (auto* popup = GetPopup<YourTeamPopupBase>(EPopupType::YourTeamPopup)) {
        // The selection callback goes in through Init, so ShowPopup, which would set a close
        // callback, is bypassed.
        popup->Init(poolFighters, isInfo, std::move(onSelected));
        popup->Show();
    }
    // This lookup is untyped: a popup of another class is returned although it was neither filled
    // nor shown here.
    return GetPopup(EPopupType::YourTeamPopup);
}

void UIManager::ShowNoInternetPopup(CloseCallback onClose)
{
    ShowConnectionProblem("PUP_NO_INTERNET_CONNECTION", std::move(onClose));
}

void UIManager::ShowServerTimeoutPopup(CloseCallback onClose)
{
    ShowConnectionProblem("PUP_SERVER_TIMEOUT", std::move(onClose));
}

void UIManager::ShowStoragePopup(std::string content)
{
    if (auto* popup = GetPopup<StoragePopup>(EPopupType::StoragePopup))
        popup->InitButtons(Translate("PUP_BTN_OK"));
    ShowWithContent(EPopupType::StoragePopup, std::move(content), {});
}

void UIManager::ShowConnectionProblem(std::string_view term, CloseCallback onClose)
{
    // Without an instance onClose isn't called, unlike the case of a missing popup below.
    if (!Instance())
        return;
    HideWaitingScreen();
    if (auto* popup = GetPopup<NoInternetPopup>(EPopupType::NoInternetPopup))
        popup->InitButtons(Translate("PUP_BTN_OK"));
    // onClose is copied, not moved, because it may be needed again: with no popup to show, the
    // caller still gets an answer, Unknown.
    if (!ShowWithContent(EPopupType::NoInternetPopup, Translate(term), onClose) && onClose)
        onClose(PopupBase::EBtnClicked::Unknown);
}

} // namespace Skarn
