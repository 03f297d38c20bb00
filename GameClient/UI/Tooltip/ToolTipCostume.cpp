// The tooltip of a costume: the fashion slots it covers, its brooch positions with three gem sockets each, its
// costume set with the gesture rewards, one upgrade counter and the closing sections.
#include "GameClient/UI/Tooltip/ToolTip_cl.h"

#include <optional>

#include "GameClient/Manager/BroachRecord.h"
#include "GameClient/Manager/CMyBroachManager.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "GameClient/Table/Records/ChatToCustomizeRecords.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Inventory/EquipmentDialog_cl.h"
#include "GameClient/UI/Tooltip/ItemOptionText.h"
#include "GameClient/UI/Tooltip/ItemTooltipInfo.h"
#include "Platform/OS/TextConvert.h"
#include "Platform/OS/WinFormat.h"

namespace
{
// The index is the fashion slot number: it picks the character of an item's cover mask as well as
// the icon. Reordering the list would show wrong icons for the mask and for the slots named in
// kBroachSlots.
constexpr const char16_t* kFashionSlotIcons[] = {
    u"Icon/FashionSlotBG/SlotBG_HairAcc.png", u"Icon/FashionSlotBG/SlotBG_HairCap.png",
    u"Icon/FashionSlotBG/SlotBG_Eye.png",     u"Icon/FashionSlotBG/SlotBG_Mouth.png",
    u"Icon/FashionSlotBG/SlotBG_Hand.png",    u"Icon/FashionSlotBG/SlotBG_Inner.png",
    u"Icon/FashionSlotBG/SlotBG_Cloth.png",   u"Icon/FashionSlotBG/SlotBG_Back.png",
    u"Icon/FashionSlotBG/SlotBG_Leg.png",     u"Icon/FashionSlotBG/SlotBG_Foot.png",
    u"Icon/FashionSlotBG/SlotBG_Weapon.png",  u"Icon/FashionSlotBG/SlotBG_Pants.png",
    u"Icon/FashionSlotBG/SlotBG_Tail.png",
};
constexpr size_t kFashionSlots = std::size(kFashionSlotIcons);
// The fashion slot of each brooch position: hair cap, cloth, pants, hand, foot.
constexpr size_t kBroachSlots[BroachRecord::kPositions] = {1, 6, 11, 4, 9};
constexpr uint16_t kCostumeSocketCountText = 18180, kSocketCountsText = 18186;
constexpr uint16_t kFashionSlotText = 808;
constexpr uint16_t kBroachTitleText = 807, kWornCostumeText = 53211, kEmptyBroachText = 809;
constexpr uint16_t kThirdStateText = 18182, kBroachOptionText = 18181;
constexpr uint16_t kSetRewardText = 18187;
constexpr int32_t kWornCostumes = 3;
constexpr int32_t kThirdStateNumber = 7, kEmptySocketNumber = 1;

// A slot beyond the end of the mask counts as not covered, so a short or empty mask is allowed.
bool Covers(const std::u16string& mask, size_t slot)
{
    return slot < mask.size() && mask[slot] == u'1';
}

// The state of a brooch socket; a character other than "0", "1" and "2" (or a missing one) counts as "0", so
// that every socket gives its four values and the lists keep their length.
char BroachState(const std::string& states, int32_t position, int32_t socket)
{
    // The states of all positions stand in one string, position after position. With three sockets
    // each, socket 1 of position 2 is character 7.
    const size_t index = static_cast<size_t>(position * BroachRecord::kSocketsPerPosition + socket);
    const char c = index < states.size() ? states[index] : '0';
    return c == '1' || c == '2' ? c : '0';
}

// One socket in state "1" is enough to show the position. A position holding only "0" and "2" is
// left out altogether.
bool PositionShown(const std::string& states, int32_t position)
{
    for (int32_t socket = 0; socket < BroachRecord::kSocketsPerPosition; ++socket)
        if (BroachState(states, position, socket) == '1') return true;
    return false;
}

// Joins the gem's options with ", ". Empty kinds and options without a name are skipped before the
// separator is added, so no stray comma appears.
std::u16string GemOptionText(const tb_Item& gem)
{
    std::u16string text;
    for (size_t i = 0; i < gem.optionKinds.size(); ++i)
    {
        if (gem.optionKinds[i] == 0) continue;
        const std::u16string part = ItemOptionText::FormatGemOptionPart(gem.optionKinds[i], gem.optionValues[i]);
        if (part.empty()) continue;
        if (!text.empty()) text += u", ";
        text += part;
    }
    return text;
}

// What the movie is told about one socket. Either gemShown is set and the name and option text
// describe a gem, or the text holds a message for the socket's state, which may be empty.
struct BroachSocket
{
    // 0 for state "0", 7 for state "2", 1 for an open socket without a gem, otherwise the gem's
    // grade. A gem of grade 1 gives the same number as an empty socket, so gemShown is what tells
    // them apart.
    int32_t number = 0;
    std::u16string name;
    std::u16string text;
    int32_t value = 0;
    bool gemShown = false;
};

// The state decides before the gem does: unless it is "1", a gem passed in is ignored. The gem may
// be null, which in state "1" means an empty socket.
BroachSocket DescribeSocket(char state, const tb_Item* gem, const std::u16string& emptyText)
{
    BroachSocket socket;
    if (state != '1')
    {
        socket.number = state == '2' ? kThirdStateNumber : 0;
        if (state == '2') socket.text = GetUIString(kThirdStateText);
        return socket;
    }
    if (!gem)
    {
        socket.number = kEmptySocketNumber;
        socket.text = emptyText;
        return socket;
    }
    const tb_item_script* script = GameTableManager::GetInstance()->FindItemScript(gem->Item_Script_ID);
    socket.number = gem->grade;
    // A gem without a script row still counts as shown, only with an empty name.
    socket.name = script ? std::u16string(script->itemName) : std::u16string();
    socket.text = GemOptionText(*gem);
    socket.value = static_cast<int32_t>(gem->linkedValue);
    socket.gemShown = true;
    return socket;
}
} // namespace

