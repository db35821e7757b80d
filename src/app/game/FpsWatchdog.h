#pragma once

#include "engine/Component.h"

#include <vector>

namespace Skarn {

class JsonMapper;

/// The remote value "detectLowFps".
struct FpsConfigParams {
    /// Seconds that one average covers, and seconds of each interval within it.
    float averageFpsTime = 20;
    float fpsIntervalTime = 1;
    float fpsLimit = 35;

    void MapJson(JsonMapper& json);
};

/// Measures the frame rate and, the first time that its average is too low, makes the game cheaper to draw.
class FpsWatchdog final : public Component {
public:
    /// Starts measuring anew, unless the watchdog has stopped.
    void SetFpsDetectParameters(const FpsConfigParams& parameters);
    static void SetupLowQuality();

private:
    struct Interval {
        float time = 0;
        float rateSum = 0;
        int frames = 0;
    };

    void LateUpdate() override;
    void JudgeAverage();

    FpsConfigParams m_parameters;
    Interval m_interval;
    float m_averageTime = 0;
    std::vector<float> m_intervalRates;
};

} // namespace Skarn
