#pragma once
// Dialog type 0 of the in-game panel (movie "inventory"). What is built of it yet is its bag slots, which the
// icon gestures and item-action cursors of the panel find by slot; the window itself grows with its feature.
#include <array>
#include <cstdint>

#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/InGame/AnnouncedMovieObject.h"
#include "GameClient/UI/Widgets/VUserInterfaceItem.h"

class InventoryDialog_cl : public AnnouncedMovieObject<InventoryDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kRootClip = "invenThis";
    static constexpr const char* kLoadCallback = "onLoadInven";
    static constexpr int32_t kDialogType = 0;
    static constexpr int32_t kBagContainer = 1;
    static constexpr int32_t kSlotCount = 120;

    const char* GetClassName() const override { return "InventoryDialog_cl"; }

    // Puts an item into a bag slot; an item id of -1 empties it. False outside the bag.
    bool SetItem(int32_t slot, const STItemInfo& item);
    // The bag has one page yet: the shown index is the slot.
    VUserInterfaceItem* SearchItemFromScaleformIndex(int32_t index) override { return SearchItemFromSlotIndex(index); }
    // Null for an empty slot or outside the bag.
    VUserInterfaceItem* SearchItemFromSlotIndex(int32_t slot) override;

private:
    std::array<VUserInterfaceItem, kSlotCount> m_items{};
};
