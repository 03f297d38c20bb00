// What the player sends from the chat input: slash commands first, then the text with its links, masked for
// forbidden words outside the links, on the selected channel; too many lines or one repeated text block sending
// for a while.
#include "GameClient/UI/Chat/ChattingDialog_cl.h"

#include <algorithm>

#include "GameClient/Manager/CChatCommandManager.h"
#include "GameClient/Manager/CCommunityManager.h"
#include "GameClient/Manager/CMyRoomMgr.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/ChatToCustomizeRecords.h"
#include "GameClient/Table/TableView.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Framework/PanelRegistry.h"
#include "Platform/OS/Clock.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"

namespace
{
// Takes a text from the input or a macro through the same steps: a running block refuses it with a
// notice, a slash command may use it up, forbidden words are masked, and the command manager sends
// it. Only a text that was really sent enters m_sentHistory, where RecordSentMessage looks for
// floods and repeats and sets m_muteReason and m_muteRemainingMs. The senders test the reason
// before anything is resolved or sent. The word list that FilterSlang searches has to be built
// beforehand by BuildSlangList.
constexpr uint16_t kChatBlockedWhisperPopup = 55116;
constexpr uint16_t kTooManyLinesText = 35114;
constexpr uint16_t kRepeatedTextText = 35115;
constexpr int32_t kTooManyLines = 1;
constexpr int32_t kRepeatedText = 2;
// Five texts within 3 s block sending for 10 s; the same text three times within 30 s for 60 s.
constexpr size_t kFloodCount = 5;
constexpr uint32_t kFloodWindowMs = 3000;
constexpr float kFloodBlockMs = 10000.0f;
constexpr size_t kRepeatCount = 3;
constexpr uint32_t kRepeatWindowMs = 30000;
constexpr float kRepeatBlockMs = 60000.0f;
// Must not be less than kFloodCount or kRepeatCount, or the checks would lack the older entries
// they look back to.
constexpr size_t kMostSentKept = 7;

bool IsSlashText(const std::u16string& text)
{
    return !text.empty() && text.front() == u'/';
}

std::u16string SentText(const VScaleformValueConst& value)
{
    return BoundedText(value.GetStringW(), ChattingDialog_cl::kMaxTextLength);
}
} // namespace

void ChattingDialog_cl::PrepareSentText(std::u16string& text, std::vector<ChatItemLink>& links) const
{
    // The spans have to be taken before masking, since a link text with stars in it could no
    // longer be found. Masking keeps the length, so the spans still fit when the link texts are
    // put back.
    if (!links.empty()) LocateLinkTexts(text, links);
    if (FilterSlang(text) && !links.empty()) RestoreLinkTexts(text, links);
}

void ChattingDialog_cl::_OnChattingMessageSend(const VOnExternalInterfaceCall& call)
{
    if (CMyRoomMgr::GetInstance().IsArrangeMode()) return;
    if (m_muteReason != 0)
    {
        ShowMuteNotice();
        return;
    }
    std::vector<ChatItemLink> links = ResolveLinks(call.Arg(1));
    const int32_t channel = call.Arg(2).GetInt();
    std::u16string text = SentText(call.Arg(0));
    CChatCommandManager& commands = CChatCommandManager::GetInstance();
    // A slash text that ExecuteCommand does not accept goes on as an ordinary line. An accepted
    // command ends here and is not counted for the flood block.
    if (IsSlashText(text) && commands.ExecuteCommand(text, links)) return;
    PrepareSentText(text, links);
    // The masked text is recorded, so two lines that differ only in masked words of equal length
    // count as the same text.
    if (commands.SendChannelLine(channel, text, links)) RecordSentMessage(text);
}

void ChattingDialog_cl::_OnWhisperMessageSend(const VOnExternalInterfaceCall& call)
{
    if (CMyRoomMgr::GetInstance().IsArrangeMode()) return;
    if (m_muteReason != 0)
    {
        ShowMuteNotice();
        return;
    }
    std::vector<ChatItemLink> links = ResolveLinks(call.Arg(2));
    std::u16string text = SentText(call.Arg(1));
    const std::u16string target = BoundedText(call.Arg(0).GetStringW(), CChatCommandManager::kMaxWhisperNameLength);
    // Checked before the slash commands, so with a blocked name as target even a command typed in
    // whisper mode gets the popup instead of running.
    if (CCommunityManager::GetInstance().FindBlockByName(target))
    {
        if (MessageBoxDialog_cl* box = GetMessageBox())
            box->OpenPopup(kChatBlockedWhisperPopup, kChatBlockedWhisperPopup, nullptr);
        return;
    }
    CChatCommandManager& commands = CChatCommandManager::GetInstance();
    if (IsSlashText(text) && commands.ExecuteCommand(text, links)) return;
    PrepareSentText(text, links);
    if (commands.SendWhisper(target, text, links)) RecordSentMessage(text);
}

