/*
 * Finds the drop nearest to the local player and asks for its pick-up through the contents
 * adapter.
 */
#include "GameClient/GameObject/PickUpDropAction.h"
#include "GameClient/GameObject/CMyPlayer.h"

#include "GameClient/GameObject/CDropObject.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/CPlayer.h"
#include "GameClient/Manager/ContentsAdapter.h"
#include "GameClient/Manager/ContentsSnapshot.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/GamePlugin/CDebugLog.h"

bool PickUpDropAction::Do(const VArgList&)
{
    CObjectMng* objects = CObjectMng::GetInstance();
    const CPlayer* me = objects ? objects->GetMyPlayer() : nullptr;
    const DropObjectHandler& drops = ContentsSnapshot::GetInstance().GetDropObjectHandler();
    // Without a player there is no position to search from, so that case ends in the same "no
    // drop" line as an empty search.
    CDropObject* drop = me ? drops.FindNearestDrop(me->GetPosition(), kSearchRange) : nullptr;
    if (!drop)
    {
        CDebugLog::GetInstance()->ShowLog(0, "PickUpDrop>> no drop");
        return true;
    }
    // Logged before the request goes out, so the line names the drop asked for and does not tell
    // whether it was picked up.
    CDebugLog::GetInstance()->ShowLog(0, "PickUpDrop>> drop(%llu) %s", static_cast<unsigned long long>(drop->m_serial),
                                      drop->GetName().c_str());
    ContentsAdapter::GetInstance().RequestPickup(*drop, Vision::GetTimer()->GetTime());
    return true;
}
