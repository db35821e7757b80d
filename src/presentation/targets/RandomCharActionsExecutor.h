#pragma once

#include "engine/Component.h"
#include "engine/Singleton.h"

namespace Skarn {

class Character;

/// Lets a random fighter attack now and then, so that previewed fighters do not stand still.
class RandomCharActionsExecutor final : public Component, public Singleton<RandomCharActionsExecutor> {
public:
    static constexpr float MinPeriodTime = 5;
    static constexpr float MaxPeriodTime = 15;

    void StartPlay();
    /// The pending attack still follows, but only for a fighter that is on the table now.
    void StopPlay();
    /// Puts off the next attack by a whole random period.
    void ResetPeriod();

private:
    void Awake() override { RegisterInstance(); }
    Routine ActionLoop();

    bool m_isPlay = false;
    std::vector<Weak<Character>> m_fightersAtStop;
};

} // namespace Skarn
