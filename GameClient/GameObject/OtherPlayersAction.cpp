/*
 * Logs one line for each player in the object manager except the local one, then their number.
 */
#include "GameClient/GameObject/OtherPlayersAction.h"

#include "GameClient/GameObject/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/CPlayer.h"
#include "Platform/GamePlugin/CDebugLog.h"

bool OtherPlayersAction::Do(const VArgList&)
{
    CDebugLog& log = *CDebugLog::GetInstance();
    const CObjectMng* objects = CObjectMng::GetInstance();
    // Stays 0 without an object manager, so the closing count line is logged in that case too.
    int32_t count = 0;
    if (objects)
        for (const auto& [id, player] : objects->GetPlayers())
        {
            // Empty entries and the local player are left out before counting, so the total equals
            // the number of lines printed.
            if (!player || player.GetPtr() == objects->GetMyPlayer()) continue;
            ++count;
            // The arguments must match the format in order and type, hence the cast of the size
            // and the flags as 1 or 0. %.0f rounds: 99.6 hp shows as 100.
            log.ShowLog(0, "OtherPlayers>> id(%u) name(%s) class(%d) level(%d) hp(%.0f/%.0f) pose(%d) motion(%d) "
                           "weapon(%d) items(%d) pos(%.0f, %.0f) yaw(%.0f) dest yaw(%.0f) moving(%d)",
                        id, player->GetName().c_str(), player->GetClassId(), player->GetLevel(), player->GetHP(),
                        player->GetMaxHP(), player->IsBattleMode() ? 1 : 0, player->GetMotionType(),
                        player->GetEquippedItem(CPlayer::kWeaponSlot),
                        static_cast<int32_t>(player->GetEquipment().size()), player->GetPosition().x,
                        player->GetPosition().y, player->GetYaw(), player->GetDestYaw(),
                        player->GetMovePosition().IsSet() ? 1 : 0);
        }
    log.ShowLog(0, "OtherPlayers>> count(%d)", count);
    return true;
}
