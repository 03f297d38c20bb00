/*
 * Runs the unseal window from the use of the material to the server's reply. Open checks the
 * material stored by OpenForMaterial, DropItem vets the sealed item and places it in m_target, and
 * the popup's answer leads to ConfirmUnseal, which sends the request. ResultItemUnseal changes the
 * inventory item at once, so the effect is only for show and its end just empties the target and
 * reloads the material. The process lock spans the effect: ShowSealingEffect takes it, and the end
 * callback, a refusal or closing the window gives it back.
 */
#include "GameClient/UI/ItemEnhance/ItemSealingDialog_cl.h"

#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/Tooltip/ToolTip_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"

#include <string>

namespace
{
using SealingRow = MovieCallback<ItemSealingDialog_cl>;
constexpr uint8_t kSealingDestroyedItem = 2;
// Items whose row has this seal kind are turned away by DropItem without a message.
constexpr uint8_t kUnsealRefusedKind = 2;
constexpr uint16_t kConfirmUnsealPopup = 18030;
constexpr uint16_t kOutsideInventoryPopup = 18074;
constexpr uint16_t kDamagedPopup = 18075;
constexpr uint16_t kNoUnsealTargetText = 953;
constexpr uint16_t kUnsealReadyText = 18027;

// Passes no callback, because the notice only informs and nothing waits for its answer.
void OpenUnsealRefusal(uint16_t popup)
{
    if (MessageBoxDialog_cl* box = GetMessageBox()) box->OpenPopup(popup, popup, nullptr);
}
} // namespace

// Links the names the movie calls to their handlers; a renamed movie callback has to be changed
// here as well.
const MovieCallbackRows<ItemSealingDialog_cl> ItemSealingDialog_cl::kCallbacks = {
    {"onShowSealingEffectEnd", SealingRow::kAnyArgs, &ItemSealingDialog_cl::OnShowSealingEffectEnd},
    {"onClickSealingPopupItemSealingBtn", SealingRow::kAnyArgs, &ItemSealingDialog_cl::OnClickSealingPopupItemSealingBtn},
    {"onOverSealingItemSlot", SealingRow::kAnyArgs, &ItemSealingDialog_cl::OnOverSealingItemSlot},
    {"onOutSealingItemSlot", SealingRow::kAnyArgs, &ItemSealingDialog_cl::OnOutSealingItemSlot},
};

bool ItemSealingDialog_cl::OpenForMaterial(const VUserInterfaceItem& material)
{
    InGamePanel_cl* panel = GetInGamePanel();
    ItemSealingDialog_cl* dialog = panel ? panel->Find<ItemSealingDialog_cl>() : nullptr;
    if (!dialog) return false;
    // Stored ahead of the toggle, because the opening may finish later and Open then reads the
    // material from these two fields.
    dialog->m_openingMaterial = material.GetSlotRef();
    dialog->m_openingMaterialId = material.GetItem().serverId;
    // A first opening only reserves the toggle until the movie is there.
    panel->Toggle(kDialogType, nullptr);
    return true;
}

void ItemSealingDialog_cl::Deinitialize()
{
    UIObjectOf::Deinitialize();
    // Works without the inventory window, which ClearTargetItem would need.
    m_target.Slot().MarkEmpty();
}

void ItemSealingDialog_cl::Open(VTypedObject* arg)
{
    UIObjectOf::Open(arg);
    // Labels and tooltip are set only on the first pass; the flag keeps later openings from
    // repeating it.
    if (!(GetRuntimeFlags() & kRuntimeSetUp))
    {
        if (InGamePanel_cl* panel = GetInGamePanel()) SetToolTip(panel->Find<ToolTip_cl>());
        InvokeRoot("SetText", VScaleformValueArg{VScaleformValue(GetUIString(18026)), VScaleformValue(GetUIString(18028)),
                                                 VScaleformValue(GetUIString(18033)), VScaleformValue(GetUIString(18034))});
        SetRuntimeFlags(GetRuntimeFlags() | kRuntimeSetUp);
    }
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    VUserInterfaceItem* material = inventory ? inventory->GetSlot(m_openingMaterial.containerKind, m_openingMaterial.slot)
                                             : nullptr;
    // A slot that now holds another item must not pass for the material, so a differing server id
    // is treated like an empty slot.
    if (material && material->GetItem().serverId != m_openingMaterialId) material = nullptr;
    if (!ShowSealingItem(material)) return;
    // Clears what the movie may still show from an earlier session and disables the button until
    // an item is dropped.
    ShowNoTarget();
    if (InGamePanel_cl* panel = GetInGamePanel()) panel->SetSlotMode(kSlotMode);
    RefreshItemWindows();
}

