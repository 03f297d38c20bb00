#include "GameClient/UI/Community/CommunityDialog_cl.h"

#include "GameClient/Manager/CCommunityManager.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/System/QuickMenuDialog_cl.h"

void CommunityDialog_cl::RefreshFriendPage()
{
    if (IsOpen())
    {
        Refresh();
        return;
    }
    if (QuickMenuDialog_cl* menu = FindDialog<QuickMenuDialog_cl>())
        menu->SetNotifyCount(kDialogType, CCommunityManager::GetInstance().CountPendingRequests());
}

void CommunityDialog_cl::SetRecruitCondition(uint8_t registered)
{
    m_recruitCondition = registered;
    InvokeRoot("SetRecruitCondition", VScaleformValueArg{VScaleformValue(registered != 0)});
}

void CommunityDialog_cl::AddFriendRecruit(const std::vector<CommunityFriendInfo>& entries)
{
    m_recruitRows.insert(m_recruitRows.end(), entries.begin(), entries.end());
}
