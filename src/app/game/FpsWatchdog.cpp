#include "app/game/FpsWatchdog.h"

#include "core/helpers/Format.h"
#include "core/helpers/JsonMapper.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/QualitySettings.h"
#include "engine/Time.h"

#include <numeric>

namespace Skarn {

void FpsConfigParams::MapJson(JsonMapper& json)
{
    json("averageFpsTime", averageFpsTime);
    json("fpsIntervalTime", fpsIntervalTime);
    json("fpsLimit", fpsLimit);
}

void FpsWatchdog::SetFpsDetectParameters(const FpsConfigParams& parameters)
{
    Log::Info(Format("[GameManager::SetFpsDetectParameters] averageFpsTime:{0}, fpsIntervalTime:{1}, fpsLimit:{2}",
        parameters.averageFpsTime, parameters.fpsIntervalTime, parameters.fpsLimit));
    m_parameters = parameters;
    m_interval = {};
    m_averageTime = 0;
    m_intervalRates.clear();
}

void FpsWatchdog::SetupLowQuality()
{
    constexpr int lowFrameRate = 30;
    Log::Info(Format("[GameManager::SetupLowQuality] targetFrameRate = {0}", lowFrameRate));
    Engine::Current().SetTargetFrameRate(lowFrameRate);
    if (QualitySettings* quality = QualitySettings::Instance())
        quality->DecreaseLevel();
}

void FpsWatchdog::LateUpdate()
{
    const float deltaTime = Time::DeltaTime();
    if (deltaTime <= 0)
        return;

    m_averageTime += deltaTime;
    m_interval.time += deltaTime;
    m_interval.rateSum += 1 / deltaTime;
    ++m_interval.frames;

    if (m_interval.time >= m_parameters.fpsIntervalTime) {
        m_intervalRates.push_back(m_interval.rateSum / static_cast<float>(m_interval.frames));
        m_interval = {};
    }
    if (m_averageTime >= m_parameters.averageFpsTime)
        JudgeAverage();
}

void FpsWatchdog::JudgeAverage()
{
    m_averageTime = 0;
    const std::vector<float> rates = std::exchange(m_intervalRates, {});
    if (rates.empty())
        return;

    const float average = std::accumulate(rates.begin(), rates.end(), 0.0f) / static_cast<float>(rates.size());
    Log::Info(Format("AVERAGE FPS: {0}", average));
    if (average < m_parameters.fpsLimit) {
        SetupLowQuality();
        SetEnabled(false);
    }
}

} // namespace Skarn
