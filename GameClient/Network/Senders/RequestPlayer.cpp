#include "GameClient/Network/Senders/RequestPlayer.h"

#include "GameClient/GameObject/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "Platform/GamePlugin/CGameObject.h"

namespace RequestPlayer
{
CMyPlayer* Local()
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    return objects ? objects->GetMyPlayer() : nullptr;
}

int32_t LocalId()
{
    const CMyPlayer* player = Local();
    return player ? player->GetObjectId() : -1;
}

bool IsLocal(const CGameObject& object)
{
    const CMyPlayer* player = Local();
    return player && static_cast<uint32_t>(player->GetObjectId()) == object.GetID();
}

bool MayReportMovement(const CGameObject& mover)
{
    return !IsLocal(mover) || Local()->m_positionSync != 0;
}

void StopPositionSync()
{
    if (CMyPlayer* player = Local()) player->m_positionSync = 0;
}

bool TakeSocialItemReady()
{
    CMyPlayer* player = Local();
    if (!player) return true;
    if (player->m_socialItemReady == 0) return false;
    player->m_socialItemReady = 0;
    return true;
}
} // namespace RequestPlayer
