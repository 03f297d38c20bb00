#include "GameClient/UI/Help/TutorialDialog_cl.h"

#include <string>

#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Framework/UITextTables.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"

namespace
{
constexpr int32_t kChatChannel = 7;
constexpr int32_t kChatStyle = 4;

const std::u16string* FindText(int32_t textId)
{
    if (textId < 0 || textId > UINT16_MAX) return nullptr;
    return GetUITextTables().findUIString(static_cast<uint16_t>(textId));
}

void PostToChat(const std::u16string& text)
{
    if (ChattingDialog_cl* chat = GetChattingDialog())
        chat->AddMessage(text, kChatChannel, nullptr, kChatStyle, kChatChannel, nullptr);
}
} // namespace

void TutorialDialog_cl::SetTutorialNotics(int32_t textId) const
{
    const std::u16string* text = FindText(textId);
    if (!text)
    {
        CDebugLog::GetInstance()->ShowLog(
            0, "Failed : TutorialDialog_cl::SetTutorialNotics(%d) Function. Invalid String Index", textId);
        return;
    }
    if (const InGamePanel_cl* panel = GetInGamePanel()) panel->SetTutorialNotics(*text);
    PostToChat(*text);
}

void TutorialDialog_cl::DeleteTutorialNotics() const
{
    if (const InGamePanel_cl* panel = GetInGamePanel()) panel->DeleteTutorialNotics();
}

void TutorialDialog_cl::SetCasualRaidNotice(int32_t textId, float seconds) const
{
    const std::u16string* text = FindText(textId);
    if (!text)
    {
        CDebugLog::GetInstance()->ShowLog(
            0, "Failed : TutorialDialog_cl::CasualRaidNotice(%d) Function. Invalid String Index", textId);
        return;
    }
    if (InGamePanel_cl* panel = GetInGamePanel()) panel->SetCasualraidNotics(*text, seconds);
    PostToChat(*text);
}
