// The other character's equipment view: the worn items of the profile record in the view's three slot arrays,
// the items that also cover further parts, the locked extra slots, the brooch positions of the gear and
// costumes, and the item tooltip with the item's sockets or brooches.
#include "GameClient/UI/Character/AnotherInfoDialog_cl.h"

#include "GameClient/Manager/CMyBroachManager.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/Inventory/EquipmentDialog_cl.h"
#include "GameClient/UI/Tooltip/ToolTip_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/UIRuntime/VScaleformValueArg.h"

#include <algorithm>
#include <array>
#include <utility>

namespace
{
// In the limit call the extra slots go by movie index, 10 to 19, so bit n of the mask belongs to
// index 10 + n.
constexpr int32_t kExtraSlotFirstIndex = 10;
constexpr int32_t kExtraSlotCount = 10;
constexpr int32_t kLimitFree = 0;
constexpr int32_t kLimitLocked = 7;
constexpr int32_t kMirrorLimitType = 5;
constexpr int32_t kGearKind = 0;
constexpr int32_t kAbilityKind = 1;
constexpr int32_t kCostumeKind = 3;
// The slots that carry a brooch group, and the group's first position.
constexpr std::array<std::pair<int32_t, int32_t>, 5> kBroochSlots{{{1, 0}, {4, 9}, {6, 3}, {9, 12}, {11, 6}}};
} // namespace

// The count doubles as the validity test for an array number: 0 for the unused array 1 and for
// numbers outside 0 to 3. GetSlot and ArrayOf rely on that before they index m_slots. A SlotArray
// has 20 cells whatever the array, so cells 13 to 19 of gear and costumes exist but lie outside
// the view.
int32_t AnotherInfoDialog_cl::SlotCountOf(int32_t array)
{
    if (array == kAbilityArray) return kAbilitySlots;
    return array == kGearArray || array == kCostumeArray ? kVisibleSlots : 0;
}

// The movie indexes are the equipment window's: the view shows the same three groups.
int32_t AnotherInfoDialog_cl::MovieIndexOf(int32_t array, int32_t slot)
{
    int32_t movieIndex = -1;
    return EquipmentDialog_cl::SlotToScaleformIndex(array, slot, movieIndex) ? movieIndex : -1;
}

bool AnotherInfoDialog_cl::SlotOfMovieIndex(int32_t movieIndex, int32_t& array, int32_t& slot)
{
    return EquipmentDialog_cl::ScaleformIndexToSlot(movieIndex, array, slot);
}

// The count is tested before the index is used, so a negative or too large array number ends in
// null and not in a read past m_slots.
AnotherInfoDialog_cl::SlotArray* AnotherInfoDialog_cl::ArrayOf(int32_t array)
{
    return SlotCountOf(array) > 0 ? &m_slots[static_cast<size_t>(array)] : nullptr;
}

// Container kinds are the record's numbers and not array numbers: kind 0 is array 2 and kind 1 is
// array 0, while kind 3 happens to be array 3. Passing one where the other is expected picks the
// wrong group.
const AnotherInfoDialog_cl::SlotArray* AnotherInfoDialog_cl::GetSlotArray(int32_t containerKind) const
{
    if (containerKind == kGearKind) return &m_slots[kGearArray];
    if (containerKind == kAbilityKind) return &m_slots[kAbilityArray];
    if (containerKind == kCostumeKind) return &m_slots[kCostumeArray];
    return nullptr;
}

// The result has 13 + 20 + 13 = 46 pointers in the order gear, weapons and other equipment,
// costumes. Empty slots are included, so a caller has to test IsEmpty. The pointers lead into
// m_slots: they last as long as the dialog, but ClearEquipment changes what they point to.
std::vector<const VUserInterfaceItem*> AnotherInfoDialog_cl::GetWornItems() const
{
    std::vector<const VUserInterfaceItem*> worn;
    for (const int32_t array : {kGearArray, kAbilityArray, kCostumeArray})
        for (int32_t slot = 0; slot < SlotCountOf(array); ++slot)
            worn.push_back(&m_slots[static_cast<size_t>(array)][static_cast<size_t>(slot)]);
    return worn;
}

