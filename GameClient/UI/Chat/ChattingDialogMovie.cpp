// The chat movie's set-up and the input's keys: captions and the channel menu in the party or force wording, the
// channel prefixes, Enter, Escape and Space, the dropdown, and the whisper partner the reply key answers.
#include "GameClient/UI/Chat/ChattingDialog_cl.h"

#include <algorithm>
#include <iterator>
#include <span>
#include <string_view>

#include "GameClient/Manager/CMyRoomMgr.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "GameClient/UI/Help/HelpDialog_cl.h"
#include "GameClient/UI/Framework/VUserInterfaceHandler.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Tooltip/ToolTip_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"
#include "Platform/UIRuntime/VScaleformMovieInstance.h"
#include "Platform/UIRuntime/VScaleformValueArg.h"

namespace
{
// Sends the movie its captions once the root clip is registered, and afterwards keeps the input's
// state in step with it. The party and force wordings go through the same two senders and differ
// only in the text ids put in. m_writeMode follows what the movie answers to Enter, and cursor
// mode is switched along with it; Escape and Space act on the input the movie shows.
// m_currentChannel is set both by the movie's dropdown and by SetDropdownSelected, which the
// whisper reply uses after opening the input.
constexpr uint16_t kMenuTexts[] = {538, 540, 541, 542};
constexpr uint16_t kCheckBoxTexts[] = {35000, 35001, 35002, 35003, 35005, 35007,
                                       35008, 35009, 35010, 35011, 35012, 22636};
constexpr uint16_t kOptionBoxTexts[] = {35100, 35101, 35102};
constexpr uint16_t kWhisperText = 549;
constexpr uint16_t kPartyMenuText = 540;
constexpr uint16_t kForceMenuText = 60202;
constexpr uint16_t kPartyBoxText = 35001;
// Paired by position with kMenuTexts: text 538 selects channel 1, 540 channel 3, 541 channel 4 and
// 542 channel 5. Both arrays must keep the same length and order.
constexpr int32_t kDropdownChannels[] = {1, 3, 4, 5};
// The language button's UI text of each input mode.
constexpr uint16_t kLanguageButtonTexts[] = {537, 536, 35103, 35104};

// The prefix of each channel type 1 to 15: its opening markup, then its UI text.
struct ChannelPrefixRow
{
    uint16_t textId;
    const char16_t* opening;
};
// The row index is the channel type less one, so the order matters. Types 9 to 12 share one text
// and colour.
constexpr ChannelPrefixRow kChannelPrefixes[] = {
    {18701, u"<font color='#FFFFFF'>["}, {18702, u"<font color='#EF6C00'>["}, {18703, u"<font color='#03A9F4'>["},
    {18704, u"<font color='#AA71FF'>["}, {18705, u"<font color='#EC407A'>["}, {18706, u"<font color='#F50057'>["},
    {18707, u"<font color='#259B24'>["}, {18708, u"<font color='#1DE9B6'>["}, {18709, u"<font color='#FFD600'>["},
    {18709, u"<font color='#FFD600'>["}, {18709, u"<font color='#FFD600'>["}, {18709, u"<font color='#FFD600'>["},
    {18710, u"<font color='#FDD835'>["}, {18711, u"<font color='#FFFFFF'>["}, {18712, u"<font color='#03A9F4'>["},
};
static_assert(std::size(kChannelPrefixes) == ChattingDialog_cl::kChannelCount);

// The texts of the ids in order, with one id exchanged for another: the menu ids with 540 replaced
// by 60202 give 538, 60202, 541, 542. A replaced id of 0 exchanges nothing.
VScaleformValueArg TextArgs(std::span<const uint16_t> ids, uint16_t replaced = 0, uint16_t by = 0)
{
    VScaleformValueArg args(static_cast<uint32_t>(ids.size()));
    for (uint32_t i = 0; i < ids.size(); ++i)
        args.Set(i, VScaleformValue(GetUIString(ids[i] == replaced && replaced != 0 ? by : ids[i])));
    return args;
}
} // namespace

