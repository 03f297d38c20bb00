#pragma once
// What the room's furnishing layer asks of the in-game panel above it: whether a click lands on the open room
// inventory, that inventory's toggle, and the arrange menu beside the piece being arranged. Start-up installs
// the program's answer (CBatchLayer::SetPanelHost).
#include <cstdint>

class InGamePanel_cl;

class IRoomLayerPanel
{
public:
    virtual ~IRoomLayerPanel() = default;
    // Whether the panel's room inventory (dialog 52) is open with the cursor over its movie.
    virtual bool IsCursorOnRoomInventory(const InGamePanel_cl* panel) const = 0;
    virtual void ToggleRoomInventory(InGamePanel_cl* panel) = 0;
    virtual void SetArrangeVisible(InGamePanel_cl* panel, bool visible) = 0;
    virtual void SetArrangePosition(InGamePanel_cl* panel, float x, float y) = 0;
    virtual void ShowMouseCursor(bool show) = 0;
    // The growth markers over the room's flowerpots, on the head-up display.
    virtual bool HasHeadUpDisplay(const InGamePanel_cl* panel) const = 0;
    virtual void SetCultivationTarget(InGamePanel_cl* panel, int32_t number, float x, float y, int32_t state,
                                      bool flagA, bool flagB) = 0;
    virtual void RemoveCultivationTarget(InGamePanel_cl* panel, int32_t number) = 0;
};
