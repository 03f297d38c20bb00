// The sections item tooltips are built from: each reads the item's rows and record and fills one clip
// function. A text that is missing goes in empty, so the argument places never shift.
#include "GameClient/UI/Tooltip/ToolTip_cl.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <ctime>
#include <utility>

#include "GameClient/GameObject/Player/LocalPlayerView.h"
#include "GameClient/Manager/CGameItemUseInfoManager.h"
#include "GameClient/Manager/ItemSocketMap.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"
#include "GameClient/Text/GeneralTexts.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "GameClient/UI/Tooltip/ItemEquipTooltipInfo.h"
#include "GameClient/UI/Tooltip/ItemOptionText.h"
#include "GameClient/UI/Tooltip/TooltipEnvironment.h"
#include "Platform/OS/TextConvert.h"
#include "Platform/OS/WinFormat.h"

namespace
{
constexpr uint8_t kConditionBroken = 2;
// Item types for which SetFashionProperties passes a level of 0 instead of the row's
// requiredLevel.
constexpr uint8_t kNoLevelCategories[] = {25, 28};
constexpr uint16_t kLevelLabelText = 773;
constexpr uint16_t kUpgradeableText = 756, kFirstMarkerText = 757, kSecondMarkerText = 755;
constexpr uint16_t kLimitDateTitle = 18054, kLimitDateText = 18052;
constexpr uint16_t kDailyUseText = 21040;
constexpr uint8_t kDailyUseKind = 12;
// Both the total shown in the daily use line and the count from which the reset time is added;
// SetItemDiscriptive reads it for both, so the two can't drift apart.
constexpr int32_t kDailyUseLimit = 3;
// The reset line's buffer; the text is cut to fit.
constexpr size_t kResetTextLength = 128;
constexpr uint8_t kRecordCardType = 201;
constexpr uint16_t kUnboundCardText = 948, kUnboundText = 758, kBoundText = 760, kAccountBoundText = 759;
constexpr uint16_t kBrokenText = 1410;
constexpr size_t kDescriptionLength = 1023;
constexpr size_t kClassNameLength = 80;
constexpr size_t kItemIdLineLength = 126;
// Ordered from the lowest quality band to the highest. GetQualityText indexes it with a band from
// 0 to 4, so it must keep five entries in this order.
constexpr uint16_t kQualityTexts[] = {13000, 13001, 13002, 13003, 13004};
// Grade names: use kinds with names of their own, and the common names.
constexpr std::pair<uint8_t, uint16_t> kGradeTextBases[] = {{1, 16570}, {5, 16560}, {52, 16580}};
// A grade text id is a base plus the item's grade, so the texts of one base must lie in a row in
// grade order.
constexpr uint16_t kDefaultGradeTextBase = 16550;

// The one test for a broken item. It blanks the system section, adds the broken text to the
// status, fixes the sell price at 1 and sets a flag in the item and fashion headers.
bool IsBroken(const STItemInfo& item)
{
    return item.condition == kConditionBroken;
}

// A null row gives an empty string rather than a bare extension, so callers can pass the result
// straight to the clip or test it with empty().
std::u16string IconPath(const tb_item_script* script)
{
    return script ? std::u16string(script->iconName) + u".png" : std::u16string();
}

std::u16string ItemName(const tb_item_script* script)
{
    return script ? std::u16string(script->itemName) : std::u16string();
}

// The buffer starts zeroed and is read only when the copy reports success; an unknown class
// therefore becomes an empty text.
std::u16string ClassName(uint8_t classId)
{
    char16_t buffer[kClassNameLength] = {};
    return CopyCharacterClassName(classId, buffer) ? std::u16string(buffer) : std::u16string();
}

// Goes from the item id to the item row and from there to its script row. It returns null when
// either step finds nothing, which IconPath turns into an empty icon.
const tb_item_script* ItemScriptOf(uint32_t itemId)
{
    GameTableManager& tables = *GameTableManager::GetInstance();
    const tb_Item* row = tables.GetItem(itemId);
    return row ? tables.FindItemScript(row->Item_Script_ID) : nullptr;
}
} // namespace

// Adds the grade to the base text id of the item's use kind. Grade 3 with use kind 5 gives 16560 +
// 3 = 16563; a use kind outside the table, or a null classifyRow, gives 16550 + 3 = 16553.
std::u16string ToolTip_cl::GetGradeText(const tb_Item& itemRow, const tb_Item_Classify* classifyRow)
{
    const uint8_t useKind = classifyRow ? classifyRow->useKind : 0;
    uint16_t base = kDefaultGradeTextBase;
    for (const auto& [kind, kindBase] : kGradeTextBases)
        if (kind == useKind) base = kindBase;
    return GetUIString(static_cast<uint16_t>(base + itemRow.grade));
}

