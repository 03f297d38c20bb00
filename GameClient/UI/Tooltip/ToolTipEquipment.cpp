// The tooltip of a weapon or armour piece: title, properties, durability, title prefix, fixed, skill and rolled
// options with the comparison marks, set, sockets, upgrade options and counters, the page keys and the closing
// sections, one clip function per block in a fixed order.
#include "GameClient/UI/Tooltip/ToolTip_cl.h"

#include <algorithm>

#include "GameClient/Manager/ItemSocketMap.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "GameClient/UI/Tooltip/ItemEquipTooltipInfo.h"
#include "GameClient/UI/Tooltip/ItemOptionText.h"
#include "Platform/OS/TextConvert.h"
#include "Platform/OS/WinFormat.h"

namespace
{
constexpr uint16_t kWornTitleText = 751;
constexpr uint16_t kTablePrefixText = 19698, kOwnedPrefixText = 19699;
constexpr uint16_t kAttackSuffixText = 48016, kDefenceSuffixText = 48017;
constexpr uint16_t kRolledCountText = 796, kEquipmentSocketCountText = 18172;
constexpr uint16_t kDescriptionKeyText = 18174;
constexpr uint16_t kSetEffectsText = 18175;
constexpr uint16_t kEmptySocketText = 18184, kLockedSocketText = 18185;
constexpr uint16_t kUpgradeOptionText = 18192;
constexpr uint16_t kUpgradeCountTitle = 18177, kCounterBTitle = 18179;
// The slot type that gets kFirstSocketTitle as its socket heading; other types get kSocketTitle.
constexpr uint8_t kFirstWeaponType = 1;

// Both ends count. The range chooses the attack suffix of a fixed option and also decides which
// gem options apply to an item with attack.
bool IsAttackOption(int32_t id)
{
    return id >= 80 && id <= 85;
}

bool IsDefenceOption(int32_t id)
{
    return id >= 86 && id <= 91;
}

// The value minus that of the first option with the same id on the other item: 30 against 45 gives
// -15. An id the other item lacks gives 0 and so no mark. The result has 64 bits because the
// difference of two 32-bit values may not fit in 32.
int64_t Delta(const std::vector<TooltipOption>& theirs, const TooltipOption& option)
{
    if (option.id == 0) return 0;
    const auto found = std::find_if(theirs.begin(), theirs.end(),
                                    [&option](const TooltipOption& other) { return other.id == option.id; });
    return found == theirs.end() ? 0 : static_cast<int64_t>(option.value) - found->value;
}

std::u16string WithDelta(std::u16string line, int64_t delta)
{
    if (delta != 0) line += u" " + ItemOptionText::DifferenceMarkup(delta);
    return line;
}

// The suffix that tells which stat a fixed option adds to, shown only when nothing is compared.
std::u16string WithStatSuffix(std::u16string line, int32_t id)
{
    // Ids outside 80 to 91 belong to neither range and leave the line unchanged.
    const uint16_t suffix = IsAttackOption(id) ? kAttackSuffixText : IsDefenceOption(id) ? kDefenceSuffixText : 0;
    const std::u16string text = suffix ? GetUIString(suffix) : std::u16string();
    if (!text.empty()) line += u" " + text;
    return line;
}

// Gives an empty string when the item or its script row is missing, never a bare ".png".
std::u16string IconOf(uint32_t itemId)
{
    GameTableManager& tables = *GameTableManager::GetInstance();
    const tb_Item* row = tables.GetItem(itemId);
    const tb_item_script* script = row ? tables.FindItemScript(row->Item_Script_ID) : nullptr;
    return script ? std::u16string(script->iconName) + u".png" : std::u16string();
}

// The text of a gem set into a socket: its fixed options that apply to this item, then its rolled options.
std::u16string GemText(const ItemSocketEntry& entry, const tb_Item* gem, const STItemInfo& item)
{
    std::u16string text;
    if (gem)
    {
        for (size_t i = 0; i < gem->optionKinds.size(); ++i)
        {
            const int32_t id = gem->optionKinds[i];
            if (id == 0 || gem->optionFlags[i] == ItemEquipTooltipInfo::kSkillOptionKind) continue;
            // An item with attack takes attack options only, even if it has defence too. Without
            // attack, defence options apply as long as the item has defence; an item with neither
            // gets none of the gem's fixed options.
            const bool applies =
                item.attack > 0 ? IsAttackOption(id) : IsDefenceOption(id) && item.defence > 0;
            if (!applies) continue;
            const std::u16string line = ItemOptionText::FormatOptionLine(id, gem->optionValues[i]);
            if (line.empty()) continue;
            if (!text.empty()) text += u"\n";
            text += line;
        }
    }
    // Rolled options are not filtered by the item's stats and are joined with " / ", also to the
    // last fixed line: two fixed and one rolled option read as "A +5", then on a new line "B +3 /
    // C +2".
    for (const STItemOption& option : entry.options)
    {
        if (option.kind == 0) continue;
        const std::u16string line = ItemOptionText::FormatOptionLine(option.kind, option.value);
        if (line.empty()) continue;
        if (!text.empty()) text += u" / ";
        text += line;
    }
    return text;
}
} // namespace

