#pragma once

#include "tests/support/journey/BattleJourney.h"

namespace Skarn {

/// A journey on a phone whose camera sees what the test puts before it; at first an empty table.
class CameraJourney : public BattleJourney {
protected:
    CameraJourney();

    /// One of the generated views in `print/tables/`.
    void LayOnTable(const std::string& view);
    void HoldUpCode(const std::string& text);
    /// Waits as Require does. A camera delivers its frames in real time, however fast the game's clock is stepped.
    void Watch(const std::string& what, const std::function<bool()>& condition);
    /// Waits for the popup, then clears the table.
    void WatchFor(EPopupType popup);

private:
    void Film(const QImage& frame);

    const QString m_cameraFile = temporaryFolder.filePath("camera.bmp");
};

} // namespace Skarn
