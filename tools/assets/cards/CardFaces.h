#pragma once

#include "cards/Card.h"

#include <QPainter>

namespace Skarn {

/// The figure in its own landscape. The frame is plain, since what all cards share would mislead the tracker.
QImage PaintFront(const Card& card, const QImage& figure, const Json& sceneries);

/// Two figures face to face, with room between and before them for their models.
QImage PaintFlyer(const QImage& leftFigure, const QImage& rightFigure, const Json& sceneries);

/// The back without what differs from card to card.
QImage PaintBlankBack();

/// Adds the QR code and the card's name and id to a blank back, in the pixels of `CardSize`.
void PaintCode(QPainter& painter, const Card& card);

} // namespace Skarn
