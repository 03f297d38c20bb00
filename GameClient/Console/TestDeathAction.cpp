/*
 * Checks the test switches and the player's state, then runs the local death.
 */
#include "GameClient/Console/TestDeathAction.h"

#include "GameClient/Core/CGeneral.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Character/MotionType.h"
#include "GameClient/GameObject/ObjectIdentity.h"
#include "Platform/GamePlugin/CDebugLog.h"

bool TestDeathAction::Do(const VArgList&)
{
    const CGeneral* general = CGeneral::GetInstance();
    CMyPlayer* me = CObjectMng::FindMyPlayer();
    // Any non-zero switch value will do. A player already dead is refused too, so Die does not run
    // twice; a refusal still returns true.
    if (!general || general->m_iTestClient == 0 || general->m_iTestDeath == 0 || !me ||
        me->IsStatus(OBJ_STATUS_DIE | OBJ_STATUS_DEATH))
    {
        CDebugLog::GetInstance()->ShowLog(0, "TestDeath>> refused");
        return true;
    }
    // The hit points go to 0 before Die runs.
    me->UpdateHp(0.0f);
    me->Die(eMotion_DeathStand, 0);
    CDebugLog::GetInstance()->ShowLog(0, "TestDeath>> died");
    return true;
}
