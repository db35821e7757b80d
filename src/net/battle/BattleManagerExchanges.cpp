/*
 * Handles the blessing and ability exchanges with the room: it turns their messages into events,
 * confirms the ready ones and sends the player's results. Blessing settings are cached per
 * fighter, so the server may send a bare version, and the acknowledgement tells it which version
 * the client holds. The same cache later decides how many taps SendBlessResult repeats for a
 * single time. What is sent leaves through SendMessage with its default reliable delivery.
 */
#include "net/battle/BattleManager.h"

#include "core/helpers/BinaryDate.h"
#include "core/helpers/DictionaryHelpers.h"
#include "core/helpers/MathHelpers.h"
#include "data/blessing/BlessingDataProvider.h"
#include "engine/Log.h"
#include "net/ServerManager.h"
#include "net/protocol/CompressHelper.h"
#include "net/protocol/JSONFields.h"

namespace Skarn {

using namespace DictionaryHelpers;
using namespace JSONFields;

namespace {

/// Keeps a wild tap count in the settings from sizing a list.
constexpr int MostTaps = 1000;

/// A fighter's blessing settings, kept so that the server need not send them every round.
struct CachedCurve {
    std::uint32_t Version = 0;
    /// Compressed, as received.
    Bytes Curve{};

    // The key holds the fighter alone, so participants with the same fighter share one entry: for
    // "f7" it is "curve_f7".
    static std::string Key(const std::string& fighterId) { return "curve_" + fighterId; }

    /// Empty when the cache has nothing readable.
    static CachedCurve Load(const std::string& fighterId)
    {
        // A failed read counts as an empty cache, which OfferCachedSettings reports to the server
        // as version 0.
        try {
            return ServerManager::Instance()->LocalCache()->GetCache<CachedCurve>(Key(fighterId));
        } catch (const std::exception& failure) {
            Log::Error(failure.what());
            return {};
        }
    }

    void Store(const std::string& fighterId) const
    {
        ServerManager::Instance()->LocalCache()->SetCache(Key(fighterId), *this);
    }

