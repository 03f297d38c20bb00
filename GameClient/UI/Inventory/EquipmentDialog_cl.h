#pragma once
// Dialog type 1 of the in-game panel (movie "equip"). What is built of it yet is its two containers of worn items
// (the gear, then the costumes), which the local player's ability values and set counts read, and the item whose
// brooch slots it shows; the window itself grows with its feature.
#include <array>
#include <cstdint>

#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/Widgets/VUserInterfaceItem.h"

class EquipmentDialog_cl : public UIObjectOf<EquipmentDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr int32_t kDialogType = 1;
    static constexpr int32_t kGearContainer = 0;
    static constexpr int32_t kCostumeContainer = 3;
    static constexpr int32_t kContainerCount = 2;
    static constexpr int32_t kSlotCount = 17;
    using Container = std::array<VUserInterfaceItem, kSlotCount>;

    static constexpr const char* kClassName = "EquipmentDialog_cl";

    // Puts an item into a slot of container 0 (gear) or 1 (costumes); an item id of -1 empties it. False (with a
    // log line) outside the containers.
    bool SetItem(int32_t container, int32_t slot, const STItemInfo& item);
    // Container 0 (gear) or 1 (costumes); null outside them.
    const Container* GetContainer(int32_t container) const;
    // Whether a filled slot of either container holds the item; false for an item without a table row.
    bool IsItemEquipped(int32_t itemId) const;
    // Whether the slot holds an item with its table row.
    static bool HoldsItem(const VUserInterfaceItem& cell);
    // Redraws one slot of the container of a container kind (0 the gear, 3 the costumes) from an item record;
    // false (with a log line) for another kind.
    bool UpdateSlotItem(int32_t containerKind, int32_t slot, const STItemInfo& item);
    // The container (0 gear, 1 costumes) and slot of the worn item with the server id; false when none wears it.
    bool FindSlotByServerId(int64_t serverId, int32_t& container, int32_t& slot) const;

    // The 64-bit server id of the item whose brooch slots the dialog shows; 0 when none.
    int64_t GetBroachTarget() const { return m_broachTarget; }
    void SetBroachTarget(int64_t serverId) { m_broachTarget = serverId; }
    // Draws the brooch slots and set effects of the brooch target again.
    void RefreshBroachSlots();

private:
    std::array<Container, kContainerCount> m_containers{};
    int64_t m_broachTarget = 0;
};