// The limit depends on the array: slot 13 is an extra slot in array 0 but gives null for gear and
// costumes.
const VUserInterfaceItem* AnotherInfoDialog_cl::GetSlot(int32_t array, int32_t slot) const
{
    if (slot < 0 || slot >= SlotCountOf(array)) return nullptr;
    return &m_slots[static_cast<size_t>(array)][static_cast<size_t>(slot)];
}

// A set bit means the slot is free. A mask of 5 (bits 0 and 2) frees indexes 10 and 12 and locks
// the other eight. Free slots are sent as well as locked ones, so the locks shown for an earlier
// character are overwritten.
void AnotherInfoDialog_cl::SetLimitEffects(int32_t mask) const
{
    const VScaleformValue icons = GetIconManagerValue();
    if (icons.IsUndefined()) return;
    for (int32_t n = 0; n < kExtraSlotCount; ++n)
        icons.Apply("SetLimitEffect",
                    VScaleformValueArg{VScaleformValue(kDialogType), VScaleformValue(kExtraSlotFirstIndex + n),
                                       VScaleformValue((mask >> n) & 1 ? kLimitFree : kLimitLocked)});
}

// A slot number outside its array has no slot to go to: the entry is left out with a log line.
void AnotherInfoDialog_cl::PlaceEquipment(const STItemSlotItemInfo& entry)
{
    // A kind other than 0 and 3 goes to array 0, so after this line only the slot number is left
    // to check.
    const int32_t array =
        entry.containerKind == kGearKind ? kGearArray : (entry.containerKind == kCostumeKind ? kCostumeArray : kAbilityArray);
    const int32_t movieIndex = MovieIndexOf(array, entry.slot);
    // This has to come before the cell is taken: entry.slot is from the server's record and is
    // used as an index below.
    if (movieIndex < 0)
    {
        CDebugLog::GetInstance()->ShowLog(1, "AnotherInfoDialog_cl::PlaceEquipment>> Wrong slot %d of kind %d",
                                          entry.slot, entry.containerKind);
        return;
    }
    VUserInterfaceItem& cell = m_slots[static_cast<size_t>(array)][static_cast<size_t>(entry.slot)];
    cell.Init(kDialogType, movieIndex, entry.slot, entry.item, entry.containerKind, false);
    // Only gear and costumes can cover further parts; array 0 has no such step.
    if (array != kAbilityArray) PlaceExtraParts(entry, array);
}

// The further parts an item covers show it again, marked and without the main-slot mark.
void AnotherInfoDialog_cl::PlaceExtraParts(const STItemSlotItemInfo& entry, int32_t array)
{
    GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Item* item = tables->GetItem(static_cast<uint32_t>(entry.item.itemId));
    // The covered parts are in the item's script row. An item without an item row or script row is
    // shown in its own slot alone.
    const tb_item_script* script = item ? tables->FindItemScript(item->Item_Script_ID) : nullptr;
    if (!script) return;
    for (size_t part = 0; part < script->f8_12.size(); ++part)
    {
        const uint8_t key = script->f8_12[part];
        // A key of 0 names no part. The loop goes on, since a later entry can still hold one.
        if (key == 0) continue;
        if (!FindDialog<EquipmentDialog_cl>()) return;
        const int32_t slot = EquipmentDialog_cl::GetEquipSlotIndexByTab(key, entry.containerKind == kCostumeKind);
        const int32_t movieIndex = MovieIndexOf(array, slot);
        if (movieIndex < 0) continue;
        VUserInterfaceItem& mirror = m_slots[static_cast<size_t>(array)][static_cast<size_t>(slot)];
        // The mirror sits at the covered part's movie index but keeps the slot number of the
        // item's own place. The cell is not tested for being taken, so whatever is placed last
        // stays.
        mirror.Init(kDialogType, movieIndex, entry.slot, entry.item, entry.containerKind, false);
        mirror.SetMainSlot(false);
        mirror.SetLimitType(kMirrorLimitType);
        // Parts are numbered from 1: the third entry of the list (part 2) passes 3. ClearEquipment
        // passes false and 0 when it takes the mark away.
        mirror.UpdateSlotInfo(true, static_cast<int32_t>(part) + 1);
    }
}

