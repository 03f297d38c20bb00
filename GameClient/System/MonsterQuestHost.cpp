#include "GameClient/System/MonsterQuestHost.h"

#include "GameClient/Manager/CQuestMgr.h"

bool MonsterQuestHost::IsQuestTarget(const tb_Monster& row) const
{
    return CQuestMgr::GetInstance().IsQuestTargetObject(&row);
}