// Sends the tooltip block by block to the clip. A null brooch record is allowed, as
// ComposeBroachPositions then looks one up itself. The rows are checked once here, and the helpers
// below rely on that check.
void ToolTip_cl::ComposeCostumeTooltip(int32_t clip, const ItemTooltipInfo& record, const BroachRecord* broach,
                                       int32_t mode)
{
    if (!record.itemRow || !record.classifyRow || !record.scriptRow || GetInGamePanelRoot().IsUndefined()) return;
    const tb_Item& row = *record.itemRow;
    const std::u16string mask = row.slotCoverMask;
    const bool table = IsTableMode(mode);
    GameTableManager& tables = *GameTableManager::GetInstance();
    SetFashionProperties(clip, record.itemRow, record.classifyRow, record.scriptRow, record.item, mode);

    // The socket counts come from the table and are looked up in table modes only. An item's own
    // record shows its real positions further down instead.
    const tb_Costume_Socket* counts = table && row.socketId != 0 ? tables.FindCostumeSocket(row.socketId) : nullptr;
    if (counts)
    {
        int32_t first = 0, second = 0;
        for (size_t p = 0; p < BroachRecord::kPositions; ++p)
        {
            if (!Covers(mask, kBroachSlots[p])) continue;
            // Entries 1 to 5 hold the first count of each position and 6 to 10 the second. For a
            // costume that covers only slot 6, which is position 1, entries 2 and 7 are added.
            first += counts->f2_12[1 + p];
            second += counts->f2_12[6 + p];
        }
        if (first > 0 || second > 0)
        {
            // The text with two numbers is used only when the second total is above zero;
            // otherwise the first total stands alone.
            const std::u16string text =
                second < 1 ? FormatUIString(kCostumeSocketCountText, {DecimalText(first)})
                           : FormatUIString(kSocketCountsText, {DecimalText(first), DecimalText(second)});
            InvokeClip(clip, "SetSocketRandomOption", VScaleformValueArg{text});
        }
    }

    // The list starts with two fixed values, the mode flag and the caption, which is why only a
    // size above 2 means that a slot is covered.
    std::vector<VScaleformValue> fashion = {table, GetUIString(kFashionSlotText)};
    for (size_t slot = 0; slot < kFashionSlots; ++slot)
        if (Covers(mask, slot)) fashion.emplace_back(kFashionSlotIcons[slot]);
    if (fashion.size() > 2)
    {
        // Every entry becomes an argument of its own, so the length of the call varies: three
        // covered slots give five arguments.
        VScaleformValueArg args(static_cast<uint32_t>(fashion.size()));
        for (size_t i = 0; i < fashion.size(); ++i)
            args.Set(static_cast<uint32_t>(i), fashion[i]);
        InvokeClip(clip, "SetFashionSlot", args);
    }
    InvokeClip(clip, "SetItemDetailTitle", VScaleformValueArg{GetUIString(kDetailTitleText)});

    int32_t shownPositions = 0;
    for (int32_t p = 0; p < BroachRecord::kPositions; ++p)
        if (PositionShown(record.item.broochSockets, p)) ++shownPositions;
    if (shownPositions > 0) ComposeBroachPositions(clip, record, broach, mode, shownPositions);
    ComposeCostumeSet(clip, record, mode);
    // The detail key depends on the brooch positions alone; a costume set does not switch it on.
    // The description key is always offered here.
    SetExtendKey(clip, mode, shownPositions > 0, true);
    SetItemDiscriptive(clip, row, record.scriptRow, mode, false);
    // A limit of 0 means the item has no such counter. With a count of 1 and a limit of 5 the text
    // is "1/5".
    if (!table && row.f65_66[0] != 0)
    {
        const std::u16string value = OS::FormatWide(u"%d/%d", record.item.unsealCount, row.f65_66[0]);
        const std::u16string extra = record.item.unsealState != 0 ? GetUIString(kCounterAFlagText) : std::u16string();
        // The single counter is still sent as three arrays of one element, the shape
        // ComposeUpgradeCounters uses for several rows.
        InvokeClip(clip, "SetItemUpgradeProperties",
                   VScaleformValueArg{MakeTextArray({GetUIString(kCounterATitle)}), MakeTextArray({value}),
                                      MakeTextArray({extra})});
    }
    SetItemSystemProperties(clip, record.item, row, mode);
    SetItemStatusProperties(clip, record.item, row, record.classifyRow, mode);
    InvokeClip(clip, "SetTooltipBG");
}

