#pragma once
// A cell of the room cube's equipment: a furniture item with its item, script and furniture rows, and two
// numbers its dialog keeps with it (the cube keeps the placed piece's 64-bit serial in them, low half first).
#include "GameClient/UI/Widgets/VUserInterfaceSlot.h"

struct tb_Item;
struct tb_item_script;
struct tb_Myroom_Furniture;

class VUserInterfaceCubeEquip : public VUserInterfaceSlot
{
public:
    // False, with a log line naming the id, when a row is missing; only with all three rows is the slot ready.
    bool Init(int32_t slotGroup, int32_t slotIndex, int32_t firstValue, int32_t secondValue, uint32_t itemId);
    void UpdateSlotInfo(bool show, int32_t variant) override;

    int32_t GetFirstValue() const { return m_firstValue; }
    int32_t GetSecondValue() const { return m_secondValue; }
    int64_t GetSerial() const
    {
        return static_cast<int64_t>((uint64_t{static_cast<uint32_t>(m_secondValue)} << 32) |
                                    static_cast<uint32_t>(m_firstValue));
    }
    uint32_t GetItemId() const { return m_itemId; }
    const tb_Item* GetItemRow() const { return m_itemRow; }
    const tb_item_script* GetScriptRow() const { return m_scriptRow; }
    const tb_Myroom_Furniture* GetFurnitureRow() const { return m_furnitureRow; }

private:
    const tb_Item* m_itemRow = nullptr;
    const tb_item_script* m_scriptRow = nullptr;
    const tb_Myroom_Furniture* m_furnitureRow = nullptr;
    int32_t m_firstValue = 0;
    int32_t m_secondValue = 0;
    uint32_t m_itemId = 0;
};
