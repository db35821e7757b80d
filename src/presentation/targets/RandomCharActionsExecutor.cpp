/*
 * Has a randomly drawn card target attack after a random wait, again and again while play is on.
 * Starting or resetting replaces the running loop, whereas stopping only clears the flag and notes
 * who is on the table. The loop then wakes once more, checks its target against that list and
 * ends.
 */
#include "presentation/targets/RandomCharActionsExecutor.h"

#include "engine/Random.h"
#include "presentation/targets/ArTargetsController.h"

namespace Skarn {

void RandomCharActionsExecutor::StartPlay()
{
    m_isPlay = true;
    ResetPeriod();
}

void RandomCharActionsExecutor::StopPlay()
{
    const CardTargets* registry = ArTargetsController::CardTargets();
    // A repeated stop keeps the list made by the first.
    if (!std::exchange(m_isPlay, false))
        return;
    m_fightersAtStop.clear();
    for (const CardTargets::Target& entry : registry ? registry->Targets() : std::vector<CardTargets::Target>())
        m_fightersAtStop.emplace_back(entry->character ? entry->character->Character() : nullptr);
}

void RandomCharActionsExecutor::ResetPeriod()
{
    // Two loops would attack twice as often. After a stop this also drops the pending attack,
    // since the new loop ends at once.
    StopAllRoutines();
    StartRoutine(ActionLoop());
}

Routine RandomCharActionsExecutor::ActionLoop()
{
    constexpr int highestDraw = 100;
    constexpr int firstAttackBelow = 50;
    while (m_isPlay) {
        co_await WaitSeconds(Random::Range(MinPeriodTime, MaxPeriodTime));
        const CardTargets* registry = ArTargetsController::CardTargets();
        const CardTargets::Target entry = registry ? registry->GetRandomTarget() : nullptr;
        CharacterContainer* slot = entry ? entry->character.Get() : nullptr;
        if (!slot)
            continue;
        // An attack would take the hit callback from a battle that has begun since the stop.
        if (!m_isPlay && std::count(m_fightersAtStop.begin(), m_fightersAtStop.end(), slot->Character()) == 0)
            continue;
        // Draws from 0 to 49 give the first attack.
        if (Random::Range(0, highestDraw + 1) < firstAttackBelow)
            slot->DoAttack1();
        else
            slot->DoAttack2();
    }
}

} // namespace Skarn
