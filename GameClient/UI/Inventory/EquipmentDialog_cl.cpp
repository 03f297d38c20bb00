/*
 * Keeps the worn items of the equipment window in three containers and brings the movie, the
 * character model and listeners into line when they change. Static helpers translate between equip
 * keys, container kinds, container indexes, groups, slots and movie indexes, which are separate
 * numberings. TakeMovedItem and PutMovedItem change a cell at once and queue entries in
 * m_pendingChanges; ApplyPendingCoverChanges must follow to settle the covered places and redress
 * the model. An item that covers further places appears there as copies, cells with the owner's
 * record but without the main slot flag, which searches and sums skip by testing that flag.
 */
#include "GameClient/UI/Inventory/EquipmentDialog_cl.h"

#include "GameClient/Core/BoundedIndex.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Character/CharacterFade.h"
#include "GameClient/GameObject/ObjectIdentity.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/UI/CashShop/CashItemCatalogue.h"
#include "GameClient/UI/Framework/UserInterfaceCallbacks.h"
#include "GameClient/UI/Framework/WeaponChangeDataObject_cl.h"
#include "GameClient/UI/InGame/HeadUpDisplay_cl.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Inventory/ItemRepair.h"
#include "GameClient/UI/SystemHelp/CHelpPopupManager.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/CEquipItem.h"

#include <algorithm>
#include <iterator>

namespace
{
// The position in this list is the container index used for m_containers, SetItem and
// GetContainer; the value is the container kind. Reordering the list changes what those indexes
// mean.
constexpr int32_t kContainerKinds[EquipmentDialog_cl::kContainerCount] = {
    EquipmentDialog_cl::kGearContainer, EquipmentDialog_cl::kCostumeContainer, EquipmentDialog_cl::kAbilityContainer};

// Equip keys and the worn slots they map to: a row of one key may name a second slot, a row of a key range maps
// each key to the slot as far from the first slot as the key is from the first key.
struct EquipKeyRow
{
    // Both ends of the key range are inclusive.
    uint8_t firstKey;
    uint8_t lastKey;
    int32_t containerKind;
    int32_t firstSlot;
    int32_t secondSlot;
};
constexpr int32_t kNoEquipKeySlot = -1;
// The first matching row wins and the ranges do not overlap; a new row that overlaps an earlier
// one would be shadowed. Key 105 falls in 101 to 109 and gives slot 10 + 4 = 14, while key 141 may
// mean slot 4 or 5.
constexpr EquipKeyRow kEquipKeyRows[] = {
    {1, 1, EquipmentDialog_cl::kAbilityContainer, 0, kNoEquipKeySlot},
    {2, 2, EquipmentDialog_cl::kAbilityContainer, 1, kNoEquipKeySlot},
    {131, 131, EquipmentDialog_cl::kAbilityContainer, 2, kNoEquipKeySlot},
    {111, 111, EquipmentDialog_cl::kAbilityContainer, 3, kNoEquipKeySlot},
    {141, 141, EquipmentDialog_cl::kAbilityContainer, 4, 5},
    {151, 151, EquipmentDialog_cl::kAbilityContainer, 6, kNoEquipKeySlot},
    {161, 161, EquipmentDialog_cl::kAbilityContainer, 7, kNoEquipKeySlot},
    {171, 171, EquipmentDialog_cl::kAbilityContainer, 8, kNoEquipKeySlot},
    {181, 181, EquipmentDialog_cl::kAbilityContainer, 9, kNoEquipKeySlot},
    {101, 109, EquipmentDialog_cl::kAbilityContainer, 10, kNoEquipKeySlot},
    {11, 23, EquipmentDialog_cl::kGearContainer, 0, kNoEquipKeySlot},
};
// These are the same keys 11 to 23 as in the gear row, so a key alone cannot tell a costume from a
// shape part. The caller has to say which table it means.
constexpr EquipKeyRow kCostumeKeyRows[] = {{11, 23, EquipmentDialog_cl::kCostumeContainer, 0, kNoEquipKeySlot}};

// Returns a row of one of the constant tables, so the pointer stays valid. Null means the key is
// not in the chosen table.
const EquipKeyRow* FindEquipKeyRow(uint8_t key, bool costume)
{
    const auto matches = [key](const EquipKeyRow& row) { return key >= row.firstKey && key <= row.lastKey; };
    const EquipKeyRow* rows = costume ? std::begin(kCostumeKeyRows) : std::begin(kEquipKeyRows);
    const EquipKeyRow* end = costume ? std::end(kCostumeKeyRows) : std::end(kEquipKeyRows);
    const EquipKeyRow* found = std::find_if(rows, end, matches);
    return found == end ? nullptr : found;
}

// Callers must test for -1 before using the result as an array index, because the cast to size_t
// would make it huge.
int32_t ContainerIndexOfKind(int32_t containerKind)
{
    for (int32_t index = 0; index < EquipmentDialog_cl::kContainerCount; ++index)
        if (kContainerKinds[index] == containerKind) return index;
    return -1;
}

// Movie indexes 0 to 9 show the ability slots in this order; the list is its own inverse.
constexpr std::array<int32_t, 10> kEquipAbilityMovieOrder{0, 1, 6, 7, 8, 9, 2, 3, 4, 5};
// Movie indexes run in three blocks: ability 0 to 19, gear 20 to 32, costume from 33 on. From 10
// to 19 the ability slot and the movie index are the same number.
constexpr int32_t kEquipFirstExtraIndex = 10;
constexpr int32_t kEquipFirstGearIndex = 20;
constexpr int32_t kEquipFirstCostumeIndex = 33;
// Ability slots 10 to 18 take the keys 101 to 109; slot 19 takes none.
constexpr uint8_t kFirstAbilityKey = 101;
constexpr int32_t kInvisibleFadeFlags = 4;
constexpr int32_t kKeyedAbilitySlots = 19;

// The five further parts an item covers, by their equip keys (0 = none); null without the item's script row.
const tb_item_script* EquipCoverScriptOf(int32_t itemId)
{
    GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Item* row = tables ? tables->GetItem(static_cast<uint32_t>(itemId)) : nullptr;
    return row ? tables->FindItemScript(row->Item_Script_ID) : nullptr;
}
} // namespace

