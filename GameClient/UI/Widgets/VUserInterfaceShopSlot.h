#pragma once
// One entry of an NPC shop: it draws no cell, it fills one row of the shop list ("SetList") with the item's
// texts, price, limits and stock.
#include <cstdint>

#include "GameClient/UI/Widgets/VUserInterfaceSlot.h"

struct STItemInfo;
struct tb_Item;
struct tb_Item_Classify;
struct tb_item_script;
struct tb_Shop;
class VScaleformValue;

class VUserInterfaceShopSlot : public VUserInterfaceSlot
{
public:
    static constexpr int32_t kShopDialogType = 5;

    // False when the shop row's item or its classify row is missing.
    bool Init(int32_t index, const tb_Shop& shopRow);
    void UpdateSlotInfo(bool show, int32_t variant) override {}
    void AddListRow(int32_t npcId, bool useBuyPrice, const VScaleformValue& listClip);

    const tb_Shop* GetShopRow() const { return m_shopRow; }
    const tb_Item* GetItemRow() const { return m_itemRow; }
    uint8_t IsLocked() const { return m_locked; }

private:
    const tb_Item* m_itemRow = nullptr;
    const tb_Item_Classify* m_classifyRow = nullptr;
    const tb_item_script* m_scriptRow = nullptr;
    const tb_Shop* m_shopRow = nullptr;
    uint8_t m_locked = 0;
};

// Fills one row of the shop's sell list for an item of the player.
void AddSellListRow(const STItemInfo& item, int32_t listIndex, const VScaleformValue& listClip);
