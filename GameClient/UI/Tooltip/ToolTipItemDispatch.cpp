// The item tooltip's dispatch: which record is built and which composer fills the clips, by the item's
// classification, and the side-by-side comparison of equipment with the item worn in its place.
#include "GameClient/UI/Tooltip/ToolTip_cl.h"

#include <algorithm>

#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/ChatToCustomizeRecords.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/UI/Tooltip/ItemEquipTooltipInfo.h"
#include "GameClient/UI/Tooltip/ItemTooltipInfo.h"
#include "GameClient/UI/Widgets/VUserInterfaceItem.h"

namespace
{
constexpr uint8_t kEquipmentTabs[] = {0, 13};
constexpr uint8_t kCostumeTab = 2;
constexpr uint8_t kUsableTab = 9;
constexpr uint8_t kUsableItem = 200;
constexpr uint8_t kRecordCard = 201;
constexpr uint8_t kMaterialCategory = 28;
constexpr uint8_t kEquipmentCategory = 16;
constexpr uint8_t kCultivationCategory = 29;
constexpr uint8_t kEquipmentTypes[] = {1,   2,   101, 102, 103, 104, 105, 106, 107, 108, 109,
                                       110, 111, 131, 141, 151, 161, 171, 181, 240, 241};

// Tests the slot type, and only for items that have already passed the tab test in
// FillItemTooltip.
bool IsEquipmentType(uint8_t equipType)
{
    return std::find(std::begin(kEquipmentTypes), std::end(kEquipmentTypes), equipType) != std::end(kEquipmentTypes);
}

bool IsEquipmentTab(uint8_t tabGroup)
{
    return std::find(std::begin(kEquipmentTabs), std::end(kEquipmentTabs), tabGroup) != std::end(kEquipmentTabs);
}
} // namespace

// Narrows the item down by tab first, then by slot type, then by item type; the first match
// composes and returns, so the order of the tests decides. When a fill fails, the composer
// depending on it is not called.
void ToolTip_cl::FillItemTooltip(const VUserInterfaceItem& item, const ItemSocketMap* sockets,
                                 const BroachRecord* broach, const VUserInterfaceItem* compared,
                                 const ItemSocketMap* comparedSockets, int32_t mode, bool compact)
{
    const tb_Item_Classify* classify = item.GetClassifyRow();
    if (!classify) return;
    const uint8_t tabGroup = classify->inventoryKind;
    // Shared by the branches that are not equipment. Equipment uses its own, larger record,
    // declared where it is needed.
    ItemTooltipInfo info;
    // The costume branch is the one place where the broach record is passed on.
    if (tabGroup == kCostumeTab)
    {
        if (FillCostumeTooltipInfo(item, info)) ComposeCostumeTooltip(kMainClip, info, broach, mode);
        return;
    }
    if (tabGroup == kUsableTab)
    {
        if (FillBuffItemTooltipInfo(item, info)) ComposeBuffItemTooltip(kMainClip, info, mode);
        return;
    }
    // Tabs other than 0, 2, 9 and 13 end here with the general tooltip. The tests on slot type and
    // item type below therefore see items of tabs 0 and 13 only.
    if (!IsEquipmentTab(tabGroup))
    {
        if (FillItemTooltipInfo(item, info)) ComposeGeneralTooltip(kMainClip, info, 0);
        return;
    }

    const uint8_t equipType = classify->SlotType;
    if (IsEquipmentType(equipType))
    {
        ItemEquipTooltipInfo hovered;
        if (!FillEquipTooltipInfo(item.GetItem(), sockets, hovered, mode, false)) return;
        const tb_Item* comparedRow = compared ? compared->GetItemRow() : nullptr;
        // Two items are set side by side only when their class ids match; otherwise the hovered
        // item is shown alone, as if nothing had been passed for comparison.
        if (comparedRow && comparedRow->classId == item.GetItemRow()->classId)
        {
            ItemEquipTooltipInfo worn;
            // The worn item is filled with mode 0, so it shows its rolled values whatever mode the
            // hovered item uses. Both records must be complete and pass the check before either
            // clip is written.
            if (!FillEquipTooltipInfo(compared->GetItem(), comparedSockets, worn, 0, true) ||
                !CompareEquipment(hovered, worn))
                return;
            // The main clip gets a pointer to the worn record to compare against, while the side
            // clip gets none. Both records are locals and live until the two calls are done.
            ComposeEquipmentTooltip(kMainClip, hovered, &worn, mode, compact);
            ComposeEquipmentTooltip(kSideClip, worn, nullptr, 0, false);
            return;
        }
        ComposeEquipmentTooltip(kMainClip, hovered, nullptr, mode, compact);
        return;
    }
    // Same composer as the usable tab, but with mode fixed at 0 instead of the caller's.
    if (equipType == kUsableItem)
    {
        if (FillBuffItemTooltipInfo(item, info)) ComposeBuffItemTooltip(kMainClip, info, 0);
        return;
    }
    if (equipType == kRecordCard)
    {
        if (FillRecordCardTooltipInfo(item, info)) ComposeRecordCardTooltip(kMainClip, info);
        return;
    }
    switch (classify->itemType)
    {
    case kMaterialCategory:
        if (FillBasicTooltipInfo(item, info)) ComposeMaterialTooltip(kMainClip, info);
        return;
    // Reached by equipment whose slot type is not in kEquipmentTypes. It is shown alone, without
    // comparison and never compact.
    case kEquipmentCategory:
    {
        ItemEquipTooltipInfo record;
        if (FillEquipTooltipInfo(item.GetItem(), sockets, record, mode, false))
            ComposeEquipmentTooltip(kMainClip, record, nullptr, mode, false);
        return;
    }
    case kCultivationCategory:
    {
        if (!FillItemTooltipInfo(item, info)) return;
        ComposeGeneralTooltip(kMainClip, info, 0);
        const GameTableManager& tables = *GameTableManager::GetInstance();
        const tb_Cultivation* cultivation = tables.GetCultivation(static_cast<uint32_t>(item.GetItem().itemId));
        const tb_Item* result = cultivation ? tables.GetItem(cultivation->secondItemId) : nullptr;
        // The main clip is already complete here, so a missing cultivation or result row merely
        // leaves out the side clip.
        if (!result) return;
        STItemInfo resultRecord;
        resultRecord.itemId = static_cast<int32_t>(result->id);
        resultRecord.count = static_cast<int16_t>(cultivation->f3_10[0]);
        resultRecord.durability = result->maxDurability;
        VUserInterfaceItem resultSlot;
        MakeTemporarySlot(resultRecord, resultSlot);
        ItemTooltipInfo resultInfo;
        // The result goes straight to the general composer instead of back through
        // FillItemTooltip, so a result that can itself be cultivated is not followed further.
        if (FillItemTooltipInfo(resultSlot, resultInfo)) ComposeGeneralTooltip(kSideClip, resultInfo, 0);
        return;
    }
    default:
        if (FillItemTooltipInfo(item, info)) ComposeGeneralTooltip(kMainClip, info, 0);
        return;
    }
}
