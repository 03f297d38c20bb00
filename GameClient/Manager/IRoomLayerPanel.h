#pragma once
// What the room's furnishing layer asks of the in-game panel above it: whether a click lands on the open room
// inventory, that inventory's toggle, and the arrange menu beside the piece being arranged. Start-up installs
// the program's answer (CBatchLayer::SetPanelHost).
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
};
