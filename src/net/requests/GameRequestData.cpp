/*
 * Turns a raw backend request into typed invitation data, and hands it back to the manager when it
 * has been dealt with.
 */
#include "net/requests/GameRequestData.h"

#include "core/helpers/StringHelpers.h"
#include "net/requests/GameRequestsManager.h"

namespace Skarn {

void ProfileData::MapJson(JsonMapper& json)
{
    json("user_id", UserId);
    json("icon_id", IconId);
    json.AsName("display_name", DisplayName);
}

GameRequestData::GameRequestData(const GameRequest& request)
    : Request(request)
    , Created(request.Created)
{
    // The [] lookups may insert missing keys, so they run on a copy. Request stays as received,
    // which matters because CompleteRequest finds entries by comparing it.
    TextMap data = request.Data;
    RequestType =
        EnumHelpers::TryToEnum<ERequestType>(data[TYPE_KEY], ELetterCase::Exact).value_or(ERequestType::Unknown);

    const QDateTime never(QDate(9999, 12, 31).endOfDay(Qt::UTC));
    const std::optional<int> duration = StringHelpers::TryParse<int>(data[DURATION_KEY]);
    Expired = duration ? Created.addSecs(*duration) : never;

    if (data.contains(PROFILE_KEY))
        SenderProfile = FromJsonText<ProfileData>(data[PROFILE_KEY]);
    // This must follow the parsing, which would otherwise overwrite the backend's sender with the
    // one in the profile.
    SenderProfile.UserId = request.SenderUserId;
}

std::string GameRequestData::ToString() const
{
    return Request ? ToJsonText(Request->Data) : "";
}

void GameRequestData::Consume() const
{
    if (Request)
        GameRequestsManager::CompleteRequest(*Request);
}

} // namespace Skarn
