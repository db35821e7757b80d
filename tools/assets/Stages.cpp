#include "pipeline/Stage.h"

#include "pictures/PictureStages.h"

namespace Skarn {

std::vector<Stage> AllStages()
{
    return {
        GlyphStage(),
        PictureStage(),
        BackgroundStage(),
    };
}

} // namespace Skarn