// The number is the count of arguments that goes with the callback. It must cover the highest
// index its handler reads: ChattingMessageSend reads Arg(2), so it needs 3.
const MovieCallbackRows<ChattingDialog_cl> ChattingDialog_cl::kCallbacks = {
    {"ChattingMessageSend", 3, &ChattingDialog_cl::_OnChattingMessageSend},
    {"ChattingWhisperMessageSend", 4, &ChattingDialog_cl::_OnWhisperMessageSend},
    {"onCheckBoxWinCheckBtnChange", 2, &ChattingDialog_cl::_OnCheckBoxWinCheckBtnChange},
    {"onOptionBoxBtnClick", MovieCallback<ChattingDialog_cl>::kAnyArgs, &ChattingDialog_cl::_OnOptionBoxBtnClick},
    {"onTabButtonRightClick", MovieCallback<ChattingDialog_cl>::kAnyArgs, &ChattingDialog_cl::_OnTabButtonRightClick},
    {"onChattingTabButtonClick", MovieCallback<ChattingDialog_cl>::kAnyArgs, &ChattingDialog_cl::_OnChattingTabButtonClick},
    {"onChattingStopDrag", MovieCallback<ChattingDialog_cl>::kAnyArgs, &ChattingDialog_cl::_OnChattingStopDrag},
    {"onDropdownMenuChange", 1, &ChattingDialog_cl::_OnDropdownMenuChange},
    {"onClickChattingLink", 2, &ChattingDialog_cl::_OnClickChattingLink},
};

void ChattingDialog_cl::Initialize()
{
    UIObjectOf::Initialize();
    m_ownerCharacterId = 0;
    m_whisperReplyIndex = 0;
    m_muteRemainingMs = 0.0f;
    m_muteReason = 0;
    m_flushTimer = 0.0f;
    m_whisperPartners.clear();
    m_sentHistory.clear();
    ResetLinks();
    BuildSlangList();
}

void ChattingDialog_cl::Deinitialize()
{
    UIObjectOf::Deinitialize();
    m_sentHistory.clear();
    m_pendingLines.clear();
    ResetLinks();
}

void ChattingDialog_cl::OnValueRegistered(const char* name)
{
    UIObjectOf::OnValueRegistered(name);
    // Runs for other registered names too, so the set-up waits for the root clip, which the calls
    // below go through. The name is compared by its characters, not by its pointer.
    if (std::string_view(name) != kRootClip || GetMovieValue(kRootClip).IsUndefined()) return;
    SetMenuCaptions(kPartyMenuText, kPartyBoxText);
    InvokeRoot("SetOptionBoxText", TextArgs(kOptionBoxTexts));
    InvokeRoot("SetWhisperString", VScaleformValueArg{VScaleformValue(GetUIString(kWhisperText))});
    // The channel prefixes are sent only when the dropdown could be filled, that is, when the
    // panel has a movie.
    if (SetDropdownMenu(kPartyMenuText, kPartyWording)) SetChatTypeStrings();
    SetLanguageBtnText(0);
    VScaleformValue input;
    if (GetMovieValue(kRootClip).GetMember("ChattingInput.inputTxt", input) && !input.IsUndefined())
        input.SetMember("maxChars", VScaleformValue(kInputMaxChars));
}

void ChattingDialog_cl::SetMenuTexts(uint16_t partyText, uint16_t partyBoxText, int32_t wording)
{
    // Without the root clip nothing is sent and m_dropdownMode keeps its value; the set-up at
    // registration starts with the party wording.
    if (GetMovieValue(kRootClip).IsUndefined()) return;
    SetMenuCaptions(partyText, partyBoxText);
    SetDropdownMenu(partyText, wording);
}

void ChattingDialog_cl::SetMenuCaptions(uint16_t partyText, uint16_t partyBoxText) const
{
    InvokeRoot("SetChattingMenuText", TextArgs(kMenuTexts, kPartyMenuText, partyText));
    InvokeRoot("SetCheckBoxText", TextArgs(kCheckBoxTexts, kPartyBoxText, partyBoxText));
}

