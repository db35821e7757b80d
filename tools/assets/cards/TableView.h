#pragma once

#include <QImage>

#include <vector>

namespace Skarn {

/// Something printed, lying on the table. Places are in the pixels of the cards, from the middle of the table.
struct LaidCard {
    QImage face;
    QPointF centre;
    double degrees = 0;
};

/// What a phone would see of cards on a wooden table: 1280 by 720, from `distance` and `tilt` degrees off the vertical.
QImage PaintTableView(const std::vector<LaidCard>& cards, double tilt, double distance);

} // namespace Skarn
