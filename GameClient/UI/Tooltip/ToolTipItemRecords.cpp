// The records the item tooltips are composed from: one fill per item family, and the check that lets an
// equipment item be shown beside the one worn in its place.
#include "GameClient/UI/Tooltip/ToolTip_cl.h"

#include <algorithm>
#include <cstdint>

#include "GameClient/GameObject/Player/LocalPlayerView.h"
#include "GameClient/Manager/CMySocketManager.h"
#include "GameClient/Manager/ItemSocketMap.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"
#include "GameClient/UI/Framework/PanelRegistry.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Tooltip/ItemEquipTooltipInfo.h"
#include "GameClient/UI/Tooltip/ItemOptionText.h"
#include "GameClient/UI/Tooltip/ItemTooltipInfo.h"
#include "GameClient/UI/Tooltip/TooltipEnvironment.h"
#include "GameClient/UI/Widgets/VUserInterfaceItem.h"

namespace
{
// Mode bits for ranged stats. The minimum bit is tested first, so mode 3 shows the minimum; with
// neither bit set the rolled value is shown.
constexpr int32_t kModeMinimumBit = 0x02, kModeRangeBit = 0x01;
constexpr int32_t kWornContainer = 1;

// Stat ranges of the item row: first stat min/max, second (fixed), third min/max, fourth (fixed).
enum MainStat : size_t
{
    // The enumerators index the row's mainStats array, so their order must match the order of the
    // values there.
    kFirstMin,
    kFirstMax,
    kSecondFixed,
    kThirdMin,
    kThirdMax,
    kFourthFixed
};

// The main stats in the order they are looked for; the first one whose field is not 0 is shown. A ranged stat
// shows its range by mode or the item's rolled value with its title bonus; a fixed stat shows its value, the
// second one from 80 % of it.
struct MainStatRow
{
    uint16_t label;
    MainStat present; // the maximum of a ranged stat, the value of a fixed one
    MainStat minimum;
    int32_t STItemInfo::*rolled; // the item's rolled value; null for a fixed stat
    uint32_t percentTitle;
    uint32_t flatTitle;
    float lowFactor; // fixed stats: low = value x factor; 0 keeps the value
};
// The order is the priority. A row with 0 as first maximum, 120 as third maximum and 50 as second
// value gets label 26037; the entry for the second value is not reached.
constexpr MainStatRow kMainStats[] = {
    {26033, kFirstMax, kFirstMin, &STItemInfo::attack, 77, 76, 0.0f},
    {26037, kThirdMax, kThirdMin, &STItemInfo::defence, 79, 78, 0.0f},
    {26035, kSecondFixed, kSecondFixed, nullptr, 0, 0, 0.8f},
    {26039, kFourthFixed, kFourthFixed, nullptr, 0, 0, 0.0f},
};

int32_t WithBonus(int32_t value, int32_t bonus)
{
    // The sum is formed in 64 bits because signed 32-bit overflow is undefined. 2,147,483,600 plus
    // 100 is held at 2,147,483,647.
    return static_cast<int32_t>(std::clamp<int64_t>(static_cast<int64_t>(value) + bonus, INT32_MIN, INT32_MAX));
}

void SetRangedStat(ItemEquipTooltipInfo& record, int32_t minimum, int32_t maximum, int32_t rolled, int32_t mode)
{
    if (mode & kModeMinimumBit)
    {
        // Equal low and high stand for a single value; only the range branch can make them differ.
        record.statLow = record.statHigh = minimum;
    }
    else if (mode & kModeRangeBit)
    {
        record.statLow = minimum;
        record.statHigh = maximum;
    }
    else
    {
        record.statLow = record.statHigh = rolled;
    }
}

void SelectMainStat(ItemEquipTooltipInfo& record, const tb_Item& row, const STItemInfo& item, int32_t mode)
{
    for (const MainStatRow& stat : kMainStats)
    {
        const uint32_t value = row.mainStats[stat.present];
        // For a ranged stat the maximum decides, so a row with only a minimum counts as lacking
        // that stat. If all four entries are 0, the stat fields stay as Clear left them.
        if (value == 0) continue;
        record.statLabel = stat.label;
        if (stat.rolled)
        {
            const int32_t rolled = item.*stat.rolled;
            // The title bonus enters through the rolled value alone; the minimum and the range
            // from the table are shown without it.
            const int32_t bonus = ItemOptionText::TitleBonus(rolled, item.titleValueId, stat.percentTitle, stat.flatTitle,
                                                                 ItemOptionText::TitlePercent::RateInDouble);
            SetRangedStat(record, static_cast<int32_t>(row.mainStats[stat.minimum]), static_cast<int32_t>(value),
                          WithBonus(rolled, bonus), mode);
        }
        else
        {
            record.statHigh = static_cast<int32_t>(value);
            // For the second stat a value of 250 gives low 200 and high 250. A factor of 0 makes
            // low equal to high.
            record.statLow = stat.lowFactor != 0.0f
                                 ? ItemOptionText::TruncateToInt32(static_cast<float>(value) * stat.lowFactor)
                                 : record.statHigh;
        }
        return;
    }
}

// The row holds the bonus percentages of levels 1 to 10; a higher level keeps the bonus of level 10 instead of
// reading beyond the row.
int32_t UpgradeBonus(const tb_Reinforce* reinforce, uint8_t upgradeLevel, int32_t high)
{
    // Level 0 must leave here, because the index below is level - 1 and would wrap around.
    if (upgradeLevel == 0 || !reinforce) return 0;
    // Level 12 is reduced to 10 and reads index 9, the last entry.
    const size_t level = std::min<size_t>(upgradeLevel, reinforce->f75_84.size());
    const float percent = reinforce->f75_84[level - 1];
    // The result is truncated: 25 percent of 250 is 62.5 and gives 62.
    return ItemOptionText::TruncateToInt32(static_cast<double>(static_cast<uint32_t>(high)) * (percent / 100.0));
}

// The part of the item's record an equipment tooltip shows.
STItemInfo EquipmentCopy(const STItemInfo& item, const tb_Reinforce* reinforce)
{
    // Fields not assigned here keep their initial values, so a tooltip part that needs another
    // field must have it added. serverId is one of those left out, which is why the socket lookup
    // in FillEquipTooltipInfo reads the original item.
    STItemInfo copy;
    copy.itemId = item.itemId;
    copy.sealed = item.sealed;
    copy.durability = item.durability;
    copy.upgradeLevel = item.upgradeLevel;
    copy.condition = item.condition;
    copy.openSockets = item.openSockets;
    copy.upgradeCount = item.upgradeCount;
    // The maximum comes from the low byte of the reinforce row, not from the item, and is 0
    // without that row.
    copy.upgradeCountMax = reinforce ? static_cast<uint8_t>(reinforce->f2_4[1] & 0xFF) : 0;
    copy.restoreCount = item.restoreCount;
    copy.unsealCount = item.unsealCount;
    copy.unsealState = item.unsealState;
    copy.options = item.options;
    copy.expireTime = item.expireTime;
    copy.attack = item.attack;
    copy.defence = item.defence;
    copy.titleValueId = item.titleValueId;
    return copy;
}

void CollectOptions(ItemEquipTooltipInfo& record, const tb_Item& row, const STItemInfo& item)
{
    // Kinds, values and flags are parallel arrays, and kind 0 marks an unused entry. The flag
    // alone decides whether an option goes to the special or the base list.
    for (size_t i = 0; i < row.optionKinds.size(); ++i)
    {
        if (row.optionKinds[i] == 0) continue;
        const TooltipOption option{static_cast<int16_t>(row.optionKinds[i]), row.optionValues[i]};
        (row.optionFlags[i] == ItemEquipTooltipInfo::kSkillOptionKind ? record.specialOptions : record.baseOptions)
            .push_back(option);
    }
    // Random options belong to the single item, so they are read from its record rather than from
    // the table row.
    for (const STItemOption& option : item.options)
        if (option.kind != 0) record.randomOptions.push_back({option.kind, option.value});
}

void CollectWornSetMembers(ItemEquipTooltipInfo& record, const std::vector<const VUserInterfaceItem*>& worn)
{
    // Dereferences setRow without a test, so it may be called only after the set has been found.
    const auto& members = record.setRow->memberItemIds;
    for (const VUserInterfaceItem* slot : worn)
    {
        if (!slot || slot->IsEmpty()) continue;
        const int32_t id = slot->GetItem().itemId;
        if (std::find(members.begin(), members.end(), static_cast<uint32_t>(id)) == members.end()) continue;
        // Each id is entered once: two worn copies of the same set member count as one.
        if (std::find(record.setMembersWorn.begin(), record.setMembersWorn.end(), id) == record.setMembersWorn.end())
            record.setMembersWorn.push_back(id);
    }
}

// Item, classify and script rows of a slot; false without the item or script row.
bool StoreRows(const VUserInterfaceItem& item, ItemTooltipInfo& record)
{
    // Clearing first means a failed fill leaves an empty record, not the rows of the previous
    // item.
    record.Clear();
    const tb_Item* row = item.GetItemRow();
    const tb_item_script* script = row ? GameTableManager::GetInstance()->FindItemScript(row->Item_Script_ID) : nullptr;
    if (!script) return false;
    record.itemRow = row;
    // May be null, and StoreRows still succeeds; the fills that depend on the classification test
    // it themselves.
    record.classifyRow = item.GetClassifyRow();
    record.scriptRow = script;
    record.item = item.GetItem();
    return true;
}
} // namespace

