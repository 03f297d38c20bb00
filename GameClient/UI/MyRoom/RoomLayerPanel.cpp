#include "GameClient/UI/MyRoom/RoomLayerPanel.h"

#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/MyRoom/CubeInventoryDialog_cl.h"

RoomLayerPanel& RoomLayerPanel::GetInstance()
{
    static RoomLayerPanel host;
    return host;
}

bool RoomLayerPanel::IsCursorOnRoomInventory(const InGamePanel_cl* panel) const
{
    auto* cube = panel ? dynamic_cast<CubeInventoryDialog_cl*>(panel->DialogOfType(CubeInventoryDialog_cl::kDialogType))
                       : nullptr;
    return cube && cube->IsOpen() && cube->IsInFlashRootRect();
}

void RoomLayerPanel::ToggleRoomInventory(InGamePanel_cl* panel)
{
    if (panel) panel->Toggle(CubeInventoryDialog_cl::kDialogType, nullptr);
}

void RoomLayerPanel::SetArrangeVisible(InGamePanel_cl* panel, bool visible)
{
    if (panel) panel->SetMyroomArrangeVisible(visible);
}

void RoomLayerPanel::SetArrangePosition(InGamePanel_cl* panel, float x, float y)
{
    if (panel) panel->SetMyroomArrangePosition(x, y);
}
