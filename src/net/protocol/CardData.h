#pragma once

#include "core/helpers/JsonMapper.h"
#include "core/helpers/StringHelpers.h"
#include "net/protocol/JSONFields.h"

namespace Skarn {

/// A card that the card web service has given to an owner. The client forwards its type and signature unread.
struct CardData {
    std::string OwnerId;
    std::string CardType;
    /// The whole text of the card's QR code.
    std::string CardId;
    std::string CardIdSign;

    bool operator==(const CardData&) const = default;

    bool IsValid() const
    {
        return std::ranges::all_of(std::array{OwnerId, CardType, CardId, CardIdSign}, StringHelpers::IsValid);
    }

    void MapJson(JsonMapper& json)
    {
        json(JSONFields::OWNER_ID, OwnerId);
        json(JSONFields::CARD_TYPE, CardType);
        json(JSONFields::CARD_ID, CardId);
        json(JSONFields::CARD_ID_SIGN, CardIdSign);
    }

    Json Serialize() const { return ToJson(*this); }
    /// An absent key keeps its member. Throws CodecError.
    void Deserialize(const Json& map) { Populate(map, *this); }
};

/// Why a card could not be activated or fetched. The card web service sends some of these as its "ErrorCode".
enum class CardsManagerError {
    UNKNOWN = -1,
    QRCODE_NOT_FOUND = 1,
    QRCODE_ALREADY_ACTIVATED = 2,
    DATABASE_UPDATE_ERROR = 3,
    ACTIVATION_REQUEST_EXCEPTION = 100,
    ACTIVATION_REQUEST_ERROR = 101,
    FETCHING_REQUEST_EXCEPTION = 200,
    FETCHING_REQUEST_ERROR = 201,
    FETCHING_RESPONSE_NO_DATA = 210,
    SAVING_TO_CACHE_FAILED = 800,
    UNHANDLED_EXCEPTION = 999,
};
SKARN_ENUM_NAMES(CardsManagerError, UNKNOWN, QRCODE_NOT_FOUND, QRCODE_ALREADY_ACTIVATED, DATABASE_UPDATE_ERROR,
    ACTIVATION_REQUEST_EXCEPTION, ACTIVATION_REQUEST_ERROR, FETCHING_REQUEST_EXCEPTION, FETCHING_REQUEST_ERROR,
    FETCHING_RESPONSE_NO_DATA, SAVING_TO_CACHE_FAILED, UNHANDLED_EXCEPTION);

} // namespace Skarn
