/*
 * Asks the service session for the daily reward and reads the record from the reply that carries
 * the same key.
 */
#pragma once

#include "data/records/DailyRewardData.h"
#include "net/battle/ServiceFetch.h"

namespace Skarn {

using DailyRewardStateHandle = ServiceFetch<DailyRewardData>::Callback;

/// Fetches the state of the daily reward: `ServiceManager::GetOrCreate().GetModule<DailyRewardDataManager>()`.
class DailyRewardDataManager final : public ServiceFetch<DailyRewardData> {
public:
    DailyRewardDataManager(IMessenger& messenger, ITimedCallbackProvider& timer, SessionOpener openSession)
        : ServiceFetch(KEY, messenger, timer, std::move(openSession))
    {
    }

private:
    static constexpr char KEY[] = "daily_reward";

    DailyRewardData ReadReply(const Json& payload) const override
    {
        // The base class calls this only for a payload that contains KEY. The value is embedded
        // JSON, so it is parsed before the record is read.
        return FromJson<DailyRewardData>(JsonMapper::ParseEmbedded(payload.at(KEY)));
    }
};

} // namespace Skarn
