#include "GameClient/UI/Character/StatusDialog_cl.h"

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
