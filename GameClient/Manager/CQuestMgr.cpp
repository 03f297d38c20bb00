#include "GameClient/Manager/CQuestMgr.h"

CQuestMgr& CQuestMgr::GetInstance()
{
    static CQuestMgr instance;
    return instance;
}

void CQuestMgr::Init()
{
}

void CQuestMgr::Release()
{
    m_episodes.clear();
}
