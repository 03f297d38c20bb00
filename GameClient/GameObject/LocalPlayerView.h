#pragma once
// The local player as the code outside the game objects mostly needs it: whether there is one, its object id,
// level, class, name and position, and the player object itself (declared in CPlayer.h, which is lighter than the
// local player's own header). Every answer is neutral (false, 0, empty, null) while there is no local player.
#include <cstdint>

class CMoverEx;
class CPlayer;
class VisBaseEntity_cl;
class hkvVec3;

namespace LocalPlayerView
{
bool Exists();
CPlayer* Player();
// The player's engine entity, for the callers that hand it to the engine.
VisBaseEntity_cl* Entity();
uint32_t ObjectId();
uint8_t Level();
uint8_t ClassId();
// The name, valid while the player lives; empty without one.
const char* Name();
// Where the player stands; false, with the position untouched, without a local player.
bool Position(hkvVec3& position);
// Where the player stood when its last skill started; false, untouched, unless the mover is the local player.
bool SkillStartPositionOf(const CMoverEx& mover, hkvVec3& position);
} // namespace LocalPlayerView
