#include "GameClient/Manager/CForceMgr.h"

CForceMgr& CForceMgr::GetInstance()
{
    static CForceMgr instance;
    return instance;
}

void CForceMgr::Clear()
{
}