// The reverse of SlotToScaleformIndex. On false, group and slot keep the values the caller gave
// them.
bool EquipmentDialog_cl::ScaleformIndexToSlot(int32_t movieIndex, int32_t& group, int32_t& slot)
{
    if (movieIndex < 0 || movieIndex >= kMovieIndexCount) return false;
    // Blocks are tested from the highest start down, so one lower bound is enough for each. Index
    // 35 is costume slot 2, index 24 is gear slot 4, and index 3 is ability slot 7 through the
    // order list.
    if (movieIndex >= kEquipFirstCostumeIndex)
    {
        group = kCostumeGroup;
        slot = movieIndex - kEquipFirstCostumeIndex;
    }
    else if (movieIndex >= kEquipFirstGearIndex)
    {
        group = kGearGroup;
        slot = movieIndex - kEquipFirstGearIndex;
    }
    else
    {
        group = kAbilityGroup;
        slot = movieIndex < kEquipFirstExtraIndex ? kEquipAbilityMovieOrder[static_cast<size_t>(movieIndex)] : movieIndex;
    }
    return true;
}

// Ability slot 4 gives movie index 8, gear slot 4 gives 24 and costume slot 4 gives 37. On false
// movieIndex is left untouched, which is why callers start it at -1 when they return it.
bool EquipmentDialog_cl::SlotToScaleformIndex(int32_t group, int32_t slot, int32_t& movieIndex)
{
    if (group == kAbilityGroup && slot >= 0 && slot < kAbilitySlotCount)
        movieIndex = slot < kEquipFirstExtraIndex ? kEquipAbilityMovieOrder[static_cast<size_t>(slot)] : slot;
    else if ((group == kGearGroup || group == kCostumeGroup) && slot >= 0 && slot < kVisiblePositions)
        movieIndex = (group == kGearGroup ? kEquipFirstGearIndex : kEquipFirstCostumeIndex) + slot;
    else
        return false;
    return true;
}

// Any group other than gear and costume comes out as the ability container, so an invalid group is
// not reported here.
int32_t EquipmentDialog_cl::KindOfGroup(int32_t group)
{
    if (group == kGearGroup) return kGearContainer;
    return group == kCostumeGroup ? kCostumeContainer : kAbilityContainer;
}

// Unlike KindOfGroup, this does not fold unknown values into the ability group: an unknown kind
// gives -1.
int32_t EquipmentDialog_cl::GroupOfKind(int32_t containerKind)
{
    if (containerKind == kGearContainer) return kGearGroup;
    if (containerKind == kAbilityContainer) return kAbilityGroup;
    return containerKind == kCostumeContainer ? kCostumeGroup : -1;
}

// Answers for ability keys alone: key 103 gives 10 + 2 = 12, while gear keys 11 to 23 give -1. For
// key 141 the answer is slot 4 and never its second slot 5; GetEquipSlotItem is the one that looks
// at both.
int32_t EquipmentDialog_cl::GetEquipSlotIndex(uint8_t equipKey)
{
    const EquipKeyRow* row = FindEquipKeyRow(equipKey, false);
    if (!row || row->containerKind != kAbilityContainer) return -1;
    return row->firstSlot + (equipKey - row->firstKey);
}

bool EquipmentDialog_cl::IsEquipKey(uint8_t equipKey)
{
    return FindEquipKeyRow(equipKey, false) || FindEquipKeyRow(equipKey, true);
}

