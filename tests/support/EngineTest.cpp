/*
 * Drives the engine frame by frame with a fixed seed and start date, and collects logged errors
 * for the tests.
 */
#include "tests/support/EngineTest.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <cmath>

namespace Skarn {

using namespace std::chrono_literals;

EngineTest::EngineTest()
    : engine({.seed = 1, .calendarStart = std::chrono::sys_days(2026y / 3 / 14) + 12h})
    , m_logged(Log::OnMessage().Subscribe([this](Log::ELevel level, const std::string& message) {
        if (level == Log::ELevel::Error)
            loggedErrors.push_back(message);
    }))
{
}

void EngineTest::StepFrames(int count)
{
    for (int i = 0; i < count; ++i)
        engine.Step(FrameSeconds);
}

void EngineTest::StepSeconds(float seconds)
{
    // Rounds to the nearest frame, since truncating an inexact quotient could lose one.
    StepFrames(int(std::lround(seconds / FrameSeconds)));
}

bool EngineTest::StepUntil(const std::function<bool()>& condition, float seconds)
{
    // A second limit in real time. While something outside is busy the engine steps by 0, so its
    // clock may never reach end.
    const QDeadlineTimer patience(120s);
    const double end = engine.Clock().now + seconds;
    while (!condition()) {
        if (engine.Clock().now >= end || patience.hasExpired())
            return false;
        QCoreApplication::processEvents();
        const bool isWaitingForOutside = Engine::Busy::IsAny();
        engine.Step(isWaitingForOutside ? 0 : FrameSeconds);
        if (isWaitingForOutside)
            QThread::msleep(1);
    }
    return true;
}

} // namespace Skarn
