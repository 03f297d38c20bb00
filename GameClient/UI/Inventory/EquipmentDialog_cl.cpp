#include "GameClient/UI/Inventory/EquipmentDialog_cl.h"

#include "GameClient/Core/BoundedIndex.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/UI/SystemHelp/CHelpPopupManager.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/CEquipItem.h"

#include <algorithm>
#include <iterator>

namespace
{
constexpr int32_t kContainerKinds[EquipmentDialog_cl::kContainerCount] = {
    EquipmentDialog_cl::kGearContainer, EquipmentDialog_cl::kCostumeContainer, EquipmentDialog_cl::kAbilityContainer};

// Equip keys and the worn slots they map to: a row of one key may name a second slot, a row of a key range maps
// each key to the slot as far from the first slot as the key is from the first key.
struct EquipKeyRow
{
    uint8_t firstKey;
    uint8_t lastKey;
    int32_t containerKind;
    int32_t firstSlot;
    int32_t secondSlot;
};
constexpr int32_t kNoEquipKeySlot = -1;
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
constexpr EquipKeyRow kCostumeKeyRows[] = {{11, 23, EquipmentDialog_cl::kCostumeContainer, 0, kNoEquipKeySlot}};

const EquipKeyRow* FindEquipKeyRow(uint8_t key, bool costume)
{
    const auto matches = [key](const EquipKeyRow& row) { return key >= row.firstKey && key <= row.lastKey; };
    const EquipKeyRow* rows = costume ? std::begin(kCostumeKeyRows) : std::begin(kEquipKeyRows);
    const EquipKeyRow* end = costume ? std::end(kCostumeKeyRows) : std::end(kEquipKeyRows);
    const EquipKeyRow* found = std::find_if(rows, end, matches);
    return found == end ? nullptr : found;
}

int32_t ContainerIndexOfKind(int32_t containerKind)
{
    for (int32_t index = 0; index < EquipmentDialog_cl::kContainerCount; ++index)
        if (kContainerKinds[index] == containerKind) return index;
    return -1;
}
} // namespace

bool EquipmentDialog_cl::IsEquipmentKind(int32_t containerKind)
{
    return ContainerIndexOfKind(containerKind) >= 0;
}

int32_t EquipmentDialog_cl::GetSlotCount(int32_t container)
{
    if (container < 0 || container >= kContainerCount) return 0;
    return kContainerKinds[container] == kAbilityContainer ? kAbilitySlotCount : kVisiblePositions;
}

bool EquipmentDialog_cl::SetItem(int32_t container, int32_t slot, const STItemInfo& item)
{
    if (!IsIndexInRange("EquipmentDialog_cl::SetItem", container, kContainerCount) ||
        !IsIndexInRange("EquipmentDialog_cl::SetItem", slot, GetSlotCount(container)))
        return false;
    VUserInterfaceItem& cell = m_containers[static_cast<size_t>(container)][static_cast<size_t>(slot)];
    if (item.itemId == -1)
    {
        cell = VUserInterfaceItem();
        return true;
    }
    cell.Init(kDialogType, slot, slot, item, kContainerKinds[container], false);
    return true;
}

const EquipmentDialog_cl::Container* EquipmentDialog_cl::GetContainer(int32_t container) const
{
    if (container < 0 || container >= kContainerCount) return nullptr;
    return &m_containers[static_cast<size_t>(container)];
}

bool EquipmentDialog_cl::HoldsItem(const VUserInterfaceItem& cell)
{
    return !cell.IsEmpty() && cell.GetItem().itemId != -1 && cell.GetItemRow() != nullptr;
}

bool EquipmentDialog_cl::IsItemEquipped(int32_t itemId) const
{
    const GameTableManager* tables = GameTableManager::GetInstance();
    if (!tables || !tables->GetItem(static_cast<uint32_t>(itemId))) return false;
    for (const Container& container : m_containers)
        for (const VUserInterfaceItem& cell : container)
            if (HoldsItem(cell) && cell.GetItem().itemId == itemId) return true;
    return false;
}

bool EquipmentDialog_cl::UpdateSlotItem(int32_t containerKind, int32_t slot, const STItemInfo& item)
{
    if (const int32_t container = ContainerIndexOfKind(containerKind); container >= 0)
        return SetItem(container, slot, item);
    CDebugLog::GetInstance()->ShowLog(1, "EquipmentDialog_cl::UpdateSlotItem>> no container of kind(%d)", containerKind);
    return false;
}

bool EquipmentDialog_cl::FindSlotByServerId(int64_t serverId, int32_t& container, int32_t& slot) const
{
    for (container = 0; container < kContainerCount; ++container)
        for (slot = 0; slot < GetSlotCount(container); ++slot)
        {
            const VUserInterfaceItem& cell = m_containers[static_cast<size_t>(container)][static_cast<size_t>(slot)];
            if (!cell.IsEmpty() && cell.GetItem().serverId == serverId) return true;
        }
    return false;
}

void EquipmentDialog_cl::RefreshBroachSlots()
{
    CDebugLog::GetInstance()->ShowLog(2, "EquipmentDialog_cl::RefreshBroachSlots(%lld)",
                                      static_cast<long long>(m_broachTarget));
}