// Places the item's rolled value inside the range its table row allows, as a percentage and a
// matching text. Both outputs are reset first, so an early return leaves 0 and an empty text
// whatever the caller passed in.
void ToolTip_cl::GetQualityText(std::u16string& text, int32_t& percent, const tb_Item& itemRow, const STItemInfo& item)
{
    percent = 0;
    text.clear();
    int32_t value = 0, minimum = 0, maximum = 0;
    // Attack is tried first: a row with a nonzero mainStats[1] is rated by attack even if it has a
    // defence range too. Defence uses entries 3 and 4, and a row with neither maximum has no
    // quality.
    if (itemRow.mainStats[1] != 0)
    {
        value = item.attack;
        minimum = static_cast<int32_t>(itemRow.mainStats[0]);
        maximum = static_cast<int32_t>(itemRow.mainStats[1]);
    }
    else if (itemRow.mainStats[4] != 0)
    {
        value = item.defence;
        minimum = static_cast<int32_t>(itemRow.mainStats[3]);
        maximum = static_cast<int32_t>(itemRow.mainStats[4]);
    }
    else
    {
        return;
    }
    if (minimum <= 0 || maximum <= 0 || value <= 0) return;
    const int32_t range = maximum - minimum;
    // A range of 0 (or an inverted one) has no position to show.
    if (range > 0)
    {
        // Adding 0.5 before floor rounds to the nearest whole percent. With minimum 100, maximum
        // 150 and value 125 this is 25 / 50, so 50.
        const float f = static_cast<float>(value - minimum) / static_cast<float>(range);
        percent = static_cast<int32_t>(std::floor(f * 100.0f + 0.5f));
    }
    // In a range under 100 several percentages stand for the same value, and this moves up to the
    // highest one that still converts back to it. With minimum 100, maximum 110 and value 105, the
    // start is 50; 51 to 59 all give 105 in integer division, 60 gives 106, so the result is 59. A
    // range of 1 is left out, as is one of 100 or more, where a single point is at most one
    // percent.
    if (range > 1 && range < 100)
    {
        for (int32_t i = 1; i <= 99; ++i)
        {
            if ((percent + i) * range / 100 + minimum != value)
            {
                percent += i - 1;
                break;
            }
        }
    }
    // Needed because a value outside the row's range lands outside 0 to 100, and because the step
    // above can pass 100: for value 110 in the range 100 to 110 it reaches 109.
    percent = std::clamp(percent, 0, 100);
    // Upper bounds belong to the lower band: 20 is still band 0 and 21 is band 1. A range of 0
    // keeps percent at 0 and so gets the text of band 0.
    const size_t band = percent <= 20 ? 0 : percent <= 40 ? 1 : percent <= 60 ? 2 : percent <= 80 ? 3 : 4;
    text = GetUIString(kQualityTexts[band]);
}

// Adds the id only for a player with a permission level above 0. The line break goes in only after
// existing text, so the id can also stand alone as the whole status.
void ToolTip_cl::AppendItemIdLine(std::u16string& text, uint32_t itemId)
{
    if (LocalPlayerView::PermissionLevel() <= 0) return;
    if (!text.empty()) text += u"\n";
    text += BoundedText(OS::FormatWide(u"Item ID : %d", static_cast<int32_t>(itemId)), kItemIdLineLength);
}

std::vector<std::u16string> ToolTip_cl::GetFlagTexts(const tb_Item& itemRow)
{
    std::vector<std::u16string> texts;
    const uint8_t flags = itemRow.f17_19[0];
    // Only values made of the three known bits are accepted. A value such as 9 gives no texts at
    // all, although its lowest bit is set.
    if (flags < 1 || flags > 7) return texts;
    // The order here is the display order, not the bit order: flags of 5 give text 878 first and
    // then 946.
    const std::pair<uint8_t, uint16_t> kFlagTexts[] = {{0x04, 878}, {0x01, 946}, {0x02, 947}};
    for (const auto& [bit, textId] : kFlagTexts)
    {
        if (!(flags & bit)) continue;
        std::u16string flagText = GetUIString(textId);
        if (!flagText.empty()) texts.push_back(std::move(flagText));
    }
    return texts;
}

