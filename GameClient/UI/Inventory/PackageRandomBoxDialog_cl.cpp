/*
 * Lists the contents of a box item, checks that they fit and asks the server to use the item.
 * SetBoxItem must name the slot before Open, which resolves the box's table rows and fills
 * m_entries; the tooltips and the room checks then read those entries. The buttons lead to
 * OpenBoxes, which sends at once for a package, while for a random box it starts a timer that
 * Update runs down before sending. Close forgets the slot, so the item use has to go out before
 * the window closes.
 */
#include "GameClient/UI/Inventory/PackageRandomBoxDialog_cl.h"

#include "GameClient/GameObject/Player/LocalPlayerView.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Table/Records/StatusToWorldEventRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/IUISoundPlayer.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Inventory/EquipmentDialog_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/Inventory/ItemSlotFacts.h"
#include "GameClient/UI/MyRoom/CubeInventoryDialog_cl.h"
#include "GameClient/UI/System/RewardPopupDialog_cl.h"
#include "GameClient/UI/Tooltip/ToolTip_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/TextConvert.h"

#include <algorithm>
#include <map>

namespace
{
// The icon calls take this group together with an entry index, so an entry's place in m_entries is
// also its icon cell.
constexpr int32_t kIconGroup = PackageRandomBoxDialog_cl::kDialogType;
// Both package categories are handled alike: same content table, same texts.
constexpr uint8_t kPackageCategoryA = 53;
constexpr uint8_t kPackageCategoryB = 54;
constexpr uint8_t kRandomBoxCategory = 56;
constexpr uint8_t kClassBoxCategory = 86;
// Class ids count from 1, so the valid ones are 1 to 6.
constexpr uint8_t kClassCount = 6;
constexpr uint16_t kTextPackageTitle = 3200;
constexpr uint16_t kTextRandomBoxTitle = 3201;
constexpr uint16_t kTextPackageContent = 3202;
constexpr uint16_t kTextRandomBoxContent = 3203;
constexpr uint16_t kTextConfirm = 45314;
constexpr uint16_t kTextCancel = 45315;
constexpr uint16_t kTextOpenAll = 45313;
constexpr uint16_t kTooltipGold = 21001;
constexpr uint16_t kTooltipBP = 21002;
constexpr uint16_t kTooltipEther = 21003;
// An item of main kind 11 takes a slot only when its sub kind is 6.
constexpr uint8_t kCountedOnlyMainKind = 11;
constexpr uint8_t kCountedSubKind = 6;
constexpr const char* kBoxOpeningSound = "RandomBox";
constexpr int32_t kBoxOpeningSoundKind = 4;

// Ties a container kind to the message box shown when that container is too full.
struct RoomRow
{
    int32_t kind;
    uint16_t popup;
};
// The tabs in the order they are tested, with the message box that says one lacks room.
constexpr RoomRow kRoomRows[] = {{2, 52047}, {4, 52048}, {13, 52049}};
constexpr uint16_t kPopupCubeFull = 52050;
constexpr int32_t kCubeKind = CubeInventoryDialog_cl::kCubeContainer;

// The container a counted entry takes a slot in: an inventory kind, the cube's, or -1 for none.
int32_t RoomKindOfItem(const tb_Item_Classify& classify)
{
    // The classification's numbers are not the container kinds: 0 becomes 2 and 2 becomes 4, while
    // 13 stays 13.
    switch (classify.inventoryKind)
    {
    case 0: return 2;
    case 2: return 4;
    case 13: return 13;
    case 9: return kCubeKind;
    default: return -1;
    }
}

// One listed entry reduced to what the room checks need; count is what a single box gives, not the
// total for all boxes.
struct CountedEntry
{
    int32_t itemId;
    int32_t count;
    int32_t maxStack;
    int32_t kind;
};

// The entries that need room: an item with its rows, of a kind that holds it.
std::vector<CountedEntry> CountedEntries(const std::array<PackageRandomBoxDialog_cl::Entry, 15>& entries)
{
    std::vector<CountedEntry> counted;
    const GameTableManager* tables = GameTableManager::GetInstance();
    if (!tables) return counted;
    for (const PackageRandomBoxDialog_cl::Entry& entry : entries)
    {
        // Drops unused entries (id 0) and the currencies (ids -1 to -3), which take no slot.
        if (entry.id <= 0 || entry.amount == 0) continue;
        const tb_Item* row = tables->GetItem(static_cast<uint32_t>(entry.id));
        const tb_Item_Classify* classify = row ? tables->FindItemClassify(row->Item_Classify) : nullptr;
        // Also covers a missing item row, since classify is null then too.
        if (!classify) continue;
        if (classify->itemType == kCountedOnlyMainKind && classify->kind != kCountedSubKind) continue;
        const int32_t kind = RoomKindOfItem(*classify);
        if (kind < 0) continue;
        counted.push_back({entry.id, entry.amount, row->maxStack, kind});
    }
    return counted;
}

// Division rounded up, for the slots a number of items fills: 7 items in stacks of 3 give (7 + 2)
// / 3 = 3. A divisor of 0 or less gives 0 instead of dividing. The 64-bit value leaves room for
// large totals.
int32_t CeilDiv(int64_t value, int32_t divisor)
{
    return divisor > 0 ? static_cast<int32_t>((value + divisor - 1) / divisor) : 0;
}

// The slots each container needs; the first that lacks them says so.
bool HasRoom(const std::map<int32_t, int32_t>& need)
{
    const InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    for (const RoomRow& row : kRoomRows)
    {
        const auto found = need.find(row.kind);
        if (found == need.end() || found->second <= 0) continue;
        // A tab that needs room counts as full when the inventory window is not there to ask.
        if (!inventory || inventory->FindEmptySlot(row.kind, found->second) < 0)
        {
            ItemSlotFacts::ShowPopup(row.popup);
            return false;
        }
    }
    const CubeInventoryDialog_cl* cube = FindDialog<CubeInventoryDialog_cl>();
    const auto cubeNeed = need.find(kCubeKind);
    if (cube && cubeNeed != need.end() && cubeNeed->second > 0 && cube->FindEmptySlot(cubeNeed->second) < 0)
    {
        ItemSlotFacts::ShowPopup(kPopupCubeFull);
        return false;
    }
    return true;
}
} // namespace

