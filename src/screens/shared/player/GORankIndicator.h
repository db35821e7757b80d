#pragma once

#include "engine/widgets/Widgets.h"

namespace Skarn {

/// A plain rank counter that gains experience at an even pace. No screen uses it at present.
class GORankIndicator final : public Widget {
public:
    /// Starts from the new values minus the battle's gains.
    void Init(int rankPerBattle, int experiencePerBattle, int newExperience, int newRank);

    Label rankText{this, "rankText"};
    Label experienceText{this, "experienceText"};
    Image experienceFillImage{this, "experienceFillImage"};
    /// Experience a second.
    float gainSpeed = 1;

private:
    Routine Count(int rank, float experience, float newExperience);
};

} // namespace Skarn