// Describes the shown positions twice: one "SetBroachOption" call for each, and one flat list of
// all of them for "SetFashionBroachSlot" at the end. If no brooch record is found either, open
// sockets are reported as empty and no brooch set is named.
void ToolTip_cl::ComposeBroachPositions(int32_t clip, const ItemTooltipInfo& record, const BroachRecord* broach,
                                        int32_t mode, int32_t shownPositions)
{
    // The record is looked up by the item's server id only when the caller passed none. It must
    // live until the end of the method, because broach then points into it.
    const std::optional<BroachRecord> kept =
        broach ? std::nullopt : CMyBroachManager::GetInstance().GetBroachRecord(record.item.serverId);
    if (kept) broach = &*kept;
    GameTableManager& tables = *GameTableManager::GetInstance();
    std::u16string title = GetUIString(kBroachTitleText);
    if (record.containerKind == kWornCostumes) title += u" " + GetUIString(kWornCostumeText);
    const std::u16string emptyText = GetUIString(kEmptyBroachText);

    std::vector<VScaleformValue> flat = {title};
    // Each position adds an icon and three sockets of four values, 13 in all; the title and the
    // closing flag make the other 2. Two positions give 28 entries.
    flat.reserve(static_cast<size_t>(shownPositions) * 13 + 2);
    for (int32_t p = 0; p < BroachRecord::kPositions; ++p)
    {
        if (!PositionShown(record.item.broochSockets, p)) continue;
        // The second argument is the index of the position's first gem, so with three sockets
        // each, position 2 starts at 6.
        const int32_t setId =
            broach ? CMyBroachManager::GetBroachSetCode(broach->gemItemIds, p * BroachRecord::kSocketsPerPosition) : 0;
        const Tb_Broach_Set* set = tables.FindBroachSet(static_cast<uint16_t>(setId & 0xFFFF));
        const std::u16string icon = kFashionSlotIcons[kBroachSlots[p]];
        flat.emplace_back(icon);
        std::vector<VScaleformValue> numbers, names, texts, values;
        for (int32_t k = 0; k < BroachRecord::kSocketsPerPosition; ++k)
        {
            const tb_Item* gem = broach ? tables.GetItem(static_cast<uint32_t>(broach->GemAt(p, k))) : nullptr;
            const BroachSocket socket = DescribeSocket(BroachState(record.item.broochSockets, p, k), gem, emptyText);
            flat.emplace_back(socket.number);
            // The flat list has room for one text per socket, so it takes the gem's name or else
            // the state's message, while the arrays carry name and text separately.
            flat.emplace_back(socket.gemShown ? socket.name : socket.text);
            // An empty string keeps the third of the socket's four places. Leaving it out would
            // shift every later value in the list.
            flat.emplace_back(std::u16string());
            flat.emplace_back(socket.value);
            numbers.emplace_back(socket.number);
            names.emplace_back(socket.name);
            texts.emplace_back(socket.text);
            values.emplace_back(socket.value);
        }
        VScaleformValueArg args(9);
        // The flag follows the set code, the name in argument 3 follows the table row. A code
        // without a row therefore sets the flag with an empty name.
        args.Set(0, setId > 0);
        args.Set(1, icon);
        args.Set(2, std::u16string());
        args.Set(3, set ? std::u16string(set->name) : std::u16string());
        args.Set(4, GetUIString(kBroachOptionText));
        args.Set(5, MakeArray(numbers));
        args.Set(6, MakeArray(names));
        args.Set(7, MakeArray(texts));
        args.Set(8, MakeArray(values));
        InvokeClip(clip, "SetBroachOption", args);
    }
    // The mode flag closes this list, whereas "SetFashionSlot" takes it as the first argument.
    flat.emplace_back(IsTableMode(mode));
    VScaleformValueArg slots(static_cast<uint32_t>(flat.size()));
    for (size_t i = 0; i < flat.size(); ++i)
        slots.Set(static_cast<uint32_t>(i), flat[i]);
    InvokeClip(clip, "SetFashionBroachSlot", slots);
}