// The names the movie calls, bound to their handlers. The handlers ignore the call's arguments, so
// the rows take any number of them.
const MovieCallbackRows<PackageRandomBoxDialog_cl> PackageRandomBoxDialog_cl::kCallbacks = {
    {"onClickPackageboxConfirmBtn", MovieCallback<PackageRandomBoxDialog_cl>::kAnyArgs,
     &PackageRandomBoxDialog_cl::OnClickConfirm},
    {"onClickPackageboxCancelBtn", MovieCallback<PackageRandomBoxDialog_cl>::kAnyArgs,
     &PackageRandomBoxDialog_cl::OnClickCancel},
    {"onClickPackageboxMultipleBtn", MovieCallback<PackageRandomBoxDialog_cl>::kAnyArgs,
     &PackageRandomBoxDialog_cl::OnClickMultiple},
};

// Needed before every opening, because Close resets the place to -1 and the server id to 0.
void PackageRandomBoxDialog_cl::SetBoxItem(int32_t containerKind, int32_t slot, int64_t serverId)
{
    m_boxKind = containerKind;
    m_boxSlot = slot;
    m_boxServerId = serverId;
}

// Looks the slot up anew on each call instead of keeping a pointer. The server id comparison
// rejects a different item that has since come to lie in the same place.
VUserInterfaceItem* PackageRandomBoxDialog_cl::BoxSlot() const
{
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    VUserInterfaceItem* slot = inventory ? inventory->GetSlot(m_boxKind, m_boxSlot) : nullptr;
    return slot && slot->GetItem().serverId == m_boxServerId ? slot : nullptr;
}

