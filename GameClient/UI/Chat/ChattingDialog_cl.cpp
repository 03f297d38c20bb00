#include "GameClient/UI/Chat/ChattingDialog_cl.h"

#include "GameClient/UI/Framework/UIText.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"

namespace
{
constexpr int32_t kSystemKind = 6;
}

void ChattingDialog_cl::AddMessage(const std::u16string& text, int32_t, const void*, int32_t, int32_t kind, const void*)
{
    m_lines.push_back({kind, 0, text});
    CDebugLog::GetInstance()->ShowLog(1, "[chat] %s", WideToStdString(text.c_str()).c_str());
}

void ChattingDialog_cl::AddSystemMessageArgs(uint16_t textId, int32_t count, const std::u16string* values)
{
    std::u16string text = GetUIString(textId);
    for (int32_t i = 0; i < count && values; ++i)
        text = ReplaceAll(text, u"{" + std::u16string(1, static_cast<char16_t>(u'0' + i)) + u"}", values[i]);
    ReceiveSystemMessage(kSystemKind, 0, text);
}

void ChattingDialog_cl::ReceiveSystemMessage(int32_t kind, int32_t style, const std::u16string& text)
{
    m_lines.push_back({kind, style, text});
    CDebugLog::GetInstance()->ShowLog(1, "[chat] %s", WideToStdString(text.c_str()).c_str());
}

ChattingDialog_cl* GetChattingDialog()
{
    InGamePanel_cl* panel = GetInGamePanel();
    return panel ? panel->GetDialogAs<ChattingDialog_cl>(ChattingDialog_cl::kDialogType) : nullptr;
}
