// The maze entrance's opening and closing, entering a maze and asking for automatic party matching.
#include "GameClient/UI/Dungeon/MazeEnterUI_cl.h"

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/Manager/CForceMgr.h"
#include "GameClient/Manager/CParty.h"
#include "GameClient/Manager/CPartyMatchingManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/MakeToModeRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/IUISoundPlayer.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Party/PartyAutoSearchDialog_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"

// A dialog that FindDialog cannot find counts as closed, so it never blocks the entrance's keys or
// clicks.
bool MazeEnterUI_cl::IsAutoSearchOpen() const
{
    const PartyAutoSearchDialog_cl* window = FindDialog<PartyAutoSearchDialog_cl>();
    return window && window->IsOpen();
}

const tb_Maze_Info* MazeEnterUI_cl::SlotMaze(int32_t slot, int32_t difficulty) const
{
    // Null stands for three cases alike: no gate is listed, the slot lies outside 0 to 3, or the
    // portal row holds maze id 0 in that cell. Callers must test the result before using it.
    if (!m_portalRow || slot < 0 || slot >= kSlots) return nullptr;
    const size_t list = difficulty == 0 ? 0 : difficulty == 1 ? 1 : 2;
    const uint16_t mazeId = m_portalRow->MazeId(list, static_cast<size_t>(slot));
    return mazeId != 0 ? GameTableManager::GetInstance()->GetMazeInfo(mazeId) : nullptr;
}

// Asking for the state the window already has does nothing. Before opening, the portal row and the
// box id must have been set by OpenMazeList, since neither is passed in here.
void MazeEnterUI_cl::SetOpenUI(bool open)
{
    if (open == m_isOpen) return;
    // Read before the closing branch sets the box id to 0; a later lookup would no longer find
    // this gate's difficulty for the MazeOnOff call below.
    const int32_t storedDifficulty = GetStoredDifficulty(m_eventBoxId);
    if (open)
    {
        // The callback looks the entrance up again instead of capturing this, so it does nothing
        // if the dialog is gone by the time it runs.
        EntranceRules::AskLeaveArenaMatching(
            [](int32_t)
            {
                if (MazeEnterUI_cl* entrance = FindDialog<MazeEnterUI_cl>()) entrance->OnCancel();
                return true;
            });
    }
    else
    {
        // With the row null, SlotMaze finds no maze and RefreshEventBoost returns at once, so
        // boosts arriving while the window is closed are only stored.
        m_portalRow = nullptr;
        m_eventBoxId = 0;
        RemoveTooltip();
    }
    // Cleared in both directions, so a matching request never carries over from one opening to the
    // next.
    m_matchingRequested = false;
    if (CMyPlayer* player = CObjectMng::FindMyPlayer())
    {
        CDebugLog::GetInstance()->ShowLog(
            1, "GetMyPlayer()->SetEnableInputProcess(bOpen) => from 'MazeEnterUI_cl::SetOpenUI(bool bOpen)' bOpen:%s",
            open ? "true" : "false");
        player->SetEnableInputProcess(open ? 0 : 1);
        // OnCancel starts the step back before it closes the window; stopping the player here
        // would cut that movement short.
        if (!player->MoveInput().IsSteppingBack()) player->StopMoving();
    }
    // No slot is selected after a change of state, so EnterSelectedMaze sends nothing until the
    // movie reports a click on the list.
    m_selectedSlot = -1;
    m_isOpen = open;
    SetMazeOnOff(m_isOpen, storedDifficulty);
    if (InGamePanel_cl* panel = GetInGamePanel()) panel->ToggleUIMode(true);
    if (IUISoundPlayer* sound = IUISoundPlayer::Get())
        sound->PlayButtonSound("Window_Normal",
                               open ? IUISoundPlayer::kWindowOpenVariant : IUISoundPlayer::kWindowCloseVariant);
}

void MazeEnterUI_cl::LeaveGate() const
{
    if (CMyPlayer* player = CObjectMng::FindMyPlayer()) player->MoveInput().StepBackFromGate();
}

void MazeEnterUI_cl::OnCancel()
{
    // The step back has to begin first: SetOpenUI stops the player unless the movement already
    // reports stepping back.
    LeaveGate();
    SetOpenUI(false);
}

bool MazeEnterUI_cl::OnEscapeEvent()
{
    if (!m_isOpen) return false;
    PartyAutoSearchDialog_cl* window = FindDialog<PartyAutoSearchDialog_cl>();
    if (!window || !window->IsOpen()) return false;
    window->OnClickCancelBtn();
    return true;
}

