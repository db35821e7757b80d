#include "pipeline/Stage.h"

#include "bundles/BundleStage.h"
#include "cards/CardStages.h"
#include "heroes/HeroStages.h"
#include "pictures/PictureStages.h"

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
        BundleStage(),
    };
}

} // namespace Skarn