// Closing goes through the panel's toggle, which is only asked while the window is open, so a call
// on a closed window does nothing.
void PackageRandomBoxDialog_cl::CloseWindow()
{
    InGamePanel_cl* panel = GetInGamePanel();
    if (panel && IsOpen()) panel->Toggle(kDialogType, nullptr);
}

void PackageRandomBoxDialog_cl::Open(VTypedObject* arg)
{
    UIObjectOf::Open(arg);
    // The tooltip is fetched from the panel on the first opening only and kept for the later ones.
    if (!m_openedOnce)
    {
        m_openedOnce = true;
        if (InGamePanel_cl* panel = GetInGamePanel()) SetToolTip(panel->Find<ToolTip_cl>());
    }
    // Clears what an earlier opening left behind, so that Update does not take this one for a
    // running animation.
    m_opening = false;
    m_boxesToOpen = 0;
    VUserInterfaceItem* slot = BoxSlot();
    const GameTableManager* tables = GameTableManager::GetInstance();
    if (!slot || !tables || !slot->GetItemRow() || !slot->GetClassifyRow())
    {
        CloseWindow();
        return;
    }
    // Taken from the slot before a class box replaces row below: the boxes counted later are the
    // ones the player holds, not the box of the class they lead to.
    m_boxItemId = slot->GetItemRow()->id;
    const tb_Item* row = slot->GetItemRow();
    const tb_Item_Classify* classify = slot->GetClassifyRow();
    // A class box has no contents of its own. Its effect value leads to a link row with one box id
    // per class, and from here on row and classify describe that box.
    if (classify->useKind == kClassBoxCategory)
    {
        const tb_Item_Classreward_Link* link =
            tables->GetItemClassrewardLink(static_cast<uint16_t>(row->EffectValue()));
        const uint8_t characterClass = LocalPlayerView::ClassId();
        // The range test protects the array index below: class 1 reads classBoxIds[0] and class 6
        // reads classBoxIds[5].
        if (!link || !LocalPlayerView::Exists() || characterClass < 1 || characterClass > kClassCount)
        {
            CloseWindow();
            return;
        }
        row = tables->GetItem(link->classBoxIds[characterClass - 1]);
        classify = row ? tables->FindItemClassify(row->Item_Classify) : nullptr;
    }
    // Reached with null rows when the link names an item that the tables do not have.
    if (!row || !classify)
    {
        CloseWindow();
        return;
    }
    std::u16string title;
    std::u16string content;
    int32_t type = kBoxPackage;
    bool listed = true;
    // For a class box this tests the category of the box it led to, so the contents are read from
    // the table that fits that box.
    if (classify->useKind == kPackageCategoryA || classify->useKind == kPackageCategoryB)
        listed = FillPackage(*row);
    else if (classify->useKind == kRandomBoxCategory)
    {
        listed = FillRandomBox(*row);
        type = kBoxRandom;
    }
    if (!listed)
    {
        CloseWindow();
        return;
    }
    const tb_item_script* script = tables->Find<tb_item_script>(row->Item_Script_ID);
    const std::u16string name = script ? std::u16string(script->itemName) : std::u16string();
    if (classify->useKind == kRandomBoxCategory)
    {
        // The text names the number of picks, which FillRandomBox has stored by now; building it
        // earlier would show the old number.
        title = GetUIString(kTextRandomBoxTitle);
        content = FormatUIString(kTextRandomBoxContent, {name, DecimalText(m_picksPerBox)});
    }
    else if (classify->useKind == kPackageCategoryA || classify->useKind == kPackageCategoryB)
    {
        title = GetUIString(kTextPackageTitle);
        content = FormatUIString(kTextPackageContent, {name});
    }
    m_maxBoxes = 1;
    bool confirm = true;
    if (InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>())
    {
        // The mark stays on the slot while the window is open; Close finds the slot again and
        // takes it off.
        slot->SetInUseMark(1);
        inventory->SetRefreshFlag(false);
        // The limit for the open-all button: 23 boxes held give 10, 4 held give 4. It stays 1
        // without the inventory window.
        m_maxBoxes = std::min(kMostBoxes, inventory->GetItemCount(static_cast<int32_t>(m_boxItemId)));
        confirm = inventory->CheckUseRequirement(slot, false);
    }
    // A player who does not meet the use requirement still sees the contents, but with the confirm
    // button off.
    SetComfirmBtnEnable(confirm);
    SetBoxType(type);
    SetText(title, content, FormatUIString(kTextOpenAll, {DecimalText(m_maxBoxes)}));
}