bool ChattingDialog_cl::SetDropdownMenu(uint16_t partyText, int32_t wording)
{
    InGamePanel_cl* panel = GetInGamePanel();
    VScaleformMovieInstance* movie = panel ? panel->GetMovieInstance() : nullptr;
    if (!movie) return false;
    VScaleformValue labels;
    VScaleformValue values;
    // The arrays have to be created by the movie instance before anything is pushed into them,
    // hence the early return without one.
    movie->CreateArray(labels);
    movie->CreateArray(values);
    for (size_t i = 0; i < std::size(kMenuTexts); ++i)
    {
        // Only the label changes with the wording: the party entry selects channel 3 under either
        // text.
        labels.PushBack(VScaleformValue(GetUIString(kMenuTexts[i] == kPartyMenuText ? partyText : kMenuTexts[i])));
        values.PushBack(VScaleformValue(kDropdownChannels[i]));
    }
    InvokeRoot("SetDropdownMenu", VScaleformValueArg{labels, values});
    m_dropdownMode = wording;
    return true;
}

void ChattingDialog_cl::SetPartyMenuTexts()
{
    SetMenuTexts(kPartyMenuText, kPartyBoxText, kPartyWording);
}

void ChattingDialog_cl::SetForceMenuTexts()
{
    // One force text serves both the menu entry and the check box, where the party wording has a
    // text for each.
    SetMenuTexts(kForceMenuText, kForceMenuText, kForceWording);
}

void ChattingDialog_cl::SetChatTypeStrings() const
{
    VScaleformValueArg prefixes(kChannelCount);
    for (uint32_t i = 0; i < std::size(kChannelPrefixes); ++i)
    {
        const std::u16string text = GetUIString(kChannelPrefixes[i].textId);
        // A missing UI text sends an empty prefix rather than a pair of empty brackets; the slot
        // is still filled, so the later channels keep their index.
        prefixes.Set(i, VScaleformValue(text.empty() ? std::u16string() : kChannelPrefixes[i].opening + text + u"]</font>"));
    }
    InvokeRoot("SetChatTypeString", prefixes);
}

void ChattingDialog_cl::SetLanguageBtnText(int32_t inputMode)
{
    if (inputMode < 0 || inputMode >= static_cast<int32_t>(std::size(kLanguageButtonTexts))) return;
    const std::u16string text = GetUIString(kLanguageButtonTexts[inputMode]);
    if (!text.empty()) InvokeRoot("SetLanguageBtnText", VScaleformValueArg{VScaleformValue(text)});
}

void ChattingDialog_cl::ToggleChatInput()
{
    // While the room is being arranged the input can only be closed, never opened.
    if (CMyRoomMgr::GetInstance().IsArrangeMode())
    {
        if (m_writeMode) SetDisableChattingWritableMode();
        return;
    }
    InGamePanel_cl* panel = GetInGamePanel();
    if (!panel || m_inputBlockedByMaze) return;
    if (const auto* help = panel->Find<HelpDialog_cl>(); help && help->IsSearchFocused()) return;
    // Another focused text field keeps the input from opening, but an input already in write mode
    // may still be closed.
    if (!m_writeMode && panel->IsTextFocus()) return;
    if (GetMovieValue(kRootClip).IsUndefined()) return;
    // The state before the call decides about cursor mode, as m_writeMode takes the movie's answer
    // only further down. An input that was being written in leaves cursor mode unless a cursor
    // dialog still needs it; one that was closed enters cursor mode if it was off.
    const bool wasWriting = m_writeMode;
    VScaleformValue answer;
    InvokeRoot("onEnterClick", VScaleformValueArg(), &answer);
    if (panel->IsUIMode() && wasWriting)
    {
        if (!panel->IsCursorDialogOpen()) panel->ToggleUIMode(false);
    }
    else if (!panel->IsUIMode() && !wasWriting)
        panel->ToggleUIMode(false);
    // Without a yes or no from the movie m_writeMode stays as it was.
    if (!answer.IsBool()) return;
    m_writeMode = answer.GetBool();
    CDebugLog::GetInstance()->ShowLog(1, "[chat] input %s", m_writeMode ? "open" : "closed");
    if (!m_writeMode) InvokeRoot("CloseCheckBox");
}

void ChattingDialog_cl::SetDisableChattingWritableMode()
{
    // The check box window is closed even when the input is not in write mode; the rest is only
    // for an open input.
    InvokeRoot("CloseCheckBox");
    if (!m_writeMode || GetMovieValue(kRootClip).IsUndefined()) return;
    InvokeRoot("SetDisableChattingWritableMode");
    m_writeMode = false;
}

