#include "pipeline/Stage.h"

#include "bundles/BundleStage.h"
#include "pictures/PictureStages.h"

namespace Skarn {

std::vector<Stage> AllStages()
{
    return {
        GlyphStage(),
        PictureStage(),
        BackgroundStage(),
        BundleStage(),
    };
}

} // namespace Skarn
