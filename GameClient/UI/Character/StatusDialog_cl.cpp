#include "GameClient/UI/Character/StatusDialog_cl.h"

#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Network/Records/CharacterRecords.h"
#include "Platform/GamePlugin/CDebugLog.h"

void StatusDialog_cl::SetMyCharacter()
{
    CDebugLog::GetInstance()->ShowLog(2, "StatusDialog_cl::SetMyCharacter");
}

void StatusDialog_cl::RefreshStatus()
{
    CDebugLog::GetInstance()->ShowLog(2, "StatusDialog_cl::RefreshStatus");
}

void StatusDialog_cl::RefreshSubStatus()
{
    CDebugLog::GetInstance()->ShowLog(2, "StatusDialog_cl::RefreshSubStatus");
}

void StatusDialog_cl::SelectedProfileDropdownMenu(int32_t kind)
{
    m_profileKind = kind;
    InvokeRoot("SelectedProfileDropdownMenu", VScaleformValueArg{VScaleformValue(kind)});
}

void StatusDialog_cl::SetProfileNoticeText(const std::u16string& text)
{
    m_profileNotice = text.substr(0, kProfileNoticeLength);
    InvokeRoot("SetProfileNoticeText", VScaleformValueArg{VScaleformValue(m_profileNotice)});
}

void StatusDialog_cl::SetProfileMemoText(const std::u16string& text)
{
    m_profileMemo = text.substr(0, kProfileMemoLength);
    InvokeRoot("SetProfileMemoText", VScaleformValueArg{VScaleformValue(m_profileMemo)});
}

void StatusDialog_cl::SendProfile() const
{
    STCharCommunityInfo profile;
    profile.kind = static_cast<uint8_t>(m_profileKind);
    profile.text1 = m_profileNotice.substr(0, kProfileNoticeLength);
    profile.text2 = m_profileMemo.substr(0, kProfileMemoLength);
    CPacketParser::ClientSocket().send_eSUB_CMD_CHARACTER_COMMUNITY(profile);
}