// True for 11 to 23, which are gear keys as well, so a true result does not prove that the item is
// a costume.
bool EquipmentDialog_cl::IsCostumeKey(uint8_t equipKey)
{
    return FindEquipKeyRow(equipKey, true) != nullptr;
}

// The way back from an ability slot to its key, with 0 for no key. Slot 13 gives 101 + 3 = 104,
// and slot 5 gives 141 because it is that row's second slot.
uint8_t EquipmentDialog_cl::AbilitySlotKey(int32_t slot)
{
    if (slot < 0 || slot >= kKeyedAbilitySlots) return 0;
    if (slot >= kEquipFirstExtraIndex) return static_cast<uint8_t>(kFirstAbilityKey + (slot - kEquipFirstExtraIndex));
    // Only slots 0 to 9 get this far. The kind test keeps out the gear row, which also starts at
    // slot 0.
    for (const EquipKeyRow& row : kEquipKeyRows)
        if (row.containerKind == kAbilityContainer && (row.firstSlot == slot || row.secondSlot == slot))
            return row.firstKey;
    return 0;
}

// Ability keys are tried first, then gear. Key 141 gives slot 4 and index 8; key 13 gives gear
// slot 2 and index 22. Costumes share the gear keys, so this never returns a costume index. An
// unknown key gives -1.
int32_t EquipmentDialog_cl::GetScaleformIndexForKey(uint8_t equipKey)
{
    int32_t movieIndex = -1;
    if (const int32_t slot = GetEquipSlotIndex(equipKey); slot >= 0)
        SlotToScaleformIndex(kAbilityGroup, slot, movieIndex);
    else if (const int32_t part = GetEquipSlotIndexByTab(equipKey, false); part >= 0)
        SlotToScaleformIndex(kGearGroup, part, movieIndex);
    return movieIndex;
}

bool EquipmentDialog_cl::IsEquipmentKind(int32_t containerKind)
{
    return ContainerIndexOfKind(containerKind) >= 0;
}

// Takes a container index, not a kind. An invalid index gives 0, so loops over it do not run and
// range checks against it fail.
int32_t EquipmentDialog_cl::GetSlotCount(int32_t container)
{
    if (container < 0 || container >= kContainerCount) return 0;
    return kContainerKinds[container] == kAbilityContainer ? kAbilitySlotCount : kVisiblePositions;
}

// Writes the cell and nothing more: no pending change is queued, no weapon change is raised and no
// cover copies are made. The slot check relies on the container check before it, as the slot count
// depends on the container.
bool EquipmentDialog_cl::SetItem(int32_t container, int32_t slot, const STItemInfo& item)
{
    if (!IsIndexInRange("EquipmentDialog_cl::SetItem", container, kContainerCount) ||
        !IsIndexInRange("EquipmentDialog_cl::SetItem", slot, GetSlotCount(container)))
        return false;
    // An item id of -1 stands for no item and resets the cell.
    if (item.itemId == -1)
    {
        m_containers[static_cast<size_t>(container)][static_cast<size_t>(slot)] = VUserInterfaceItem();
        return true;
    }
    return PlaceItem(kContainerKinds[container], slot, item);
}

// The cell is drawn at its movie index, like every item cell at its place in the movie; its slot number, which the
// requests name, is its container slot.
bool EquipmentDialog_cl::PlaceItem(int32_t containerKind, int32_t slot, const STItemInfo& item)
{
    VUserInterfaceItem* cell = FindSlot(containerKind, slot);
    int32_t movieIndex = -1;
    // Cell and movie index are both checked before anything is written, so on false the old item
    // is still there. The record passed in must not live in this cell, since the cell is reset
    // before Init reads the record; SetSlotLimitDate and MarkCoverCopies pass their own copies.
    if (!cell || !SlotToScaleformIndex(GroupOfKind(containerKind), slot, movieIndex)) return false;
    *cell = VUserInterfaceItem();
    cell->Init(kDialogType, movieIndex, slot, item, containerKind, false);
    cell->UpdateSlotInfo(true, 0);
    return true;
}

const EquipmentDialog_cl::Container* EquipmentDialog_cl::GetContainer(int32_t container) const
{
    if (container < 0 || container >= kContainerCount) return nullptr;
    return &m_containers[static_cast<size_t>(container)];
}

// True for a cell that owns a real item. Cover copies fail the main slot test, and an item the
// table does not know fails the row test, so callers may use GetItemRow without a null check after
// a true result.
bool EquipmentDialog_cl::HoldsItem(const VUserInterfaceItem& cell)
{
    return !cell.IsEmpty() && cell.IsMainSlot() && cell.GetItem().itemId != -1 && cell.GetItemRow() != nullptr;
}

