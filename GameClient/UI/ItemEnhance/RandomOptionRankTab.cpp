// The rank tab of the option-change window: the preview of an item of grade 3 or more with an attack or defence
// range (its stat with the title and upgrade bonus, its quality, the money and ether costs), the four materials
// with the amounts carried, the effect under the item-process lock and the request at its end, and the reply.
#include "GameClient/Core/GeneralServices.h"
#include "GameClient/UI/ItemEnhance/RandomOptionChangeDlg_cl.h"

#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/Tooltip/ItemOptionText.h"
#include "GameClient/UI/Tooltip/ToolTip_cl.h"
#include "Platform/OS/WinFormat.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"
#include "Platform/UIRuntime/VScaleformMovieInstance.h"

namespace
{
constexpr uint8_t kLowestRankGrade = 3;
constexpr uint16_t kAttackLabel = 26033;
constexpr uint16_t kDefenceLabel = 26037;
// The rank-change rows are read by id from 1 to this number, and the material of row id lands at
// list index id - 1.
constexpr int32_t kRankMaterials = 4;

// The maxima alone decide: a row with both at 0 has no stat that ComputeRankStat could preview, so
// DropOnRankTab refuses the item.
bool HasRankRange(const tb_Item& row)
{
    return row.AttackMax() != 0 || row.DefenceMax() != 0;
}
} // namespace

// Attack wins when a row has both ranges; defence is read only when AttackMax is 0. The title
// bonus is added first, so the upgrade percentage also applies to it. A base of 200 with a title
// bonus of 10 and a StatPercent of 15 gives 210 + 31 = 241.
RandomOptionChangeDlg_cl::RankStat RandomOptionChangeDlg_cl::ComputeRankStat(const tb_Item& row, const STItemInfo& item)
{
    RankStat stat;
    stat.attack = row.AttackMax() != 0;
    const int32_t base = stat.attack ? item.attack : item.defence;
    int32_t value = base + ItemOptionText::TitleBonus(base, item.titleValueId, stat.attack ? 77 : 79, stat.attack ? 76 : 78,
                                                              ItemOptionText::TitlePercent::ProductInSingle);
    // A reinforceId of 0 skips the lookup. Without a row, or at upgrade level 0, the total stays
    // at the base plus the title bonus.
    const tb_Reinforce* reinforce =
        row.reinforceId ? GameTableManager::GetInstance()->Find<tb_Reinforce>(row.reinforceId) : nullptr;
    if (item.upgradeLevel > 0 && reinforce)
    {
        // The percentage is computed in double and the casts below cut the fraction: 15 percent of
        // 210 is 31.5 and adds 31.
        const double bonus = static_cast<double>(static_cast<uint32_t>(value)) *
                             (static_cast<double>(reinforce->StatPercent(item.upgradeLevel)) / 100.0);
        value += static_cast<int32_t>(static_cast<uint32_t>(static_cast<int64_t>(bonus)));
    }
    stat.total = value;
    return stat;
}

// The slot must hold an item with a table row, since the row is dereferenced before any test. The
// tests come before m_target.Place, so a refused item leaves the earlier target and its preview as
// they were.
bool RandomOptionChangeDlg_cl::DropOnRankTab(VUserInterfaceItem& source)
{
    const tb_Item& row = *source.GetItemRow();
    if (row.grade < kLowestRankGrade || !HasRankRange(row) || !source.GetClassifyRow()) return false;
    m_target.Place(source, kDialogType, 1);
    m_targetItemId = row.id;
    const STItemInfo& item = source.GetItem();
    const RankStat stat = ComputeRankStat(row, item);
    std::u16string band;
    int32_t percent = 0;
    ToolTip_cl::GetQualityText(band, percent, row, item);
    char16_t quality[64];
    WideFormat64(quality, u"%s [ %d%% ]", band.c_str(), percent);
    GameTableManager& tables = *GameTableManager::GetInstance();
    const tb_Rank_Change* costs = tables.FindRankChange(1);
    // Both costs scale with grade times item level: grade 4 at level 50 gives 200, and a money
    // factor of 100 makes that 20000. The factor is widened to 64 bits before the multiplication
    // so that a large cost does not overflow. Without row 1 both costs are 0.
    const int32_t factor = static_cast<int32_t>(row.grade) * static_cast<int32_t>(row.ItemLevel());
    const int64_t money = costs ? static_cast<int64_t>(factor) * costs->MoneyFactor() : 0;
    const int64_t ether = costs ? static_cast<int64_t>(factor) * costs->EtherFactor() : 0;
    const InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    // A missing inventory counts as not enough. The two flags go to the movie as 1 or 0 beside the
    // amounts.
    const bool enoughMoney = inventory && inventory->GetMoney() >= money;
    const bool enoughEther = inventory && inventory->GetEther() >= ether;
    InvokeRoot("SetItemRankChangeInfo",
               VScaleformValueArg{VScaleformValue(TargetName()), VScaleformValue(GetUIString(stat.attack ? kAttackLabel : kDefenceLabel)),
                                  VScaleformValue(stat.total), VScaleformValue(std::u16string(quality)),
                                  VScaleformValue(money), VScaleformValue(enoughMoney ? 1 : 0), VScaleformValue(ether),
                                  VScaleformValue(enoughEther ? 1 : 0)});
    SetItemRankChangeMaterialInfo();
    return true;
}

