/*
 * Sends a change of name or avatar over a new session and keeps the waiting screen up until a
 * reply, an error or the timeout. The awaited kind of reply is stored from Send on and is empty
 * when idle. Each ending passes through Finish, which clears that state and removes the handlers.
 */
#include "screens/meta/profile/ProfileRequest.h"

#include "core/helpers/DictionaryHelpers.h"
#include "core/helpers/Format.h"
#include "core/localization/ScriptLocalization.h"
#include "engine/Log.h"
#include "net/ServerManager.h"
#include "screens/shared/player/CurrentPlayer.h"
#include "ui/UIManager.h"

namespace Skarn {

void ProfileRequest::SetName(const std::string& name)
{
    // Ending the edit and closing the panel can both submit the same name; the second is ignored
    // while the first awaits its reply.
    if (m_replyType == EMessageType::SetName && m_sentName == name)
        return;
    m_sentName = name;
    Send(EMessageType::SetName, [name](ServiceManager& service) { service.SetPlayerName(name); });
}

void ProfileRequest::SetIcon(int icon)
{
    // One avatar can wait, and a later choice replaces it: picking 2 and then 5 during a request
    // sends 5.
    if (m_replyType) {
        m_waitingIcon = icon;
        return;
    }
    Send(EMessageType::SetProfileData,
        [icon](ServiceManager& service) { service.SetProfileData(CurrentPlayer::Profile()->DisplayName(), icon); });
}

void ProfileRequest::Send(EMessageType replyType, std::function<void(ServiceManager&)> transmit)
{
    UIManager::ShowWaitingScreen();
    m_replyType = replyType;
    const auto onOpened = [this, transmit] {
        // The handlers and the timer are set before the request goes out, so that no reply can
        // come unheard.
        ServiceManager::onNewMessage.Add(this, &ProfileRequest::OnMessage);
        ServiceManager::onTerminated.Add(this, [this] { Fail(ScriptLocalization::PUP_PROFILE_NOT_SAVED_TEXT()); });
        m_timeout.StopAll();
        m_timeout.Delay(Timeout, [this] { GiveUp(); });
        transmit(ServiceManager::GetOrCreate());
    };
    const auto onError = [this](const BackendError& error) {
        Log::Error(Format("Set name error: {0}", error.Message));
        Fail(ScriptLocalization::PUP_PROFILE_NOT_SAVED_TEXT());
    };
    ServiceManager::NewSession(Guard(onOpened), Guard(onError));
}

void ProfileRequest::OnMessage(const IncomingMessageData& message)
{
    using namespace DictionaryHelpers;
    // An avatar's reply may still be on its way when the name field's edit ends, so either kind is applied.
    const bool isAvatar = message.Code == EMessageType::SetProfileData;
    if (!isAvatar && message.Code != EMessageType::SetName)
        return;

    UserProfileObject* profile = CurrentPlayer::Profile();
    const bool isSuccess = GetStringValue(message.Data, "result", "") == "success";
    if (profile && isSuccess) {
        if (const std::string name = GetStringValue(message.Data, "display_name", ""); !name.empty())
            profile->SetName(name);
        // A missing icon reads as 0, which is also a real avatar, so a name's reply must not set
        // it.
        if (const int icon = GetIntValue(message.Data, "icon", 0); isAvatar && icon >= 0)
            profile->SetIcon(icon);
        ServerManager::Instance()->SaveProfile();
    }
    // A reply of the other kind has been applied above but does not end the wait. If a name was
    // sent while an avatar was pending, the avatar's reply leaves the waiting screen up for the
    // name's.
    if (message.Code != m_replyType)
        return;

    // Copied first because Finish, which Fail calls too, clears it. The waiting avatar is sent
    // even if this request was refused.
    const std::optional<int> waitingIcon = m_waitingIcon;
    if (isSuccess)
        Finish();
    else
        Fail(ScriptLocalization::PUP_PROFILE_REFUSED_TEXT());
    if (waitingIcon)
        SetIcon(*waitingIcon);
}

void ProfileRequest::GiveUp()
{
    Log::Warning("The server has not answered the profile request");
    // Ending the session drops the request, which reliable delivery would otherwise go on offering.
    Finish();
    // Comes after Finish, which has removed the handler for a terminated session; in the other
    // order that handler could show a second message.
    ServiceManager::TerminateSession("The server does not answer");
    UIManager::ShowOneButtonPopup(
        ScriptLocalization::PUP_PROFILE_NOT_SAVED_TEXT(), {}, ScriptLocalization::PUP_BTN_OK());
}

void ProfileRequest::Fail(std::string text)
{
    Finish();
    UIManager::ShowOneButtonPopup(std::move(text), {}, ScriptLocalization::PUP_BTN_OK());
}

// Also drops a waiting avatar, so after an error or a timeout the player has to choose it again.
void ProfileRequest::Finish()
{
    m_replyType.reset();
    m_waitingIcon.reset();
    m_sentName.clear();
    ServiceManager::onNewMessage.RemoveAll(this);
    ServiceManager::onTerminated.RemoveAll(this);
    m_timeout.StopAll();
    UIManager::HideWaitingScreen();
}

} // namespace Skarn
