/*
 * Opens and closes the entrance window, routes the movie's calls and the keys to it, and shows its
 * item tooltips. A portal first has its data stored through SetMazeData; then the window opens at
 * once, or its movie loads and ProcessToggleReservation opens it and fills it again. SetOpenUI is
 * the one switch for the open state, the player's input lock and the waiting flag, and on closing
 * it drops the portal's data. Clicks and keys depend on that state, so data must be set before
 * opening and requests sent before closing.
 */
#include "GameClient/UI/Dungeon/CasualRaidEnterUI_cl.h"

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Table/Records/MakeToModeRecords.h"
#include "GameClient/UI/Dungeon/EntranceRules.h"
#include "GameClient/UI/Framework/IUISoundPlayer.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Party/PartyAutoSearchDialog_cl.h"
#include "GameClient/UI/Tooltip/ToolTip_cl.h"
#include "Platform/OS/TextConvert.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"

namespace
{
// Names of one or two characters are no sound.
constexpr size_t kRaidShortestSoundName = 3;

// Item id 0 or an id without a row shows nothing, so the handlers can pass on what they have
// without testing it.
void ShowRaidItemTooltip(ToolTip_cl& tooltip, uint32_t itemId)
{
    const GameTableManager* tables = GameTableManager::GetInstance();
    if (const tb_Item* item = tables && itemId > 0 ? tables->GetItem(itemId) : nullptr)
        tooltip.ShowItemRecordTooltip(*item, nullptr, nullptr, nullptr, nullptr, 0, false);
}
} // namespace

// The number is the argument count of the call: entering and matching carry element key and
// difficulty index, the reward hover its item id. Both hover-out events share one handler because
// there is a single tooltip to remove.
const MovieCallbackRows<CasualRaidEnterUI_cl> CasualRaidEnterUI_cl::kCallbacks = {
    {"onClickSpecialMazeEnter", 2, &CasualRaidEnterUI_cl::_OnClickEnter},
    {"onClickSpecialMazeCancel", MovieCallback<CasualRaidEnterUI_cl>::kAnyArgs, &CasualRaidEnterUI_cl::_OnClickCancel},
    {"onClickSpecialMazeAutoMatch", 2, &CasualRaidEnterUI_cl::_OnClickAutoMatch},
    {"onOverSpecialMazeTicket", MovieCallback<CasualRaidEnterUI_cl>::kAnyArgs, &CasualRaidEnterUI_cl::_OnOverTicket},
    {"onOutSpecialMazeTicket", MovieCallback<CasualRaidEnterUI_cl>::kAnyArgs, &CasualRaidEnterUI_cl::_OnOutTooltip},
    {"onOverSpecialMazeRewardItem", 1, &CasualRaidEnterUI_cl::_OnOverRewardItem},
    {"onOutSpecialMazeRewardItem", MovieCallback<CasualRaidEnterUI_cl>::kAnyArgs,
     &CasualRaidEnterUI_cl::_OnOutTooltip},
};

// Only the kind is passed on; the dialog type and data of the caller are replaced by -1 and null.
bool CasualRaidEnterUI_cl::ReserveToggle(int32_t kind, int32_t, VTypedObject*)
{
    if (!(kSlot.loadType & DialogSlot::kOnDemand)) return false;
    return UIObjectOf::ReserveToggle(kind, -1, nullptr);
}

void CasualRaidEnterUI_cl::ProcessToggleReservation()
{
    // Opening comes first and plays the sound name that OpenPortal's SetMazeData stored. The
    // contents are then sent again, since the first time there was no movie to take them.
    SetOpenUI(true);
    if (m_portalRecord) SetMazeData(m_kind, m_portalRecord->id, m_entranceObjectId);
}

bool CasualRaidEnterUI_cl::OpenPortal(int32_t kind, int32_t portalId, int32_t entranceObjectId)
{
    // Must precede the opening, which plays the entrance sound found here. If the window is
    // already open, this refreshes its contents and SetOpenUI below does nothing.
    SetMazeData(kind, portalId, entranceObjectId);
    if (HasFlashRoot())
    {
        SetOpenUI(true);
        return true;
    }
    InGamePanel_cl* panel = GetInGamePanel();
    if (!panel) return false;
    // The reservation is made with the load; the movie's arrival opens the window.
    panel->LoadHUDOnce(*this, kWidgetIndex);
    // True only if the load left a toggle reserved, meaning the window will open once the movie
    // arrives.
    return (GetStateBits() & kStateToggleReserved) != 0;
}

