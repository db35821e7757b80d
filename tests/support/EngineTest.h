#pragma once

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Skarn {

/// A test with a seeded Engine on a clock that moves only when the test steps it.
class EngineTest : public testing::Test {
protected:
    static constexpr float FrameSeconds = 1.0f / 60;

    EngineTest();

    void StepFrames(int count = 1);
    void StepSeconds(float seconds);
    /// Steps until the condition holds, for at most `seconds` of frame time. Time stands still during outside work.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, float seconds = 10);

    /// A new object with one component.
    template <typename T, typename... Args>
    T& Spawn(Args&&... args)
    {
        return GameObject::Create("Test").AddComponent<T>(std::forward<Args>(args)...);
    }

    std::vector<std::string> loggedErrors;
    Engine engine;

private:
    Subscription m_logged;
};

} // namespace Skarn
