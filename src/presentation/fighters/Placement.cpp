/*
 * Works out turns in the parent's space and positions in that of the opponent's card.
 */
#include "presentation/fighters/Placement.h"

namespace Skarn::Placement {

void Face(GameObject& object, QVector3D point)
{
    constexpr QVector3D up(0, 1, 0);
    // Taken into the parent's space, where dropping Y leaves a pure turn about its up axis.
    QVector3D direction = object.Parent()->Rotation().inverted() * (point - object.Position());
    direction.setY(0);
    // A point straight above or below gives no direction, so the old rotation stays.
    if (!qFuzzyIsNull(direction.lengthSquared()))
        object.SetLocalRotation(QQuaternion::fromDirection(direction, up));
}

void StandBeside(GameObject& botRoot, const GameObject& opponentSlot, QVector3D followPoint)
{
    constexpr QVector3D toTheRight(3, 0, 0);
    const QQuaternion cardRotation = opponentSlot.Parent()->Rotation();
    botRoot.SetRotation(cardRotation);
    botRoot.SetPosition(followPoint + cardRotation * toTheRight);
}

} // namespace Skarn::Placement