// Fills the header of an equipment tooltip. record.itemRow must be set, since it is dereferenced
// at once; scriptRow, classifyRow and compared may be null and then give empty texts. The argument
// places are the contract with the clip function, so a value without content is still set.
void ToolTip_cl::SetItemProperties(int32_t clip, const ItemEquipTooltipInfo& record,
                                   const ItemEquipTooltipInfo* compared, int32_t mode)
{
    const tb_Item& row = *record.itemRow;
    const STItemInfo& item = record.item;
    const bool owned = IsOwnedMode(mode);
    std::u16string name = ItemName(record.scriptRow);
    if (owned && item.titleValueId != 0)
    {
        const std::u16string title = GetTitleValueText(item.titleValueId);
        if (!title.empty()) name = title + u" " + name;
    }
    // The sums are made in 64 bits, so adding the upgrade bonus can't overflow the stat's own
    // type. The compared item gets the same treatment, which keeps the differences like for like.
    const int64_t low = static_cast<int64_t>(record.statLow) + record.upgradeBonus;
    const int64_t high = static_cast<int64_t>(record.statHigh) + record.upgradeBonus;
    std::u16string qualityText;
    int32_t qualityPercent = 0;
    // Quality depends on the values rolled on a concrete item, so it is worked out only in the
    // owned modes; the others send an empty text and 0.
    if (owned) GetQualityText(qualityText, qualityPercent, row, item);

    VScaleformValueArg args(19);
    args.Set(0, IsTableMode(mode));
    args.Set(1, name);
    args.Set(2, static_cast<int32_t>(item.upgradeLevel));
    args.Set(3, static_cast<int32_t>(row.grade));
    args.Set(4, IconPath(record.scriptRow));
    args.Set(5, GetSlotMaskIconPath(row.grade));
    args.Set(6, GetUIString(record.classifyRow ? record.classifyRow->f9 : 0));
    args.Set(7, GetGradeText(row, record.classifyRow));
    args.Set(8, GetUIString(record.statLabel));
    args.Set(9, GetUIString(kLevelLabelText));
    args.Set(10, static_cast<int32_t>(row.requiredLevel));
    args.Set(11, ClassName(row.classId));
    // Only mode 1 shows the low end of the range, for example "120~" in front of the high value.
    // In other modes this place and the low difference stay empty.
    args.Set(12, mode == 1 ? OS::FormatWide(u"%d~", static_cast<int32_t>(low)) : std::u16string());
    args.Set(13, static_cast<double>(high));
    args.Set(14, IsBroken(item));
    // Dereferences compared, so it may be called only behind a null check, as both uses below do.
    const auto comparedValue = [compared](int32_t value)
    { return static_cast<int64_t>(value) + compared->upgradeBonus; };
    args.Set(15, mode == 1 && compared ? ItemOptionText::DifferenceMarkup(low - comparedValue(compared->statLow))
                                       : std::u16string());
    args.Set(16,
             compared ? ItemOptionText::DifferenceMarkup(high - comparedValue(compared->statHigh)) : std::u16string());
    args.Set(17, qualityText);
    args.Set(18, qualityPercent);
    InvokeClip(clip, "SetItemProperties", args);
}

// The counterpart of SetItemProperties for items without stats: a shorter argument list with its
// own places, and a fixed 0 where the other passes the upgrade level. Of the item itself only its
// condition is used.
void ToolTip_cl::SetFashionProperties(int32_t clip, const tb_Item* itemRow, const tb_Item_Classify* classifyRow,
                                      const tb_item_script* scriptRow, const STItemInfo& item, int32_t mode)
{
    if (!itemRow) return;
    std::u16string icon = IconPath(scriptRow);
    // An icon name starting with "0" marks no icon. The test runs on the finished path, where "0"
    // has become "0.png", and works because the extension is added at the end.
    if (!icon.empty() && icon.front() == u'0') icon.clear();
    const bool noLevel = classifyRow && std::find(std::begin(kNoLevelCategories), std::end(kNoLevelCategories),
                                                  classifyRow->itemType) != std::end(kNoLevelCategories);
    VScaleformValueArg args(12);
    args.Set(0, IsTableMode(mode));
    args.Set(1, ItemName(scriptRow));
    args.Set(2, 0);
    args.Set(3, static_cast<int32_t>(itemRow->grade));
    args.Set(4, icon);
    args.Set(5, GetSlotMaskIconPath(itemRow->grade));
    args.Set(6, GetUIString(classifyRow ? classifyRow->f9 : 0));
    args.Set(7, GetGradeText(*itemRow, classifyRow));
    args.Set(8, GetUIString(kLevelLabelText));
    args.Set(9, noLevel ? 0 : static_cast<int32_t>(itemRow->requiredLevel));
    args.Set(10, GetUIString(classifyRow ? classifyRow->f16_17[0] : 0));
    args.Set(11, IsBroken(item));
    InvokeClip(clip, "SetFashionProperties", args);
}