// Keeps both flags as 1 or 0 in the tooltip and sends the same two to the clip together with the
// key captions, so that members and movie agree on which pages exist.
void ToolTip_cl::SetExtendKey(int32_t clip, int32_t mode, bool hasDetail, bool hasDescription)
{
    m_hasDetail = hasDetail ? 1 : 0;
    m_hasDescription = hasDescription ? 1 : 0;
    VScaleformValueArg args(5);
    args.Set(0, IsTableMode(mode));
    args.Set(1, hasDetail);
    args.Set(2, hasDescription);
    args.Set(3, GetUIString(kDetailTitleText));
    args.Set(4, GetUIString(kDescriptionKeyText));
    InvokeClip(clip, "SetExtendKey", args);
}

// Sends the blocks in order and gathers on the way whether there is anything for a detail page;
// the page keys can be set only after the blocks that decide this. The compared record may be
// null. A compact tooltip leaves out sockets and upgrade counters.
void ToolTip_cl::ComposeEquipmentTooltip(int32_t clip, const ItemEquipTooltipInfo& record,
                                         const ItemEquipTooltipInfo* compared, int32_t mode, bool compact)
{
    // The classify row is not required here, unlike for a costume. Without it the slot type is 0
    // and the description key is not offered.
    if (!record.itemRow || !record.scriptRow || GetInGamePanelRoot().IsUndefined()) return;
    const tb_Item& row = *record.itemRow;
    const STItemInfo& item = record.item;
    const bool table = IsTableMode(mode);
    const bool owned = IsOwnedMode(mode);
    const uint8_t equipType = record.classifyRow ? record.classifyRow->SlotType : 0;

    if (record.isEquippedCompare == 1) InvokeClip(clip, "SetTitle", VScaleformValueArg{GetUIString(kWornTitleText)});
    // The main-stat form needs both a label and a high value; if either is 0 the plain property
    // block is used instead.
    if (record.statLabel != 0 && record.statHigh != 0)
        SetItemProperties(clip, record, compared, mode);
    else
        SetFashionProperties(clip, record.itemRow, record.classifyRow, record.scriptRow, item, mode);
    if (row.maxDurability != 0)
        InvokeClip(clip, "SetItemDurability",
                   VScaleformValueArg{table, GetUIString(kDurabilityText), static_cast<int32_t>(item.durability),
                                      static_cast<int32_t>(row.maxDurability)});

    // An owned item carries its own title id, while in other modes the table row only tells that a
    // title is possible. That is why the stat lines below are listed for owned items only.
    const int32_t titleValue = owned ? item.titleValueId : static_cast<int32_t>(row.f49_51[1]);
    if (titleValue != 0)
    {
        std::u16string prefixTitle;
        std::vector<std::u16string> lines;
        if (!owned)
        {
            prefixTitle = GetUIString(kTablePrefixText);
        }
        else if (const tb_item_Title_Value* title =
                     GameTableManager::GetInstance()->FindItemTitleValue(static_cast<uint32_t>(titleValue)))
        {
            prefixTitle = FormatUIString(kOwnedPrefixText, {GetTitleValueText(titleValue)});
            for (size_t i = 0; i < title->statKinds.size(); ++i)
            {
                if (title->statKinds[i] == 0) continue;
                std::u16string line =
                    ItemOptionText::FormatOptionLine(static_cast<int32_t>(title->statKinds[i]), title->statValues[i]);
                if (!line.empty()) lines.push_back(std::move(line));
            }
        }
        InvokeClip(clip, "SetItemPrefixInfo",
                   VScaleformValueArg{table, BoundedText(prefixTitle, ItemOptionText::kOptionLineLength),
                                      MakeTextArray(lines)});
    }

    // ComposeEquipmentOptions only raises these flags and never clears them, so they have to start
    // as false.
    bool optionShown = false, detail = false;
    std::u16string socketText;
    ComposeEquipmentOptions(clip, record, compared, mode, optionShown, detail, socketText);
    // The text is filled in table modes only, by the call just above.
    if (!socketText.empty()) InvokeClip(clip, "SetSocketRandomOption", VScaleformValueArg{socketText});
    if (clip != kSideClip) InvokeClip(clip, "SetItemDetailTitle", VScaleformValueArg{GetUIString(kDetailTitleText)});
    if (record.setRow)
    {
        ComposeEquipmentSet(clip, record, mode);
        detail = true;
    }
    if (!table && !compact)
    {
        // This call is made even with no slots, since it takes the slot count itself; the list of
        // single sockets follows only when there is at least one.
        SetItemSocketProperties(clip, record.socketSlots, item.openSockets, record.socketMap,
                                equipType == kFirstWeaponType);
        if (record.socketSlots > 0)
        {
            ComposeEquipmentSockets(clip, record);
            detail = true;
        }
    }
    // The call sends the block as well as testing for it. It must not be placed behind a test of
    // detail, or an item with a set or sockets would lose its upgrade options.
    if (ComposeUpgradeOptions(clip, record, mode)) detail = true;

    if (owned && (row.mainStats[1] != 0 || row.mainStats[4] != 0)) detail = true;
    bool description = record.classifyRow && (record.classifyRow->useKind == 1 || record.classifyRow->useKind == 2);
    // The side clip has no pages: both flags are dropped here, after the blocks were sent, so the
    // keys are never set for it.
    if (clip == kSideClip) detail = description = false;
    if (detail || description) SetExtendKey(clip, mode, detail, description);
    // The last argument is the opposite of the description key, so it is true exactly when that
    // key is not offered.
    if (clip != kSideClip) SetItemDiscriptive(clip, row, record.scriptRow, mode, !description);
    if (!table && !compact) ComposeUpgradeCounters(clip, record);
    SetItemSystemProperties(clip, item, row, mode);
    SetItemStatusProperties(clip, item, row, record.classifyRow, mode);
    InvokeClip(clip, "SetTooltipBG");
}

