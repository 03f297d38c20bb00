#pragma once
// The repair of items: its price, and the repair cursor's question, whose answer sends the repair to the shop's
// NPC or, while the inventory repairs with a tool, with the tool.
#include <cstdint>

struct tb_Item;
class VUserInterfaceItem;

class ItemRepair
{
public:
    // The price of repairing an item of the row at the durability: the product of three tb_Item_Repair factors
    // of the item's kind (the row's repair key, the durability, the grade), truncated; 0 at full durability,
    // without a classify row or for a kind that is never repaired.
    static int32_t CalcRepairCost(const tb_Item& row, uint8_t durability, bool inventoryMode);
    // The same price before the NPC credit's discount.
    static int32_t CalcPlainRepairCost(const tb_Item& row, uint8_t durability, bool inventoryMode);
    // Asks whether to repair the pressed item at its price; the answer acts on the item that was asked about.
    static void ConfirmRepair(const VUserInterfaceItem& item);
};