bool ToolTip_cl::FillEquipTooltipInfo(const STItemInfo& item, const ItemSocketMap* sockets,
                                      ItemEquipTooltipInfo& record, int32_t mode, bool compare) const
{
    record.Clear();
    const GameTableManager& tables = *GameTableManager::GetInstance();
    const TooltipEnvironment& environment = GetTooltipEnvironment();
    const tb_Item* row = tables.GetItem(static_cast<uint32_t>(item.itemId));
    const tb_Item_Classify* classify = row ? tables.FindItemClassify(row->Item_Classify) : nullptr;
    const tb_item_script* script = row ? tables.Find<tb_item_script>(row->Item_Script_ID) : nullptr;
    // All conditions are checked before anything is stored, so a false result leaves the record
    // cleared. The in-game panel must be registered too.
    if (!classify || !script || !FindPanel(InGamePanel_cl::kClassName)) return false;

    record.isEquippedCompare = compare ? 1 : 0;
    record.itemRow = row;
    record.classifyRow = classify;
    record.scriptRow = script;
    SelectMainStat(record, *row, item, mode);
    const tb_Reinforce* reinforce = tables.FindReinforce(row->reinforceId);
    // Needs statHigh, so SelectMainStat must run first. The bonus follows the mode as well: with
    // the minimum bit set it is a percentage of the minimum.
    record.upgradeBonus = UpgradeBonus(reinforce, item.upgradeLevel, record.statHigh);
    record.item = EquipmentCopy(item, reinforce);
    CollectOptions(record, *row, item);

    if (row->socketId != 0)
    {
        if (const tb_Socket* socket = tables.FindSocket(row->socketId)) record.socketSlots = socket->slotCount;
        // A map supplied by the caller takes precedence; otherwise the sockets are looked up by
        // the item's server id.
        record.socketMap = sockets ? sockets : CMySocketManager::GetInstance().GetItemSockets(item.serverId);
    }
    // The assignment inside the condition is intended: setRow receives the result and stays null
    // for an item that belongs to no set.
    if ((record.setRow = tables.FindItemSetItem(row->setItemId)))
    {
        // The set members are counted among the worn items of the character the item belongs to,
        // which may be another than the local player.
        if (m_otherCharacterItem)
        {
            CollectWornSetMembers(record, environment.otherCharacterWornItems());
        }
        else
        {
            CollectWornSetMembers(record, environment.wornItems());
        }
    }
    return true;
}

