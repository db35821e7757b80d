/*
 * Checks how InShowingOrder selects and sorts the events of one phase, whatever order they were
 * given in.
 */
#include "battle/round/RoundEventPresenter.h"

#include <gmock/gmock.h>

namespace Skarn {
namespace {

TEST(RoundEventPresenter, ShowsThePhasesEventsInTheOrderInWhichTheyHappen)
{
    using enum EEffectType;
    constexpr EEffectPhase after = EEffectPhase::AfterAction;
    const std::vector<RoundEvent> events{
        {after, DmgMod},
        {after, Heal, EEffectOrigin::Gear},
        {after, Regen, EEffectOrigin::Skill},
        {after, Leech},
        {EEffectPhase::BeforeAction, Crit},
        {after | EEffectPhase::Passive, Damage},
        {after, Evade},
    };

    std::vector<EEffectType> shown;
    // Crit drops out because its phase lacks AfterAction, while Damage stays because its combined
    // flags include it.
    for (const RoundEvent& event : RoundEventPresenter::InShowingOrder(events, after))
        shown.push_back(event.Type);
    EXPECT_THAT(shown, testing::ElementsAre(Evade, Damage, Regen, Leech, Heal, DmgMod));
}

} // namespace
} // namespace Skarn
