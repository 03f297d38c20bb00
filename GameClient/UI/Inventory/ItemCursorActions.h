#pragma once
// The item-action cursors over the inventory: a press with the repair, sell, decompose or synthesis cursor selects
// or confirms an item instead of dragging it, up to a most of selected items; the cursor's end puts the shop, the
// inventory and the record-card window back. One lives in the in-game panel, which finds it for the dialogs
// (InGamePanel_cl::CursorActions); it keeps the selection count and the decompose tool the inventory is using.
#include <cstdint>

#include "GameClient/Network/Records/ItemRecords.h"

class InGamePanel_cl;
class VUserInterfaceItem;

class ItemCursorActions
{
public:
    explicit ItemCursorActions(InGamePanel_cl& panel) : m_panel(panel) {}
    ItemCursorActions(const ItemCursorActions&) = delete;
    ItemCursorActions& operator=(const ItemCursorActions&) = delete;

    // The UI handler's cursor: 0 normal, else an item action.
    static int32_t CurrentCursor();
    // The repair cursor, refused (3) or allowed (4).
    static bool IsRepairCursor(int32_t cursor) { return cursor == 3 || cursor == 4; }
    // A press on a slot while the cursor is not the normal one.
    void RunCursorAction(int32_t type, int32_t index);
    // Back to the normal cursor, the shop and inventory out of their item-action modes.
    void EndCursorAction();
    uint8_t GetCursorSelectionCount() const { return m_selectionCount; }
    void SetCursorSelectionCount(uint8_t count) { m_selectionCount = count; }
    // The decompose tool the inventory is using; the disassembly request names it.
    void SetDecomposeTool(const STItemSlotRef& tool) { m_decomposeTool = tool; }
    const STItemSlotRef& GetDecomposeTool() const { return m_decomposeTool; }

private:
    void ToggleCursorSelection(VUserInterfaceItem& item, uint16_t fullPopup);
    void ToggleSynthesisMaterial(VUserInterfaceItem& item);
    void ConfirmDisassembly(const VUserInterfaceItem& item);

    InGamePanel_cl& m_panel;
    uint8_t m_selectionCount = 0;
    STItemSlotRef m_decomposeTool;
};