bool MazeEnterUI_cl::EnterSelectedMaze()
{
    if (!m_isOpen || IsAutoSearchOpen()) return false;
    // With no slot clicked yet nothing is entered, but the method still returns true.
    if (m_selectedSlot >= 0 && m_selectedDifficulty >= 0) EnterMaze(m_selectedSlot, m_selectedDifficulty);
    return true;
}

bool MazeEnterUI_cl::OnMazeKey(int32_t keyCode, int32_t)
{
    if (!m_isOpen) return false;
    const char* function = EntranceRules::NavigationFunction(keyCode);
    if (!function) return false;
    // A navigation key is taken without effect while matching is under way, so it does not pass on
    // to another handler. Keys that are not navigation keys have already been given back with
    // false.
    if (IsAutoSearchOpen() || m_matchingRequested) return true;
    return InvokeRoot(function);
}

void MazeEnterUI_cl::_OnClickEnterBtn(const VOnExternalInterfaceCall& call)
{
    if (IsAutoSearchOpen() || m_matchingRequested || CForceMgr::GetInstance().CheckActionBlocked(true)) return;
    EnterMaze(EntranceRules::ArgInt(call, 0), EntranceRules::ArgInt(call, 1));
}

void MazeEnterUI_cl::EnterMaze(int32_t slot, int32_t difficulty)
{
    if (slot < 0) return;
    // Stored ahead of the checks below, so even a refused attempt makes this gate open at the same
    // difficulty next time.
    m_difficultyByBox[m_eventBoxId] = difficulty;
    if (const std::optional<std::u16string> refusal = EntranceRules::PartyWhereaboutsRefusal())
    {
        EntranceRules::ShowEntranceError(*refusal);
        return;
    }
    const tb_Maze_Info* maze = SlotMaze(slot, difficulty);
    if (!maze) return;
    // Having exactly the required value is enough: a maze asking for 500 lets 500 through and
    // refuses 499.
    if (CObjectMng::FindMyPlayer() && maze->RequiredFp() > EntranceRules::LocalFpTotal())
    {
        EntranceRules::ShowEntranceError(GetUIString(EntranceRules::kFpShortText));
        return;
    }
    // The request must go out before the window closes, because SetOpenUI(false) resets the box id
    // it carries.
    CPacketParser::ClientSocket().send_eSUB_CMD_MAZE_CREATE_REQ(maze->id, m_eventBoxId);
    SetOpenUI(false);
}

void MazeEnterUI_cl::_OnClickAutoMatchingBtn(const VOnExternalInterfaceCall& call)
{
    OnClickAutoMatchingBtn(EntranceRules::ArgInt(call, 0), EntranceRules::ArgInt(call, 1));
}

void MazeEnterUI_cl::OnClickAutoMatchingBtn(int32_t slot, int32_t difficulty)
{
    // Each refusal returns before m_matchingRequested is set, so the entrance's keys and its enter
    // button go on working after the popup.
    if (CParty::GetInstance().IsParty())
    {
        EntranceRules::OpenPopup(EntranceRules::kInPartyPopup);
        return;
    }
    CPartyMatchingManager& matching = CPartyMatchingManager::GetInstance();
    if (matching.IsPenaltyRunning())
    {
        matching.ShowMatchingPenaltyPopup();
        return;
    }
    const tb_Maze_Info* maze = SlotMaze(slot, difficulty);
    if (!maze || !CObjectMng::FindMyPlayer()) return;
    if (maze->RequiredFp() > EntranceRules::LocalFpTotal())
    {
        EntranceRules::OpenPopup(EntranceRules::kFpShortPopup);
        return;
    }
    // From here OnMazeKey swallows the navigation keys and the enter button's clicks are dropped,
    // until SetOpenUI or SetMatchingRequested(false) clears the flag.
    m_matchingRequested = true;
    CPacketParser::ClientSocket().send_eSUB_CMD_PARTY_MATCHING_ENTER(maze->id, m_eventBoxId);
    // The entrance stays open, unlike after EnterMaze. The wait window is only prepared here, with
    // the maze's name, an empty list and its time at zero; SetOpenOnEnter leaves the opening for
    // later.
    if (PartyAutoSearchDialog_cl* window = FindDialog<PartyAutoSearchDialog_cl>())
    {
        window->SetMazeName(maze);
        window->ClearList();
        window->SetTime(0.0f, false);
        window->SetOpenOnEnter(true);
    }
}
