#include "GameClient/UI/Party/ForceAutoMatchingDialog_cl.h"

#include "GameClient/Manager/CForceMgr.h"
#include "GameClient/Manager/CParty.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Network/Records/PartyRecords.h"
#include "GameClient/UI/Dungeon/CasualRaidEnterUI_cl.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "Platform/GamePlugin/CDebugLog.h"

namespace
{
constexpr uint16_t kPopupLeaveQueueInGroup = 60294;

void SendMatchingExit()
{
    CPacketParser::ClientSocket().send_eSUB_CMD_FORCE_MATCHING_EXIT();
}

// The rematch notes are numbered 1 to 3.
constexpr int32_t kLastRematchNote = 3;

std::u16string RematchNote(int32_t value)
{
    const bool numbered = value >= 1 && value <= kLastRematchNote;
    return numbered ? std::u16string(1, static_cast<char16_t>(u'0' + value)) : std::u16string();
}
} // namespace

const MovieCallbackRows<ForceAutoMatchingDialog_cl> ForceAutoMatchingDialog_cl::kCallbacks = {
    {"onClickForceAutomatchingCancel", MovieCallback<ForceAutoMatchingDialog_cl>::kAnyArgs,
     &ForceAutoMatchingDialog_cl::_OnClickCancel},
};

void ForceAutoMatchingDialog_cl::OnClickCancel()
{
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

void ForceAutoMatchingDialog_cl::Open(VTypedObject* arg)
{
    UIObjectOf::Open(arg);
    if (CasualRaidEnterUI_cl* raid = FindDialog<CasualRaidEnterUI_cl>(); raid && raid->GetVisible()) raid->CloseUI();
}

void ForceAutoMatchingDialog_cl::Close()
{
    UIObjectOf::Close();
    if (m_mode != kClosed)
    {
        SendMatchingExit();
        SetMode(kClosed);
    }
    if (!m_cancelEnabled) SetCancelEnabled(true);
}

void ForceAutoMatchingDialog_cl::SetMatchingInfo(const STForceMatchingInfo& info)
{
    for (size_t i = 0; i < kPlayerSlots; ++i)
    {
        m_players[i] = PlayerSlot{info.members[i].charId, info.members[i].name};
        m_pendingSlots[i] = true;
    }
    SetRemainTime(info.value2);
}

void ForceAutoMatchingDialog_cl::SetPlayerEmpty(uint32_t charId)
{
    for (size_t i = 0; i < kPlayerSlots; ++i)
    {
        if (m_players[i].charId != charId) continue;
        m_players[i] = PlayerSlot{};
        m_pendingSlots[i] = true;
    }
}

void ForceAutoMatchingDialog_cl::SetRemainTime(int32_t seconds)
{
    m_remainTime = seconds;
    m_pending |= kPendingRemainTime;
}

void ForceAutoMatchingDialog_cl::SetWaitValue(int32_t value)
{
    m_waitValue = value;
    m_pending |= kPendingWaitValue;
}

void ForceAutoMatchingDialog_cl::SetMode(int32_t mode)
{
    m_mode = mode;
    CDebugLog::GetInstance()->ShowLog(2, "ForceAutoMatchingDialog>> mode(%d) remaining(%d) wait(%d)", mode,
                                      m_remainTime, m_waitValue);
    m_pending |= kPendingMode;
}

void ForceAutoMatchingDialog_cl::SetRematchInfo(int32_t value)
{
    m_rematch = value;
    m_pending |= kPendingRematch;
}

void ForceAutoMatchingDialog_cl::SetCancelEnabled(bool enabled)
{
    m_cancelEnabled = enabled;
    m_pending |= kPendingCancel;
}

void ForceAutoMatchingDialog_cl::Update(float timeDelta)
{
    QuillmarshDialogBase_cl::Update(timeDelta);
    if (HasMovieValue(GetRootClipName())) DrawPending();
}

void ForceAutoMatchingDialog_cl::DrawPending()
{
    for (size_t i = 0; i < kPlayerSlots; ++i)
    {
        if (!m_pendingSlots[i]) continue;
        m_pendingSlots[i] = false;
        const auto slot = static_cast<int32_t>(i);
        if (m_players[i].charId == 0)
            InvokeRoot("SetPlayerEmpty", VScaleformValueArg{slot});
        else
            InvokeRoot("SetPlayer", VScaleformValueArg{slot, m_players[i].charId, VScaleformValue(m_players[i].name)});
    }
    const uint32_t pending = m_pending;
    m_pending = 0;
    if (pending & kPendingRemainTime) InvokeRoot("SetRemainTime", VScaleformValueArg{m_remainTime});
    if (pending & kPendingWaitValue) InvokeRoot("SetWaitValue", VScaleformValueArg{m_waitValue});
    if (pending & kPendingMode) InvokeRoot("SetMode", VScaleformValueArg{m_mode});
    if (pending & kPendingRematch)
        InvokeRoot("SetRematchInfo", VScaleformValueArg{VScaleformValue(RematchNote(m_rematch))});
    if (pending & kPendingCancel) InvokeRoot("SetCancelEnabled", VScaleformValueArg{m_cancelEnabled});
}
