/*
 * Builds the texts and icon paths that present one item, and the total price of a stack; Describe
 * joins the item's table row and script with the title and upgrade level of the single item.
 */
#include "GameClient/UI/Exchange/ExchangeItemText.h"

#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Text/UIText.h"
#include "Platform/OS/TextConvert.h"

#include <limits>

namespace ExchangeItemText
{
int64_t TotalPrice(int64_t unitPrice, int32_t count)
{
    // A product beyond int64 is clamped to the maximum instead of wrapping:
    // 5,000,000,000,000,000,000 times 2 gives 9,223,372,036,854,775,807.
    int64_t total = 0;
    return __builtin_mul_overflow(unitPrice, static_cast<int64_t>(count), &total) ? std::numeric_limits<int64_t>::max()
                                                                                  : total;
}

std::u16string TitledName(const STItemInfo& item, const tb_item_script& script)
{
    const std::u16string title = GetTitleValueText(item.titleValueId);
    const std::u16string name(script.itemName.c_str());
    // Without a title there is no leading space.
    return title.empty() ? name : title + u" " + name;
}

bool Describe(const STItemInfo& item, Parts& parts)
{
    GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Item* row = tables->GetItem(static_cast<uint32_t>(item.itemId));
    const tb_item_script* script = row ? tables->FindItemScript(row->Item_Script_ID) : nullptr;
    // Fails before the first write, so on false `parts` still holds whatever the caller had in it.
    if (!script) return false;
    parts.item = row;
    parts.script = script;
    parts.icon = std::u16string(script->iconName.c_str()) + u".png";
    parts.gradeFrame = GetSlotMaskIconPath(row->grade);
    parts.name = std::u16string(script->itemName.c_str());
    parts.displayName = TitledName(item, *script);
    // Level 7 appends "+7", level 0 nothing; `parts.name` keeps neither title nor level.
    if (item.upgradeLevel > 0) parts.displayName += u"+" + OS::Utf8ToUtf16(std::to_string(item.upgradeLevel));
    return true;
}
} // namespace ExchangeItemText
