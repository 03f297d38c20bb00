/*
 * Finds the landed drop nearest the local player, hands it to the player's own pick-up method and
 * logs the outcome. Finding and asking are separate steps, so a drop that was refused is still
 * named in the log.
 */
#include "GameClient/Console/PickUpDropAction.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"

#include "GameClient/GameObject/World/CDropObject.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/ContentsSnapshot.h"
#include "Platform/GamePlugin/CDebugLog.h"

bool PickUpDropAction::Do(const VArgList&)
{
    CObjectMng* objects = CObjectMng::GetInstance();
    CMyPlayer* me = objects ? objects->GetMyPlayer() : nullptr;
    const DropObjectHandler& drops = ContentsSnapshot::GetInstance().GetDropObjectHandler();
    // The drop the key would take, named before the key's own rules decide.
    CDropObject* drop = me ? drops.FindNearestDrop(me->GetPosition(), LocalPlayerNearby::kDropSearchRange) : nullptr;
    // Also taken without an object manager or a local player, since drop is null then too.
    if (!drop)
    {
        CDebugLog::GetInstance()->ShowLog(0, "PickUpDrop>> no drop");
        return true;
    }
    // Any result other than kDrop, such as the key choosing something else, is logged as not asked
    // for.
    const bool asked = me->ActionPickup(drop) == LocalPlayerNearby::PickupResult::kDrop;
    CDebugLog::GetInstance()->ShowLog(0, "PickUpDrop>> drop(%llu) %s%s", static_cast<unsigned long long>(drop->m_serial),
                                      drop->GetName().c_str(), asked ? "" : " not asked for");
    return true;
}
