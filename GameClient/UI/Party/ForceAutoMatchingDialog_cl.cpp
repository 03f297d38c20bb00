/*
 * Keeps the matched players, the countdown and the queue mode, and brings them to the movie either
 * at once or through change bits. Setters store the value first, so it is there even when the
 * movie is not ready. Update counts the time down while the window is open and then flushes the
 * bits, which stay set until Open has set the movie up. Leaving the queue is a message to the
 * server, sent from the cancel button or from Close while the mode is not closed.
 */
#include "GameClient/UI/Party/ForceAutoMatchingDialog_cl.h"

#include <algorithm>
#include <string>
#include <utility>

#include "GameClient/Core/GeneralServices.h"
#include "GameClient/Manager/CForceMgr.h"
#include "GameClient/Manager/CParty.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Network/Records/PartyRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/IUISoundPlayer.h"
#include "GameClient/UI/Dungeon/CasualRaidEnterUI_cl.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Tooltip/ToolTip_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/UIRuntime/VScaleformValue.h"

namespace
{
constexpr uint16_t kPopupLeaveQueueInGroup = 60294;
// The movie takes one list of seven texts: these two, the maze name as the third, then the four of
// the next array. Changing either array shifts what the movie receives at each position.
constexpr uint16_t kFixedTextsBeforeMaze[] = {60278, 18037};
constexpr uint16_t kFixedTextsAfterMaze[] = {60281, 60271, 60279, 60280};
constexpr uint16_t kForceWaitPlayerNum = 60282;
constexpr uint16_t kForceWaitRematch = 60293;
constexpr int32_t kForceWaitLastRematch = 3;
// Portraits run through the classes once per portrait variant.
constexpr int32_t kForceWaitPortraitsPerVariant = 6;

void SendMatchingExit()
{
    CPacketParser::ClientSocket().send_eSUB_CMD_FORCE_MATCHING_EXIT();
}

void PlayMatchingWindowSound(int32_t variant)
{
    if (IUISoundPlayer* sounds = IUISoundPlayer::Get()) sounds->PlayButtonSound("Window_Normal", variant);
}

// The text with "{0}" and "{1}" replaced by the numbers.
std::u16string ForceWaitText(uint16_t textId, int32_t first, int32_t second)
{
    std::u16string text = GetUIString(textId);
    // The fields are replaced one after the other in the same string. Inserted digits contain no
    // brace, so the first number can never be taken for the second field.
    const std::pair<const char16_t*, int32_t> fields[] = {{u"{0}", first}, {u"{1}", second}};
    for (const auto& [field, value] : fields)
    {
        // Only the first occurrence of a field is replaced, and a text without the field stays as
        // it is. The 3 below is the length of "{0}" or "{1}".
        const size_t at = text.find(field);
        if (at == std::u16string::npos) continue;
        const std::string digits = std::to_string(value);
        text.replace(at, 3, std::u16string(digits.begin(), digits.end()));
    }
    return text;
}
} // namespace

const MovieCallbackRows<ForceAutoMatchingDialog_cl> ForceAutoMatchingDialog_cl::kCallbacks = {
    {"onClickForceAutomatchingCancel", MovieCallback<ForceAutoMatchingDialog_cl>::kAnyArgs,
     &ForceAutoMatchingDialog_cl::_OnClickCancel},
};

// The box's answer does not look at the window: a confirmation the player gives after the window closed still
// leaves the queue.
void ForceAutoMatchingDialog_cl::OnClickCancel()
{
    // Without a force or a party nobody else is affected, so the request goes out with no
    // question. The mode and the window stay as they are here.
    if (CForceMgr::GetInstance().GetForceID() == 0 && !CParty::GetInstance().IsParty())
    {
        SendMatchingExit();
        return;
    }
    if (MessageBoxDialog_cl* box = GetMessageBox())
        box->OpenPopup(kPopupLeaveQueueInGroup, kPopupLeaveQueueInGroup,
                       [](int32_t button)
                       {
                           if (button == 0) SendMatchingExit();
                           return true;
                       });
}

void ForceAutoMatchingDialog_cl::UnregisterCallbacks()
{
    // With the flag down FlushChanges returns early and keeps the bits, so changes made before the
    // next Open wait, unless Close drops them.
    m_movieSetUp = false;
    UIObjectOf::UnregisterCallbacks();
}

void ForceAutoMatchingDialog_cl::Open(VTypedObject* arg)
{
    UIObjectOf::Open(arg);
    // The casual raid entrance that asked for the matching gives way to its wait.
    if (CasualRaidEnterUI_cl* raid = FindDialog<CasualRaidEnterUI_cl>(); raid && raid->GetVisible()) raid->CloseUI();
    // Runs once per loaded movie. If the root clip is not there yet the flag stays down and a
    // later Open tries again.
    if (!m_movieSetUp && HasMovieValue(kRootClip))
    {
        if (InGamePanel_cl* panel = GetInGamePanel()) SetToolTip(panel->Find<ToolTip_cl>());
        m_movieSetUp = true;
    }
    // The maze name is read at this point and SetMazeName itself sends nothing, so the name has to
    // be set before the window opens.
    SetFixedTexts();
    // Close keeps the last rematch count, so the line is hidden here at each opening; a count to
    // be shown has to be given after Open.
    SetRematchInfo(0);
    PlayMatchingWindowSound(2);
    // Sends the stored state again, because a SetCancelEnabled call made before the movie existed
    // could only keep the flag.
    SetCancelEnabled(m_cancelEnabled);
}

