#include "GameClient/Manager/CCustomerGradeMgr.h"

CCustomerGradeMgr& CCustomerGradeMgr::GetInstance()
{
    static CCustomerGradeMgr instance;
    return instance;
}

void CCustomerGradeMgr::Load()
{
}

void CCustomerGradeMgr::Clear()
{
}
