#include "GameClient/Manager/CSoulMetryMgr.h"

CSoulMetryMgr& CSoulMetryMgr::GetInstance()
{
    static CSoulMetryMgr instance;
    return instance;
}

void CSoulMetryMgr::SetCompleteBit()
{
}
