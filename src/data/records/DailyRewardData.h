#pragma once

#include "core/helpers/BinaryDate.h"
#include "core/helpers/JsonMapper.h"

namespace Skarn {

/// Whether the daily reward can be taken now, and when the next one comes.
struct DailyRewardData {
    bool Available = false;
    QDateTime NextDate = BinaryDate::ToDateTime(0);
    float HoursLeft = 0;

    void MapJson(JsonMapper& json)
    {
        std::optional<std::int64_t> binaryDate = BinaryDate::FromDateTime(NextDate);
        json("gain", Available);
        json("data", binaryDate);
        json("time", HoursLeft);
        if (json.IsReading())
            NextDate = BinaryDate::ToDateTime(binaryDate.value_or(0));
    }
};

} // namespace Skarn
