#include "screens/library/hero/HeroLevelRoots.h"

#include "core/helpers/Format.h"
#include "core/localization/ScriptLocalization.h"

namespace Skarn {

// With a soft cap of 10 and a hard cap of 15 the labels read 10, 11 and 10/15. The scan progress
// is hidden when a single card is enough, but the info text still names the number.
void TransitionHeroLevelRoot::Init(int softCap, int hardCap, int scanCount, int scanCardCount)
{
    oldLevelText.SetText(std::to_string(softCap));
    newLevelText.SetText(std::to_string(softCap + 1));
    counterText.SetText(Format("{0}/{1}", softCap, hardCap));
    transitionText.SetText(Format("{0}/{1}", scanCount, scanCardCount));
    transitionText.SetActive(scanCardCount > 1);
    infoText.SetText(Format(ScriptLocalization::PUP_HERO_INFO_TRANSITION_HERO(), scanCardCount));
}

} // namespace Skarn
