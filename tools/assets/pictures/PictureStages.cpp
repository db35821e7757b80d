#include "pictures/PictureStages.h"

#include "common/AssetFiles.h"

namespace Skarn {

namespace {

void CopyIcons(const StageContext& context)
{
    const auto icons = context.content / "art/icons";
    for (const auto& file : ListFiles(icons))
        CopyFile(icons / file, context.output / "assets/icons" / file);
}

} // namespace

Stage IconStage()
{
    return {"icons", {"pictures"}, {"art/icons"}, {}, CopyIcons};
}

} // namespace Skarn
