/*
 * Fills the reward movie from a list of disassembly entries and closes the dialog again. SetResult
 * keeps the list in m_shown, resolves both item ids of an entry to table rows and sends one flat
 * value list to the movie. ProcessToggleReservation replays the kept list, while the confirm
 * button and the enter key both close through the panel's toggle.
 */
#include "GameClient/UI/ItemEnhance/DisAssembleRewardDlg_cl.h"

#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"

#include <algorithm>

namespace
{
struct RewardRows
{
    const tb_Item* item = nullptr;
    const tb_item_script* script = nullptr;
};

// The script row is looked up through the item row, so a non-null script guarantees a non-null
// item; SetResult relies on this when it reads the grade after testing just the script.
RewardRows RewardRowsOf(int32_t itemId)
{
    const GameTableManager& tables = *GameTableManager::GetInstance();
    RewardRows rows;
    rows.item = tables.GetItem(static_cast<uint32_t>(itemId));
    rows.script = rows.item ? tables.Find<tb_item_script>(rows.item->Item_Script_ID) : nullptr;
    return rows;
}

void CloseReward()
{
    if (InGamePanel_cl* panel = GetInGamePanel()) panel->Toggle(DisAssembleRewardDlg_cl::kDialogType, nullptr);
}
} // namespace

const MovieCallbackRows<DisAssembleRewardDlg_cl> DisAssembleRewardDlg_cl::kCallbacks = {
    {"onClickDARConfirmbtn", MovieCallback<DisAssembleRewardDlg_cl>::kAnyArgs,
     &DisAssembleRewardDlg_cl::OnClickDARConfirmbtn},
};

void DisAssembleRewardDlg_cl::OnValueRegistered(const char* name)
{
    UIObjectOf::OnValueRegistered(name);
    if (!name || GetRootClipName() != name) return;
    InvokeRoot("SetConstText", VScaleformValueArg{VScaleformValue(GetUIString(18039)), VScaleformValue(GetUIString(18040)),
                                                  VScaleformValue(GetUIString(1))});
}

void DisAssembleRewardDlg_cl::ProcessToggleReservation()
{
    UIObjectOf::ProcessToggleReservation();
    // The copy keeps the argument separate from m_shown, which SetResult assigns to.
    if (!m_shown.empty()) SetResult(std::vector<STDisassembleEntry>(m_shown));
}

void DisAssembleRewardDlg_cl::SetResult(const std::vector<STDisassembleEntry>& entries)
{
    // An empty list leaves the previously kept entries in place.
    if (entries.empty()) return;
    m_shown = entries;
    // Every entry has its places; only the first ten with both items' rows fill theirs, one after another.
    VScaleformValueArg values(static_cast<uint32_t>(entries.size() * kValuesPerEntry));
    // Advances when a value is written, so a skipped entry leaves no gap: if entry 0 lacks a row,
    // entry 1 takes places 0 to 7. Twelve entries reserve 96 places, of which at most 80 are
    // filled.
    uint32_t next = 0;
    const size_t shown = std::min(entries.size(), kShownEntries);
    for (size_t i = 0; i < shown; ++i)
    {
        const STDisassembleEntry& entry = entries[i];
        const RewardRows source = RewardRowsOf(entry.firstItemId);
        const RewardRows received = RewardRowsOf(entry.secondItemId);
        if (!source.script || !received.script) continue;
        for (const VScaleformValue& value :
             {VScaleformValue(std::u16string(source.script->iconName) + u".png"),
              VScaleformValue(GetSlotMaskIconPath(source.item->grade)),
              VScaleformValue(std::u16string(received.script->iconName) + u".png"),
              VScaleformValue(GetSlotMaskIconPath(received.item->grade)), VScaleformValue(int32_t{entry.firstCount}),
              VScaleformValue(u"Icon/Item/Goods/Goods_Ether.png"), VScaleformValue(std::u16string()),
              VScaleformValue(entry.secondCount)})
            values.Set(next++, value);
    }
    InvokeRoot("SetResult", values);
    InvokeRoot("SetAnimation", VScaleformValueArg{VScaleformValue(true)});
    CDebugLog::GetInstance()->ShowLog(2, "DisAssembleRewardDlg_cl::SetResult(%d)", static_cast<int32_t>(entries.size()));
}

void DisAssembleRewardDlg_cl::OnClickDARConfirmbtn(const VOnExternalInterfaceCall&)
{
    CloseReward();
}

bool DisAssembleRewardDlg_cl::OnEnterEvent()
{
    // Closing goes through a toggle, so a dialog that is not open must not reach it.
    if (!IsOpen()) return false;
    CloseReward();
    return true;
}

void DisAssembleRewardDlg_cl::Close()
{
    UIObjectOf::Close();
    // Ends the animation SetResult started; m_shown is kept.
    InvokeRoot("SetAnimation", VScaleformValueArg{VScaleformValue(false)});
}