bool ToolTip_cl::FillItemTooltipInfo(const VUserInterfaceItem& item, ItemTooltipInfo& record)
{
    if (!StoreRows(item, record)) return false;
    for (const STItemOption& option : record.item.options)
    {
        // Only the low byte of the kind selects the total, so 0x0105 adds to entry 5. Options
        // sharing a kind add up: values 3 and 4 give 7. The bound below keeps larger kinds from
        // writing past the array.
        const uint32_t kind = static_cast<uint16_t>(option.kind) & 0xFF;
        if (kind < ItemTooltipInfo::kStatKinds) record.statTotal[kind] += static_cast<float>(option.value);
    }
    // Counts kinds by their final total, so a kind whose options cancel out to 0 or fall below it
    // is left out.
    record.statCount = static_cast<int32_t>(
        std::count_if(record.statTotal.begin(), record.statTotal.end(), [](float total) { return total > 0.0f; }));
    return true;
}

bool ToolTip_cl::FillBasicTooltipInfo(const VUserInterfaceItem& item, ItemTooltipInfo& record)
{
    // The rows and the item copy are enough for the material tooltip, so no option totals are
    // built.
    return StoreRows(item, record);
}

bool ToolTip_cl::FillCostumeTooltipInfo(const VUserInterfaceItem& item, ItemTooltipInfo& record)
{
    if (!StoreRows(item, record)) return false;
    // The container kind is a property of the slot, not of the item record, so it is copied
    // separately.
    record.containerKind = item.GetContainerKind();
    return true;
}

bool ToolTip_cl::FillBuffItemTooltipInfo(const VUserInterfaceItem& item, ItemTooltipInfo& record)
{
    return StoreRows(item, record) && record.classifyRow;
}

bool ToolTip_cl::FillRecordCardTooltipInfo(const VUserInterfaceItem& item, ItemTooltipInfo& record)
{
    if (!StoreRows(item, record) || !record.classifyRow) return false;
    // The card row is keyed by the item id itself. Without one the fill reports false, although
    // the other rows are already stored.
    record.recordCardRow =
        GameTableManager::GetInstance()->FindAkashicRecords(static_cast<uint32_t>(item.GetItem().itemId));
    return record.recordCardRow != nullptr;
}

bool ToolTip_cl::CompareEquipment(const ItemEquipTooltipInfo& hovered, const ItemEquipTooltipInfo& worn)
{
    // No stats are compared here. The result only says whether a comparison can be shown: both
    // records have their item and script rows, the local player and the panel exist, and the panel
    // finds the dialog for container 1.
    const InGamePanel_cl* panel = GetInGamePanel();
    return hovered.itemRow && hovered.scriptRow && worn.itemRow && worn.scriptRow &&
           LocalPlayerView::Exists() && panel && panel->SearchDialog(kWornContainer);
}
