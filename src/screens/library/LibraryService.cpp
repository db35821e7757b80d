/*
 * Carries one library request at a time from sending to its end. Send stores it as pending, shows
 * the waiting screen and starts a timeout before opening a session. A matching reply, a failure, a
 * termination or the timeout then ends it, and whichever comes first empties m_pending, so the
 * later ones find nothing to do.
 */
#include "screens/library/LibraryService.h"

#include "core/helpers/DictionaryHelpers.h"
#include "core/helpers/Format.h"
#include "core/helpers/SingletonHelpers.h"
#include "engine/Log.h"
#include "net/ServerManager.h"
#include "net/protocol/JSONFields.h"
#include "net/protocol/ResponseCodes.h"
#include "screens/shared/gear/GearItemData.h"
#include "ui/UIManager.h"

namespace Skarn {
namespace {

using namespace GearResponseCodes;

Json SlotPayload(const GearSlotData& slot, const std::string& gearId)
{
    return {{JSONFields::GEAR_SLOT, std::to_string(slot.SlotId)}, {JSONFields::FIGHTER_ID, slot.CharId},
        {JSONFields::GEAR_ID, gearId}};
}

} // namespace

LibraryService& LibraryService::GetOrCreate(GameObject& owner)
{
    return Instance() ? *Instance() : SingletonHelpers::CreateSingletonObject<LibraryService>(&owner);
}

void LibraryService::Initialize()
{
    ServiceManager::onNewMessage.Add(this, &LibraryService::onServiceManagerNewMessage);
    ServiceManager::onTerminated.Add(this, &LibraryService::onServiceManagerTerminated);
    ServiceManager::onServerError.Add(this, &LibraryService::onServiceManagerServerError);
    UIManager::HideWaitingScreen();
}

void LibraryService::Terminate()
{
    // The waiting screen is taken down only if a request of this service is still open.
    if (m_pending)
        UIManager::HideWaitingScreen();
    Object().Destroy();
}

void LibraryService::TryToBindGear(const GearSlotData& slot, const std::string& gearId, Action onSuccess)
{
    Send({EMessageType::BindGear, GRC_BINDING_SUCCESS, std::move(onSuccess)}, SlotPayload(slot, gearId));
}

void LibraryService::TryToUnBindGear(const GearSlotData& slot, const std::string& gearId, Action onSuccess)
{
    Send({EMessageType::UnbindGear, GRC_UNBINDING_SUCCESS, std::move(onSuccess)}, SlotPayload(slot, gearId));
}

void LibraryService::TryToReforgeGear(const std::string& gearId, Action onSuccess)
{
    // The same id goes in three times, one for each copy that the reforging names.
    Send({EMessageType::ReforgeGear, GRC_REFORGING_SUCCESS, std::move(onSuccess)},
        {{JSONFields::GEAR, Json::array({gearId, gearId, gearId})}});
}

void LibraryService::TryToRefreshData(Action onSuccess)
{
    Send({.type = EMessageType::Service, .onSuccess = std::move(onSuccess)}, {});
}

void LibraryService::Send(Request request, Json payload)
{
    // The type is read before the request is moved away, as the transmit callback needs it later.
    const EMessageType type = request.type;
    m_pending = std::move(request);
    UIManager::ShowWaitingScreen();
    // This drops the timeout of an earlier request, which could otherwise end the new one too
    // soon.
    StopAllRoutines();
    Delay(Timeout, [this] { GiveUp(); });

    const auto transmit = [this, type, payload] {
        ServiceManager& session = ServiceManager::GetOrCreate();
        if (type == EMessageType::Service)
            session.ForceRefreshPlayer();
        else if (!session.TransmitMessage(type, payload, EServerFlags::None, {}))
            GiveUp();
    };
    const auto onError = [this](const BackendError& error) {
        Log::Warning("[LibraryService::CreateServiceManager] : " + error.CodeName());
        GiveUp();
    };
    ServiceManager::NewSession(Guard(transmit), Guard(onError));
}

void LibraryService::GiveUp()
{
    // Emptying the pending request here makes a second call harmless, such as a termination after
    // the timeout.
    if (!std::exchange(m_pending, std::nullopt))
        return;
    StopAllRoutines();
    UIManager::HideWaitingScreen();
    // The server may have done what was asked although its answer was lost.
    Delay(0, [] { ServerManager::Instance()->RefreshUserData(); });
}

void LibraryService::onServiceManagerNewMessage(const IncomingMessageData& message)
{
    const bool isRefresh = message.Code == EMessageType::Service;
    // A refresh reply counts only if it holds "refresh"; other messages of that type leave the
    // request waiting.
    if (!m_pending || message.Code != m_pending->type || (isRefresh && !message.Data.contains("refresh")))
        return;

    const Request request = *std::exchange(m_pending, std::nullopt);
    // A missing response code reads as 0. A reply with the wrong code still ends the request, but
    // its callback is dropped.
    const bool isSuccess =
        isRefresh || DictionaryHelpers::GetIntValue(message.Data, JSONFields::RESPONSE_CODE, 0) == request.successCode;
    StopAllRoutines();
    UIManager::HideWaitingScreen();
    // This is scheduled after StopAllRoutines, which would otherwise cancel it.
    if (isSuccess)
        Delay(0, request.onSuccess);
}

void LibraryService::onServiceManagerTerminated()
{
    Log::Info("[LibraryService::onServiceManagerTerminated] ServiceManager terminated");
    GiveUp();
}

// An error is only logged; the request stays pending until a reply, a termination or the timeout.
void LibraryService::onServiceManagerServerError(const BackendError& error)
{
    Log::Info(Format("[LibraryService::onServiceManagerServerError] Error: {0}", error.Message));
}

} // namespace Skarn