bool EquipmentDialog_cl::IsItemEquipped(int32_t itemId, bool wantMark) const
{
    const GameTableManager* tables = GameTableManager::GetInstance();
    if (!tables || !tables->GetItem(static_cast<uint32_t>(itemId))) return false;
    // The search ends at the first cell with this item id and a non-zero count. Cover copies are
    // not skipped. With wantMark the answer is that cell's dialog mark, as set by MarkCostumeView.
    for (const Container& container : m_containers)
        for (const VUserInterfaceItem& cell : container)
            if (!cell.IsEmpty() && cell.GetItemRow() && cell.GetItem().itemId == itemId && cell.GetItem().count != 0)
                return wantMark ? cell.GetDialogMark() != 0 : true;
    return false;
}

bool EquipmentDialog_cl::UpdateSlotItem(int32_t containerKind, int32_t slot, const STItemInfo& item)
{
    if (const int32_t container = ContainerIndexOfKind(containerKind); container >= 0)
        return SetItem(container, slot, item);
    CDebugLog::GetInstance()->ShowLog(1, "EquipmentDialog_cl::UpdateSlotItem>> no container of kind(%d)", containerKind);
    return false;
}

// The output references are the loop counters themselves. They name a cell only when the result is
// true; after false container equals kContainerCount and must not be used as an index. Copies
// carry the same server id, so the main slot test is what leads to the owner.
bool EquipmentDialog_cl::FindSlotByServerId(int64_t serverId, int32_t& container, int32_t& slot) const
{
    for (container = 0; container < kContainerCount; ++container)
        for (slot = 0; slot < GetSlotCount(container); ++slot)
        {
            const VUserInterfaceItem& cell = m_containers[static_cast<size_t>(container)][static_cast<size_t>(slot)];
            if (!cell.IsEmpty() && cell.IsMainSlot() && cell.GetItem().serverId == serverId) return true;
        }
    return false;
}

// Bit n of the mask belongs to slot kFirstLimitedSlot + n. With mask 1 the first limited slot
// becomes free and the others are locked. The result is also stored, so GetLimitEffect can answer
// without asking the movie.
void EquipmentDialog_cl::SetLimitEffects(uint32_t mask)
{
    for (int32_t n = 0; n < kLimitedSlotCount; ++n)
    {
        const int32_t effect = (mask >> n) & 1u ? kLimitFree : kLimitLocked;
        m_limitEffects[static_cast<size_t>(n)] = effect;
        InvokeRoot("SetLimitEffect", VScaleformValueArg{1, kFirstLimitedSlot + n, effect});
    }
}

int32_t EquipmentDialog_cl::GetLimitEffect(int32_t n) const
{
    return n >= 0 && n < kLimitedSlotCount ? m_limitEffects[static_cast<size_t>(n)] : -1;
}

void EquipmentDialog_cl::AddAppearance(uint16_t appearanceId, int64_t remaining)
{
    // An appearance already owned gets its remaining time replaced, not added to: 3600 followed by
    // 600 leaves 600.
    auto owned = std::find_if(m_appearances.begin(), m_appearances.end(),
                              [appearanceId](const OwnedAppearance& entry) { return entry.appearanceId == appearanceId; });
    if (owned != m_appearances.end())
        owned->remainingSeconds = remaining;
    else
        m_appearances.push_back({appearanceId, remaining});
    CDebugLog::GetInstance()->ShowLog(2, "EquipmentDialog_cl::AddAppearance(%u, %lld)", appearanceId,
                                      static_cast<long long>(remaining));
    // The catalogue measures an appearance's end against the server clock.
    OnAppearanceUpdate({static_cast<int16_t>(appearanceId), CashItemCatalogue::ServerNow() + remaining});
}

EquipmentDialog_cl::Container* EquipmentDialog_cl::ContainerOfKind(int32_t containerKind)
{
    const int32_t container = ContainerIndexOfKind(containerKind);
    return container < 0 ? nullptr : &m_containers[static_cast<size_t>(container)];
}

// Also returns empty cells, which is what writers need; GetItemSlot is the variant for filled
// cells only. The pointer names the cell, not the item, so after a move it shows whatever the slot
// then holds.
VUserInterfaceItem* EquipmentDialog_cl::FindSlot(int32_t containerKind, int32_t slot)
{
    Container* container = ContainerOfKind(containerKind);
    if (!container || slot < 0 || slot >= GetSlotCount(ContainerIndexOfKind(containerKind))) return nullptr;
    return &(*container)[static_cast<size_t>(slot)];
}

VUserInterfaceItem* EquipmentDialog_cl::GetItemSlot(int32_t containerKind, int32_t slot)
{
    VUserInterfaceItem* cell = FindSlot(containerKind, slot);
    return cell && !cell->IsEmpty() ? cell : nullptr;
}