void ForceAutoMatchingDialog_cl::Close()
{
    UIObjectOf::Close();
    // The mode goes to closed right after the message, so closing a second time does not send
    // another exit.
    if (m_mode != kClosed)
    {
        SendMatchingExit();
        SetMode(kClosed);
    }
    m_changes = 0;
    ClearPlayers();
    m_mazeName.clear();
    SetCancelEnabled(true);
    PlayMatchingWindowSound(3);
}

void ForceAutoMatchingDialog_cl::SetMode(int32_t mode)
{
    m_mode = mode;
    CDebugLog::GetInstance()->ShowLog(2, "ForceAutoMatchingDialog>> mode(%d) remaining(%d) wait(%d)", mode,
                                      static_cast<int32_t>(m_remainTime), m_waitValue);
}

void ForceAutoMatchingDialog_cl::SetFixedTexts() const
{
    std::vector<VScaleformValue> texts;
    for (const uint16_t id : kFixedTextsBeforeMaze) texts.emplace_back(GetUIString(id));
    texts.emplace_back(m_mazeName);
    for (const uint16_t id : kFixedTextsAfterMaze) texts.emplace_back(GetUIString(id));
    InvokeRoot("SetText", VScaleformValueArg(std::move(texts)));
}

void ForceAutoMatchingDialog_cl::SetMatchingInfo(const STForceMatchingInfo& info)
{
    // The message replaces the whole list. Entries with character id 0 are skipped, so the
    // remaining players close up: ids 7, 0, 9 fill slots 0 and 1. The message's value2 is the
    // countdown in seconds.
    ClearPlayers();
    SetRemainTime(info.value2);
    for (const STPartyMemberInfo& member : info.members)
        if (member.charId != 0) AddPlayer(member.charId, member.level, member.classId, member.value1, member.name);
}

void ForceAutoMatchingDialog_cl::AddPlayer(uint32_t charId, uint8_t level, uint8_t classId, uint8_t portrait,
                                           const std::u16string& name)
{
    // A player already listed keeps the old level, class and portrait, and a ninth player is
    // ignored. The vector index is also the slot number in the movie.
    const bool listed = std::any_of(m_players.begin(), m_players.end(),
                                    [charId](const ForceMatchingPlayer& player) { return player.charId == charId; });
    if (listed || m_players.size() >= kPlayerSlots) return;
    m_players.push_back({charId, level, classId, portrait, name});
    // Without the root clip the frame cannot be drawn now; the list bit makes a later flush draw
    // all players from the vector.
    if (!HasMovieValue(kRootClip))
    {
        m_changes |= kChangePlayerList;
        return;
    }
    ShowPlayer(m_players.size() - 1, m_players.back());
    m_changes |= kChangePlayerNum;
}

void ForceAutoMatchingDialog_cl::SetPlayerEmpty(uint32_t charId)
{
    if (m_players.empty() || !HasMovieValue(kRootClip)) return;
    bool passed = false;
    // The list has no gaps, so the players behind the removed one move up a slot. With A, B, C and
    // B removed, slot 1 is emptied, C is drawn in slot 1, and the loop after this one empties
    // slots 2 to 7.
    for (size_t slot = 0; slot < m_players.size();)
    {
        if (m_players[slot].charId == charId)
        {
            m_players.erase(m_players.begin() + static_cast<std::ptrdiff_t>(slot));
            InvokeRoot("SetPlayerEmpty", VScaleformValueArg{static_cast<int32_t>(slot)});
            passed = true;
            // The slot is not advanced, because erasing has moved the next player into it.
            continue;
        }
        if (passed) ShowPlayer(slot, m_players[slot]);
        ++slot;
    }
    // Clears the slot the last player moved out of. For an id that is not listed, this only
    // empties slots that hold nobody.
    for (size_t slot = m_players.size(); slot < kPlayerSlots; ++slot)
        InvokeRoot("SetPlayerEmpty", VScaleformValueArg{static_cast<int32_t>(slot)});
    m_changes |= kChangePlayerNum;
}

void ForceAutoMatchingDialog_cl::ShowPlayer(size_t slot, const ForceMatchingPlayer& player) const
{
    // Class 2 with portrait variant 1 gives 2 + 6 * 1 = 8. The numbers stay distinct only while
    // the class ids fit in a run of six.
    const int32_t portrait = player.classId + kForceWaitPortraitsPerVariant * player.portrait;
    InvokeRoot("SetPlayer", VScaleformValueArg{static_cast<int32_t>(slot), portrait, static_cast<int32_t>(player.level),
                                               VScaleformValue(player.name)});
}

