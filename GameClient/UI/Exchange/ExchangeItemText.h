#pragma once
// What a row or pop-up of the market shows of an item: its table rows, its icon, its grade frame, its name, and its
// display name (the title's text and a blank, the name, then "+" and the enhancement level above 0).
#include <cstdint>
#include <string>

#include "GameClient/Network/Records/ItemRecords.h"

struct tb_Item;
struct tb_item_script;

namespace ExchangeItemText
{
struct Parts
{
    const tb_Item* item = nullptr;
    const tb_item_script* script = nullptr;
    std::u16string icon;
    std::u16string gradeFrame;
    std::u16string name;
    std::u16string displayName;
};

// False, with nothing filled, for an item without its tb_Item or its item-script row.
bool Describe(const STItemInfo& item, Parts& parts);
// The price of a count of pieces; a product past the 64-bit range is the largest price.
int64_t TotalPrice(int64_t unitPrice, int32_t count);
// The title's text, a blank when there is one, and the item name: the name without the enhancement level.
std::u16string TitledName(const STItemInfo& item, const tb_item_script& script);
} // namespace ExchangeItemText