// Counts the worn members first, then holds that count against each reward step. The item row must
// not be null; ComposeCostumeTooltip has checked it.
void ToolTip_cl::ComposeCostumeSet(int32_t clip, const ItemTooltipInfo& record, int32_t mode)
{
    const tb_Item& row = *record.itemRow;
    GameTableManager& tables = *GameTableManager::GetInstance();
    const tb_Item_CostumeSet* set =
        row.f17_19[2] == 0 && row.costumeSetId != 0 ? tables.FindItemCostumeSet(row.costumeSetId) : nullptr;
    if (!set) return;
    // Without the equipment dialog no member counts as worn, and the set is still shown.
    const auto* equipment = FindDialog<EquipmentDialog_cl>();
    std::vector<VScaleformValue> icons, worn, counts, rewards, reached;
    int32_t wornCount = 0;
    // The row's own count is capped at the size of its id array, so a count that is too high
    // cannot read past the end.
    const size_t members = std::min<size_t>(set->f3, set->f4_9.size());
    for (size_t i = 0; i < members; ++i)
    {
        const uint32_t id = set->f4_9[i];
        const tb_Item* member = id != 0 ? tables.GetItem(id) : nullptr;
        const tb_item_script* script = member ? tables.FindItemScript(member->Item_Script_ID) : nullptr;
        // A member without an item or script row is left out before anything is added, which keeps
        // icons and worn flags paired by index. It does not count as worn either.
        if (!script) continue;
        icons.emplace_back(std::u16string(script->iconName) + u".png");
        const bool isWorn = equipment && equipment->IsItemEquipped(static_cast<int32_t>(id));
        worn.emplace_back(isWorn);
        if (isWorn) ++wornCount;
    }
    const std::pair<uint8_t, uint32_t> tiers[] = {{set->step1Count, set->step1EffectId},
                                                  {set->step2Count, set->step2EffectId},
                                                  {set->step3Count, set->step3EffectId}};
    // A step with a required count of 0 is unused. Like a step whose gesture has no row, it is
    // skipped before any of the three lists grows, so that they stay aligned.
    for (const auto& [required, gestureId] : tiers)
    {
        const tb_Gesture* gesture = required != 0 ? tables.FindGesture(static_cast<uint16_t>(gestureId)) : nullptr;
        if (!gesture) continue;
        counts.emplace_back(static_cast<int32_t>(required));
        rewards.emplace_back(FormatUIString(kSetRewardText, {GetUIString(gesture->nameTextId)}));
        // With three members worn, a step that needs 2 is reached and one that needs 4 is not.
        reached.emplace_back(wornCount >= required);
    }
    InvokeClip(clip, "SetFashionSetProperties",
               VScaleformValueArg{IsTableMode(mode), GetUIString(static_cast<uint16_t>(set->f2)), MakeArray(icons),
                                  MakeArray(worn), MakeArray(counts), MakeArray(rewards), MakeArray(reached)});
}