// Builds the fixed, skill and rolled option lines and sends them in one call if there is anything
// to show. The three output parameters are changed only when something is found, so the caller
// sets their starting values. The socket text is returned rather than sent.
void ToolTip_cl::ComposeEquipmentOptions(int32_t clip, const ItemEquipTooltipInfo& record,
                                         const ItemEquipTooltipInfo* compared, int32_t mode, bool& optionShown,
                                         bool& detail, std::u16string& socketText)
{
    const tb_Item& row = *record.itemRow;
    GameTableManager& tables = *GameTableManager::GetInstance();
    std::vector<std::u16string> fixedLines;
    for (const TooltipOption& option : record.baseOptions)
    {
        std::u16string line = ItemOptionText::FormatOptionLine(option.id, option.value);
        if (line.empty()) continue;
        optionShown = true;
        // A line gets either the difference or the stat suffix, never both. Even an option equal
        // to the compared one goes without a suffix.
        fixedLines.push_back(compared ? WithDelta(std::move(line), Delta(compared->baseOptions, option))
                                      : WithStatSuffix(std::move(line), option.id));
    }
    for (const TooltipOption& option : record.specialOptions)
    {
        const tb_Skill_Option* skillOption = tables.FindSkillOption(static_cast<uint32_t>(option.id));
        // The same test as in AppendSkillOptionLine, made beforehand so that no empty line is
        // added and optionShown is not raised for nothing.
        if (!skillOption || skillOption->f3_4[1] <= 0) continue;
        optionShown = true;
        std::u16string line;
        ItemOptionText::AppendSkillOptionLine(option.id, option.value, row.classId, line, true);
        fixedLines.push_back(std::move(line));
    }

    VScaleformValue rolled = MakeArray({});
    VScaleformValue ranges = MakeArray({});
    if (IsTableMode(mode))
    {
        // In table modes nothing has been rolled yet, so a single line tells how many options are
        // possible: "3" when both limits are 3, "2 ~ 4" when they differ.
        if (row.randomOptionId != 0)
        {
            optionShown = true;
            const std::u16string label = GetUIString(kRolledCountText);
            const tb_Random_Option* random = tables.FindRandomOption(row.randomOptionId);
            std::u16string countText;
            if (!label.empty() && random)
            {
                const uint8_t low = random->f2_4[0], high = random->f2_4[1];
                const std::u16string count =
                    low == high ? OS::FormatWide(u"%d", low) : OS::FormatWide(u"%d ~ %d", low, high);
                countText = FormatText(label, {count});
            }
            rolled.SetElement(0, VScaleformValue(countText));
        }
        if (row.socketId != 0)
        {
            // Raised although the text goes to another block, so "SetItemOption" is sent even if
            // both option lists are empty.
            optionShown = true;
            if (const tb_Socket* socket = tables.FindSocket(row.socketId))
                socketText = FormatUIString(kEquipmentSocketCountText, {DecimalText(socket->slotCount)});
        }
    }
    else if (!record.randomOptions.empty())
    {
        const tb_Random_Option* random = tables.FindRandomOption(row.randomOptionId);
        // The index of the line being written. It moves on only after a line with text, so rolled
        // values and their ranges share one numbering without gaps from skipped options.
        uint32_t k = 0;
        for (const TooltipOption& option : record.randomOptions)
        {
            std::u16string line = ItemOptionText::FormatOptionLine(option.id, option.value);
            if (line.empty()) continue;
            optionShown = detail = true;
            if (compared) line = WithDelta(std::move(line), Delta(compared->randomOptions, option));
            rolled.SetElement(k, VScaleformValue(line));
            if (random)
            {
                // The table row has room for 25 options, so its count is capped there.
                const uint8_t entries = std::min<uint8_t>(random->f2_4[2], 25);
                for (size_t e = 0; e < entries; ++e)
                {
                    // The stored id is converted to the signed 16-bit type of the option's id
                    // before the two are compared.
                    if (static_cast<int16_t>(random->f5_29[e]) != option.id) continue;
                    // The array holds 25 low limits followed by 25 high ones: for entry 3 they are
                    // elements 3 and 28. If no entry matches, the line keeps its text and has no
                    // range.
                    ranges.SetElement(k, VScaleformValue(u"[" + DecimalText(random->f30_79[e]) + u"-" +
                                                         DecimalText(random->f30_79[25 + e]) + u"]"));
                    break;
                }
            }
            ++k;
        }
    }
    if (optionShown)
        InvokeClip(clip, "SetItemOption",
                   VScaleformValueArg{IsTableMode(mode), MakeTextArray(fixedLines), rolled, ranges});
}

