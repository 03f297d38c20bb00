/*
 * Runs the restore window from the use of the material to the server's reply. OpenForMaterial
 * stores the material's place and id, Open checks them against the inventory, and DropItem fills
 * m_target. The click opens a popup whose answer reaches ConfirmRestore, which looks both items up
 * afresh before it sends the request. For an open window ResultItemRestore starts the effect and
 * keeps the id and count, and OnFixingEffectEnd later writes them into the inventory and empties
 * the target. The process lock is held only from the reply on, not while the request is under way.
 */
#include "GameClient/UI/ItemEnhance/ItemFixingDialog_cl.h"

#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/IUISoundPlayer.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/Tooltip/ToolTip_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"

#include <string>

namespace
{
using FixingRow = MovieCallback<ItemFixingDialog_cl>;
// The one item condition DropItem accepts as a target.
constexpr uint8_t kRestorableCondition = 2;
constexpr uint16_t kRestoreConfirmPopup = 18005;
constexpr uint16_t kNoRestoreTargetText = 953;
constexpr uint16_t kRestoreReadyText = 18010;
constexpr int32_t kRestoreSoundKind = 4;
} // namespace

// The strings are the names the movie calls; the handlers ignore the arguments that come with the
// call.
const MovieCallbackRows<ItemFixingDialog_cl> ItemFixingDialog_cl::kCallbacks = {
    {"onClickFixingEvent", FixingRow::kAnyArgs, &ItemFixingDialog_cl::OnClickFixingEvent},
    {"onOverFixingItemSlot", FixingRow::kAnyArgs, &ItemFixingDialog_cl::OnOverFixingItemSlot},
    {"onOutFixingItemSlot", FixingRow::kAnyArgs, &ItemFixingDialog_cl::OnOutFixingItemSlot},
    {"onFixingEffectEnd", FixingRow::kAnyArgs, &ItemFixingDialog_cl::OnFixingEffectEnd},
};

bool ItemFixingDialog_cl::OpenForMaterial(const VUserInterfaceItem& material)
{
    InGamePanel_cl* panel = GetInGamePanel();
    ItemFixingDialog_cl* dialog = panel ? panel->Find<ItemFixingDialog_cl>() : nullptr;
    if (!dialog) return false;
    // Both fields must be set before the toggle, because Open takes its material from them and not
    // from its argument.
    dialog->m_openingMaterial = material.GetSlotRef();
    dialog->m_openingMaterialId = material.GetItem().serverId;
    // A first opening only reserves the toggle until the movie is there.
    panel->Toggle(kDialogType, nullptr);
    return true;
}

void ItemFixingDialog_cl::Deinitialize()
{
    UIObjectOf::Deinitialize();
    // Empties the cell directly, because ClearTargetItem returns early when the inventory window
    // cannot be found.
    m_target.Slot().MarkEmpty();
}

void ItemFixingDialog_cl::Open(VTypedObject* arg)
{
    UIObjectOf::Open(arg);
    // The tooltip link and the fixed labels are set up once; later openings skip this while the
    // flag stays set.
    if (!(GetRuntimeFlags() & kRuntimeSetUp))
    {
        if (InGamePanel_cl* panel = GetInGamePanel()) SetToolTip(panel->Find<ToolTip_cl>());
        SetConstText();
        SetRuntimeFlags(GetRuntimeFlags() | kRuntimeSetUp);
    }
    SetFixingStatus(u"", false);
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    VUserInterfaceItem* material = inventory ? inventory->GetSlot(m_openingMaterial.containerKind, m_openingMaterial.slot)
                                             : nullptr;
    // The item may have moved before the window opened. If id 41 was stored and the slot now holds
    // id 58, the material counts as missing and ShowFixingItem toggles the window.
    if (material && material->GetItem().serverId != m_openingMaterialId) material = nullptr;
    // Leaving here keeps the panel out of this window's slot mode when there is no material to
    // work with.
    if (!ShowFixingItem(material)) return;
    // Forgets a result kept from an earlier opening, so that a new session starts with nothing
    // pending.
    m_restoredServerId = 0;
    m_restoreCount = 0;
    SetFixingTargetItemName(GetUIString(kNoRestoreTargetText), u"");
    // The base class's Close sets the mode back to 0.
    if (InGamePanel_cl* panel = GetInGamePanel()) panel->SetSlotMode(kSlotMode);
    RefreshItemWindows();
}

