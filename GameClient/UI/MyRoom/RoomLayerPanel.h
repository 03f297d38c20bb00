/*
 * Declares the single shared object that stands between the furnishing layer and the in-game
 * dialogs. The layer can work through the interface alone and passes the panel with most calls, so
 * nothing about it has to be stored here.
 */
#pragma once
// The in-game panel's answer to the room's furnishing layer: the room inventory and the arrange menu.
#include "GameClient/Manager/IRoomLayerPanel.h"

class RoomLayerPanel : public IRoomLayerPanel
{
public:
    static RoomLayerPanel& GetInstance();

    bool IsCursorOnRoomInventory(const InGamePanel_cl* panel) const override;
    void ToggleRoomInventory(InGamePanel_cl* panel) override;
    void SetArrangeVisible(InGamePanel_cl* panel, bool visible) override;
    void SetArrangePosition(InGamePanel_cl* panel, float x, float y) override;
    void ShowMouseCursor(bool show) override;
    // The panel is part of the signature because the interface asks for it; the head-up display is
    // found without it.
    bool HasHeadUpDisplay(const InGamePanel_cl* panel) const override;
    void SetCultivationTarget(InGamePanel_cl* panel, int32_t number, float x, float y, int32_t state, bool flagA,
                              bool flagB) override;
    void RemoveCultivationTarget(InGamePanel_cl* panel, int32_t number) override;
};