void EquipmentDialog_cl::SetLimitMask(uint32_t mask)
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
    auto owned = std::find_if(m_appearances.begin(), m_appearances.end(),
                              [appearanceId](const OwnedAppearance& entry) { return entry.appearanceId == appearanceId; });
    if (owned != m_appearances.end())
        owned->remainingSeconds = remaining;
    else
        m_appearances.push_back({appearanceId, remaining});
    CDebugLog::GetInstance()->ShowLog(2, "EquipmentDialog_cl::AddAppearance(%u, %lld)", appearanceId,
                                      static_cast<long long>(remaining));
}

EquipmentDialog_cl::Container* EquipmentDialog_cl::ContainerOfKind(int32_t containerKind)
{
    const int32_t container = ContainerIndexOfKind(containerKind);
    return container < 0 ? nullptr : &m_containers[static_cast<size_t>(container)];
}

VUserInterfaceItem* EquipmentDialog_cl::FindSlot(int32_t containerKind, int32_t slot)
{
    Container* container = ContainerOfKind(containerKind);
    if (!container || slot < 0 || slot >= GetSlotCount(ContainerIndexOfKind(containerKind))) return nullptr;
    return &(*container)[static_cast<size_t>(slot)];
}

VUserInterfaceItem* EquipmentDialog_cl::GetEquipSlotItem(uint8_t equipKey, bool costume)
{
    const EquipKeyRow* row = FindEquipKeyRow(equipKey, costume);
    if (!row) return nullptr;
    for (const int32_t slot : {row->firstSlot + (equipKey - row->firstKey), row->secondSlot})
    {
        VUserInterfaceItem* cell = slot == kNoEquipKeySlot ? nullptr : FindSlot(row->containerKind, slot);
        if (cell && !cell->IsEmpty()) return cell;
    }
    return nullptr;
}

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
    STItemInfo item = cell->GetItem();
    item.expireTime = limitDate;
    UpdateSlotItem(containerKind, slot, item);
}

uint8_t EquipmentDialog_cl::ModelSlotOf(int32_t containerKind, int32_t slot)
{
    if (slot < 0 || slot >= kVisiblePositions) return CEquipItem::kNone;
    if (containerKind == kAbilityContainer)
        return slot < kWeaponPositions ? CEquipItem::ItemSlotToEquipSlot(CEquipItem::kSelectorWeapons,
                                                                         static_cast<uint8_t>(slot))
                                       : CEquipItem::kNone;
    const uint8_t selector =
        containerKind == kCostumeContainer ? CEquipItem::kSelectorCostume : CEquipItem::kSelectorGear;
    return CEquipItem::ItemSlotToEquipSlot(selector, static_cast<uint8_t>(slot));
}

void EquipmentDialog_cl::ApplyToModel(const PendingChange& change) const
{
    const uint8_t modelSlot = ModelSlotOf(change.containerKind, change.slot);
    CObjectMng* objects = CObjectMng::GetInstance();
    CMyPlayer* player = objects ? objects->GetMyPlayer() : nullptr;
    if (modelSlot == CEquipItem::kNone || !player) return;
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
        const VUserInterfaceItem* costume = cellOf(kCostumeContainer);
        shown = costume && HoldsItem(*costume) ? costume : cellOf(kGearContainer);
    }
    if (shown && HoldsItem(*shown))
        player->EquipChange(modelSlot, shown->GetItem().itemId, shown->GetItem().upgradeLevel);
    else
        player->EquipChange(modelSlot, 0);
}

void EquipmentDialog_cl::EndChange()
{
    for (const PendingChange& change : m_pendingChanges) ApplyToModel(change);
    m_pendingChanges.clear();
}

void EquipmentDialog_cl::TakeOutItem(int32_t containerKind, int32_t slot, const STItemInfo* swapped, STItemInfo& out)
{
    VUserInterfaceItem* cell = FindSlot(containerKind, slot);
    if (!cell) return;
    if (!cell->IsEmpty()) out = cell->GetItem();
    *cell = VUserInterfaceItem();
    if (swapped) UpdateSlotItem(containerKind, slot, *swapped);
    m_pendingChanges.push_back({containerKind, slot});
}

void EquipmentDialog_cl::PutInItem(int32_t containerKind, int32_t slot, const STItemInfo& item)
{
    if (!UpdateSlotItem(containerKind, slot, item)) return;
    m_pendingChanges.push_back({containerKind, slot});
}

void EquipmentDialog_cl::RemoveItem(int32_t containerKind, int32_t slot)
{
    VUserInterfaceItem* cell = FindSlot(containerKind, slot);
    if (!cell) return;
    *cell = VUserInterfaceItem();
    m_pendingChanges.push_back({containerKind, slot});
    EndChange();
}

void EquipmentDialog_cl::SetEquipSelectTab(int32_t tab)
{
    m_selectTab = tab;
    InvokeRoot("setEquipSelectTab", VScaleformValueArg{tab});
}

bool EquipmentDialog_cl::UpdateEndurance(const std::vector<STItemEnduranceEntry>& entries)
{
    bool found = false;
    for (const STItemEnduranceEntry& entry : entries)
    {
        int32_t container = 0;
        int32_t slot = 0;
        if (!FindSlotByServerId(entry.serverId, container, slot)) continue;
        found = true;
        m_containers[static_cast<size_t>(container)][static_cast<size_t>(slot)].SetEndurance(entry.durability);
        if (entry.durability <= kWornHelpDurability) CHelpPopupManager::GetInstance().ShowHelpPopupOnce(kWornHelpPopup);
    }
    return found;
}

void EquipmentDialog_cl::ShowRepairAni(int32_t slot) const
{
    InvokeRoot("SetRepairAni", VScaleformValueArg{slot});
}
