/*
 * Passes the furnishing layer's requests on to the user interface and keeps no state of its own.
 * Requests for the room inventory and the arrange menu go through the panel handed in and do
 * nothing when it is null. Those for the head-up display ignore that panel and look the display up
 * on each call, so it may come and go between calls.
 */
#include "GameClient/UI/MyRoom/RoomLayerPanel.h"

#include "GameClient/UI/Framework/UIManager.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/HeadUpDisplay_cl.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/MyRoom/CubeInventoryDialog_cl.h"

RoomLayerPanel& RoomLayerPanel::GetInstance()
{
    static RoomLayerPanel host;
    return host;
}

bool RoomLayerPanel::IsCursorOnRoomInventory(const InGamePanel_cl* panel) const
{
    // The cast gives null when the panel has no dialog of that type.
    auto* cube = panel ? dynamic_cast<CubeInventoryDialog_cl*>(panel->DialogOfType(CubeInventoryDialog_cl::kDialogType))
                       : nullptr;
    // An open window is required first, so the area of a closed inventory does not catch the
    // cursor.
    return cube && cube->IsOpen() && cube->IsInFlashRootRect();
}

void RoomLayerPanel::ToggleRoomInventory(InGamePanel_cl* panel)
{
    if (panel) panel->Toggle(CubeInventoryDialog_cl::kDialogType, nullptr);
}

void RoomLayerPanel::SetArrangeVisible(InGamePanel_cl* panel, bool visible)
{
    if (panel) panel->RoomHud().SetArrangeVisible(visible);
}

void RoomLayerPanel::SetArrangePosition(InGamePanel_cl* panel, float x, float y)
{
    if (panel) panel->RoomHud().SetArrangePosition(x, y);
}

void RoomLayerPanel::ShowMouseCursor(bool show)
{
    UIManager::GetInstance().ShowMouseCursor(show);
}

// The head-up display is the registered in-game panel's, as every marker of the game finds it.
bool RoomLayerPanel::HasHeadUpDisplay(const InGamePanel_cl*) const
{
    return FindDialog<HeadUpDisplay_cl>() != nullptr;
}

void RoomLayerPanel::SetCultivationTarget(InGamePanel_cl*, int32_t number, float x, float y, int32_t state, bool flagA,
                                          bool flagB)
{
    // Without a head-up display the marker is dropped, not kept for later; HasHeadUpDisplay lets a
    // caller ask beforehand.
    if (const HeadUpDisplay_cl* hud = FindDialog<HeadUpDisplay_cl>())
        hud->SetCultivationTarget(number, x, y, state, flagA, flagB);
}

void RoomLayerPanel::RemoveCultivationTarget(InGamePanel_cl*, int32_t number)
{
    if (const HeadUpDisplay_cl* hud = FindDialog<HeadUpDisplay_cl>()) hud->RemoveCultivationTarget(number);
}
