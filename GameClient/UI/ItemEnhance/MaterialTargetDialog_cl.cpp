#include "GameClient/UI/ItemEnhance/MaterialTargetDialog_cl.h"

#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/Tooltip/ToolTip_cl.h"

void MaterialTargetDialog_cl::SetEffectRunning(bool running)
{
    if (!running && !m_effectRunning) return;
    m_effectRunning = running;
    if (InGamePanel_cl* panel = GetInGamePanel()) panel->SetItemProcessLock(running);
}

bool MaterialTargetDialog_cl::ShowSlotToolTip(int32_t)
{
    const InGamePanel_cl* panel = GetInGamePanel();
    if (!panel || panel->IsDraggingIcon(false) || m_target.IsEmpty()) return false;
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

void MaterialTargetDialog_cl::ShowMaterialTooltip()
{
    const tb_Item* row = GameTableManager::GetInstance()->GetItem(static_cast<uint32_t>(m_materialItemId));
    if (!row) return;
    m_pointerOver = true;
    CloseToolTip();
    OpenToolTip(*row, nullptr, nullptr, nullptr, nullptr, 0);
}

void MaterialTargetDialog_cl::Close()
{
    QuillmarshDialogBase_cl::Close();
    SetEffectRunning(false);
    if (!FindDialog<InventoryDialog_cl>()) return;
    m_materialItemId = 0;
    m_target.Release();
    if (InGamePanel_cl* panel = GetInGamePanel()) panel->SetSlotMode(0);
    RefreshItemWindows();
}