// False without a content row or a name row; nothing has been listed then, and Open closes the
// window.
bool PackageRandomBoxDialog_cl::FillPackage(const tb_Item& row)
{
    const GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Item_Package* package = tables ? tables->GetItemPackage(row.id) : nullptr;
    if (!package || !tables->Find<tb_item_script>(row.Item_Script_ID)) return false;
    ListContents(package->gold, package->bp, package->ether, package->itemIds, package->itemCounts);
    return true;
}

bool PackageRandomBoxDialog_cl::FillRandomBox(const tb_Item& row)
{
    const GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Item_RandomBox* box = tables ? tables->GetItemRandomBox(row.id) : nullptr;
    if (!box || !tables->Find<tb_item_script>(row.Item_Script_ID)) return false;
    // Kept beyond the listing, because the room check multiplies it by the number of boxes.
    m_picksPerBox = box->picksPerBox;
    ListContents(box->gold, box->bp, box->ether, box->itemIds, box->itemCounts);
    return true;
}

// Currencies come first and items follow without gaps: with 500 gold, no BP and no ether, gold is
// entry 0 and the first listed item is entry 1. Skipped items use up no index, since AddEntry
// hands the indexes out.
void PackageRandomBoxDialog_cl::ListContents(int32_t gold, int32_t bp, int32_t ether,
                                             const std::array<int32_t, kEntryCount>& ids,
                                             const std::array<int32_t, kEntryCount>& counts)
{
    // AddEntry writes at m_listed, so it has to start from 0 here.
    m_listed = 0;
    // A currency's amount goes into the entry for the tooltip, while its icon gets a count of 1
    // and no grade.
    if (gold > 0) AddEntry(kEntryGold, gold, u"Icon/Item/Goods/Goods_Gold.png", 1, u"");
    if (bp > 0) AddEntry(kEntryBP, bp, u"Icon/Item/Goods/Goods_BP.png", 1, u"");
    if (ether > 0) AddEntry(kEntryEther, ether, u"Icon/Item/Goods/Goods_Ether.png", 1, u"");
    const GameTableManager* tables = GameTableManager::GetInstance();
    for (size_t i = 0; i < ids.size(); ++i)
    {
        if (ids[i] == 0 || counts[i] == 0) continue;
        const tb_Item* item = tables ? tables->GetItem(static_cast<uint32_t>(ids[i])) : nullptr;
        const tb_item_script* script = item ? tables->Find<tb_item_script>(item->Item_Script_ID) : nullptr;
        if (!script) continue;
        AddEntry(ids[i], counts[i], std::u16string(script->iconName) + u".png", counts[i],
                 GetSlotMaskIconPath(item->grade));
    }
}

// Fifteen entries at most: a row that lists more shows the first fifteen.
void PackageRandomBoxDialog_cl::AddEntry(int32_t id, int32_t amount, const std::u16string& icon, int32_t iconCount,
                                         const std::u16string& grade)
{
    if (m_listed >= kEntryCount) return;
    // m_listed is both the number of entries so far and the index of the next one.
    const int32_t index = m_listed++;
    m_entries[static_cast<size_t>(index)] = {id, amount};
    const VScaleformValue iconManager = GetIconManagerValue();
    // The entry is already stored at this point, so tooltips and room checks work even when no
    // icon can be drawn.
    if (icon.empty() || iconManager.IsUndefined()) return;
    iconManager.Apply("InsertIcon", VScaleformValueArg{kIconGroup, index, VScaleformValue(icon), iconCount});
    if (!grade.empty())
        iconManager.Apply("InsertGradeIcon", VScaleformValueArg{kIconGroup, index, VScaleformValue(grade)});
}

