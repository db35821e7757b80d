#pragma once

#include "platform/camera/CameraDevice.h"

namespace Skarn {

/// A phone without a camera, or one whose owner refuses the permission.
class MissingCamera final : public CameraDevice {
public:
    explicit MissingCamera(bool hasPermission)
        : m_hasPermission(hasPermission)
    {
    }

    bool HasPermission() const override { return m_hasPermission; }
    std::string Name() const override { return {}; }
    bool Start() override { return false; }
    void Stop() override { }
    bool IsActive() const override { return false; }
    CameraFrame LatestFrame() override { return {}; }

private:
    bool m_hasPermission;
};

} // namespace Skarn