void ForceAutoMatchingDialog_cl::ClearPlayers()
{
    m_players.clear();
    InvokeRoot("Clear");
}

void ForceAutoMatchingDialog_cl::RedrawPlayers()
{
    InvokeRoot("Clear");
    for (size_t slot = 0; slot < m_players.size(); ++slot) ShowPlayer(slot, m_players[slot]);
    // Raised during a flush, this bit is still drawn in the same pass, because FlushChanges tests
    // the number after the list.
    m_changes |= kChangePlayerNum;
}

void ForceAutoMatchingDialog_cl::SetRemainTime(int32_t seconds)
{
    // The value is not clamped here. Zero or a negative time is not counted down by Update and is
    // shown as zero by RemainTimeText.
    m_remainTime = static_cast<float>(seconds);
    m_changes |= kChangeRemainTime;
}

void ForceAutoMatchingDialog_cl::SetRematchInfo(int32_t count)
{
    // The count is stored even when it is out of range and the line is hidden. A count of 2 fills
    // the text's fields with 2 and 3.
    m_rematch = count;
    if (count >= 1 && count <= kForceWaitLastRematch)
        InvokeRoot("SetRematchInfo", VScaleformValueArg{true, ForceWaitText(kForceWaitRematch, count, kForceWaitLastRematch)});
    else
        InvokeRoot("SetRematchInfo", VScaleformValueArg{false, std::u16string()});
}

void ForceAutoMatchingDialog_cl::SetCancelEnabled(bool enabled)
{
    m_cancelEnabled = enabled;
    VScaleformValue button;
    // If the button cannot be reached only the flag is kept, and Open applies it.
    if (GetMovieValue(kRootClip).GetMember("btnCancel", button)) button.SetMember("enabled", VScaleformValue(enabled));
}

void ForceAutoMatchingDialog_cl::Update(float timeDelta)
{
    UIObjectOf::Update(timeDelta);
    // The countdown stands still while the window is not open.
    if (!IsOpen()) return;
    if (m_remainTime > 0.0f)
    {
        // The text is redrawn only when the whole second changes: from 9.02 to 8.97 the bit is
        // set, from 8.97 to 8.92 it is not.
        const auto before = static_cast<int32_t>(m_remainTime);
        m_remainTime -= timeDelta;
        // Reaching zero needs its own case: from 0.02 the whole second is 0 before and after, so
        // the comparison below would miss it. Clamping to 0 also ends the countdown, since later
        // updates skip this block.
        if (m_remainTime <= 0.0f)
        {
            m_remainTime = 0.0f;
            m_changes |= kChangeRemainTime;
        }
        else if (static_cast<int32_t>(m_remainTime) != before)
        {
            m_changes |= kChangeRemainTime;
        }
    }
    FlushChanges();
}

void ForceAutoMatchingDialog_cl::FlushChanges()
{
    if (m_changes == 0 || !m_movieSetUp) return;
    // The list has to come first because RedrawPlayers raises the player number bit. All bits are
    // cleared together at the end, so a bit raised after its own test would be lost.
    if (m_changes & kChangePlayerList) RedrawPlayers();
    if (m_changes & kChangePlayerNum) UpdatePlayerNumText();
    if (m_changes & kChangeRemainTime) UpdateRemainTimeText();
    m_changes = 0;
}

void ForceAutoMatchingDialog_cl::UpdatePlayerNumText() const
{
    SetMemberText("txtPlayerNum", ForceWaitText(kForceWaitPlayerNum, static_cast<int32_t>(m_players.size()),
                                                 static_cast<int32_t>(kPlayerSlots)));
}

void ForceAutoMatchingDialog_cl::UpdateRemainTimeText() const
{
    SetMemberText("txtRemainTime", RemainTimeText(m_remainTime));
}

std::u16string ForceAutoMatchingDialog_cl::RemainTimeText(float seconds)
{
    // Negative times become 0 before the remainders are taken. 125.5 seconds are 125500 ms, which
    // gives 2 minutes and 5 seconds, shown as "02: 05 ". 3725 seconds give the same text, as the
    // full hour drops out.
    const auto milliseconds = static_cast<int64_t>(std::max(0.0f, seconds) * 1000.0f);
    const auto minutes = static_cast<int32_t>(milliseconds % 3600000 / 60000);
    const auto wholeSeconds = static_cast<int32_t>(milliseconds % 60000 / 1000);
    char16_t text[64];
    WideFormat64(text, u"%02d%s %02d%s ", minutes, u":", wholeSeconds, u"");
    return text;
}

void ForceAutoMatchingDialog_cl::SetMemberText(const char* member, const std::u16string& text) const
{
    VScaleformValue field;
    // The text is set on the member's clip, not on the root, so the clip has to be fetched first.
    if (GetMovieValue(kRootClip).GetMember(member, field)) field.SetMember("text", VScaleformValue(text));
}
