/*
 * Answers the senders' questions about the local player by looking it up anew on each call, so no
 * pointer outlives a change of player. The movement and social-item flags live in the player
 * object.
 */
#include "GameClient/Network/Senders/RequestPlayer.h"

#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "Platform/GamePlugin/CGameObject.h"

namespace RequestPlayer
{
int32_t LocalId()
{
    const CMyPlayer* player = CObjectMng::FindMyPlayer();
    return player ? player->GetObjectId() : -1;
}

uint32_t LocalStatus()
{
    const CMyPlayer* player = CObjectMng::FindMyPlayer();
    return player ? player->GetStatus() : 0;
}

bool IsLocal(const CGameObject& object)
{
    const CMyPlayer* player = CObjectMng::FindMyPlayer();
    return player && static_cast<uint32_t>(player->GetObjectId()) == object.GetID();
}

bool MayReportMovement(const CGameObject& mover)
{
    // The second lookup needs no null test: it is reached when IsLocal has just found the player.
    return !IsLocal(mover) || CObjectMng::FindMyPlayer()->MoveReport().IsAllowed();
}

void StopPositionSync()
{
    if (CMyPlayer* player = CObjectMng::FindMyPlayer()) player->MoveReport().SetAllowed(false);
}

bool TakeSocialItemReady()
{
    CMyPlayer* player = CObjectMng::FindMyPlayer();
    // Without a player there is no flag to take, so the request may go out.
    if (!player) return true;
    return player->LocalSocialItem().TakeReady();
}
} // namespace RequestPlayer
