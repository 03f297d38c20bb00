#include "GameClient/Console/AuthorityLevelAction.h"

#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/LocalSimulation.h"
#include "Platform/GamePlugin/CDebugLog.h"

bool AuthorityLevelAction::Do(const VArgList& args)
{
    CMyPlayer* me = CObjectMng::FindMyPlayer();
    if (!IsLocalSimulation() || !me)
    {
        CDebugLog::GetInstance()->ShowLog(0, "Authority>> refused");
        return true;
    }
    me->m_permissionLevel = args.AsInt(0);
    CDebugLog::GetInstance()->ShowLog(0, "Authority>> %d", me->m_permissionLevel);
    return true;
}
