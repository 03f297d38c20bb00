// The casual raid entrance's two buttons: entering the chosen maze at once, and party or force matching.
#include "GameClient/UI/Dungeon/CasualRaidEnterUI_cl.h"

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/LocalPlayerView.h"
#include "GameClient/Manager/CParty.h"
#include "GameClient/Manager/CPartyMatchingManager.h"
#include "GameClient/Manager/CSharePointManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Table/Records/MakeToModeRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Dungeon/EntranceRules.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/Party/ForceAutoMatchingDialog_cl.h"
#include "GameClient/UI/Party/PartyAutoSearchDialog_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"

namespace
{
// Shown when the player tries to enter while the force matching's wait window is open.
constexpr uint16_t kRaidForceWaitOpenPopup = 60292;
constexpr uint16_t kRaidLevelShortPopup = 55031;
constexpr uint16_t kRaidNoEntriesPopup = 55053;
constexpr uint16_t kRaidNoTicketPopup = 55035;
// Number of maze slots of a day that a difficulty can select, smaller than the range of indexes a
// click may carry.
constexpr int32_t kRaidDifficultyChoices = 3;
// The information panel's difficulties run from 0 to 4; only 0 to 2 name a maze of the day.
constexpr int32_t kRaidDifficultyIndexes = 5;

// Lets 3 and 4 through because with element key 0 the difficulty is not used to pick the maze;
// with any other key ChooseMaze answers them with 0.
bool InDifficultyRange(int32_t difficultyIndex)
{
    return difficultyIndex >= 0 && difficultyIndex < kRaidDifficultyIndexes;
}
} // namespace

// Key 0 is answered before the difficulty is checked, so a click with key 0 and difficulty 4 still
// gets today's base maze. For another key, difficulty 1 takes the second maze slot of that
// element's day.
uint16_t CasualRaidEnterUI_cl::ChooseMaze(int32_t elementKey, int32_t difficultyIndex) const
{
    const DayEntry entry = GetElementEntry(elementKey);
    if (elementKey == 0) return entry.baseMazeId;
    if (difficultyIndex < 0 || difficultyIndex >= kRaidDifficultyChoices) return 0;
    return entry.mazeIds[static_cast<size_t>(difficultyIndex)];
}

// Holds back the click while matching runs, then hands over to RequestEnter, which does not repeat
// these tests. An open party wait window drops the click silently, a force one answers with a
// popup.
void CasualRaidEnterUI_cl::OnClickEnter(int32_t elementKey, int32_t difficultyIndex)
{
    if (m_waitingForMatching) return;
    if (GetInGamePanel())
    {
        if (IsWaitWindowOpen(PartyAutoSearchDialog_cl::kDialogType)) return;
        if (IsWaitWindowOpen(ForceAutoMatchingDialog_cl::kDialogType))
        {
            EntranceRules::OpenPopup(kRaidForceWaitOpenPopup);
            return;
        }
    }
    RequestEnter(elementKey, difficultyIndex);
}

void CasualRaidEnterUI_cl::RequestEnter(int32_t elementKey, int32_t difficultyIndex)
{
    // The party's whereabouts are asked first, so a refusal leaves the selected maze and the trade
    // windows untouched.
    if (const std::optional<std::u16string> refusal = EntranceRules::PartyWhereaboutsRefusal())
    {
        EntranceRules::ShowEntranceError(*refusal);
        return;
    }
    // Closing the window clears the portal record, so a click that arrives after that ends here.
    if (!m_portalRecord || !InDifficultyRange(difficultyIndex)) return;
    m_selectedMazeId = ChooseMaze(elementKey, difficultyIndex);
    const tb_Maze_Info* maze =
        m_selectedMazeId != 0 ? GameTableManager::GetInstance()->GetMazeInfo(static_cast<uint16_t>(m_selectedMazeId))
                              : nullptr;
    if (!maze) return;
    // Trade windows close before the FP is compared, so they are gone even when the entry is then
    // refused.
    if (InGamePanel_cl* panel = GetInGamePanel()) panel->CloseTradeWindows();
    if (LocalPlayerView::Exists() && maze->RequiredFp() > EntranceRules::LocalFpTotal())
    {
        EntranceRules::ShowEntranceError(GetUIString(EntranceRules::kFpShortText));
        return;
    }
    // The request goes out before the window closes because SetOpenUI(false) resets the entrance
    // object id to 0. SetOpenUI is used rather than CloseUI, so the player is not stepped back out
    // of the gate.
    CPacketParser::ClientSocket().send_eSUB_CMD_MAZE_CREATE_REQ(maze->id, m_entranceObjectId);
    SetOpenUI(false);
}

