#pragma once
// The local player as the code outside the game objects mostly needs it: whether there is one, its object id,
// level, class, name, position, rights, stats and combat time, the game logic's input switch, and the player
// object itself (declared in CPlayer.h, which is lighter than the local player's own header). Every answer is
// neutral (false, 0, empty, null) and every request does nothing while there is no local player.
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
// Whether the local player exists and has this object id.
bool HasId(uint32_t objectId);
uint8_t Level();
uint8_t ClassId();
// The name, valid while the player lives; empty without one.
const char* Name();
// Where the player stands; false, with the position untouched, without a local player.
bool Position(hkvVec3& position);
// The operator rights the server gave the player (above 0 for an operator).
int32_t PermissionLevel();
// The player's total stat of a kind.
float Stat(int32_t statKind);
// The seconds of player-versus-player combat left.
float CombatTime();
// The game logic's share of the player's input lock; the player still stands locked while another owner holds it.
void SetInputEnabled(bool enabled);
void StopMoving();
// The player's transparency on its model, equipment and shadows (an invisible player keeps its own).
void SetTransparency(float alpha);
// Where the player stood when its last skill started; false, untouched, unless the mover is the local player.
bool SkillStartPositionOf(const CMoverEx& mover, hkvVec3& position);
// The distance from the player to a point.
float DistanceTo(const hkvVec3& point);
int64_t FriendPoint();
// Whether the player takes input now.
bool IsInputEnabled();
void SetPermissionLevel(int32_t level);
// Whether the player has any of the status bits.
bool HasStatus(uint32_t bits);
// The radius of the player's character controller capsule.
float CapsuleRadius();
} // namespace LocalPlayerView
