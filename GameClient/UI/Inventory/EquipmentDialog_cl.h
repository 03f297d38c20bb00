#pragma once
// Dialog type 1 of the in-game panel (movie "equip"). What is built of it yet is its two containers of worn items
// (the gear, then the costumes), which the local player's ability values and set counts read; the window itself
// grows with its feature.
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

private:
    std::array<Container, kContainerCount> m_containers{};
};
