/*
 * Lists the stages in the order they run, so a stage that reads another's results must stand after
 * it. The bundles come last.
 */
#include "pipeline/Stage.h"

#include "bundles/BundleStage.h"
#include "cards/CardStages.h"
#include "heroes/HeroStages.h"
#include "pictures/PictureStages.h"
#include "sounds/SoundStage.h"
#include "video/VideoStage.h"

namespace Skarn {

std::vector<Stage> AllStages()
{
    return {
        GlyphStage(),
        PictureStage(),
        BackgroundStage(),
        ModelStage(),
        PortraitStage(),
        CardStage(),
        PrintStage(),
        SoundStage(),
        VideoStage(),
        BundleStage(),
    };
}

} // namespace Skarn