// The order matters. The reset at the end replaces the cells with fresh ones and drops the dialog
// type and movie index that Init gave them, so the occupied cells are marked empty and updated
// first. Mirrors are cells like the others and go the same way.
void AnotherInfoDialog_cl::ClearEquipment()
{
    for (SlotArray& array : m_slots)
        for (VUserInterfaceItem& cell : array)
        {
            if (cell.IsEmpty()) continue;
            cell.MarkEmpty();
            cell.UpdateSlotInfo(false, 0);
        }
    m_slots = {};
}

// Both maps are keyed by item serial. Pointers handed out by FindSocketMap and FindBroochRecord
// are invalid after this.
void AnotherInfoDialog_cl::ClearSocketsAndBrooches()
{
    m_socketMaps.clear();
    m_broochRecords.clear();
}

const ItemSocketMap* AnotherInfoDialog_cl::FindSocketMap(int64_t serial) const
{
    const auto found = m_socketMaps.find(serial);
    return found == m_socketMaps.end() ? nullptr : &found->second;
}

const BroachRecord* AnotherInfoDialog_cl::FindBroochRecord(int64_t serial) const
{
    const auto found = m_broochRecords.find(serial);
    return found == m_broochRecords.end() ? nullptr : &found->second;
}

uint8_t AnotherInfoDialog_cl::GetBroochState(const VUserInterfaceItem& slot, int32_t position) const
{
    const std::string& open = slot.GetItem().broochSockets;
    // The item's broochSockets string has one character per position, counted through all groups
    // of the item, and '1' means open. A position past the end of the string counts as closed.
    if (position < 0 || static_cast<size_t>(position) >= open.size() || open[static_cast<size_t>(position)] != '1')
        return 0;
    // The record stores brooches by group and socket: the quotient of the position picks the
    // group, the remainder the socket in it.
    const BroachRecord* record = FindBroochRecord(slot.GetItem().serverId);
    const int32_t brooch = record ? record->GemAt(position / BroachRecord::kSocketsPerPosition,
                                                  position % BroachRecord::kSocketsPerPosition)
                                  : 0;
    const tb_Item* row = brooch != 0 ? GameTableManager::GetInstance()->GetItem(static_cast<uint32_t>(brooch)) : nullptr;
    // A brooch whose item row is missing gives 1, the same as an open position with nothing in it.
    return row ? row->grade : 1;
}

// The family of the brooch at a position of the record; 0 without record or row.
int32_t AnotherInfoDialog_cl::BroochFamilyAt(const BroachRecord* record, int32_t position)
{
    // This goes by the record alone and does not look at the open flags that GetBroochState tests.
    const int32_t brooch = record ? record->GemAt(position / BroachRecord::kSocketsPerPosition,
                                                  position % BroachRecord::kSocketsPerPosition)
                                  : 0;
    const tb_Item* row = brooch != 0 ? GameTableManager::GetInstance()->GetItem(static_cast<uint32_t>(brooch)) : nullptr;
    return row ? static_cast<int32_t>(row->linkedValue) : 0;
}