void PackageRandomBoxDialog_cl::OpenBoxes(int32_t n)
{
    if (n < 1 || n > kMostBoxes)
    {
        CDebugLog::GetInstance()->ShowLog(1, "PackageRandomBoxDialog_cl::OpenBoxes>> out of range count(%d)", n);
        return;
    }
    if (m_boxType == kBoxRandom)
    {
        // A refusal leaves everything as it was: the window stays open and the player can try
        // again after making room.
        if (!HasRoomForRandomBoxes(n)) return;
        m_boxesToOpen = n;
        // Nothing is sent yet. This sets m_opening, which Update waits for; the number of boxes is
        // kept in m_boxesToOpen until then.
        SetOpenAni(true);
        SetComfirmBtnEnable(false);
        m_openingTime = 0.0f;
        return;
    }
    if (!HasRoomForPackages(n)) return;
    m_boxesToOpen = n;
    // Must follow the assignment of m_boxesToOpen, which it sends, and precede CloseWindow, since
    // Close forgets the slot that the message names.
    SendBoxUse();
    SetComfirmBtnEnable(false);
    CloseWindow();
}

// A random box gives picks-per-box entries each; entries that are all one stacking item need only the slots
// its stacks take.
bool PackageRandomBoxDialog_cl::HasRoomForRandomBoxes(int32_t n) const
{
    const std::vector<CountedEntry> counted = CountedEntries(m_entries);
    // The upper bound, with each pick taking a slot of its own: 4 boxes of 3 picks need 12.
    int32_t needed = n * m_picksPerBox;
    // The smaller count holds only if every pick lands on the same stack, hence one pick per box
    // and a single item id among the counted entries.
    if (!counted.empty() && counted.front().maxStack >= 2 && m_picksPerBox == 1 &&
        std::all_of(counted.begin(), counted.end(),
                    [&](const CountedEntry& entry) { return entry.itemId == counted.front().itemId; }))
    {
        int32_t largest = 0;
        for (const CountedEntry& entry : counted)
            largest = std::max(largest, entry.count);
        // The largest count stands for the worst pick: 10 boxes giving at most 30 of an item that
        // stacks to 100 need 300 / 100 = 3 slots instead of 10. The minimum keeps this from
        // exceeding one slot per pick.
        needed = std::min(needed, CeilDiv(static_cast<int64_t>(n) * largest, counted.front().maxStack));
    }
    std::map<int32_t, int32_t> need;
    // Assigned, not added up: which entries will be picked is not known, so each container that
    // could receive them must hold them all. With entries of kinds 2 and 4 and 6 picks, both need
    // 6 free slots.
    for (const CountedEntry& entry : counted)
        need[entry.kind] = needed;
    return HasRoom(need);
}

// A package gives all its entries, so here the needs add up within each container. Stacks are
// counted as new ones; part-filled stacks the player already holds are not credited.
bool PackageRandomBoxDialog_cl::HasRoomForPackages(int32_t n) const
{
    std::map<int32_t, int32_t> need;
    std::map<int32_t, int64_t> totals;
    for (const CountedEntry& entry : CountedEntries(m_entries))
    {
        if (entry.maxStack < 2)
        {
            need[entry.kind] += n;
            continue;
        }
        // The running total of this item over all entries, so that two entries of the same item
        // share stacks.
        int64_t& total = totals[entry.itemId];
        const int64_t before = total;
        total += static_cast<int64_t>(n) * entry.count;
        // Adds only the slots this entry brings on top of the earlier ones. For one box and a
        // stack of 100, entries of 30 and 40 add 1 and then 0 slots, while entries of 60 and 60
        // add 1 and then 1.
        need[entry.kind] += CeilDiv(total, entry.maxStack) - CeilDiv(before, entry.maxStack);
    }
    return HasRoom(need);
}

