/*
 * Each function looks the local player up again through CObjectMng and keeps no pointer between
 * calls, so a player that comes or goes is noticed at the next call. Queries read from the player
 * or one of its parts, and requests are handed on to it. Several fallback values can also be real
 * answers, so a caller that must tell them apart asks Exists first or uses a function that reports
 * success.
 */
#include "GameClient/GameObject/Player/LocalPlayerView.h"

#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"

namespace LocalPlayerView
{
bool Exists()
{
    return CObjectMng::FindMyPlayer() != nullptr;
}

CPlayer* Player()
{
    // The conversion to the base class needs the full CMyPlayer definition, which is why it
    // happens here and not in the header.
    return CObjectMng::FindMyPlayer();
}

VisBaseEntity_cl* Entity()
{
    return CObjectMng::FindMyPlayer();
}

uint32_t ObjectId()
{
    const CMyPlayer* player = CObjectMng::FindMyPlayer();
    return player ? static_cast<uint32_t>(player->GetObjectId()) : 0;
}

bool HasId(uint32_t objectId)
{
    // Without the Exists test, HasId(0) would be true with no player, because ObjectId answers 0
    // then.
    return Exists() && ObjectId() == objectId;
}

uint8_t Level()
{
    const CMyPlayer* player = CObjectMng::FindMyPlayer();
    return player ? player->GetLevel() : 0;
}

uint8_t ClassId()
{
    const CMyPlayer* player = CObjectMng::FindMyPlayer();
    return player ? player->GetClassId() : 0;
}

const char* Name()
{
    const CMyPlayer* player = CObjectMng::FindMyPlayer();
    return player ? player->GetName().c_str() : "";
}

bool Position(hkvVec3& position)
{
    const CMyPlayer* player = CObjectMng::FindMyPlayer();
    if (!player) return false;
    position = player->GetPosition();
    return true;
}

int32_t PermissionLevel()
{
    const CMyPlayer* player = CObjectMng::FindMyPlayer();
    return player ? player->Permission().GetLevel() : 0;
}

float Stat(int32_t statKind)
{
    const CMyPlayer* player = CObjectMng::FindMyPlayer();
    return player ? player->Stats().Get(statKind) : 0.0f;
}

float CombatTime()
{
    const CMyPlayer* player = CObjectMng::FindMyPlayer();
    return player ? player->GetCombatTimer() : 0.0f;
}

void SetInputEnabled(bool enabled)
{
    if (CMyPlayer* player = CObjectMng::FindMyPlayer()) player->InputLock().SetEnableInputProcess(enabled ? 1 : 0);
}

void StopMoving()
{
    if (CMyPlayer* player = CObjectMng::FindMyPlayer()) player->StopMoving();
}

void SetTransparency(float alpha)
{
    if (CMyPlayer* player = CObjectMng::FindMyPlayer()) player->SetTransparency(alpha);
}

bool SkillStartPositionOf(const CMoverEx& mover, hkvVec3& position)
{
    const CMyPlayer* player = CObjectMng::FindMyPlayer();
    // The match is by address, not by object id, and the output is written only after it holds.
    if (!player || &mover != player) return false;
    position = player->SkillStart().GetPosition();
    return true;
}

float DistanceTo(const hkvVec3& point)
{
    const CMyPlayer* player = CObjectMng::FindMyPlayer();
    // The fallback of 0 reads as standing on the point: with no player, a test such as "within 5"
    // would pass.
    return player ? player->GetDistanceTo(point) : 0.0f;
}

int64_t FriendPoint()
{
    const CMyPlayer* player = CObjectMng::FindMyPlayer();
    return player ? player->Status().Wallet().GetFriendPoint() : 0;
}

bool IsInputEnabled()
{
    const CMyPlayer* player = CObjectMng::FindMyPlayer();
    return player && player->InputLock().IsInputEnabled();
}

void SetPermissionLevel(int32_t level)
{
    if (CMyPlayer* player = CObjectMng::FindMyPlayer()) player->Permission().SetLevel(level);
}

bool HasStatus(uint32_t bits)
{
    const CMyPlayer* player = CObjectMng::FindMyPlayer();
    // One shared bit is enough for the header's "any", so a caller that needs several bits
    // together asks for each one separately.
    return player && player->IsStatus(bits) != 0;
}

float CapsuleRadius()
{
    const CMyPlayer* player = CObjectMng::FindMyPlayer();
    return player ? player->GetHavokCapsuleRadius() : 0.0f;
}
} // namespace LocalPlayerView
