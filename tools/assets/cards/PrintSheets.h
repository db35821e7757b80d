#pragma once

#include "cards/Card.h"

namespace Skarn {

/// A PDF file for two-sided printing on A4: nine fronts, then their backs, and so on, and at last the flyer.
/// `fronts` holds the front of each card.
std::string MakePrintSheets(const std::vector<Card>& cards, const std::vector<QImage>& fronts, const QImage& flyer);

} // namespace Skarn
