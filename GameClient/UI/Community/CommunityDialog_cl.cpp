#include "GameClient/UI/Community/CommunityDialog_cl.h"

#include "GameClient/Manager/CCommunityManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/UI/Character/AnotherInfoDialog_cl.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/System/QuickMenuDialog_cl.h"

namespace
{
constexpr uint16_t kDeleteFriendPopup = 2126;
constexpr int32_t kDeleteFriendConfirmButton = 0;
constexpr uint8_t kDeleteFriendFlag = 0;
constexpr int32_t kMenuInformation = 0;
} // namespace

void CommunityDialog_cl::CarryOutMenuChoice(int32_t choice, const CommunityFriendInfo& entry) const
{
    if (choice != kMenuInformation) return;
    AnotherInfoDialog_cl* sheet = FindDialog<AnotherInfoDialog_cl>();
    if (!sheet) return;
    sheet->SetTarget(entry.name, entry.classId, entry.appearance);
    CPacketParser::ClientSocket().send_eSUB_CMD_FRIEND_INFO(static_cast<int32_t>(entry.characterId));
}

void CommunityDialog_cl::Open(VTypedObject* argument)
{
    QuillmarshDialogBase_cl::Open(argument);
    m_openedOnce = true;
}

void CommunityDialog_cl::ClearAll()
{
    if (!m_openedOnce) return;
    CCommunityManager::GetInstance().Clear();
    Refresh();
}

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

bool CommunityDialog_cl::ConfirmDeleteFriend(uint32_t characterId) const
{
    const CommunityFriendInfo* entry = CCommunityManager::GetInstance().FindFriend(characterId);
    MessageBoxDialog_cl* box = GetMessageBox();
    if (!entry || !box) return false;
    box->OpenPopup(
        kDeleteFriendPopup, kDeleteFriendPopup,
        [characterId](int32_t button)
        {
            if (button == kDeleteFriendConfirmButton)
                CPacketParser::ClientSocket().send_eSUB_CMD_FRIEND_DELETE(static_cast<int32_t>(characterId),
                                                                           kDeleteFriendFlag);
            return true;
        },
        entry->name.c_str());
    return true;
}
