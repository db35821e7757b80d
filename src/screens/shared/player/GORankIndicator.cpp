/*
 * Counts experience up frame by frame in a routine that Init restarts, redrawing rank, figures and
 * bar each time.
 */
#include "screens/shared/player/GORankIndicator.h"

#include "core/helpers/Format.h"
#include "engine/Time.h"
#include "screens/shared/player/CurrentPlayer.h"

namespace Skarn {

void GORankIndicator::Init(int rankPerBattle, int experiencePerBattle, int newExperience, int newRank)
{
    // An earlier count would go on writing to the same labels.
    StopAllRoutines();
    // With 300 of 1200 experience and one rank gained to reach rank 5, the count runs from rank 4
    // and 900 up to 1200.
    StartRoutine(Count(newRank - rankPerBattle, float(newExperience - experiencePerBattle), float(newExperience)));
}

Routine GORankIndicator::Count(int rank, float experience, float newExperience)
{
    const PlayerSettings settings = CurrentPlayer::XPSettings() ? *CurrentPlayer::XPSettings() : PlayerSettings();
    while (true) {
        const int whole = int(experience);
        if (whole >= settings.GetNextXP(rank) && rank < int(settings.MaxLevel()))
            ++rank;
        const int previous = settings.GetPrevXP(rank);
        const int next = settings.GetNextXP(rank);
        rankText.SetText(std::to_string(rank));
        experienceText.SetText(Format("{0}/{1}", whole, next));
        // A rank without a span shows a full bar instead of dividing by zero.
        experienceFillImage.SetFill(next > previous ? float(whole - previous) / float(next - previous) : 1);

        if (experience >= newExperience)
            co_return;
        co_await NextFrame();
        experience = std::min(experience + Time::DeltaTime() * gainSpeed, newExperience);
    }
}

} // namespace Skarn