void CasualRaidEnterUI_cl::SetOpenUI(bool open)
{
    // A repeated call changes nothing. It also means that closing a window still waiting for its
    // movie keeps the stored portal, which ProcessToggleReservation needs.
    if (open == m_isOpen) return;
    InGamePanel_cl* panel = GetInGamePanel();
    if (open)
    {
        if (panel && !m_toolTip) m_toolTip = panel->Find<ToolTip_cl>();
    }
    else
    {
        // The selected maze and the matching type are not reset here; the null portal record is
        // what stops later clicks.
        m_kind = -1;
        m_portalRecord = nullptr;
        m_entranceObjectId = 0;
        if (m_toolTip) m_toolTip->RemoveTooltip(false);
    }
    // Cleared on opening as well as closing, so a new visit never starts with its keys swallowed.
    m_waitingForMatching = false;
    if (CMyPlayer* player = CObjectMng::FindMyPlayer())
    {
        player->SetEnableInputProcess(open ? 0 : 1);
        // CloseUI starts the step back before it calls here; stopping the player then would leave
        // him standing in the gate.
        if (!player->MoveInput().IsSteppingBack()) player->StopMoving();
        player->SnapToGround();
    }
    m_isOpen = open;
    InvokeRoot("SetVisible", VScaleformValueArg{m_isOpen});
    RefreshUIMode();
    // The name is cleared on closing so that a later portal whose maze is not found does not play
    // the previous one's sound.
    if (open)
        PlayEntranceSound();
    else
        m_entranceSound.clear();
    // The callback captures nothing and looks the window up when it runs, so an answer that comes
    // after the window is gone has no stale pointer to follow.
    if (open)
        EntranceRules::AskLeaveArenaMatching(
            [](int32_t)
            {
                if (CasualRaidEnterUI_cl* entrance = FindDialog<CasualRaidEnterUI_cl>()) entrance->CloseUI();
                return true;
            });
}

// The name is an event of the main sound project, not a file: it is played only by that name.
void CasualRaidEnterUI_cl::PlayEntranceSound() const
{
    if (m_entranceSound.size() < kRaidShortestSoundName) return;
    if (IUISoundPlayer* sound = IUISoundPlayer::Get()) sound->PlayEventSound(OS::Utf16ToUtf8(m_entranceSound), 4);
}

void CasualRaidEnterUI_cl::RefreshUIMode() const
{
    if (InGamePanel_cl* panel = GetInGamePanel()) panel->ToggleUIMode(true);
}

void CasualRaidEnterUI_cl::CloseUI()
{
    // The order matters: SetOpenUI stops a player who is not already stepping back.
    LeaveGate();
    SetOpenUI(false);
}

void CasualRaidEnterUI_cl::LeaveGate() const
{
    if (CMyPlayer* player = CObjectMng::FindMyPlayer()) player->MoveInput().StepBackFromGate();
}

// No panel or no such dialog counts as not open.
bool CasualRaidEnterUI_cl::IsWaitWindowOpen(int32_t dialogType) const
{
    InGamePanel_cl* panel = GetInGamePanel();
    const QuillmarshDialogBase_cl* window = panel ? panel->DialogOfType(dialogType) : nullptr;
    return window && window->IsOpen();
}

// True means the key is used up. A pending request takes every key; otherwise only navigation keys
// are handled, and an open party wait window takes those without moving the selection behind it.
bool CasualRaidEnterUI_cl::ProcessKey(int32_t keyCode, int32_t)
{
    if (!m_isOpen) return false;
    if (m_waitingForMatching) return true;
    const char* function = EntranceRules::NavigationFunction(keyCode);
    if (!function) return false;
    if (IsWaitWindowOpen(PartyAutoSearchDialog_cl::kDialogType)) return true;
    return InvokeRoot(function);
}

bool CasualRaidEnterUI_cl::OnEscapeEvent()
{
    // Returning false leaves Escape to the panel's chain. Force matching is never cancelled here;
    // an open party wait window is, and true then keeps the entrance itself open.
    if (!m_isOpen || m_matchingType == kForceMatching) return false;
    PartyAutoSearchDialog_cl* window = FindDialog<PartyAutoSearchDialog_cl>();
    if (!window || !window->IsOpen()) return false;
    window->OnClickCancelBtn();
    return true;
}

void CasualRaidEnterUI_cl::_OnOverTicket(const VOnExternalInterfaceCall&)
{
    if (!m_toolTip) return;
    // The old tooltip goes first, so a maze without a ticket leaves none on screen instead of the
    // previous item's.
    m_toolTip->RemoveTooltip(false);
    const GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Maze_Info* maze =
        tables && m_selectedMazeId > 0 ? tables->GetMazeInfo(static_cast<uint16_t>(m_selectedMazeId)) : nullptr;
    if (maze) ShowRaidItemTooltip(*m_toolTip, maze->TicketItemId());
}

void CasualRaidEnterUI_cl::_OnOverRewardItem(const VOnExternalInterfaceCall& call)
{
    if (!m_toolTip) return;
    m_toolTip->RemoveTooltip(false);
    const double id = call.Arg(0).GetNumber();
    // The range is tested before the cast, because converting a double outside the unsigned 32-bit
    // range is undefined. NaN fails both comparisons, and 0.5 becomes id 0, which shows nothing.
    if (id > 0.0 && id <= UINT32_MAX) ShowRaidItemTooltip(*m_toolTip, static_cast<uint32_t>(id));
}

void CasualRaidEnterUI_cl::_OnOutTooltip(const VOnExternalInterfaceCall&)
{
    if (m_toolTip) m_toolTip->RemoveTooltip(false);
}

void CasualRaidEnterUI_cl::_OnClickEnter(const VOnExternalInterfaceCall& call)
{
    OnClickEnter(EntranceRules::ArgInt(call, 0), EntranceRules::ArgInt(call, 1));
}

void CasualRaidEnterUI_cl::_OnClickAutoMatch(const VOnExternalInterfaceCall& call)
{
    OnClickAutoMatch(EntranceRules::ArgInt(call, 0), EntranceRules::ArgInt(call, 1));
}
