// The notice lines of the game container, the booster texts and the container's notice link.
#include "GameClient/UI/SystemHelp/InGameNotices.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>

#include "GameClient/Manager/CSoulMetryMgr.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/StatusToWorldEventRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/OutGame/OutGameWebLink.h"
#include "GameClient/UI/SystemHelp/CNoticePopupManager.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/TextConvert.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"

namespace
{
// Added to the notice kind to get the chat channel, so the split channels 11 and 12 are kinds 1
// and 2.
constexpr int32_t kServerNoticeChannelBase = 10;
constexpr int32_t kServerNoticeStyle = 4;
constexpr size_t kServerNoticeLength = 511;
constexpr uint16_t kBoosterHoursText = 28194;
constexpr uint16_t kBoosterMinutesText = 28195;
constexpr uint16_t kBoosterSecondsText = 38000;
constexpr uint16_t kEtherLabelText = 3115;

bool SplitsIntoLines(int32_t channel)
{
    return channel == 11 || channel == 12;
}
} // namespace

// The colour is argument 0 and the lines follow from argument 1, so three lines make four
// arguments. An empty list makes no movie call at all, but an empty string within the list is
// still sent as a line.
void InGameNotices::SetNotics(const InGamePanel_cl& panel, const std::u16string& colour,
                              const std::vector<std::u16string>& lines)
{
    if (lines.empty()) return;
    VScaleformValueArg args(static_cast<uint32_t>(1 + lines.size()));
    args.Set(0, VScaleformValue(colour));
    for (size_t i = 0; i < lines.size(); ++i)
        args.Set(static_cast<uint32_t>(i + 1), VScaleformValue(lines[i]));
    panel.InvokeRoot("SetNotics", args);
}

// The string is the name the movie function is called by, so its spelling has to stay the same
// here and in the movie. The same holds for the other InvokeRoot names.
void InGameNotices::SetQuestMainAlram(const InGamePanel_cl& panel, const std::u16string& text)
{
    panel.InvokeRoot("SetQuestMainAlram", VScaleformValueArg{VScaleformValue(text.c_str())});
}

void InGameNotices::SetQuestSubAlram(const InGamePanel_cl& panel, const std::u16string& text)
{
    panel.InvokeRoot("SetQuestSubAlram", VScaleformValueArg{VScaleformValue(text.c_str())});
}

void InGameNotices::ShowGetSoulmetrySignal(const InGamePanel_cl& panel, const SoulMetryInfo& collection, int32_t valueA,
                                           int32_t valueB)
{
    // Each non-zero entry counts as a collected part: entries 5, 0 and 7 give 2. The total comes
    // separately from partCount.
    int32_t collected = 0;
    for (const int32_t part : collection.parts)
        collected += part != 0 ? 1 : 0;
    panel.InvokeRoot("ShowGetSoulmetrySignal",
                     VScaleformValueArg{VScaleformValue(static_cast<int32_t>(collection.GetId())),
                                        VScaleformValue(collected), VScaleformValue(collection.partCount),
                                        VScaleformValue(valueA), VScaleformValue(valueB)});
}

// The movie gets only the text; the time goes to the panel's own notice object, which is why this
// panel parameter isn't const.
void InGameNotices::SetCasualraidNotics(InGamePanel_cl& panel, const std::u16string& text, float seconds)
{
    panel.InvokeRoot("SetCasualraidNotics", VScaleformValueArg{VScaleformValue(text.c_str())});
    panel.CasualRaidNotice().SetTime(seconds);
}

void InGameNotices::SetTutorialNotics(const InGamePanel_cl& panel, const std::u16string& text)
{
    panel.InvokeRoot("SetTutorialNotics", VScaleformValueArg{VScaleformValue(text.c_str())});
}

// Called with an empty argument list, as the movie function needs no text to remove the notice.
void InGameNotices::DeleteTutorialNotics(const InGamePanel_cl& panel)
{
    panel.InvokeRoot("DeleteTutorialNotics", VScaleformValueArg{});
}