// Moves a target on to its neighbour when it is occupied: 4 goes to 5, and 10 goes to 11, then 12.
// Other targets come back unchanged, and so do 4 and 10 when their neighbours are full, so the
// returned slot may still hold an item.
int32_t EquipmentDialog_cl::ChooseFreeAbilitySlot(int32_t target)
{
    const auto worn = [this](int32_t slot) { return GetItemSlot(kAbilityContainer, slot) != nullptr; };
    if (target == 4 && worn(4) && !worn(5)) return 5;
    if (target == 10 && worn(10))
    {
        if (!worn(11)) return 11;
        if (!worn(12)) return 12;
    }
    return target;
}

VUserInterfaceItem* EquipmentDialog_cl::FindItemSlotBySerial(int64_t serverId)
{
    int32_t container = 0;
    int32_t slot = 0;
    if (!FindSlotByServerId(serverId, container, slot)) return nullptr;
    return &m_containers[static_cast<size_t>(container)][static_cast<size_t>(slot)];
}

// Null stands for both an index outside the movie's range and an empty cell.
VUserInterfaceItem* EquipmentDialog_cl::SearchItemFromScaleformIndex(int32_t movieIndex)
{
    int32_t group = 0;
    int32_t slot = 0;
    if (!ScaleformIndexToSlot(movieIndex, group, slot)) return nullptr;
    return GetItemSlot(KindOfGroup(group), slot);
}

VUserInterfaceItem* EquipmentDialog_cl::GetEquipSlotItem(uint8_t equipKey, bool costume)
{
    const EquipKeyRow* row = FindEquipKeyRow(equipKey, costume);
    if (!row) return nullptr;
    // The place worked out from the key comes first, then the row's second slot. Key 141 tries
    // slot 4 and then 5; key 105 tries slot 14 and skips the missing second slot. The first filled
    // cell is returned, even if it is a cover copy.
    for (const int32_t slot : {row->firstSlot + (equipKey - row->firstKey), row->secondSlot})
    {
        VUserInterfaceItem* cell = slot == kNoEquipKeySlot ? nullptr : FindSlot(row->containerKind, slot);
        if (cell && !cell->IsEmpty()) return cell;
    }
    return nullptr;
}

// Slot of a shape or costume part: key 15 gives 15 - 11 = 4. The normal table holds ability rows
// too, so the kind test is what turns ability keys into -1. The cover code relies on that for keys
// read from item scripts.
int32_t EquipmentDialog_cl::GetEquipSlotIndexByTab(uint8_t partKey, bool costume)
{
    const EquipKeyRow* row = FindEquipKeyRow(partKey, costume);
    const int32_t wanted = costume ? kCostumeContainer : kGearContainer;
    if (!row || row->containerKind != wanted) return -1;
    return row->firstSlot + (partKey - row->firstKey);
}

void EquipmentDialog_cl::SetSlotLimitDate(int32_t containerKind, int32_t slot, int64_t limitDate)
{
    VUserInterfaceItem* cell = FindSlot(containerKind, slot);
    if (!cell || cell->IsEmpty()) return;
    // Works on a copy because UpdateSlotItem resets the cell before filling it again from the
    // record.
    STItemInfo item = cell->GetItem();
    item.expireTime = limitDate;
    UpdateSlotItem(containerKind, slot, item);
}

uint8_t EquipmentDialog_cl::ModelSlotOf(int32_t containerKind, int32_t slot)
{
    // The bound on visible positions holds for all kinds, so a result other than kNone also proves
    // that the slot is in range; ApplyToModel relies on that.
    if (slot < 0 || slot >= kVisiblePositions) return CEquipItem::kNone;
    // Of the ability slots just the first kWeaponPositions have a place on the model.
    if (containerKind == kAbilityContainer)
        return slot < kWeaponPositions ? CEquipItem::ItemSlotToEquipSlot(CEquipItem::kSelectorWeapons,
                                                                         static_cast<uint8_t>(slot))
                                       : CEquipItem::kNone;
    const uint8_t selector =
        containerKind == kCostumeContainer ? CEquipItem::kSelectorCostume : CEquipItem::kSelectorGear;
    return CEquipItem::ItemSlotToEquipSlot(selector, static_cast<uint8_t>(slot));
}

