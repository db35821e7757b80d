#pragma once

#include "engine/scene/Camera.h"

namespace Skarn {

/// Keeps one camera's lens the same as another's.
class CopyCameraProps final : public Component {
public:
    enum class ECopyProps { Unknown = -1, Projection = 1, FOVAxis, FOV, ClipPlanes };

    Weak<Camera> srcCamera;
    Weak<Camera> dstCamera;
    std::vector<ECopyProps> propsToCopy;

private:
    void FixedUpdate() override;
};

} // namespace Skarn