// Needs a set row, which the caller has checked. Worn members are taken from the record's list,
// not from the equipment dialog as for a costume set. The lists are sent in two calls, one for the
// members and one for the effect texts.
void ToolTip_cl::ComposeEquipmentSet(int32_t clip, const ItemEquipTooltipInfo& record, int32_t mode)
{
    const tb_Item_SetItem& set = *record.setRow;
    std::vector<std::u16string> icons;
    std::vector<VScaleformValue> wornFlags, counts, reached;
    std::vector<std::u16string> effects;
    int32_t wornCount = 0;
    GameTableManager& tables = *GameTableManager::GetInstance();
    const size_t members = std::min<size_t>(set.memberCount, set.memberItemIds.size());
    for (size_t i = 0; i < members; ++i)
    {
        const uint32_t id = set.memberItemIds[i];
        const tb_Item* member = tables.GetItem(id);
        // Members lacking an item or script row are left out of both lists, so icons and worn
        // flags keep matching by index.
        if (!member || !tables.FindItemScript(member->Item_Script_ID)) continue;
        icons.push_back(IconOf(id));
        const bool worn = std::find(record.setMembersWorn.begin(), record.setMembersWorn.end(),
                                    static_cast<int32_t>(id)) != record.setMembersWorn.end();
        wornFlags.emplace_back(worn);
        if (worn) ++wornCount;
    }
    for (size_t tier = 0; tier < tb_Item_SetItem::kSteps; ++tier)
    {
        const uint8_t required = set.requiredCounts[tier];
        // A required count of 0 marks an unused step. Skipping it here keeps counts, reached flags
        // and effect texts at the same length.
        if (required == 0) continue;
        counts.emplace_back(static_cast<int32_t>(required));
        reached.emplace_back(wornCount >= required);
        std::u16string text;
        // A step collects its effects across all groups into one text with a line for each. Skill
        // effects take a whole number, so their value is truncated; the others keep the fraction
        // for the stat line.
        for (size_t group = 0; group < tb_Item_SetItem::kEffectGroups; ++group)
        {
            const tb_Item_SetItem::Effect entry = set.EffectOf(group, tier);
            if (entry.kind == ItemEquipTooltipInfo::kSkillOptionKind)
                ItemOptionText::AppendSkillOptionLine(entry.optionId, ItemOptionText::TruncateToInt32(entry.value),
                                                      record.itemRow->classId, text, false);
            else
                ItemOptionText::AppendStatLine(entry.optionId, entry.value, text);
        }
        // Added even when the text is empty, as dropping it would pair later texts with the wrong
        // step.
        effects.push_back(std::move(text));
    }
    InvokeClip(clip, "SetItemSetProperties",
               VScaleformValueArg{IsTableMode(mode), GetUIString(set.nameTextId), MakeTextArray(icons),
                                  MakeArray(wornFlags), MakeArray(counts), MakeArray(reached)});
    InvokeClip(clip, "SetItemSetDis",
               VScaleformValueArg{GetUIString(kSetEffectsText), MakeArray(counts), MakeArray(reached),
                                  MakeTextArray(effects)});
}