// Checks the chosen maze from the cheapest refusal to the last, level, FP, entries and ticket, and
// then branches on the matching type that SetMazeData stored. Each refusal opens one popup and
// sends nothing.
void CasualRaidEnterUI_cl::OnClickAutoMatch(int32_t elementKey, int32_t difficultyIndex)
{
    if (!m_portalRecord || !InDifficultyRange(difficultyIndex)) return;
    m_selectedMazeId = ChooseMaze(elementKey, difficultyIndex);
    const GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Maze_Info* maze =
        m_selectedMazeId != 0 ? tables->GetMazeInfo(static_cast<uint16_t>(m_selectedMazeId)) : nullptr;
    // Two mazes are in play: the chosen one gives the requirements and limits, the base maze of
    // the same day gives the entry count and is what force matching asks for.
    const DayEntry entry = GetElementEntry(elementKey);
    const tb_Maze_Info* base = tables->GetMazeInfo(entry.baseMazeId);
    if (!maze || !base || !GetInGamePanel()) return;
    if (LocalPlayerView::Exists())
    {
        if (LocalPlayerView::Level() < maze->requiredLevel)
        {
            EntranceRules::OpenPopup(kRaidLevelShortPopup);
            return;
        }
        if (EntranceRules::LocalFpTotal() < maze->RequiredFp())
        {
            EntranceRules::OpenPopup(EntranceRules::kFpShortPopup);
            return;
        }
    }
    const CSharePointManager& counts = CSharePointManager::GetInstance();
    const bool bonus = counts.GetExtraEntryFlag() != 0;
    const auto baseId = static_cast<int16_t>(entry.baseMazeId);
    // With the extra-entry flag set, both sides grow: 2 normal and 1 extra entries used against
    // limits of 2 and 1 compare 3 with 3 and stop the request.
    const int32_t count = counts.GetEnterMazeCount(baseId) + (bonus ? counts.GetEnterMazeLimitCount(baseId) : 0);
    const int32_t limit = maze->EntryLimit() + (bonus ? maze->ExtraEntryLimit() : 0);
    if (count > 0 && count >= limit)
    {
        EntranceRules::OpenPopup(kRaidNoEntriesPopup);
        return;
    }
    const InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    // Tickets matter only for kinds 1 and 2, the same kinds for which SetMazeData shows the
    // ticket. The count comes from the inventory window, so the test needs that window to exist.
    if (maze->TicketItemId() != 0 && (m_kind == 1 || m_kind == 2) && inventory &&
        !inventory->HasItemCount(static_cast<int32_t>(maze->TicketItemId()), 1))
    {
        const tb_Item* ticket = tables->GetItem(maze->TicketItemId());
        if (const tb_item_script* script = ticket ? tables->Find<tb_item_script>(ticket->Item_Script_ID) : nullptr)
        {
            EntranceRules::OpenPopup(kRaidNoTicketPopup, script->itemName.c_str());
            return;
        }
    }
    if (m_matchingType == kPartyMatching)
    {
        CPartyMatchingManager& matching = CPartyMatchingManager::GetInstance();
        // Party matching is for a player without a party; the running penalty is tested second and
        // brings its own popup.
        if (CParty::GetInstance().IsParty())
        {
            EntranceRules::OpenPopup(EntranceRules::kInPartyPopup);
            return;
        }
        if (matching.IsPenaltyRunning())
        {
            matching.ShowMatchingPenaltyPopup();
            return;
        }
        // From here OnClickEnter ignores clicks and ProcessKey swallows every key, until the wait
        // window's closing or SetOpenUI clears the flag.
        m_waitingForMatching = true;
        CPacketParser::ClientSocket().send_eSUB_CMD_PARTY_MATCHING_ENTER(maze->id, m_entranceObjectId);
        // Prepares the wait window without opening it here: the old list is cleared and the time
        // set back to 0, so nothing of an earlier search remains.
        if (PartyAutoSearchDialog_cl* window = FindDialog<PartyAutoSearchDialog_cl>())
        {
            window->SetMazeName(maze);
            window->ClearList();
            window->SetTime(0.0f, false);
            window->SetOpenOnEnter(true);
        }
        return;
    }
    if (m_matchingType == kForceMatching)
    {
        // A second click while the force is already waiting must not send another request.
        if (IsWaitWindowOpen(ForceAutoMatchingDialog_cl::kDialogType)) return;
        // Without the force's wait window (the panel's dialogs unloaded) the name waits for no one.
        if (ForceAutoMatchingDialog_cl* window = FindDialog<ForceAutoMatchingDialog_cl>())
            window->SetMazeName(GetUIString(base->nameTextId));
        m_waitingForMatching = true;
        // Force matching sends the base maze whatever difficulty was clicked, which is why the
        // window above is given the base maze's name too.
        CPacketParser::ClientSocket().send_eSUB_CMD_FORCE_MATCHING_ENTER(base->id, m_entranceObjectId);
        return;
    }
    // Reached only with a matching type that is neither party nor force; the request is dropped
    // and no waiting flag is set.
    CDebugLog::GetInstance()->ShowLog(2, "onClickSpecialMazeAutoMatch invalid matchingtype(%d)", m_matchingType);
}