void InGameNotices::SetZoneNameNotics(const InGamePanel_cl& panel, uint16_t textId)
{
    const tb_UI_String* row = GameTableManager::GetInstance()->FindUIString(textId);
    if (!row) return;
    const std::u16string text = row->text;
    panel.InvokeRoot("SetZoneNameNotics", VScaleformValueArg{VScaleformValue(text.c_str())});
}

// The empty colour selects the default, and the text goes out as a single line: a ";" in it is not
// treated as a separator here.
void InGameNotices::NoticeMessage(const InGamePanel_cl& panel, const std::u16string& text)
{
    SetNotics(panel, u"", {text});
}

void InGameNotices::NoticeMessage(const InGamePanel_cl& panel, uint16_t textId)
{
    const tb_UI_String* row = GameTableManager::GetInstance()->FindUIString(textId);
    if (row) SetNotics(panel, u"", {row->text});
}

// The chat line drops the separators; on the two split channels each separated word is a notice line.
void InGameNotices::ShowServerNotice(const InGamePanel_cl& panel, int32_t kind, const std::u16string& text,
                                     const std::u16string& colour)
{
    // An empty colour ends the call here, although SetNotics itself accepts one as the default.
    if (text.empty() || colour.empty()) return;
    std::u16string joined = text;
    std::erase(joined, u';');
    // For "A;;B" the chat gets "AB" on any channel. The notice gets the lines "A" and "B" for kind
    // 1 (channel 11), but the one line "AB" for kind 3 (channel 13).
    const int32_t channel = kind + kServerNoticeChannelBase;
    if (ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>())
        chat->AddMessage(joined, 0, nullptr, channel, kServerNoticeStyle, &colour);
    std::vector<std::u16string> lines;
    if (SplitsIntoLines(channel))
    {
        // The length limit applies to the split notice lines only; the chat line above has already
        // taken the full text. A word that crosses the limit is cut there.
        const std::u16string received = text.substr(0, kServerNoticeLength);
        size_t start = 0;
        while (start <= received.size())
        {
            // Without a further separator find returns npos, and min turns that into the end of
            // the text. In "A;;B" the start moves 0, 2, 3: "A" is added, the empty piece at 2 is
            // skipped, "B" is added, and start 5 ends the loop.
            const size_t end = std::min(received.find(u';', start), received.size());
            if (end > start) lines.push_back(received.substr(start, end - start));
            start = end + 1;
        }
    }
    else
    {
        lines.push_back(joined);
    }
    SetNotics(panel, colour, lines);
}

// Only the largest unit is shown, rounded down: 7325 seconds give 2 with the hours text, 3599 give
// 59 with the minutes text, and 45 give 45 with the seconds text. Time that has run out gives an
// empty text and a shownValue of 0, which is set first so that the caller doesn't read an old
// number.
std::u16string InGameNotices::BoosterTimeText(int64_t secondsLeft, int32_t& shownValue)
{
    shownValue = 0;
    if (secondsLeft <= 0) return {};
    const int64_t hours = secondsLeft / 3600;
    const int64_t minutes = (secondsLeft % 3600) / 60;
    const int64_t seconds = secondsLeft % 60;
    uint16_t textId = kBoosterSecondsText;
    shownValue = static_cast<int32_t>(seconds);
    if (hours >= 1)
    {
        textId = kBoosterHoursText;
        shownValue = static_cast<int32_t>(hours);
    }
    else if (minutes >= 1)
    {
        textId = kBoosterMinutesText;
        shownValue = static_cast<int32_t>(minutes);
    }
    else if (seconds == 0)
    {
        return {};
    }
    return FormatUIStringNumber(textId, shownValue);
}

// The link goes only to the platform's web opener, as one absolute web address.
void InGameNotices::OnCloseInGameNoticePopup(InGamePanel_cl&, const VOnExternalInterfaceCall&)
{
    // The first false marks the pictures as hidden and ends the entry showing; the second leaves
    // the movie alone, since the closing came from there.
    CNoticePopupManager::GetInstance().ShowNoticePopups(false, false);
}

void InGameNotices::OnClickInGameNoticeLink(InGamePanel_cl&, const VOnExternalInterfaceCall& call)
{
    // A call with any other number of arguments is ignored, so Arg(0) is read only when it exists.
    if (call.m_iArgCount != 1) return;
    const std::u16string link = call.Arg(0).GetStringW();
    if (!link.empty()) OpenWebLink(link);
}