// Shows what the cells hold now and does not read the change's item id. It must therefore run
// after the cells are written, and repeated entries for one slot lead to the same result.
void EquipmentDialog_cl::ApplyToModel(const PendingChange& change) const
{
    const uint8_t modelSlot = ModelSlotOf(change.containerKind, change.slot);
    CObjectMng* objects = CObjectMng::GetInstance();
    CMyPlayer* player = objects ? objects->GetMyPlayer() : nullptr;
    if (modelSlot == CEquipItem::kNone || !player) return;
    // A negative or too large slot has already returned above with kNone, so the cast and the cell
    // access below are within bounds.
    const auto slot = static_cast<size_t>(change.slot);
    // Null for a kind that is not one of the dialog's containers.
    auto cellOf = [this, slot](int32_t kind) -> const VUserInterfaceItem*
    {
        const int32_t index = ContainerIndexOfKind(kind);
        return index < 0 ? nullptr : &m_containers[static_cast<size_t>(index)][slot];
    };
    const VUserInterfaceItem* shown = cellOf(change.containerKind);
    if (!shown) return;
    if (change.containerKind != kAbilityContainer)
    {
        // A gear change and a costume change are treated alike: the costume at this slot wins, and
        // the shape part is shown when there is none. Copies do not count as costumes here;
        // covered places are worked out later by DressWornParts.
        const VUserInterfaceItem* costume = cellOf(kCostumeContainer);
        shown = costume && HoldsItem(*costume) ? costume : cellOf(kGearContainer);
    }
    // With no item to show, the model slot is set to item 0.
    if (shown && HoldsItem(*shown))
        player->EquipChange(modelSlot, shown->GetItem().itemId, shown->GetItem().upgradeLevel);
    else
        player->EquipChange(modelSlot, 0);
    // A weapon put on while the character is invisible takes the invisibility fade again.
    if (change.containerKind == kAbilityContainer && player->IsStatus(OBJ_STATUS_INVISIBLE))
        player->SetInvisible(1, kInvisibleFadeFlags, kInvisibleFadeFlags, 0);
}

// Repeats an item in each further place its script covers. A shape part in slot 2 whose script
// names keys 14 and 15 gets copies in slots 3 and 4.
void EquipmentDialog_cl::MarkCoverCopies(int32_t containerKind, int32_t slot)
{
    const VUserInterfaceItem* owner = GetItemSlot(containerKind, slot);
    // Ability items have no copies, and a copy must not make copies of its own.
    if (containerKind == kAbilityContainer || !owner || !owner->IsMainSlot()) return;
    const tb_item_script* script = EquipCoverScriptOf(owner->GetItem().itemId);
    if (!script) return;
    const STItemInfo record = owner->GetItem();
    for (size_t part = 0; part < script->f8_12.size(); ++part)
    {
        const uint8_t key = script->f8_12[part];
        const int32_t covered = key == 0 ? -1 : GetEquipSlotIndexByTab(key, containerKind == kCostumeContainer);
        // Skips unused and unknown keys. A key that leads back to the owner's own slot is skipped
        // too, or the owner would be overwritten by its copy and lose its main slot flag.
        if (covered < 0 || covered == slot) continue;
        if (VUserInterfaceItem* before = GetItemSlot(containerKind, covered)) before->UpdateSlotInfo(false, 0);
        if (!PlaceItem(containerKind, covered, record)) continue;
        // PlaceItem has just succeeded for this slot, so FindSlot cannot return null.
        VUserInterfaceItem& copy = *FindSlot(containerKind, covered);
        // PlaceItem has set the cell up like an ordinary item, so the copy state comes after it.
        // Clearing this flag is what keeps the copy out of HoldsItem, FindSlotByServerId and the
        // repair sum, and what lets ClearCoverCopies find it.
        copy.SetMainSlot(false);
        copy.SetLimitType(kCoverLimitEffect);
        // The second update passes the place in the script counted from 1, so the first covered
        // part is 1. An owner cell is updated with 0.
        copy.UpdateSlotInfo(true, static_cast<int32_t>(part) + 1);
    }
}

// Finds copies by item id, so it still works when the owner's cell has already been emptied or
// refilled. Owners are left alone because of the main slot test.
void EquipmentDialog_cl::ClearCoverCopies(int32_t containerKind, int32_t itemId)
{
    Container* container = ContainerOfKind(containerKind);
    if (!container) return;
    for (VUserInterfaceItem& cell : *container)
    {
        if (cell.IsEmpty() || cell.IsMainSlot() || cell.GetItem().itemId != itemId) continue;
        cell.UpdateSlotInfo(false, 0);
        cell = VUserInterfaceItem();
    }
}

// Removals first, so that an item that came back in the same reply shows its copies again.
void EquipmentDialog_cl::RaiseWeaponChange(int32_t containerKind, int32_t slot)
{
    // Raised for any container kind, not just for weapons, so listeners filter by kind and slot as
    // HandleEvent does. The data object is a local and must not be kept after the callbacks
    // return.
    VisCallback_cl* callback = GetUserInterfaceCallback(kUICallbackWeaponChanged);
    WeaponChangeDataObject_cl data(callback, this, containerKind, slot);
    callback->TriggerCallbacks(&data);
}

// The head-up display's durability grade follows the weapon and the four armour slots. Every UI object hears the
// event, so the window does not end its round.
bool EquipmentDialog_cl::HandleEvent(IVisCallbackDataObject_cl* data)
{
    // The cast gives null for any other kind of event, which is then ignored.
    const auto* change = dynamic_cast<const WeaponChangeDataObject_cl*>(data);
    if (!change || change->m_iContainerKind != kAbilityContainer) return false;
    const int32_t slot = change->m_iSlot;
    if (slot != 0 && (slot < 6 || slot > 9)) return false;
    InGamePanel_cl* panel = GetInGamePanel();
    if (HeadUpDisplay_cl* hud = panel ? panel->Find<HeadUpDisplay_cl>() : nullptr) hud->UpdateEnduranceGrade();
    return false;
}

