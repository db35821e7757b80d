/*
 * Copies the listed lens settings from one camera to the other at every FixedUpdate, so a change
 * arrives with the next step.
 */
#include "ar/session/CopyCameraProps.h"

namespace Skarn {

void CopyCameraProps::FixedUpdate()
{
    // Both references are weak, so either camera may be gone before this component.
    if (!srcCamera || !dstCamera)
        return;
    for (const ECopyProps property : propsToCopy) {
        if (property == ECopyProps::Projection) {
            dstCamera->orthographic = srcCamera->orthographic;
        } else if (property == ECopyProps::FOV) {
            dstCamera->fieldOfView = srcCamera->fieldOfView;
        } else if (property == ECopyProps::ClipPlanes) {
            dstCamera->nearClip = srcCamera->nearClip;
            dstCamera->farClip = srcCamera->farClip;
        }
    }
}

} // namespace Skarn