// Sends two parallel arrays with one entry per slot, so icon i and lock i describe the same
// socket. With slotCount 3 and openCount 2 the locks are false, false, true. A null map simply
// leaves the icons empty.
void ToolTip_cl::SetItemSocketProperties(int32_t clip, int32_t slotCount, int32_t openCount,
                                         const ItemSocketMap* sockets, bool firstTitle)
{
    if (slotCount < 1 || GetInGamePanelRoot().IsUndefined()) return;
    std::vector<std::u16string> icons;
    std::vector<VScaleformValue> locked;
    for (int32_t i = 0; i < slotCount; ++i)
    {
        const ItemSocketEntry* entry = sockets ? sockets->Get(i) : nullptr;
        const bool open = i < openCount;
        // A gem is looked up only for an open slot with a nonzero gem id; an empty string still
        // goes in otherwise, to keep the arrays the same length.
        icons.push_back(open && entry && entry->gemItemId != 0
                            ? IconPath(ItemScriptOf(static_cast<uint32_t>(entry->gemItemId)))
                            : std::u16string());
        locked.emplace_back(!open);
    }
    VScaleformValueArg args(3);
    args.Set(0, GetUIString(firstTitle ? kFirstSocketTitle : kSocketTitle));
    args.Set(1, MakeTextArray(icons));
    args.Set(2, MakeArray(locked));
    InvokeClip(clip, "SetItemSocketProperties", args);
}

// Joins the short remarks about an item into one text. A broken item gets none, and one with an
// expiry time gets the limit date instead, so the two sections never appear together.
void ToolTip_cl::SetItemSystemProperties(int32_t clip, const STItemInfo& item, const tb_Item& itemRow, int32_t mode)
{
    if (IsBroken(item)) return;
    if (item.expireTime != 0)
    {
        SetItemLimitDate(clip, item);
        return;
    }
    std::u16string text;
    int32_t count = 0;
    const auto appendMarker = [&text, &count](uint16_t textId)
    {
        ++count;
        if (!text.empty()) text += u",";
        text += GetUIString(textId);
    };
    if (itemRow.reinforceId != 0)
    {
        // Counts as soon as the row has a reinforceId, even if the text below is not added. The
        // clip is then still called, and the count also shifts where the flag texts wrap.
        ++count;
        const tb_Reinforce* reinforce = GameTableManager::GetInstance()->FindReinforce(itemRow.reinforceId);
        if (reinforce && item.upgradeLevel < reinforce->f2_4[0]) text += GetUIString(kUpgradeableText);
    }
    if (itemRow.f49_51[2] != 0) appendMarker(kFirstMarkerText);
    if (itemRow.f52 != 0) appendMarker(kSecondMarkerText);
    for (const std::u16string& flagText : GetFlagTexts(itemRow))
    {
        // Starts a new line when the count so far is a multiple of 3. With a reinforceId and one
        // marker the count is 2, so the first flag follows a comma and raises it to 3, and the
        // second flag starts a new line.
        if (!text.empty()) text += count % 3 != 0 ? u"," : u"\n";
        text += flagText;
        ++count;
    }
    if (count == 0) return;
    VScaleformValueArg args(2);
    args.Set(0, IsTableMode(mode));
    args.Set(1, text);
    InvokeClip(clip, "SetItemSystemProperties", args);
}

