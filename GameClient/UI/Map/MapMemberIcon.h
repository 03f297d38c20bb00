#pragma once
// The update the player and league-player icons share: the alive or dead frame of the player with the entity's
// id and, where the view sends labels, the player's name; a player who is gone keeps the frame and the icon only
// follows the entity's position.
#include <cstdint>

class VUserInterfaceMapEntity;
class VUserInterfaceMapIcon;
class VUserInterfaceMapViewBase;

void UpdateMember(VUserInterfaceMapIcon& icon, const VUserInterfaceMapViewBase& view,
                  const VUserInterfaceMapEntity& entity, int32_t aliveFrame, int32_t deadFrame);
