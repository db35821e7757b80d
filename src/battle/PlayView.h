#pragma once

#include "presentation/targets/CardTargets.h"

/// The table as the game modes and the battles handle it: printed cards before the camera, or the on-screen stand.
namespace Skarn::PlayView {

/// Empties the current registry and makes that of the cards or that of the stand current.
void UseTargets(bool isAr);
CardTargets& Targets();
/// Null when that player has no fighter on the table.
CharacterContainer* SlotOf(const std::string& ownerId);
void Assign(CardTargets::TargetData& entry, const std::string& ownerId, EPlayerTeam team);

/// Switches to the AR camera or to the stand camera, and turns the floating texts to it.
void Show(bool isAr);
/// Stops the tracker and both cameras.
void Close();

void SetTracking(bool isOn);
void SetTrackedImages(int count);
void EnableFlyer(bool isEnabled);

/// Clears one side of the stand of its fallen fighter, and lets the player pick the next.
void ChooseOnStand(bool isMySide);
/// Puts a player's fighter on the stand, without asking. It ends when the fighter is there or has failed to load.
Routine PlaceOnStand(BattleParticipant owner);

} // namespace Skarn::PlayView