// Shows the material with the number carried and remembers its item id. Without a usable material
// it toggles the window and returns false, which Open takes as the sign to stop.
bool ItemSealingDialog_cl::ShowSealingItem(const VUserInterfaceItem* material)
{
    if (!material || !material->GetItemRow() || !material->GetScriptRow())
    {
        if (InGamePanel_cl* panel = GetInGamePanel()) panel->Toggle(kDialogType, nullptr);
        return false;
    }
    const InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    const int32_t count = inventory ? inventory->GetItemCount(material->GetItem().itemId) : 0;
    InvokeRoot("SetSealingItemInfo",
               VScaleformValueArg{VScaleformValue(EnhanceTexts::IconPath(material->GetScriptRow())),
                                  VScaleformValue(GetSlotMaskIconPath(material->GetItemRow()->grade)),
                                  VScaleformValue(std::u16string(material->GetScriptRow()->itemName)),
                                  VScaleformValue(EnhanceTexts::CountText(count, 1))});
    m_materialItemId = material->GetItem().itemId;
    return true;
}

// The checks run from silent to spoken. An item that cannot be unsealed at all is refused without
// a word, while one that is only in the wrong place or damaged gets a popup telling the player
// why.
bool ItemSealingDialog_cl::DropItem(VUserInterfaceItem* sourceSlot, int32_t)
{
    const tb_Item* row = sourceSlot ? sourceSlot->GetItemRow() : nullptr;
    if (!row) return false;
    const STItemInfo& item = sourceSlot->GetItem();
    // The count must stay below the maximum: with UnsealMax 2, an item unsealed once passes and
    // one unsealed twice does not.
    if (item.condition == kSealingDestroyedItem || item.sealed == 0 || item.unsealCount >= row->UnsealMax() ||
        row->SealKind() == kUnsealRefusedKind)
        return false;
    // ConfirmUnseal looks for the target in the inventory, so an item from another container could
    // not be sent.
    if (!IsInventoryTabKind(sourceSlot->GetContainerKind()))
    {
        OpenUnsealRefusal(kOutsideInventoryPopup);
        return false;
    }
    // Only full durability passes: 79 of 80 is already refused with the damage popup.
    if (item.durability < row->maxDurability)
    {
        OpenUnsealRefusal(kDamagedPopup);
        return false;
    }
    if (!FindDialog<InventoryDialog_cl>()) return false;
    m_target.Place(*sourceSlot, kDialogType, 0);
    // The grade goes out one higher, so grade 0 is sent as 1 and stays distinct from the 0 that
    // ShowNoTarget sends for an empty slot.
    SetTargetItemInfo(EnhanceTexts::IconPath(sourceSlot->GetScriptRow()), row->grade + 1,
                      EnhanceTexts::LevelledName(m_target.Slot()), EnhanceTexts::CountText(item.unsealCount, row->UnsealMax()));
    InvokeRoot("SetInfoText", VScaleformValueArg{VScaleformValue(GetUIString(kUnsealReadyText))});
    // The button is enabled only here; ShowNoTarget disables it again whenever the target is
    // cleared.
    InvokeRoot("SetSealButtonEnable", VScaleformValueArg{VScaleformValue(true)});
    return true;
}

void ItemSealingDialog_cl::OnClickSealingPopupItemSealingBtn(const VOnExternalInterfaceCall&)
{
    const tb_Item* row = m_target.Slot().GetItemRow();
    MessageBoxDialog_cl* box = GetMessageBox();
    // Covers a click without a target and a target whose table row cannot be found, as the row is
    // needed for the count below.
    if (m_target.IsEmpty() || !row || !box) return;
    const std::u16string name = EnhanceTexts::LevelledName(m_target.Slot());
    // Counts the unseals left before this one: a maximum of 4 with 1 used shows "3".
    const std::u16string remaining = DecimalText(row->UnsealMax() - m_target.Slot().GetItem().unsealCount);
    // The dialog is looked up again when the answer arrives, so an answer given after the window
    // has gone is simply dropped.
    box->OpenPopup(kConfirmUnsealPopup, kConfirmUnsealPopup,
                   [](int32_t button)
                   {
                       if (ItemSealingDialog_cl* dialog = FindDialog<ItemSealingDialog_cl>())
                           dialog->ConfirmUnseal(button);
                       return true;
                   },
                   name.c_str(), remaining.c_str());
}