// Used both on opening and after each finished restore. It returns false once it has toggled the
// window for want of a material, so a caller must not go on setting the window up after that.
bool ItemFixingDialog_cl::ShowFixingItem(const VUserInterfaceItem* material)
{
    if (!material || !material->GetItemRow() || !material->GetScriptRow())
    {
        if (InGamePanel_cl* panel = GetInGamePanel()) panel->Toggle(kDialogType, nullptr);
        return false;
    }
    const InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    const int32_t count = inventory ? inventory->GetItemCount(material->GetItem().itemId) : 0;
    SetFixingItem(EnhanceTexts::IconPath(material->GetScriptRow()), GetSlotMaskIconPath(material->GetItemRow()->grade),
                  std::u16string(material->GetScriptRow()->itemName), EnhanceTexts::CountText(count, 1));
    // The item id is kept rather than the slot, so the next request can take its material from
    // whichever slot holds that item by then.
    m_materialItemId = material->GetItem().itemId;
    return true;
}

// Returns false without touching the current target when the item does not qualify, so a refused
// drop leaves an earlier choice in place.
bool ItemFixingDialog_cl::DropItem(VUserInterfaceItem* sourceSlot, int32_t)
{
    const tb_Item* row = sourceSlot ? sourceSlot->GetItemRow() : nullptr;
    if (!row) return false;
    const STItemInfo& item = sourceSlot->GetItem();
    // The restore count must still be below the row's maximum: with a maximum of 3, an item
    // restored twice is accepted and one restored three times is refused. The item must also lie
    // in an inventory tab, because ConfirmRestore later looks for it in the inventory.
    if (item.condition != kRestorableCondition || item.restoreCount >= row->RestoreMax() ||
        !IsInventoryTabKind(sourceSlot->GetContainerKind()) || !FindDialog<InventoryDialog_cl>())
        return false;
    // Comes before the texts, because LevelledName reads the name from the target slot filled
    // here.
    m_target.Place(*sourceSlot, kDialogType, 0);
    const std::u16string name = EnhanceTexts::LevelledName(m_target.Slot());
    SetFixingTargetItemName(name, EnhanceTexts::CountText(item.restoreCount, row->RestoreMax()));
    SetFixingStatus(GetUIString(kRestoreReadyText), true);
    // The grade is passed one higher, so a grade of 3 goes out as 4; ClearTargetItem passes 0 for
    // the empty result field.
    SetResultItemInfo(EnhanceTexts::IconPath(sourceSlot->GetScriptRow()), row->grade + 1, name);
    return true;
}

void ItemFixingDialog_cl::OnClickFixingEvent(const VOnExternalInterfaceCall&)
{
    // Without a target there is nothing to confirm.
    const tb_Item* row = m_target.Slot().GetItemRow();
    MessageBoxDialog_cl* box = GetMessageBox();
    // The row is tested here before RestoreMax is read from it below.
    if (m_target.IsEmpty() || !row || !box) return;
    const std::u16string name = EnhanceTexts::LevelledName(m_target.Slot());
    // The popup shows the restores left before this one: a maximum of 5 with 2 used gives "3".
    const std::u16string remaining =
        DecimalText(row->RestoreMax() - m_target.Slot().GetItem().restoreCount);
    // The callback captures nothing and finds the dialog again when the player answers, so it
    // holds no pointer to a window that may be gone by then.
    box->OpenPopup(kRestoreConfirmPopup, kRestoreConfirmPopup,
                   [](int32_t button)
                   {
                       if (ItemFixingDialog_cl* dialog = FindDialog<ItemFixingDialog_cl>())
                           dialog->ConfirmRestore(button);
                       return true;
                   },
                   name.c_str(), remaining.c_str());
}

// Runs on the popup's answer, when the inventory may differ from what it was at the click. Both
// places in the request are therefore taken from fresh lookups and not from values stored earlier.
void ItemFixingDialog_cl::ConfirmRestore(int32_t button)
{
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    // Button 0 is the only answer that goes on; any other leaves the target as it is.
    if (button != 0 || !inventory) return;
    // Searching by item id still finds the material if it was moved to another slot while the box
    // was open.
    const VUserInterfaceItem* material = inventory->FindSlotByItemId(m_materialItemId);
    if (!material)
    {
        if (InGamePanel_cl* panel = GetInGamePanel()) panel->Toggle(kDialogType, nullptr);
        return;
    }
    // The box waited for the player: the target must still be the item that was dropped.
    const VUserInterfaceItem* target = m_target.FindInInventory();
    if (!target)
    {
        CDebugLog::GetInstance()->ShowLog(1, "ItemFixingDialog_cl::ConfirmRestore: the target %lld is gone",
                                          static_cast<long long>(m_target.Slot().GetItem().serverId));
        // Empties the slot so that the player can drop another item; the window itself stays open.
        ClearTargetItem();
        return;
    }
    CPacketParser::ClientSocket().send_eSUB_CMD_ITEM_RESTORE(
        target->GetSlotRef(), material->GetSlotRef());
}

