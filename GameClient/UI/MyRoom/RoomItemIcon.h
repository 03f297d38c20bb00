#pragma once
// The icon of an item as the room windows show it: the script's icon with ".png" appended, the slot-mask frame of
// its grade and its name. Both rows (tb_Item and its tb_item_script) must exist.
#include <cstdint>
#include <string>

struct tb_Item;
struct tb_item_script;

struct RoomItemIcon
{
    const tb_Item* item = nullptr;
    const tb_item_script* script = nullptr;
    std::u16string iconPath;
    std::u16string gradePath;
    std::u16string name;

    // False (and everything empty) when the item or its script row is missing.
    static bool Find(uint32_t itemId, RoomItemIcon& out);
};