    void MapJson(JsonMapper& json)
    {
        json(VERSION, Version);
        json(CURVE, Curve);
    }
};

void LogBlessing(const std::string& text)
{
    Log::Info("<color=#EF940B>[BattleManager::ProceedBlessing]</color> " + text);
}

Json From(const BattleUserObject* participant, Json payload = Json::object())
{
    // Without a participant the payload is returned as it came, with no player id.
    if (participant)
        payload[PLAYER_ID] = participant->Id();
    return payload;
}

QDateTime DateOf(const Json& payload, std::string_view key)
{
    return BinaryDate::ToDateTime(GetValue<std::int64_t>(payload, key));
}

} // namespace

void BattleManager::ProceedBlessing(const IncomingMessageData& message)
{
    const Json& payload = message.Data;
    // The first matching flag decides, in the order ready, run, finish; a message with none of
    // them raises nothing. Only the ready branch sends an acknowledgement.
    if (message.Has(EServerFlags::FlagRDY)) {
        ProceedBlessingSettings(payload);
    } else if (message.Has(EServerFlags::FlagRUN)) {
        onBlessEvent.Raise({.Event = EServerFlags::FlagRUN,
            .PlayerId = GetStringValue(payload, PLAYER_ID),
            .StartUTCTime = DateOf(payload, TIME_START),
            .EndUTCTime = DateOf(payload, TIME_END)});
    } else if (message.Has(EServerFlags::FlagFIN)) {
        // A missing value leaves the gain at 1.
        onBlessEvent.Raise({.Event = EServerFlags::FlagFIN,
            .PlayerId = GetStringValue(payload, PLAYER_ID),
            .Gain = GetFloatValue(payload, VALUE, 1),
            .Energy = GetIntValue(payload, ENERGY),
            .Blessed = GetBoolValue(payload, BLESSED)});
    }
}

void BattleManager::ProceedBlessingSettings(const Json& payload)
{
    BlessEventData event{.Event = EServerFlags::FlagRDY,
        .PlayerId = GetStringValue(payload, PLAYER_ID),
        .FighterId = GetStringValue(payload, FIGHTER_ID),
        .OverridenEndurance = GetIntValue(payload, ENDURANCE)};
    std::uint32_t version = GetValue<std::uint32_t>(payload, VERSION);

    // Settings without a version are handed on but not cached, as there would be nothing to
    // compare a later offer with.
    if (!payload.contains(VERSION) && payload.contains(DATA)) {
        event.Data = FromJson<Bytes>(payload.at(DATA));
        onBlessEvent.Raise(event);
    } else if (payload.contains(VERSION) && payload.contains(CURVE)) {
        LogBlessing("FlagRDY: vers and curve");
        event.Data = FromJson<Bytes>(payload.at(CURVE));
        // Stored before the event, so a listener that answers at once with SendBlessResult already
        // finds this curve in the cache.
        CachedCurve{version, event.Data}.Store(event.FighterId);
        onBlessEvent.Raise(event);
    } else {
        LogBlessing("FlagRDY: only vers");
        // From here on the version is the cache's and not the server's. If the server names 5, a
        // cache at 5 raises the event and acknowledges 5, a cache at 4 acknowledges 4 without an
        // event, and an empty one acknowledges 0.
        version = OfferCachedSettings(event, version);
    }

    LogBlessing(Format("FlagRDY: SendBlessingACK vers: {0}", version));
    SendBlessingACK(GetProfile(event.PlayerId), version);
}

std::uint32_t BattleManager::OfferCachedSettings(BlessEventData event, std::uint32_t version)
{
    const CachedCurve cached = CachedCurve::Load(event.FighterId);
    if (cached.Curve.empty())
        return 0;
    // Uncompressed only to test that the bytes can be read; the event carries them compressed, as
    // it does when they come from the server.
    if (!CompressHelper::UncompressData(cached.Curve)) {
        Log::Warning(Format("Bless corrupted data. Player: {0}. Fighter: {1}", event.PlayerId, event.FighterId));
        return 0;
    }

    LogBlessing(Format("FlagRDY: version cache: {0} sVersion serv: {1}", cached.Version, version));
    if (cached.Version == version) {
        event.Data = cached.Curve;
        onBlessEvent.Raise(event);
    }
    // An outdated version is returned as well, so that the acknowledgement shows the server the
    // difference.
    return cached.Version;
}

void BattleManager::SendBlessingACK(const BattleUserObject* participant, std::uint32_t version)
{
    SendMessage(EMessageType::Bless, From(participant, {{VERSION, version}}), EServerFlags::FlagACK);
}

void BattleManager::SendBlessResult(const BattleUserObject* participant, std::span<const float> taps)
{
    SendMessage(
        EMessageType::Bless, From(participant, {{DATA, BlessingHelper::PackBlessData(taps)}}), EServerFlags::FlagFIN);
}

void BattleManager::SendBlessResult(const BattleUserObject* participant, float time)
{
    int count = 0;
    const Bytes curve = participant ? CachedCurve::Load(participant->FighterId()).Curve : Bytes();
    // Without a participant, or with a curve that is empty or cannot be uncompressed, the count
    // stays 0 and a result with no taps is still sent.
    if (const auto settings = curve.empty() ? std::nullopt : CompressHelper::UncompressData(curve))
        count = MathHelpers::RoundToInt(FromJsonText<BlessingRawData>(ToText(*settings)).ScaleMoveCount);
    // A count of 12 gives twelve copies of the time, 2500 is cut to 1000 and a negative one
    // becomes 0.
    SendBlessResult(participant, std::vector<float>(std::clamp(count, 0, MostTaps), time));
}

void BattleManager::ProceedAbility(const IncomingMessageData& message)
{
    // Listeners get the message whatever its flags, and before the acknowledgement goes out.
    onNewMessage.Raise(message);
    if (message.Has(EServerFlags::FlagRDY))
        SendAbilityACK(GetProfile(GetStringValue(message.Data, PLAYER_ID)));
}

void BattleManager::SendAbilityACK(const BattleUserObject* participant)
{
    SendMessage(EMessageType::Ability, From(participant), EServerFlags::FlagACK);
}

void BattleManager::SendAbilityActivateResult(
    const BattleUserObject* participant, const std::vector<std::string>& skills)
{
    Json payload = From(participant);
    // The list travels as JSON text inside the payload and not as a nested array; with no skills
    // the field is left out.
    if (!skills.empty())
        payload[DATA] = ToJsonText(skills);
    SendMessage(EMessageType::Ability, payload, EServerFlags::FlagFIN);
}

} // namespace Skarn