void ChattingDialog_cl::SendMacro(int32_t macro)
{
    if (m_muteReason != 0)
    {
        ShowMuteNotice();
        return;
    }
    constexpr int32_t kMacroCount = 10;
    // Macros are numbered 0 to 9; another number or an empty macro sends nothing.
    if (macro < 0 || macro >= kMacroCount) return;
    std::u16string text = COptionManager::GetInstance().GetChatOption().GetMacroMessage(macro);
    if (text.empty()) return;
    CChatCommandManager& commands = CChatCommandManager::GetInstance();
    if (IsSlashText(text) && commands.ExecuteCommand(text)) return;
    FilterSlang(text);
    // A macro carries no links and goes to the normal channel, whatever the dropdown has selected.
    if (commands.SendChannelLine(kNormalChannel, text, {})) RecordSentMessage(text);
}

void ChattingDialog_cl::RecordSentMessage(const std::u16string& text)
{
    const uint32_t now = OS::GetTickCount();
    m_sentHistory.push_back(std::make_unique<ChatSentRecord>(ChatSentRecord{now, text}));
    const size_t count = m_sentHistory.size();
    // The new text is already in the list, so this is the fifth from the end. Sent at 0, 700,
    // 1400, 2100 and 2900 ms, the last one finds 2900 ms elapsed and blocks. The count test comes
    // first, as the unsigned index would otherwise wrap.
    if (count >= kFloodCount && OS::TicksElapsed(m_sentHistory[count - kFloodCount]->sendTime, now) <= kFloodWindowMs)
    {
        m_muteRemainingMs = kFloodBlockMs;
        m_muteReason = kTooManyLines;
    }
    if (count >= kRepeatCount)
    {
        size_t same = 0;
        // Counts the unbroken run of equal texts at the end: after A, A, B, A it is 1, so a
        // different text in between starts the count anew.
        while (same < count && m_sentHistory[count - 1 - same]->text == text)
            ++same;
        if (same >= kRepeatCount &&
            OS::TicksElapsed(m_sentHistory[count - kRepeatCount]->sendTime, now) <= kRepeatWindowMs)
        {
            // Comes after the flood check and overwrites it: five equal texts within 3 s block for
            // 60 s, not 10 s.
            m_muteRemainingMs = kRepeatBlockMs;
            m_muteReason = kRepeatedText;
        }
    }
    while (m_sentHistory.size() > kMostSentKept)
        m_sentHistory.erase(m_sentHistory.begin());
}

void ChattingDialog_cl::ShowMuteNotice()
{
    if (m_muteReason == 0 || m_muteRemainingMs <= 0.0f) return;
    // Whole seconds, rounded down but at least 1: 9900 ms shows 9, and 400 ms shows 1 rather than
    // 0.
    const int32_t seconds = std::max(1, static_cast<int32_t>(m_muteRemainingMs / 1000.0f));
    const std::u16string text =
        FormatUIString(m_muteReason == kTooManyLines ? kTooManyLinesText : kRepeatedTextText, {DecimalText(seconds)});
    if (!text.empty()) AddMessage(text, 0, nullptr, kSystemChannel, kSystemCategory, nullptr);
}

void ChattingDialog_cl::BuildSlangList()
{
    m_slangWords.clear();
    const GameTableManager* tables = GameTableManager::GetInstance();
    if (!tables) return;
    for (const tb_ChattingFilter& row : tables->GetTable<tb_ChattingFilter>())
    {
        const std::u16string word(row.word);
        // Kept in upper case because FilterSlang searches an upper-case copy of the text. Empty
        // words are left out: they would be found in every text and report it as masked.
        if (!word.empty()) m_slangWords.push_back(ToUpperText(word));
    }
}

// The whole text is searched, however long; each search runs on the unmasked text, so words may overlap.
bool ChattingDialog_cl::FilterSlang(std::u16string& text) const
{
    if (text.empty()) return false;
    const std::u16string upper = ToUpperText(text);
    // Places found in the upper-case copy are used in the original, so both must have the same
    // length; if not, the text stays as it is and counts as unmasked.
    if (upper.size() != text.size()) return false;
    std::u16string result = text;
    bool masked = false;
    for (const std::u16string& word : m_slangWords)
    {
        const size_t at = upper.find(word);
        if (at == std::u16string::npos) continue;
        // One star for each character, so the length and with it the link spans stay valid.
        std::fill_n(result.begin() + static_cast<std::ptrdiff_t>(at), word.size(), u'*');
        masked = true;
    }
    if (masked) text = std::move(result);
    return masked;
}

void ChattingDialog_cl::TellForbiddenWord(MessageBoxCallback answer)
{
    constexpr uint16_t kForbiddenWordTitleText = 49600;
    constexpr uint16_t kForbiddenWordBodyText = 49620;
    constexpr int32_t kForbiddenWordBoxId = -1;
    MessageBoxDialog_cl* box = GetMessageBox();
    // Without a message box the callback is dropped and never called.
    if (!box) return;
    const std::u16string ok = GetUIString(kOkUIText);
    // With no callback given, one that just returns true stands in, and a missing button text
    // falls back to "OK".
    box->OpenMessageBox({.title = GetUIString(kForbiddenWordTitleText),
                         .text = GetUIString(kForbiddenWordBodyText),
                         .boxId = kForbiddenWordBoxId,
                         .callback = answer ? std::move(answer) : [](int32_t) { return true; },
                         .button1 = ok.empty() ? u"OK" : ok});
}
