#pragma once

#include "engine/GameObject.h"

// How fighters and boosters stand towards an opponent.
namespace Skarn::Placement {

/// Turns the object's +Z towards a point, without tilting it off its parent's ground plane.
void Face(GameObject& object, QVector3D point);

/// Puts a bot beside the opponent at `followPoint`, turned like the card that carries the opponent's slot.
void StandBeside(GameObject& botRoot, const GameObject& opponentSlot, QVector3D followPoint);

} // namespace Skarn::Placement