// Gives each slot one entry in four parallel lists. A slot is locked, open and empty, or open with
// a gem; a locked slot is shown as locked even if the socket map has an entry for it.
void ToolTip_cl::ComposeEquipmentSockets(int32_t clip, const ItemEquipTooltipInfo& record)
{
    const uint8_t equipType = record.classifyRow ? record.classifyRow->SlotType : 0;
    GameTableManager& tables = *GameTableManager::GetInstance();
    std::vector<std::u16string> icons, texts;
    std::vector<VScaleformValue> grades, locked;
    for (int32_t slot = 0; slot < record.socketSlots; ++slot)
    {
        const ItemSocketEntry* entry = record.socketMap ? record.socketMap->Get(slot) : nullptr;
        const tb_Item* gem = entry ? tables.GetItem(static_cast<uint32_t>(entry->gemItemId)) : nullptr;
        // Sockets open from the front: with 2 of 4 open, slots 0 and 1 are open and 2 and 3 are
        // locked.
        const bool open = slot < record.item.openSockets;
        const tb_item_script* gemScript = open && gem ? tables.FindItemScript(gem->Item_Script_ID) : nullptr;
        icons.push_back(gemScript ? std::u16string(gemScript->iconName) + u".png" : std::u16string());
        // -1 stands for no gem to show, whether the slot is locked, empty or holds a gem without
        // an item row.
        grades.emplace_back(open && gem ? static_cast<int32_t>(gem->grade) : -1);
        // An entry whose gem has no item row still goes to GemText, which then lists the rolled
        // options alone.
        texts.push_back(!open    ? GetUIString(kLockedSocketText)
                        : !entry ? GetUIString(kEmptySocketText)
                                 : GemText(*entry, gem, record.item));
        locked.emplace_back(!open);
    }
    InvokeClip(clip, "SetItemSocketOption",
               VScaleformValueArg{GetUIString(equipType == kFirstWeaponType ? kFirstSocketTitle : kSocketTitle),
                                  MakeTextArray(icons), MakeArray(grades), MakeTextArray(texts), MakeArray(locked)});
}