// Builds the material list from the tables and the amounts carried now, so it is called again
// after a drop, after a reply and when a clicked material is not found. It needs the loaded root
// clip, the panel's movie and the inventory; without one of them nothing is sent.
void RandomOptionChangeDlg_cl::SetItemRankChangeMaterialInfo() const
{
    const InGamePanel_cl* panel = GetInGamePanel();
    VScaleformMovieInstance* movie = panel ? panel->GetMovieInstance() : nullptr;
    const InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    if (GetMovieValue(kRootClip).IsUndefined() || !movie || !inventory) return;
    VScaleformValue list;
    if (!movie->CreateArray(list)) return;
    GameTableManager& tables = *GameTableManager::GetInstance();
    for (uint32_t id = 1; id <= kRankMaterials; ++id)
    {
        const tb_Rank_Change* row = tables.FindRankChange(id);
        // A missing rank row leaves its index unset and the others keep their places, while a
        // material without an item or script row gives up the whole list before anything is sent.
        if (!row) continue;
        const tb_Item* material = tables.GetItem(row->MaterialItemId());
        const tb_item_script* script = material ? tables.Find<tb_item_script>(material->Item_Script_ID) : nullptr;
        if (!script) return;
        VScaleformValue entry;
        if (!movie->CreateObject(entry)) return;
        entry.SetMember("Key", VScaleformValue(static_cast<int32_t>(id)));
        entry.SetMember("sIconPath", VScaleformValue(EnhanceTexts::IconPath(script)));
        entry.SetMember("nGrade", VScaleformValue(int32_t{material->grade}));
        entry.SetMember("nQuantity", VScaleformValue(inventory->GetItemCount(static_cast<int32_t>(material->id))));
        entry.SetMember("id", VScaleformValue(static_cast<int32_t>(material->id)));
        list.SetElement(id - 1, entry);
    }
    InvokeRoot("SetItemRankChangeMaterialInfo", VScaleformValueArg{list});
}

// Starts the effect only; the request waits for EndItemRankChangeEffect. Just the material's item
// id is kept, because its slot is looked up again when the effect ends.
void RandomOptionChangeDlg_cl::OnClickItemRankChangeBtn(const VOnExternalInterfaceCall& call)
{
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    if (call.m_iArgCount < 1 || m_target.IsEmpty() || !inventory) return;
    const int32_t materialId = call.Arg(0).GetInt();
    if (const VUserInterfaceItem* material = inventory->FindSlotByItemId(materialId); material && material->GetItemRow())
    {
        m_materialItemId = material->GetItemRow()->id;
        HoldProcessLock(true);
        InvokeRoot("StartItemRankChangeEffect");
        m_effectRunning = true;
        return;
    }
    // The clicked material is not in the inventory, so the list is drawn again with the current
    // amounts.
    SetItemRankChangeMaterialInfo();
}

void RandomOptionChangeDlg_cl::EndItemRankChangeEffect(const VOnExternalInterfaceCall&)
{
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    // The inventory can change while the effect plays, so the target and the material are both
    // found anew and their present slots go into the request.
    const VUserInterfaceItem* target = inventory ? m_target.FindInInventory() : nullptr;
    const VUserInterfaceItem* material =
        inventory && m_materialItemId ? inventory->FindSlotByItemId(static_cast<int32_t>(m_materialItemId)) : nullptr;
    if (!target || !material || !m_npcObjectId)
    {
        // Nothing goes out: the lock and the effect end here instead of at a reply.
        HoldProcessLock(false);
        m_effectRunning = false;
        return;
    }
    STItemRefineRequest request;
    request.value = static_cast<int32_t>(m_npcObjectId);
    request.target = target->GetSlotRef();
    request.material = material->GetSlotRef();
    CPacketParser::ClientSocket().send_eSUB_CMD_ITEM_REFINE(request);
    // The lock ends with the send, but m_effectRunning stays set until the reply clears it.
    HoldProcessLock(false);
}

void RandomOptionChangeDlg_cl::ResultItemRankChange(uint8_t containerKind, int16_t slot, const STItemInfo& item)
{
    // Cleared first, even when no inventory is found, so that the DropItem below can take the item
    // again.
    m_effectRunning = false;
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    if (!inventory) return;
    SetItemRankChangeMaterialInfo();
    // The new record is written before the search by server id, so the cell that DropItem takes
    // already carries the changed values and the preview is computed from them.
    inventory->UpdateSlotItem(containerKind, slot, item);
    if (VUserInterfaceItem* cell = inventory->FindByServerId(item.serverId))
    {
        cell->SetOptions(item.options);
        DropItem(cell, -1);
    }
    InvokeRoot("ResultItemRankChange");
}
