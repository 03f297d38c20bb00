#include "GameClient/UI/Chat/ChattingDialog_cl.h"

#include <algorithm>
#include <iterator>

#include "GameClient/Manager/CChattingOption.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/ChatToCustomizeRecords.h"
#include "GameClient/Table/TableView.h"
#include "GameClient/UI/Framework/UIText.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"

namespace
{
constexpr int32_t kSystemKind = 6;
// The language button's UI text of each input mode.
constexpr uint16_t kLanguageButtonTexts[] = {537, 536, 35103, 35104};
// The size the window is kept on the screen by.
constexpr int32_t kWindowWidth = 482;
constexpr int32_t kWindowHeight = 340;
} // namespace

void ChattingDialog_cl::PlaceWindow(bool force)
{
    if (!force && m_windowPlaced) return;
    const VScaleformValue root = GetMovieValue(GetRootClipName());
    if (root.IsUndefined()) return;
    const COptionManager& options = COptionManager::GetInstance();
    int32_t x = static_cast<int32_t>(options.GetChatOption().GetWindowX());
    int32_t y = static_cast<int32_t>(options.GetChatOption().GetWindowY());
    if (root.IsDisplayObject() && x >= 0 && y >= 0)
    {
        x = std::min(x, options.GetWidth() - kWindowWidth);
        y = std::min(y, options.GetHeight() - kWindowHeight);
        SetPosition(x, y);
    }
    // Kept on the screen, the window may stand elsewhere than the saved position says; where it stands now is
    // its place until the player moves it.
    m_placeKnown = root.IsDisplayObject() && root.GetDisplayPosition(m_placedX, m_placedY);
    m_windowPlaced = true;
}

bool ChattingDialog_cl::IsAwayFromItsPlace(double x, double y) const
{
    return !m_placeKnown || x != m_placedX || y != m_placedY;
}

void ChattingDialog_cl::AddMessage(const std::u16string& text, int32_t, const void*, int32_t colour, int32_t kind,
                                   const void*)
{
    PostLine({kind, colour, text});
}

void ChattingDialog_cl::AddMessage(const std::u16string& text, std::span<const STChatItemLinkInfo> links,
                                   int32_t channel, int32_t colour)
{
    constexpr size_t kLineLinks = 3;
    PostLine({channel, colour, text, {links.begin(), links.begin() + std::min(links.size(), kLineLinks)}});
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
    PostLine({kind, style, text});
}

void ChattingDialog_cl::PostLine(Line line)
{
    CDebugLog::GetInstance()->ShowLog(1, "[chat] %s", WideToStdString(line.text.c_str()).c_str());
    m_lines.push_back(line);
    if (m_pendingLines.size() >= kMostPendingLines) m_pendingLines.pop_front();
    m_pendingLines.push_back(std::move(line));
}

void ChattingDialog_cl::ToggleChatInput()
{
    m_writeMode = !m_writeMode;
    CDebugLog::GetInstance()->ShowLog(1, "[chat] input %s", m_writeMode ? "open" : "closed");
}

void ChattingDialog_cl::SetDropdownSelected(int32_t channel, const std::u16string& targetName)
{
    m_inputChannel = channel;
    m_inputTarget = targetName;
    if (targetName.empty())
        InvokeRoot("SetDropdownSelected", VScaleformValueArg{VScaleformValue(channel)});
    else
        InvokeRoot("SetDropdownSelected", VScaleformValueArg{VScaleformValue(channel), VScaleformValue(targetName)});
    CDebugLog::GetInstance()->ShowLog(1, "[chat] channel %d to %s", channel, WideToStdString(targetName.c_str()).c_str());
}

void ChattingDialog_cl::SetLanguageBtnText(int32_t inputMode)
{
    if (inputMode < 0 || inputMode >= static_cast<int32_t>(std::size(kLanguageButtonTexts))) return;
    const std::u16string text = GetUIString(kLanguageButtonTexts[inputMode]);
    if (!text.empty()) InvokeRoot("SetLanguageBtnText", VScaleformValueArg{VScaleformValue(text)});
}

void ChattingDialog_cl::AddWhisperPartner(const std::u16string& name)
{
    if (name.empty() || std::find(m_whisperPartners.begin(), m_whisperPartners.end(), name) != m_whisperPartners.end())
        return;
    m_whisperPartners.push_back(name);
}

bool ChattingDialog_cl::CycleWhisperReply()
{
    if (m_writeMode || m_whisperPartners.empty()) return false;
    if (m_whisperIndex >= m_whisperPartners.size()) m_whisperIndex = 0;
    SetDropdownSelected(kWhisperChannel, m_whisperPartners[m_whisperIndex++]);
    ToggleChatInput();
    return true;
}

void AddChatSystemMessage(uint16_t textId)
{
    if (ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>()) chat->AddSystemMessageArgs(textId, 0, nullptr);
}

void AddChatLine(const std::u16string& text, int32_t channel, int32_t colour)
{
    if (ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>())
        chat->AddMessage(text, channel, nullptr, colour, channel, nullptr);
}
bool ChattingDialog_cl::FilterSlang(std::u16string& text)
{
    const GameTableManager* tables = GameTableManager::GetInstance();
    if (!tables || text.empty()) return false;
    std::u16string upper = ToUpperText(text);
    if (upper.size() != text.size()) return false;
    bool masked = false;
    for (const tb_ChattingFilter& row : tables->GetTable<tb_ChattingFilter>())
    {
        const std::u16string word = ToUpperText(std::u16string(row.word));
        if (word.empty()) continue;
        for (size_t at = upper.find(word); at != std::u16string::npos; at = upper.find(word, at + word.size()))
        {
            std::fill_n(text.begin() + static_cast<std::ptrdiff_t>(at), word.size(), u'*');
            std::fill_n(upper.begin() + static_cast<std::ptrdiff_t>(at), word.size(), u'*');
            masked = true;
        }
    }
    return masked;
}