// Returns true only if the block was sent, which the caller takes as a reason to offer the detail
// page.
bool ToolTip_cl::ComposeUpgradeOptions(int32_t clip, const ItemEquipTooltipInfo& record, int32_t mode)
{
    const uint32_t optionId = record.itemRow->f49_51[0];
    const tb_Reinforce_Option* row =
        optionId != 0 ? GameTableManager::GetInstance()->FindReinforceOption(optionId) : nullptr;
    if (!row) return false;
    std::vector<std::u16string> lines;
    std::vector<VScaleformValue> levels, reached;
    for (size_t i = 0; i < 5; ++i)
    {
        // One leading byte, then five required levels and five present flags.
        const uint8_t level = row->f2_12[1 + i];
        // For step 2 the level is byte 3 and the flag is byte 8. Steps without the flag are
        // skipped before any list grows, so the remaining ones stay aligned.
        if (row->f2_12[6 + i] == 0) continue;
        std::u16string line;
        ItemOptionText::AppendStatLine(row->f13_17[i], static_cast<float>(row->f18_22[i]), line);
        lines.push_back(std::move(line));
        levels.emplace_back(static_cast<int32_t>(level));
        // At upgrade level 7 a step for level 5 is reached and a step for level 10 is not.
        reached.emplace_back(record.item.upgradeLevel >= level);
    }
    // A row without any flagged step sends nothing, rather than a heading over an empty list.
    if (levels.empty()) return false;
    const std::u16string title = GetUIString(kUpgradeOptionText);
    InvokeClip(clip, "SetItemUpgradeOptionProperties",
               VScaleformValueArg{IsTableMode(mode), title, MakeArray(levels), MakeArray(reached)});
    InvokeClip(clip, "SetItemUpgradeOption",
               VScaleformValueArg{title, MakeArray(levels), MakeArray(reached), MakeTextArray(lines)});
    return true;
}

// Collects up to three counters in a fixed order and sends them together. Each has a condition in
// the item row, so an item gets only the rows that its table entry provides for.
void ToolTip_cl::ComposeUpgradeCounters(int32_t clip, const ItemEquipTooltipInfo& record)
{
    const tb_Item& row = *record.itemRow;
    const STItemInfo& item = record.item;
    std::vector<std::u16string> titles, values, extras;
    // Adds to all three lists at once, with an empty extra where there is none, so that title,
    // value and extra of a row share an index.
    const auto addRow = [&](uint16_t title, int32_t current, int32_t limit, std::u16string extra)
    {
        titles.push_back(GetUIString(title));
        values.push_back(OS::FormatWide(u"%d/%d", current, limit));
        extras.push_back(std::move(extra));
    };
    if (row.reinforceId != 0) addRow(kUpgradeCountTitle, item.upgradeCount, item.upgradeCountMax, {});
    // The same counter and flag text that a costume shows as its only one.
    if (row.f65_66[0] != 0)
        addRow(kCounterATitle, item.unsealCount, row.f65_66[0],
               item.unsealState != 0 ? GetUIString(kCounterAFlagText) : std::u16string());
    if (row.f65_66[1] != 0) addRow(kCounterBTitle, item.restoreCount, row.f65_66[1], {});
    if (titles.empty()) return;
    InvokeClip(clip, "SetItemUpgradeProperties",
               VScaleformValueArg{MakeTextArray(titles), MakeTextArray(values), MakeTextArray(extras)});
}
