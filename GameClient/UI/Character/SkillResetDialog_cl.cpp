/*
 * Turns the local player's learned tree slots into a keyed map of lines, draws that map in the
 * movie and sends the server a request for the line the player picked. SetItem has to run before
 * Open, because Open looks the item up by the stored place and Close wipes that place. A click
 * only stores a key; confirming checks the key, the line's state and the item again before
 * anything is sent. The map is rebuilt on each successful opening and is not refreshed while the
 * pop-up stays open.
 */
#include "GameClient/UI/Character/SkillResetDialog_cl.h"

#include "GameClient/Action/CMySkillList.h"
#include "GameClient/GameObject/Player/LocalPlayerView.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/Widgets/VUserInterfaceItem.h"
#include "Platform/OS/WinFormat.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"

#include <algorithm>
#include <vector>

namespace
{
constexpr uint16_t kResetPopupTexts[] = {45210, 1, 2};
constexpr uint16_t kResetNameText = 45201;
constexpr uint16_t kResetFreeText = 45202;
constexpr uint16_t kResetFixedText = 45203;
constexpr uint16_t kResetLevelBackText = 45204;
constexpr uint16_t kResetFirstLevelText = 45205;
constexpr uint16_t kResetCostText = 45214;
// Bit of the runtime flag word; once it is set, later openings skip SetText.
constexpr uint32_t kResetTextsSetBit = 0x02;

std::u16string ResetDecimal(int32_t value)
{
    return OS::FormatWide(u"%d", value);
}

// Used by the cancel button and by an opening that finds no item. The pop-up is already open in
// both cases, so the toggle closes it.
void ToggleResetPopup()
{
    if (InGamePanel_cl* panel = GetInGamePanel()) panel->Toggle(SkillResetDialog_cl::kDialogType, nullptr);
}
} // namespace

// The list click is declared with one argument, the key that OnClickList reads; the hover
// callbacks are accepted without a handler.
const MovieCallbackRows<SkillResetDialog_cl> SkillResetDialog_cl::kCallbacks = {
    {"onClickCashSkillInitializeConfirmBtn", 0, &SkillResetDialog_cl::OnConfirm},
    {"onClickCashSkillInitializeCancleBtn", 0, &SkillResetDialog_cl::OnCancel},
    MovieCallback<SkillResetDialog_cl>::Ignored("onOverCashSkillInitializeList"),
    MovieCallback<SkillResetDialog_cl>::Ignored("onOutCashSkillInitializeList"),
    {"onClickCashSkillInitializeList", 1, &SkillResetDialog_cl::OnClickList},
};

void SkillResetDialog_cl::SetItem(int32_t containerKind, int32_t slot, int64_t serverId)
{
    m_containerKind = containerKind;
    m_slot = slot;
    m_serverId = serverId;
}

// The place alone is not enough, since another item may have moved there, so the server id must
// match too. Null also when the inventory window is absent, the place is empty or one of the
// item's table rows is missing.
VUserInterfaceItem* SkillResetDialog_cl::FindItem() const
{
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    VUserInterfaceItem* item = inventory ? inventory->GetSlot(m_containerKind, m_slot) : nullptr;
    if (!item || item->GetItem().serverId != m_serverId || !item->GetItemRow() || !item->GetClassifyRow())
        return nullptr;
    return item;
}

void SkillResetDialog_cl::Open(VTypedObject* arg)
{
    QuillmarshDialogBase_cl::Open(arg);
    if (!(GetRuntimeFlags() & kResetTextsSetBit))
    {
        InvokeRoot("SetText", VScaleformValueArg{VScaleformValue(GetUIString(kResetPopupTexts[0])),
                                                 VScaleformValue(GetUIString(kResetPopupTexts[1])),
                                                 VScaleformValue(GetUIString(kResetPopupTexts[2]))});
        SetRuntimeFlags(GetRuntimeFlags() | kResetTextsSetBit);
    }
    // Cleared before the look-up: if the item is gone, the id stays 0 and ForgetItem has no mark
    // to take back.
    m_selectedKey = 0;
    m_itemId = 0;
    const VUserInterfaceItem* item = FindItem();
    if (!item)
    {
        ToggleResetPopup();
        return;
    }
    // The id is kept because the mark is released by item id on closing, when the item itself may
    // no longer be found.
    m_itemId = item->GetItem().itemId;
    if (InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>()) inventory->MarkItemInUse(m_itemId, true);
    InvokeRoot("SetListClear");
    BuildSkillList();
    FillSkillList();
}

void SkillResetDialog_cl::Close()
{
    QuillmarshDialogBase_cl::Close();
    ForgetItem();
}

void SkillResetDialog_cl::ForgetItem()
{
    // An id of 0 means no mark was set by this opening. The place goes back to -1, so the next
    // opening needs a new SetItem.
    if (m_itemId != 0)
        if (InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>()) inventory->MarkItemInUse(m_itemId, false);
    m_itemId = 0;
    m_containerKind = -1;
    m_slot = -1;
    m_serverId = 0;
}