// The box is found again by its place and server id: a box used up or moved meanwhile is not opened.
void PackageRandomBoxDialog_cl::SendBoxUse() const
{
    const VUserInterfaceItem* slot = BoxSlot();
    if (!slot) return;
    // The count fits the byte, since OpenBoxes lets through 1 to 10 only.
    CPacketParser::ClientSocket().send_eSUB_CMD_ITEM_USE({static_cast<uint8_t>(m_boxKind),
                                                          static_cast<int16_t>(m_boxSlot), m_boxServerId,
                                                          static_cast<uint8_t>(m_boxesToOpen)});
    // Tells the reward pop-up which item was used; this is the item in the slot, so for a class
    // box it is the class box itself.
    if (RewardPopupDialog_cl* rewards = FindDialog<RewardPopupDialog_cl>()) rewards->SetPackageItemId(slot->GetItem().itemId);
}

// Runs the animation's clock. The use goes out once, on the first update at or past the limit:
// with steps of 0.1 seconds that is the 19th, at 1.9.
void PackageRandomBoxDialog_cl::Update(float timeDelta)
{
    UIObjectOf::Update(timeDelta);
    if (!m_opening) return;
    m_openingTime += timeDelta;
    if (m_openingTime < kOpeningSeconds) return;
    // Sent first, because CloseWindow leads to Close, which clears the slot and its server id.
    SendBoxUse();
    m_openingTime = 0.0f;
    SetOpenAni(false);
    CloseWindow();
}

// The key counts as handled only if the window was open. Pressed during the animation, it closes
// the window before Update has sent anything, so no box is used.
bool PackageRandomBoxDialog_cl::OnEscapeEvent()
{
    if (!IsOpen()) return false;
    CloseWindow();
    return true;
}

// The window takes the key while it is open and idle; the key opens nothing.
bool PackageRandomBoxDialog_cl::OnEnterEvent()
{
    return IsOpen() && !m_opening;
}

bool PackageRandomBoxDialog_cl::ShowSlotToolTip(int32_t index)
{
    // Set even if the entry turns out to be empty; HideSlotToolTip clears it when the pointer
    // leaves.
    SetRuntimeFlags(GetRuntimeFlags() | kRuntimePointerOver);
    m_hoveredIndex = index;
    // Done before the checks, so that moving onto an empty entry does not leave the previous
    // entry's tooltip standing.
    CloseToolTip();
    if (index < 0 || index >= kEntryCount) return false;
    const Entry& entry = m_entries[static_cast<size_t>(index)];
    ToolTip_cl* tooltip = GetToolTip();
    GameTableManager* tables = GameTableManager::GetInstance();
    if (entry.id == 0 || !tooltip || !tables) return false;
    if (entry.id < 0)
    {
        // The choice ends in the ether text for any other negative id, so the next line looks up a
        // text only for ids down to -3.
        const uint16_t id = entry.id == kEntryGold ? kTooltipGold : entry.id == kEntryBP ? kTooltipBP : kTooltipEther;
        const tb_Tooltip_String* text = entry.id >= kEntryEther ? tables->GetTooltipString(id) : nullptr;
        if (!text) return false;
        // The amount is filled into the second text, which serves as the tooltip's body.
        tooltip->ShowStringTooltip(
            {std::u16string(text->texts[0]), FormatText(std::u16string(text->texts[1]), {DecimalText(entry.amount)})});
        SetRuntimeFlags(GetRuntimeFlags() | kRuntimeTooltipOpen);
        return true;
    }
    const tb_Item* row = tables->GetItem(static_cast<uint32_t>(entry.id));
    const tb_Item_Classify* classify = row ? tables->FindItemClassify(row->Item_Classify) : nullptr;
    if (!classify) return false;
    // The item worn in the same equip slot is handed along with the listed one; it stays null
    // without the equipment window.
    EquipmentDialog_cl* equipment = FindDialog<EquipmentDialog_cl>();
    const VUserInterfaceItem* worn = equipment ? equipment->GetEquipSlotItem(classify->SlotType, false) : nullptr;
    OpenToolTip(*row, nullptr, nullptr, worn, nullptr, 0);
    SetRuntimeFlags(GetRuntimeFlags() | kRuntimeTooltipOpen);
    return true;
}