void EquipmentDialog_cl::ApplyPendingCoverChanges()
{
    // Copies are cleared by item id alone. Run after the marking pass, this would delete the
    // copies just made for an item that moved to another slot.
    for (const PendingChange& change : m_pendingChanges)
        if (change.removed) ClearCoverCopies(change.containerKind, change.itemId);
    for (const PendingChange& change : m_pendingChanges)
        if (!change.removed) MarkCoverCopies(change.containerKind, change.slot);
    // The model comes after both cover passes, because ApplyToModel reads the finished cells.
    for (const PendingChange& change : m_pendingChanges)
        ApplyToModel(change);
    // The flag is only ever raised here, never lowered, and it has to be worked out before the
    // queue is cleared.
    m_previewRedress = m_previewRedress || !m_pendingChanges.empty();
    m_pendingChanges.clear();
    // Runs even when nothing was queued, and replaces the slot by slot result with a full redress
    // that heeds covered places.
    DressWornParts();
    RefreshBroochSlots();
}

// Empties a cell, hands its record back in out and may put an arriving item in its place. If the
// cell is missing or empty, out is not written, so the caller should pass a fresh record. The
// caller must run ApplyPendingCoverChanges afterwards.
void EquipmentDialog_cl::TakeMovedItem(int32_t containerKind, int32_t slot, const STItemInfo* arriving,
                                       STItemInfo& out)
{
    VUserInterfaceItem* cell = FindSlot(containerKind, slot);
    if (!cell) return;
    const bool covers = containerKind != kAbilityContainer;
    if (!cell->IsEmpty())
    {
        out = cell->GetItem();
        // Queued while the old record is at hand, as the copies are later cleared by its id. A
        // cell that is itself a copy queues no removal. Exchanging item 100 for 200 in gear slot 3
        // queues the removal of 100, then the arrival of 200.
        if (covers && cell->IsMainSlot()) m_pendingChanges.push_back({containerKind, slot, true, out.itemId});
        cell->UpdateSlotInfo(false, 0);
    }
    *cell = VUserInterfaceItem();
    // An entry is queued even when nothing arrives, with item id 0, so that ApplyToModel still
    // visits the slot and takes the old part off.
    if (arriving && PlaceItem(containerKind, slot, *arriving))
        m_pendingChanges.push_back({containerKind, slot, false, arriving->itemId});
    else
        m_pendingChanges.push_back({containerKind, slot, false, 0});
    RaiseWeaponChange(containerKind, slot);
}

// Puts an item into a cell without handing back what was there; TakeMovedItem is the one to use
// when the old record is needed. This too needs ApplyPendingCoverChanges afterwards.
void EquipmentDialog_cl::PutMovedItem(int32_t containerKind, int32_t slot, const STItemInfo& item)
{
    VUserInterfaceItem* cell = FindSlot(containerKind, slot);
    if (!cell) return;
    // The old id must be queued before PlaceItem overwrites the cell, or its copies could no
    // longer be found.
    if (!cell->IsEmpty() && cell->IsMainSlot() && containerKind != kAbilityContainer)
        m_pendingChanges.push_back({containerKind, slot, true, cell->GetItem().itemId});
    if (!cell->IsEmpty()) cell->UpdateSlotInfo(false, 0);
    if (!PlaceItem(containerKind, slot, item)) return;
    m_pendingChanges.push_back({containerKind, slot, false, item.itemId});
    RaiseWeaponChange(containerKind, slot);
}

// Settles the removal at once, together with any changes that were already waiting in the queue.
void EquipmentDialog_cl::RemoveSlotItem(int32_t containerKind, int32_t slot)
{
    STItemInfo removed;
    TakeMovedItem(containerKind, slot, nullptr, removed);
    ApplyPendingCoverChanges();
}

// Works outside the queue: the cell, the event and the cover copies are handled at once, and the
// model is not redressed here.
void EquipmentDialog_cl::SetSlotItem(int32_t containerKind, int32_t slot, const STItemInfo& item)
{
    if (!IsEquipmentKind(containerKind)) return;
    if (item.itemId == -1)
    {
        if (VUserInterfaceItem* cell = FindSlot(containerKind, slot)) *cell = VUserInterfaceItem();
        return;
    }
    if (!PlaceItem(containerKind, slot, item)) return;
    RaiseWeaponChange(containerKind, slot);
    MarkCoverCopies(containerKind, slot);
}

void EquipmentDialog_cl::SetEquipSelectTab(int32_t tab)
{
    // Tabs count from 1 and groups from one lower; PlayRepairAnimation subtracts 1 to get the
    // group.
    m_selectTab = tab;
    InvokeRoot("setEquipSelectTab", VScaleformValueArg{tab});
}

