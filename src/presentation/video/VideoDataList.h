#pragma once

#include "core/helpers/JsonMapper.h"

namespace Skarn {

enum class VideoClipType { Undefined = 0, Start = 1 };
SKARN_ENUM_NAMES(VideoClipType, Undefined, Start);

/// Gives a kind of video its asset key.
struct VideoData {
    void MapJson(JsonMapper& json)
    {
        json("videoClipType", videoClipType);
        json("videoClip", videoClip);
    }

    VideoClipType videoClipType = VideoClipType::Undefined;
    std::string videoClip;
};

/// The table `content/tables/videos.json`.
struct VideoDataList {
    void MapJson(JsonMapper& json) { json("list", list); }

    std::vector<VideoData> list;
};

} // namespace Skarn