void ToolTip_cl::SetItemLimitDate(int32_t clip, const STItemInfo& item)
{
    const time_t expiry = static_cast<time_t>(item.expireTime);
    std::tm local{};
    // A negative time or a failed conversion falls back to 0 for the date parts and "-1" for hour
    // and minute, so the zeroed tm is never shown as a date.
    const bool converted = item.expireTime > 0 && localtime_r(&expiry, &local) != nullptr;
    // tm_year counts from 1900 and tm_mon from 0, so 100 and 11 become 2000 and 12.
    const std::u16string year = DecimalText(converted ? local.tm_year + 1900 : 0);
    const std::u16string month = DecimalText(converted ? local.tm_mon + 1 : 0);
    const std::u16string day = DecimalText(converted ? local.tm_mday : 0);
    const std::u16string hour = converted ? OS::FormatWide(u"%02d", local.tm_hour) : std::u16string(u"-1");
    const std::u16string minute = converted ? OS::FormatWide(u"%02d", local.tm_min) : std::u16string(u"-1");
    VScaleformValueArg args(2);
    args.Set(0, GetUIString(kLimitDateTitle));
    args.Set(1, FormatUIString(kLimitDateText, {year, month, day, hour, minute}));
    InvokeClip(clip, "SetItemLimitDate", args);
}

void ToolTip_cl::SetItemDiscriptive(int32_t clip, const tb_Item& itemRow, const tb_item_script* scriptRow, int32_t mode,
                                    bool secondFlag)
{
    // An empty description or one starting with "0" means no text. This returns before the daily
    // use line, so such an item doesn't show its use count either.
    if (!scriptRow || scriptRow->description.empty() || scriptRow->description.front() == u'0') return;
    // Cut before the use line is added, so a long description can't push the use count or reset
    // time out of the text.
    std::u16string text = BoundedText(std::u16string(scriptRow->description), kDescriptionLength);
    const tb_Item_Classify* classify = GameTableManager::GetInstance()->FindItemClassify(itemRow.Item_Classify);
    if (classify && classify->useKind == kDailyUseKind)
    {
        const CGameItemUseInfoManager& uses = CGameItemUseInfoManager::GetInstance();
        const ItemUseInfo* today = uses.GetUseInfo(kDailyUseKind);
        // Without a record for this use kind, the count shown is 0.
        const int32_t used = today ? today->useCount : 0;
        std::u16string line = FormatUIString(kDailyUseText, {DecimalText(used), DecimalText(kDailyUseLimit)});
        if (used >= kDailyUseLimit)
        {
            // Zeroed so that it reads as an empty string if nothing is written to it.
            std::array<char16_t, kResetTextLength> reset{};
            uses.GetResetTimeText(reset.data(), reset.size());
            line += u"\n" + std::u16string(reset.data());
        }
        if (!line.empty())
        {
            if (!text.empty()) text += u"\n";
            text += line;
        }
    }
    if (text.empty()) return;
    VScaleformValueArg args(3);
    args.Set(0, IsTableMode(mode));
    args.Set(1, secondFlag);
    args.Set(2, text);
    InvokeClip(clip, "SetItemDiscriptive", args);
}

// Builds the status text from up to three lines, in the order binding, broken, item id, and then
// sends the sell prices.
void ToolTip_cl::SetItemStatusProperties(int32_t clip, const STItemInfo& item, const tb_Item& itemRow,
                                         const tb_Item_Classify* classifyRow, int32_t mode)
{
    std::u16string binding;
    // For f11 of 1 the sealed field decides between the unbound and the bound text, and the record
    // card slot type matters only while sealed is 0. A value of 2 ignores sealed, and any other
    // value gives no binding line.
    if (itemRow.f11 == 1 && item.sealed == 0)
        binding =
            GetUIString(classifyRow && classifyRow->SlotType == kRecordCardType ? kUnboundCardText : kUnboundText);
    else if (itemRow.f11 == 1)
        binding = GetUIString(kBoundText);
    else if (itemRow.f11 == 2)
        binding = GetUIString(kAccountBoundText);
    const std::u16string broken = IsBroken(item) ? GetUIString(kBrokenText) : std::u16string();
    std::u16string status = binding;
    if (!broken.empty()) status += status.empty() ? broken : u"\n" + broken;
    AppendItemIdLine(status, itemRow.id);
    if (!status.empty())
    {
        VScaleformValueArg args(2);
        args.Set(0, IsTableMode(mode));
        args.Set(1, status);
        InvokeClip(clip, "SetItemStatusProperties", args);
    }
    // Sent even when the status is empty, since the prices don't depend on it. A broken item shows
    // 1 in place of its salePrice, but its second price is unchanged.
    VScaleformValueArg sell(3);
    sell.Set(0, IsTableMode(mode));
    sell.Set(1, IsBroken(item) ? 1.0 : static_cast<double>(itemRow.salePrice));
    sell.Set(2, static_cast<double>(itemRow.secondSalePrice));
    InvokeClip(clip, "SetSellProperties", sell);
}