// The slots show what the panel's current slot mode allows; the sale mode (8) does not mark worn items.
void EquipmentDialog_cl::RefreshSlotStates()
{
    if (!(GetRuntimeFlags() & kRuntimeOpenedOnce)) return;
    constexpr int32_t kSaleSlotMode = 8;
    const InGamePanel_cl* panel = GetInGamePanel();
    // Without a panel, or in sale mode, the slots are built for mode 0. The mode's argument is
    // still passed on in sale mode.
    const int32_t mode = panel && panel->GetSlotMode() != kSaleSlotMode ? panel->GetSlotMode() : 0;
    const auto argument = panel ? static_cast<uint32_t>(panel->GetSlotModeArgument()) : 0u;
    for (Container& container : m_containers)
        for (VUserInterfaceItem& cell : container)
            if (!cell.IsEmpty()) cell.BuildSlotData(mode, argument);
}

void EquipmentDialog_cl::RefreshCoverMarks()
{
    for (const int32_t kind : kContainerKinds)
        for (int32_t slot = 0; slot < GetSlotCount(ContainerIndexOfKind(kind)); ++slot)
        {
            VUserInterfaceItem* cell = GetItemSlot(kind, slot);
            // Copies are passed over because their owner draws them again through MarkCoverCopies.
            // That includes copies placed further along during this same loop.
            if (!cell || !cell->IsMainSlot()) continue;
            // Switched off and on again, so the slot info is rebuilt from the start and not added
            // to what is shown.
            cell->UpdateSlotInfo(false, 0);
            cell->UpdateSlotInfo(true, 0);
            MarkCoverCopies(kind, slot);
        }
}

// Entries whose server id is not worn are skipped. The result is true as soon as one entry
// matched, not when all of them did.
bool EquipmentDialog_cl::UpdateEndurance(const std::vector<STItemEnduranceEntry>& entries)
{
    bool found = false;
    for (const STItemEnduranceEntry& entry : entries)
    {
        VUserInterfaceItem* cell = FindItemSlotBySerial(entry.serverId);
        if (!cell) continue;
        found = true;
        cell->SetEndurance(entry.durability);
        // The limit itself counts as worn, so a durability equal to kWornHelpDurability already
        // asks for the help popup.
        if (entry.durability <= kWornHelpDurability) CHelpPopupManager::GetInstance().ShowHelpPopupOnce(kWornHelpPopup);
    }
    return found;
}

void EquipmentDialog_cl::PlayRepairAnimation(int32_t slot) const
{
    // The animation plays in the group of the selected tab. A group or slot without a movie index
    // plays nothing.
    const int32_t group = m_selectTab - 1;
    int32_t movieIndex = -1;
    if (!SlotToScaleformIndex(group, slot, movieIndex)) return;
    InvokeRoot("SetRepairAni", VScaleformValueArg{group, movieIndex});
}

int32_t EquipmentDialog_cl::GetRepairCost() const
{
    int32_t total = 0;
    for (const Container& container : m_containers)
        for (const VUserInterfaceItem& cell : container)
        {
            // HoldsItem leaves out cover copies, so an item shown in three places is charged once.
            // Items without a classify row are not charged.
            const tb_Item* row = HoldsItem(cell) && cell.GetClassifyRow() ? cell.GetItemRow() : nullptr;
            // Items at full durability are not priced at all.
            if (row && cell.GetItem().durability != row->maxDurability)
                total += ItemRepair::CalcPlainRepairCost(*row, cell.GetItem().durability, false);
        }
    return total;
}

int32_t EquipmentDialog_cl::SumEquippedOption(int32_t optionKind, int32_t skippedSlot) const
{
    int32_t sum = 0;
    // The ability kind is in kContainerKinds, so the index cannot be -1 here. Shape parts and
    // costumes add nothing to the sum.
    const Container& ability = m_containers[static_cast<size_t>(ContainerIndexOfKind(kAbilityContainer))];
    for (int32_t slot = 0; slot < kAbilitySlotCount; ++slot)
    {
        const VUserInterfaceItem& cell = ability[static_cast<size_t>(slot)];
        // Lets a caller leave one slot out, for instance to see the total without the item there.
        // A negative skippedSlot leaves out none.
        if (slot == skippedSlot || !HoldsItem(cell)) continue;
        const tb_Item& row = *cell.GetItemRow();
        // optionKinds and optionValues are read as pairs by position. The same kind may appear
        // more than once and is added each time: 10 from the row plus 3 and 2 from the item's own
        // options give 15.
        for (size_t n = 0; n < row.optionKinds.size(); ++n)
            if (row.optionKinds[n] == optionKind) sum += row.optionValues[n];
        for (const STItemOption& option : cell.GetItem().options)
            if (option.kind == optionKind) sum += option.value;
    }
    return sum;
}
