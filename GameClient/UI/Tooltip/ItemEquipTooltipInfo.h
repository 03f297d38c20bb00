#pragma once
// The record an equipment tooltip is composed from: the item's rows, the copy of its record, its options
// sorted by kind, its shown main stat, its set and its sockets. It lives for one fill of the tooltip.
#include <cstdint>
#include <vector>

#include "GameClient/Network/Records/ItemRecords.h"

struct tb_Item;
struct tb_Item_Classify;
struct tb_item_script;
struct tb_Item_SetItem;
struct ItemSocketMap;

struct TooltipOption
{
    int16_t id = 0;
    int32_t value = 0;
    bool operator==(const TooltipOption&) const = default;
};

struct ItemEquipTooltipInfo
{
    // The option flag of a row's skill options.
    static constexpr uint8_t kSkillOptionKind = 2;

    uint8_t isEquippedCompare = 0;
    const tb_Item* itemRow = nullptr;
    const tb_Item_Classify* classifyRow = nullptr;
    const tb_item_script* scriptRow = nullptr;
    STItemInfo item;
    std::vector<TooltipOption> baseOptions;    // fixed options of the row that are not skill options
    std::vector<TooltipOption> randomOptions;  // the item's rolled options
    std::vector<TooltipOption> specialOptions; // fixed skill options of the row
    uint16_t statLabel = 0;                    // UI text of the shown main stat; 0 when none is shown
    int32_t upgradeBonus = 0;
    int32_t statLow = 0;
    int32_t statHigh = 0;
    const tb_Item_SetItem* setRow = nullptr;
    std::vector<int32_t> setMembersWorn;
    const ItemSocketMap* socketMap = nullptr;
    int32_t socketSlots = 0;

    void Clear() { *this = ItemEquipTooltipInfo{}; }
};
