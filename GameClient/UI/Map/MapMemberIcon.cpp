/*
 * Picks the icon's frame from the status of the player with the entity's id and passes it to Dress
 * with a callable that builds the name label.
 */
#include "GameClient/UI/Map/MapMemberIcon.h"

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/GameObject/ObjectIdentity.h"
#include "GameClient/UI/Map/VUserInterfaceMapEntity.h"
#include "GameClient/UI/Map/VUserInterfaceMapIcon.h"
#include "GameClient/UI/Map/VUserInterfaceMapViewBase.h"
#include "Platform/UIRuntime/VScaleformValueArg.h"

void UpdateMember(VUserInterfaceMapIcon& icon, const VUserInterfaceMapViewBase& view,
                  const VUserInterfaceMapEntity& entity, int32_t aliveFrame, int32_t deadFrame)
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    const CPlayer* player = objects ? objects->GetPlayer(entity.m_id) : nullptr;
    if (!player)
    {
        // Without a player there is neither a status nor a name to read, so Dress is not reached.
        icon.SendPosition(view, VUserInterfaceMapIcon::MapPositionOf(view, entity));
        return;
    }
    const bool down = player->IsStatus(OBJ_STATUS_DEATH | OBJ_STATUS_DIE) != 0;
    // The label callable captures player by reference, so it must not be kept beyond this call.
    icon.Dress(view, entity, down ? deadFrame : aliveFrame, icon.m_frame,
               icon.m_dataPending && view.IsIconDataEnabled(),
               [&] {
                   return VScaleformValueArg{VScaleformValue(player->GetNameW()), VScaleformValue(1)};
               });
}
