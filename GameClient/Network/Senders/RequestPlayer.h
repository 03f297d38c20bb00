#pragma once
// What the request senders read and change of the local player (the object manager's CMyPlayer). Without a
// local player the tests pass and the changes do nothing.
#include <cstdint>

class CGameObject;

namespace RequestPlayer
{
// -1 when there is no local player.
int32_t LocalId();
// The local player's status word (CGameObject::GetStatus); 0 when there is no local player.
uint32_t LocalStatus();
bool IsLocal(const CGameObject& object);
// False for the local player while its movement reports are stopped; true for every other mover.
bool MayReportMovement(const CGameObject& mover);
// Stops the local player's movement reports until the world it moves to has taken it in.
void StopPositionSync();
// One social-item request at a time: false while the local player's ready flag is taken, else takes it.
bool TakeSocialItemReady();
} // namespace RequestPlayer