void ItemFixingDialog_cl::ResultItemRestore(int64_t serverId, uint8_t restoreCount)
{
    // A window closed before the answer plays no effect whose end would have to give the lock back: the item is
    // whole again at once.
    if (!IsOpen())
    {
        WriteRestoredItem(serverId, restoreCount);
        return;
    }
    // Taken together with the effect, because the movie's end callback is what normally gives it
    // back.
    SetEffectRunning(true);
    if (IUISoundPlayer* sounds = IUISoundPlayer::Get()) sounds->PlayActSound("Restore", kRestoreSoundKind);
    InvokeRoot("onFixingEffectStart");
    // Kept until OnFixingEffectEnd, so the inventory goes on showing the old state while the
    // effect plays.
    m_restoredServerId = serverId;
    m_restoreCount = restoreCount;
}

void ItemFixingDialog_cl::OnRestoreRefused()
{
    // Does nothing when no effect is running, so a refusal that comes before any effect leaves the
    // panel's lock alone.
    SetEffectRunning(false);
}

void ItemFixingDialog_cl::OnFixingEffectEnd(const VOnExternalInterfaceCall&)
{
    // Comes first so that the lock is given back even when the inventory is missing and the method
    // returns early.
    SetEffectRunning(false);
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    if (!inventory) return;
    // Has to run before the two fields are reset below, as they hold the only copy of the reply.
    WriteRestoredItem(m_restoredServerId, m_restoreCount);
    m_restoredServerId = 0;
    m_restoreCount = 0;
    ClearTargetItem();
    // Comes last because it may toggle the window when no material is left.
    ShowFixingItem(inventory->FindSlotByItemId(m_materialItemId));
}

// Looks the item up by server id, so it is found even if it changed slots since the request. An
// item no longer in the inventory is skipped silently.
void ItemFixingDialog_cl::WriteRestoredItem(int64_t serverId, uint8_t restoreCount) const
{
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    VUserInterfaceItem* restored = inventory ? inventory->FindByServerId(serverId) : nullptr;
    if (!restored) return;
    restored->Restore(restoreCount);
    inventory->SetNewIcons(restored->GetContainerKind(), restored->GetContainerSlot());
}

// Puts the status, the target name and the result back to what they were before a drop. An empty
// target returns at once, so repeated calls do no harm.
void ItemFixingDialog_cl::ClearTargetItem()
{
    if (m_target.IsEmpty() || !FindDialog<InventoryDialog_cl>()) return;
    m_target.Release();
    SetFixingStatus(u"", false);
    SetFixingTargetItemName(GetUIString(kNoRestoreTargetText), u"");
    SetResultItemInfo(u"", 0, u"");
}

void ItemFixingDialog_cl::OnOverFixingItemSlot(const VOnExternalInterfaceCall&)
{
    ShowMaterialTooltip();
}

void ItemFixingDialog_cl::OnOutFixingItemSlot(const VOnExternalInterfaceCall&)
{
    // The index does not matter here: the base method ignores it and closes the open tooltip.
    HideSlotToolTip(-1);
}

void ItemFixingDialog_cl::SetConstText() const
{
    // The movie receives the four labels by position, so their order is part of the interface.
    InvokeRoot("SetConstText", VScaleformValueArg{VScaleformValue(GetUIString(18006)), VScaleformValue(GetUIString(18007)),
                                                  VScaleformValue(GetUIString(18009)), VScaleformValue(GetUIString(18011))});
}

// DropItem passes true with the ready text; opening and clearing pass false with an empty text.
void ItemFixingDialog_cl::SetFixingStatus(const std::u16string& text, bool targetSet) const
{
    InvokeRoot("SetFixingStatus", VScaleformValueArg{VScaleformValue(text), VScaleformValue(targetSet)});
}

void ItemFixingDialog_cl::SetFixingItem(const std::u16string& icon, const std::u16string& mask,
                                        const std::u16string& name, const std::u16string& count) const
{
    InvokeRoot("SetFixingItem", VScaleformValueArg{VScaleformValue(icon), VScaleformValue(mask), VScaleformValue(name),
                                                  VScaleformValue(count)});
}

void ItemFixingDialog_cl::SetFixingTargetItemName(const std::u16string& name, const std::u16string& count) const
{
    InvokeRoot("SetFixingTargetItemName", VScaleformValueArg{VScaleformValue(name), VScaleformValue(count)});
}

void ItemFixingDialog_cl::SetResultItemInfo(const std::u16string& icon, int32_t grade, const std::u16string& name) const
{
    InvokeRoot("SetResultItemInfo", VScaleformValueArg{VScaleformValue(icon), VScaleformValue(grade), VScaleformValue(name)});
}