// Sends the request only if the answer is button 0 and both items can still be found. No lock is
// taken here, so a refused request has nothing to undo.
void ItemSealingDialog_cl::ConfirmUnseal(int32_t button)
{
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    if (button != 0 || !inventory) return;
    // Any slot with the same item id will do, so the slot the window was opened from need not
    // exist any more.
    const VUserInterfaceItem* material = inventory->FindSlotByItemId(m_materialItemId);
    if (!material)
    {
        // With no material left no target could be unsealed, so the whole window is toggled and
        // not just the target cleared.
        if (InGamePanel_cl* panel = GetInGamePanel()) panel->Toggle(kDialogType, nullptr);
        return;
    }
    const VUserInterfaceItem* target = m_target.FindInInventory();
    if (!target)
    {
        CDebugLog::GetInstance()->ShowLog(1, "ItemSealingDialog_cl::ConfirmUnseal: the target %lld is gone",
                                          static_cast<long long>(m_target.Slot().GetItem().serverId));
        // The material is still there, so only the target is emptied and the player can choose
        // another item.
        ClearTargetItem();
        return;
    }
    CPacketParser::ClientSocket().send_eSUB_CMD_ITEM_UNSEAL(
        target->GetSlotRef(), material->GetSlotRef());
}

// The effect and the change to the item are independent. With the window closed no effect starts,
// but the inventory item is still unsealed.
void ItemSealingDialog_cl::ResultItemUnseal(int64_t serverId, uint8_t unsealCount)
{
    ShowSealingEffect();
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    VUserInterfaceItem* unsealed = inventory ? inventory->FindByServerId(serverId) : nullptr;
    if (!unsealed)
    {
        CDebugLog::GetInstance()->ShowLog(2, "ItemSealingDialog_cl::ResultItemUnseal: no item %lld",
                                          static_cast<long long>(serverId));
        // An effect started above still plays to its end, and its callback then gives the lock
        // back.
        return;
    }
    unsealed->Unseal(unsealCount);
}

void ItemSealingDialog_cl::ShowSealingEffect()
{
    // Only an open window plays the effect whose end gives the lock back.
    if (!IsOpen()) return;
    InvokeRoot("ShowSealingEffect");
    // The lock is taken only if the movie's root clip exists. Without the clip no end callback
    // would come, and the lock would stay on until the window closed.
    if (!GetMovieValue(kRootClip).IsUndefined()) SetEffectRunning(true);
}

void ItemSealingDialog_cl::OnUnsealRefused()
{
    // Has no effect unless the sealing effect is running, since SetEffectRunning ignores a second
    // release.
    SetEffectRunning(false);
}

void ItemSealingDialog_cl::OnShowSealingEffectEnd(const VOnExternalInterfaceCall&)
{
    if (InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>())
    {
        // The target goes before the material is shown again, because ShowSealingItem may toggle
        // the window when the last material is spent.
        ClearTargetItem();
        ShowSealingItem(inventory->FindSlotByItemId(m_materialItemId));
    }
    // Stands outside the inventory check so that the lock is given back in either case. If closing
    // the window has already released it, this call does nothing.
    SetEffectRunning(false);
}

void ItemSealingDialog_cl::ClearTargetItem()
{
    // Without the inventory window the target is left as it is, and so is the movie, so the two
    // stay in step.
    if (m_target.IsEmpty() || !FindDialog<InventoryDialog_cl>()) return;
    m_target.Release();
    ShowNoTarget();
}

// Sends the movie the exact counterpart of a successful DropItem: no icon, grade 0, the prompt as
// the name, no info text and a disabled button.
void ItemSealingDialog_cl::ShowNoTarget() const
{
    SetTargetItemInfo(u"", 0, GetUIString(kNoUnsealTargetText), u"");
    InvokeRoot("SetInfoText", VScaleformValueArg{VScaleformValue(std::u16string())});
    InvokeRoot("SetSealButtonEnable", VScaleformValueArg{VScaleformValue(false)});
}

void ItemSealingDialog_cl::SetTargetItemInfo(const std::u16string& icon, int32_t grade, const std::u16string& name,
                                             const std::u16string& count) const
{
    InvokeRoot("SetTargetItemInfo", VScaleformValueArg{VScaleformValue(icon), VScaleformValue(grade),
                                                       VScaleformValue(name), VScaleformValue(count)});
}

void ItemSealingDialog_cl::OnOverSealingItemSlot(const VOnExternalInterfaceCall&)
{
    ShowMaterialTooltip();
}

void ItemSealingDialog_cl::OnOutSealingItemSlot(const VOnExternalInterfaceCall&)
{
    HideSlotToolTip(-1);
}

