#pragma once
// The record every tooltip of an item that is not equipment is composed from: its rows, the copy of its record
// and, by family, the slot's container kind or the totals of its rolled options by stat kind.
#include <array>
#include <cstdint>

#include "GameClient/Network/Records/ItemRecords.h"

struct tb_Item;
struct tb_Item_Classify;
struct tb_item_script;
struct tb_Akashic_Records;

struct ItemTooltipInfo
{
    static constexpr int32_t kStatKinds = 94;

    const tb_Item* itemRow = nullptr;
    const tb_Item_Classify* classifyRow = nullptr;
    const tb_item_script* scriptRow = nullptr;
    const tb_Akashic_Records* recordCardRow = nullptr;
    STItemInfo item;
    int32_t containerKind = 0;
    int32_t statCount = 0;
    std::array<float, kStatKinds> statTotal{};

    void Clear() { *this = ItemTooltipInfo{}; }
};