// Only a gear slot's set turns on the set-effect button.
void AnotherInfoDialog_cl::FillBroochSlots(int32_t array, bool& setShown) const
{
    for (int32_t slot = 0; slot < kVisibleSlots; ++slot)
    {
        const VScaleformValue movieIndex(MovieIndexOf(array, slot));
        const VUserInterfaceItem& cell = m_slots[static_cast<size_t>(array)][static_cast<size_t>(slot)];
        // The table gives the group's first position, and the group is that position and the next
        // two: slot 4 starts at 9 and so shows positions 9, 10 and 11.
        const auto group = std::find_if(kBroochSlots.begin(), kBroochSlots.end(),
                                        [slot](const auto& pair) { return pair.first == slot; });
        if (cell.IsEmpty() || group == kBroochSlots.end())
        {
            // Slots without an item or a brooch group are sent too, with zeros and empty texts, so
            // that nothing of an earlier character stays in the movie.
            InvokeRoot("SetBroochSlot", VScaleformValueArg{movieIndex, 0, 0, 0, 0, std::u16string{}, 0, 0, 0});
            InvokeRoot("SetBroochSetEffectText", VScaleformValueArg{movieIndex, std::u16string{}});
            continue;
        }
        const int32_t base = group->second;
        const int32_t first = GetBroochState(cell, base);
        const BroachRecord* record = FindBroochRecord(cell.GetItem().serverId);
        const int32_t setId = record ? CMyBroachManager::ComputeBroachSetId(*record, base) : 0;
        const Tb_Broach_Set* set = GameTableManager::GetInstance()->FindBroachSet(static_cast<uint16_t>(setId & 0xFFFF));
        // The set's grade comes from the group's first brooch: a state of 4 there sends 3, and a
        // state of 1 sends 0, which leaves the button off.
        const int32_t setGrade = set ? first - 1 : 0;
        // The flag is raised here but not lowered, so the caller has to start it at false and can
        // pass the same variable for several arrays.
        if (array == kGearArray && setGrade != 0) setShown = true;
        InvokeRoot("SetBroochSlot",
                   VScaleformValueArg{movieIndex, VScaleformValue(first),
                                      VScaleformValue(static_cast<int32_t>(GetBroochState(cell, base + 1))),
                                      VScaleformValue(static_cast<int32_t>(GetBroochState(cell, base + 2))),
                                      VScaleformValue(setGrade),
                                      set ? std::u16string(set->name) + u".png" : std::u16string{},
                                      VScaleformValue(BroochFamilyAt(record, base)),
                                      VScaleformValue(BroochFamilyAt(record, base + 1)),
                                      VScaleformValue(BroochFamilyAt(record, base + 2))});
        InvokeRoot("SetBroochSetEffectText",
                   VScaleformValueArg{movieIndex, set ? GetUIString(set->effectTextId) : std::u16string{}});
    }
}

bool AnotherInfoDialog_cl::ShowSlotToolTip(int32_t movieIndex)
{
    // The flag is set before the tests, so it is on for an empty slot or an unknown index too.
    // HideSlotToolTip clears it just as early.
    SetRuntimeFlags(GetRuntimeFlags() | kRuntimePointerOver);
    int32_t array = 0;
    int32_t slot = 0;
    if (!SlotOfMovieIndex(movieIndex, array, slot)) return false;
    const VUserInterfaceItem& cell = m_slots[static_cast<size_t>(array)][static_cast<size_t>(slot)];
    if (cell.IsEmpty())
    {
        // Moving onto an empty slot must not leave the tooltip of the slot before it open.
        CloseToolTip();
        return false;
    }
    ToolTip_cl* tooltip = GetToolTip();
    if (!tooltip) return false;
    CloseToolTip();
    const int64_t serial = cell.GetItem().serverId;
    // Sockets are looked up for array 0 and brooches for gear and costumes, so at least one of the
    // two pointers is null.
    const ItemSocketMap* sockets = array == kAbilityArray ? FindSocketMap(serial) : nullptr;
    const BroachRecord* brooches = array == kAbilityArray ? nullptr : FindBroochRecord(serial);
    // The mark has to be on before the item is shown, and it stays on the tooltip until
    // HideSlotToolTip takes it off.
    tooltip->SetOtherCharacterItem(true);
    tooltip->ShowItemTooltip(cell, sockets, brooches, nullptr, nullptr, 0, false);
    SetRuntimeFlags(GetRuntimeFlags() | kRuntimeTooltipOpen);
    return true;
}

bool AnotherInfoDialog_cl::HideSlotToolTip(int32_t movieIndex)
{
    // The clean-up runs before the index is checked, so the mark, the flag and the tooltip go even
    // for an index outside the view. The result only tells whether the slot holds an item.
    if (ToolTip_cl* tooltip = GetToolTip()) tooltip->SetOtherCharacterItem(false);
    SetRuntimeFlags(GetRuntimeFlags() & ~kRuntimePointerOver);
    CloseToolTip();
    int32_t array = 0;
    int32_t slot = 0;
    if (!SlotOfMovieIndex(movieIndex, array, slot)) return false;
    return !m_slots[static_cast<size_t>(array)][static_cast<size_t>(slot)].IsEmpty();
}