bool ChattingDialog_cl::IsInputShown() const
{
    VScaleformValue input;
    VScaleformValue visible;
    // Asks the movie itself instead of m_writeMode. A missing clip, a missing member or a value
    // that is not a bool counts as hidden.
    return GetMovieValue(kRootClip).GetMember("ChattingInput", input) && !input.IsUndefined() &&
           input.GetMember("visible", visible) && visible.IsBool() && visible.GetBool();
}

void ChattingDialog_cl::LeaveCursorMode() const
{
    InGamePanel_cl* panel = GetInGamePanel();
    // ToggleUIMode switches either way, so the mode is checked first; otherwise this call could
    // turn the cursor on.
    if (panel && panel->IsUIMode() && !panel->IsCursorDialogOpen()) panel->ToggleUIMode(false);
}

bool ChattingDialog_cl::OnEscapeEvent()
{
    InGamePanel_cl* panel = GetInGamePanel();
    ToolTip_cl* tooltip = panel ? panel->Find<ToolTip_cl>() : nullptr;
    // One press undoes one thing: with a pinned tooltip over an open input, the first Escape
    // removes the tooltip and the second closes the input. False means that there was neither.
    if (tooltip && tooltip->GetTooltipKind() == ToolTip_cl::kKindPinnedItem)
    {
        tooltip->RemoveTooltip(true);
        return true;
    }
    if (!IsInputShown()) return false;
    SetDisableChattingWritableMode();
    LeaveCursorMode();
    return true;
}

bool ChattingDialog_cl::OnSpaceEvent()
{
    if (!IsInputShown() || !m_writeMode || m_currentChannel != kWhisperChannel) return false;
    // While the input method is composing, Space belongs to it, for instance to pick a candidate,
    // and must not switch the whisper mode.
    if (UIManager::GetInstance().GetInputHandler().GetImeState() != VUserInterfaceHandler::kImeNone) return false;
    InvokeRoot("SetWhisperMode");
    return true;
}

void ChattingDialog_cl::SetDropdownSelected(int32_t channel, const std::u16string& targetName)
{
    if (GetMovieValue(kRootClip).IsUndefined()) return;
    // The channel is noted here as well, since OnSpaceEvent compares it with the whisper channel.
    // Without the root clip neither the channel nor the target changes.
    m_currentChannel = channel;
    m_inputTarget = targetName;
    if (targetName.empty())
        InvokeRoot("SetDropdownSelected", VScaleformValueArg{VScaleformValue(channel)});
    else
        InvokeRoot("SetDropdownSelected", VScaleformValueArg{VScaleformValue(channel), VScaleformValue(targetName)});
}

void ChattingDialog_cl::_OnDropdownMenuChange(const VOnExternalInterfaceCall& call)
{
    m_currentChannel = call.Arg(0).GetInt();
}

void ChattingDialog_cl::AddWhisperPartner(const std::u16string& name)
{
    std::erase(m_whisperPartners, name);
    m_whisperPartners.clear();
    m_whisperPartners.insert(m_whisperPartners.begin(), name);
}

bool ChattingDialog_cl::ReplyToWhisper()
{
    if (m_whisperPartners.empty()) return false;
    const auto count = static_cast<int32_t>(m_whisperPartners.size());
    // The list may have become shorter since the last reply, so the index is checked before use
    // and starts again at 0 when it is out of range.
    if (m_whisperReplyIndex < 0 || m_whisperReplyIndex >= count) m_whisperReplyIndex = 0;
    const std::u16string name = m_whisperPartners[static_cast<size_t>(m_whisperReplyIndex)];
    // Refused before the index moves on, so the same partner is offered at the next try.
    if (name.empty() || IsTextFocus()) return false;
    // The input is opened first, then the whisper channel and the name are put into it.
    ToggleChatInput();
    SetDropdownSelected(kWhisperChannel, name);
    // Steps to the next partner and wraps at the end; with a single name the index goes from 0 to
    // 1 and straight back to 0.
    if (++m_whisperReplyIndex >= count) m_whisperReplyIndex = 0;
    return true;
}