void InGameNotices::SetWarlordEndNotics(const InGamePanel_cl& panel, const std::u16string& text, int32_t kind)
{
    panel.InvokeRoot("SetWarlordEndNotics", VScaleformValueArg{VScaleformValue(text), VScaleformValue(kind)});
}

void InGameNotices::SetUnityStartNotics(const InGamePanel_cl& panel, int32_t count)
{
    panel.InvokeRoot("SetUnityStartNotics", VScaleformValueArg{VScaleformValue(count)});
}

// Takes finished texts, whereas SetUpdateUnityPoint sends plain numbers.
void InGameNotices::SetUnityPointNotics(const InGamePanel_cl& panel, const std::u16string& first,
                                        const std::u16string& second)
{
    panel.InvokeRoot("SetUnityPointNotics", VScaleformValueArg{VScaleformValue(first), VScaleformValue(second)});
}

void InGameNotices::SetUpdateUnityPoint(const InGamePanel_cl& panel, int32_t first, int32_t second)
{
    panel.InvokeRoot("SetUpdateUnityPoint", VScaleformValueArg{VScaleformValue(first), VScaleformValue(second)});
}

void InGameNotices::SetPopupNoticeVisible(const InGamePanel_cl& panel, bool visible)
{
    panel.InvokeRoot("SetPopupNoticeVisible", VScaleformValueArg{visible});
}

// CNoticePopupManager passes the notice's UI text first and then the picture path below the GUI
// assets, without the asset prefix.
void InGameNotices::AddPopupNotice(const InGamePanel_cl& panel, const std::u16string& first,
                                   const std::u16string& second)
{
    panel.InvokeRoot("AddPopupNotice", VScaleformValueArg{VScaleformValue(first), VScaleformValue(second)});
}

void InGameNotices::SetSubtitle(const InGamePanel_cl& panel, int32_t number, const std::u16string& text, float seconds)
{
    // An empty text is dropped too. The movie takes the arguments as text, seconds, number, which
    // differs from the parameter order here.
    if (text.empty() || seconds <= 0.0f || number == -1) return;
    panel.InvokeRoot("SetSubtitle",
                     VScaleformValueArg{VScaleformValue(text), VScaleformValue(seconds), VScaleformValue(number)});
}

void InGameNotices::AddSystemChatMessage(const InGamePanel_cl& panel, int32_t textId)
{
    // The range test has to come before the cast to 16 bits, where 65539 would turn into text 3.
    // With a valid id but no chat window, nothing is shown or logged.
    if (textId < 1 || textId > UINT16_MAX)
    {
        CDebugLog::GetInstance()->ShowLog(2, "AddSystemChatMessage>> not a text id (%d)", textId);
        return;
    }
    if (ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>())
        chat->AddSystemMessageArgs(static_cast<uint16_t>(textId), 0, nullptr);
}

void InGameNotices::SetEtherInfo(const InGamePanel_cl& panel, int32_t total, float x, float y)
{
    // Large enough for each int32_t: the longest result, "+-2147483648", takes 12 characters and
    // the terminator.
    char amount[16];
    std::snprintf(amount, sizeof(amount), "+%d", total);
    const tb_UI_String* label = GameTableManager::GetInstance()->FindUIString(kEtherLabelText);
    // The movie places things in stage coordinates, so the screen point is converted first. A
    // missing label text still shows the amount, with an empty label.
    const StagePoint at = InGamePanel_cl::ScreenToStage(x, y);
    panel.InvokeRoot("SetEtherInfo", VScaleformValueArg{VScaleformValue(amount),
                                                        VScaleformValue(label ? label->text.c_str() : u""),
                                                        VScaleformValue(static_cast<double>(at.x)),
                                                        VScaleformValue(static_cast<double>(at.y))});
}

// Both numbers go to the movie as they come; no range is tested here.
void InGameNotices::SetJackPotInfo(const InGamePanel_cl& panel, int32_t kind, int32_t grade)
{
    panel.InvokeRoot("SetJackPotInfo", VScaleformValueArg{VScaleformValue(kind), VScaleformValue(grade)});
}
