// Character synchronisation messages of the play scene: who rides a defensive weapon. Both name a player and a
// weapon; a message naming anything else is read whole and dropped.
#include "GameClient/GameObject/World/CDefensiveWeaponObject.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/Network/Records/MovementRecords.h"
#include "GameClient/Network/XPacket.h"
#include "GameClient/Scene/PlayScene.h"
#include "Platform/GamePlugin/CDebugLog.h"

namespace
{
// The weapon of the message when both ids name what they should; logs the handler and the ids when not.
CDefensiveWeaponObject* FindRiddenWeapon(const char* handler, uint32_t playerId, uint32_t weaponId)
{
    CObjectMng* objects = CObjectMng::GetInstance();
    auto* weapon = objects ? dynamic_cast<CDefensiveWeaponObject*>(objects->GetMonster(weaponId)) : nullptr;
    if (weapon && objects->GetPlayer(playerId)) return weapon;
    CDebugLog::GetInstance()->ShowLog(2, "%s>> no player (%u) or weapon (%u)", handler, playerId, weaponId);
    return nullptr;
}
} // namespace

void PlayScene::receive_eSUB_CMD_MOVER_SYNC_WEAPON_RIDE(XPacket& packet)
{
    STWeaponRideInfo ride;
    if (!ReadRecord(packet, ride)) return;
    if (CDefensiveWeaponObject* weapon = FindRiddenWeapon(__func__, ride.playerId, ride.weaponId))
        weapon->TakeRider(static_cast<int32_t>(ride.playerId));
}

void PlayScene::receive_eSUB_CMD_MOVER_SYNC_WEAPON_LEAVE(XPacket& packet)
{
    STWeaponRideInfo ride;
    if (!ReadRecord(packet, ride)) return;
    if (CDefensiveWeaponObject* weapon = FindRiddenWeapon(__func__, ride.playerId, ride.weaponId)) weapon->ClearRider();
}