bool PackageRandomBoxDialog_cl::HideSlotToolTip(int32_t)
{
    SetRuntimeFlags(GetRuntimeFlags() & ~kRuntimePointerOver);
    CloseToolTip();
    return true;
}

void PackageRandomBoxDialog_cl::Close()
{
    UIObjectOf::Close();
    // Ends a running animation, so that Update cannot send a box after the window has closed.
    SetOpenAni(false);
    // Has to come before the place is reset below, or the slot could no longer be found and would
    // keep its mark.
    if (VUserInterfaceItem* slot = BoxSlot())
    {
        slot->SetInUseMark(0);
        if (InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>()) inventory->SetRefreshFlag(false);
    }
    m_boxKind = -1;
    m_boxSlot = -1;
    m_boxServerId = 0;
    m_picksPerBox = 0;
    m_listed = 0;
    m_entries = {};
    const VScaleformValue iconManager = GetIconManagerValue();
    // Only the icons are left to clear, and without the icon manager there is nothing to clear
    // them with.
    if (iconManager.IsUndefined()) return;
    // Goes through all fifteen cells, because m_listed is already 0 here. An empty path takes the
    // place of the grade icon.
    for (int32_t index = 0; index < kEntryCount; ++index)
    {
        iconManager.Apply("DeleteIcon", VScaleformValueArg{kIconGroup, index});
        iconManager.Apply("InsertGradeIcon", VScaleformValueArg{kIconGroup, index, VScaleformValue(std::u16string())});
    }
}

void PackageRandomBoxDialog_cl::SetBoxType(int32_t type)
{
    // Remembered as well as shown: OpenBoxes chooses between the animation and sending at once by
    // it.
    m_boxType = type;
    InvokeRoot("SetBoxType", VScaleformValueArg{type});
}

void PackageRandomBoxDialog_cl::SetText(const std::u16string& title, const std::u16string& content,
                                        const std::u16string& openAll) const
{
    InvokeRoot("SetText", VScaleformValueArg{VScaleformValue(title), VScaleformValue(content),
                                             VScaleformValue(GetUIString(kTextConfirm)),
                                             VScaleformValue(GetUIString(kTextCancel)), VScaleformValue(openAll)});
}

// The flag that drives Update and the movie's animation change together here. The sound plays on
// starting only, so the calls that stop the animation stay silent.
void PackageRandomBoxDialog_cl::SetOpenAni(bool on)
{
    m_opening = on;
    if (on)
        if (IUISoundPlayer* sounds = IUISoundPlayer::Get()) sounds->PlayActSound(kBoxOpeningSound, kBoxOpeningSoundKind);
    InvokeRoot("SetOpenAni", VScaleformValueArg{on});
}

void PackageRandomBoxDialog_cl::SetComfirmBtnEnable(bool on) const
{
    InvokeRoot("SetComfirmBtnEnable", VScaleformValueArg{on});
}

void PackageRandomBoxDialog_cl::OnClickConfirm(const VOnExternalInterfaceCall&)
{
    OpenBoxes(1);
}

void PackageRandomBoxDialog_cl::OnClickCancel(const VOnExternalInterfaceCall&)
{
    CloseWindow();
}

void PackageRandomBoxDialog_cl::OnClickMultiple(const VOnExternalInterfaceCall&)
{
    // The limit worked out when the window opened. Should it be 0, OpenBoxes logs the count and
    // opens nothing.
    OpenBoxes(m_maxBoxes);
}