void SkillResetDialog_cl::BuildSkillList()
{
    m_entries.clear();
    GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Character_Info* info = tables && LocalPlayerView::Exists()
                                        ? tables->FindCharacterInfo(static_cast<uint16_t>(
                                              LocalPlayerView::ClassId() * tb_Character_Info::kClassRowStep))
                                        : nullptr;
    // The map was emptied above, so without a player or a class row the list stays empty.
    if (!info) return;
    std::vector<int32_t> prerequisites;
    const CMySkillList& skills = CMySkillList::GetInstance();
    for (int32_t index = 0; index < CMySkillList::kTreeSlotCount; ++index)
    {
        const SkillTreeSlot& slot = skills.m_aSkillTreeSlot[static_cast<size_t>(index)];
        if (slot.m_nLevel == 0) continue;
        const tb_Skill* row = CMySkillList::FindSkillRow(slot.m_nSkillId);
        if (!row || !tables->FindSkillScript(row->scriptId)) continue;
        SkillResetEntry entry{row->scriptId, index, kStateFree, static_cast<int32_t>(row->skillGroup), 0, row->rank, 0};
        // Only collected here, because the prerequisite's own line may be added later in the walk.
        // The pass after the loop then overrides its state: at level 3 it becomes free, at level 1
        // fixed.
        if (row->prerequisiteGroup != 0) prerequisites.push_back(static_cast<int32_t>(row->prerequisiteGroup));
        if (slot.m_nDivergenceId != 0)
        {
            // While a sub-skill is chosen, the main skill is fixed and the sub-skill's own line is
            // the free one.
            entry.state = kStateFixed;
            const tb_Divergence* divergence = tables->FindDivergence(static_cast<uint32_t>(slot.m_nDivergenceId));
            if (!divergence || !tables->FindSkillScript(divergence->scriptId)) continue;
            // With target 12 at tree index 5, the line gets key 10012 and slot index 10005, so it
            // cannot overwrite main lines with keys below 10000. It keeps the main skill's group
            // as divideId; together with the non-zero divergenceId this tells the server which
            // branch is meant.
            m_entries[static_cast<int32_t>(divergence->targetId) + kDivergenceKeyOffset] = {
                divergence->scriptId, index + kDivergenceKeyOffset, kStateFree,           entry.divideId,
                slot.m_nDivergenceId, divergence->variantNumber,    divergence->pointCost};
        }
        else if (std::find(info->classSkillIds.begin(), info->classSkillIds.end(), row->id) !=
                 info->classSkillIds.end())
            entry.state = kStateClassSkill;
        entry.cost = row->pointCost;
        // Keyed by skill group, the same number prerequisites are given in, so the pass below can
        // find the line directly.
        m_entries[entry.divideId] = entry;
    }
    // A learned skill's prerequisite may be initialised down to its first level only.
    for (int32_t key : prerequisites)
        if (auto found = m_entries.find(key); found != m_entries.end())
            found->second.state = found->second.level > 1 ? kStateFree : kStateFixed;
}

void SkillResetDialog_cl::FillSkillList() const
{
    GameTableManager* tables = GameTableManager::GetInstance();
    if (!tables) return;
    // The map is walked in ascending key order, which is the order the lines appear in.
    for (const auto& [key, entry] : m_entries)
    {
        const tb_Skill_Script* script = tables->FindSkillScript(entry.scriptId);
        const std::u16string name = script ? std::u16string(script->name) : std::u16string();
        const std::u16string level = ResetDecimal(entry.level);
        std::u16string state;
        // Both fixed states share one text. A free line names the result instead: level 3 shows
        // the level-back text with 2, level 1 the first-level text.
        if (entry.state == kStateFixed || entry.state == kStateClassSkill)
            state = GetUIString(kResetFixedText);
        else if (entry.state == kStateFree)
            state = FormatUIString(kResetFreeText,
                                   {entry.level > 1 ? FormatUIStringNumber(kResetLevelBackText, entry.level - 1)
                                                    : GetUIString(kResetFirstLevelText)});
        const std::u16string cost = entry.cost != 0 ? FormatUIString(kResetCostText, {ResetDecimal(entry.cost)}) : u"";
        const std::u16string icon =
            script ? OS::FormatWide(u"%s.png", std::u16string(script->icon).c_str()) : std::u16string();
        // The key goes along as the last value, so that a click can name its line without relying
        // on the list position.
        InvokeRoot("SetList", VScaleformValueArg{VScaleformValue(FormatUIString(kResetNameText, {name, level})),
                                                 VScaleformValue(state), VScaleformValue(cost), VScaleformValue(icon),
                                                 VScaleformValue(key)});
    }
}

// The item is found again before it is spent: one that moved or went sends nothing.
void SkillResetDialog_cl::OnConfirm(const VOnExternalInterfaceCall&)
{
    const auto found = m_entries.find(m_selectedKey);
    // Key 0 stands for no choice. Fixed and class-skill lines can be selected but stop here, as
    // does a key that is not in the map.
    if (m_selectedKey == 0 || m_itemId == 0 || found == m_entries.end() || found->second.state != kStateFree) return;
    const VUserInterfaceItem* item = FindItem();
    if (!item) return;
    // A main line sends divergence id 0, a sub-skill line its own id. The pop-up is not closed
    // here.
    CPacketParser::ClientSocket().send_eSUB_CMD_CASH_SKILL_INITIALIZE(
        found->second.divideId, found->second.divergenceId,
        STItemSlotRef{static_cast<uint8_t>(m_containerKind), static_cast<int16_t>(m_slot)});
}

void SkillResetDialog_cl::OnCancel(const VOnExternalInterfaceCall&)
{
    ToggleResetPopup();
}

void SkillResetDialog_cl::OnClickList(const VOnExternalInterfaceCall& call)
{
    const VScaleformValue key = call.Arg(0);
    // Any number is stored unchecked, even one without a line; OnConfirm does the checking. Other
    // value types leave the earlier choice standing.
    if (key.IsNumber()) m_selectedKey = static_cast<int32_t>(key.GetInt());
}
