/*
 * Shared steps for windows that use one material on one target item, from opening through
 * confirmation to closing. The opening material is kept as place plus server id, while the
 * material in use is kept only as an item id that TakeMaterial sets and Close resets.
 * FindConfirmedSlots turns that id and m_target back into live inventory slots just before a
 * request. SetEffectRunning pairs m_effectRunning with the panel's process lock, so both should
 * change only through it.
 */
#include "GameClient/UI/ItemEnhance/MaterialTargetDialog_cl.h"

#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/IconDrag.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/Tooltip/ToolTip_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"

#include <string>
#include <utility>

bool MaterialTargetDialog_cl::OpenForMaterial(MaterialTargetDialog_cl* dialog, int32_t dialogType,
                                              const VUserInterfaceItem& material)
{
    InGamePanel_cl* panel = GetInGamePanel();
    if (!dialog || !panel) return false;
    // Written before the toggle so that FindOpeningMaterial has them once the window opens.
    dialog->m_openingMaterial = material.GetSlotRef();
    dialog->m_openingMaterialId = material.GetItem().serverId;
    panel->Toggle(dialogType, nullptr);
    return true;
}

VUserInterfaceItem* MaterialTargetDialog_cl::FindOpeningMaterial() const
{
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    VUserInterfaceItem* material =
        inventory ? inventory->GetSlot(m_openingMaterial.containerKind, m_openingMaterial.slot) : nullptr;
    // The id check rejects a slot that was refilled with a different item after the place was
    // stored.
    return material && material->GetItem().serverId == m_openingMaterialId ? material : nullptr;
}

// On failure m_materialItemId keeps its old value and the window is toggled, so callers should
// stop when this returns false.
bool MaterialTargetDialog_cl::TakeMaterial(const VUserInterfaceItem* material, int32_t dialogType)
{
    if (!material || !material->GetItemRow() || !material->GetScriptRow())
    {
        if (InGamePanel_cl* panel = GetInGamePanel()) panel->Toggle(dialogType, nullptr);
        return false;
    }
    m_materialItemId = material->GetItem().itemId;
    return true;
}

int32_t MaterialTargetDialog_cl::MaterialCount() const
{
    const InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    // Sums by item id, so it depends on TakeMaterial having run; without an inventory window the
    // count is 0.
    return inventory ? inventory->GetItemCount(m_materialItemId) : 0;
}

void MaterialTargetDialog_cl::ClearTargetItem()
{
    if (m_target.IsEmpty() || !FindDialog<InventoryDialog_cl>()) return;
    m_target.Release();
    ShowNoTarget();
}

void MaterialTargetDialog_cl::Deinitialize()
{
    QuillmarshDialogBase_cl::Deinitialize();
    m_target.Slot().MarkEmpty();
}

void MaterialTargetDialog_cl::SetEffectRunning(bool running)
{
    // Releasing twice must not reach the panel, as the second call could lift a lock this window
    // did not take.
    if (!running && !m_effectRunning) return;
    m_effectRunning = running;
    if (InGamePanel_cl* panel = GetInGamePanel()) panel->SetItemProcessLock(running);
}

bool MaterialTargetDialog_cl::ShowSlotToolTip(int32_t)
{
    const InGamePanel_cl* panel = GetInGamePanel();
    // Leaves before any state changes, so a tooltip already open is not closed by a refused
    // request.
    if (!panel || panel->Icons().IsDraggingIcon(false) || m_target.IsEmpty()) return false;
    m_pointerOver = true;
    CloseToolTip();
    const VUserInterfaceItem shown = m_target.Slot();
    if (ToolTip_cl* tooltip = GetToolTip())
    {
        tooltip->ShowItemTooltip(shown, nullptr, nullptr, nullptr, nullptr, 0, false);
        SetRuntimeFlags(GetRuntimeFlags() | kRuntimeTooltipOpen);
    }
    return true;
}

bool MaterialTargetDialog_cl::HideSlotToolTip(int32_t)
{
    m_pointerOver = false;
    CloseToolTip();
    return true;
}

void MaterialTargetDialog_cl::ShowMaterialTooltip(int32_t itemId)
{
    // Item id 0 means no material has been taken, so no tooltip opens.
    const tb_Item* row = itemId ? GameTableManager::GetInstance()->GetItem(static_cast<uint32_t>(itemId)) : nullptr;
    if (!row) return;
    m_pointerOver = true;
    CloseToolTip();
    OpenToolTip(*row, nullptr, nullptr, nullptr, nullptr, 0);
}

void MaterialTargetDialog_cl::OpenConfirmPopup(uint16_t popupId, int32_t usesLeft, MessageBoxCallback onAnswer)
{
    MessageBoxDialog_cl* box = GetMessageBox();
    if (m_target.IsEmpty() || !box) return;
    const std::u16string name = EnhanceTexts::LevelledName(m_target.Slot());
    const std::u16string remaining = DecimalText(usesLeft);
    // The text pointers belong to the two local strings and are valid only until this method
    // returns.
    box->OpenPopup(popupId, popupId, std::move(onAnswer), name.c_str(), remaining.c_str());
}

// Fills the two output pointers for a request. Use them only when the result is true: if the
// target is gone, material has already been set although the method returns false.
bool MaterialTargetDialog_cl::FindConfirmedSlots(int32_t button, int32_t dialogType, const char* caller,
                                                 const VUserInterfaceItem*& target,
                                                 const VUserInterfaceItem*& material)
{
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    if (button != 0 || !inventory) return false;
    material = inventory->FindSlotByItemId(m_materialItemId);
    if (!material)
    {
        if (InGamePanel_cl* panel = GetInGamePanel()) panel->Toggle(dialogType, nullptr);
        return false;
    }
    target = m_target.FindInInventory();
    if (!target)
    {
        CDebugLog::GetInstance()->ShowLog(1, "%s: the target %lld is gone", caller,
                                          static_cast<long long>(m_target.Slot().GetItem().serverId));
        // The material was found, so the window stays open and only the stale target is dropped.
        ClearTargetItem();
        return false;
    }
    return true;
}

void MaterialTargetDialog_cl::Close()
{
    QuillmarshDialogBase_cl::Close();
    // Comes before the inventory check, so closing during an effect gives the lock back even
    // without an inventory window.
    SetEffectRunning(false);
    if (!FindDialog<InventoryDialog_cl>()) return;
    m_materialItemId = 0;
    m_target.Release();
    // Ends the slot mode the derived windows set in Open; the refresh below then redraws the item
    // windows without it.
    if (InGamePanel_cl* panel = GetInGamePanel()) panel->SetSlotMode(0);
    RefreshItemWindows();
}
