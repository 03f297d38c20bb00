#include "GameClient/Manager/CHelperDatacontroller.h"

CHelperDatacontroller& CHelperDatacontroller::GetInstance()
{
    static CHelperDatacontroller controller;
    return controller;
}

const CHelperDatacontroller::FriendHelper* CHelperDatacontroller::FindFriendHelper(uint32_t objectId) const
{
    const auto found = m_friendHelpers.find(objectId);
    return found == m_friendHelpers.end() ? nullptr : &found->second;
}
