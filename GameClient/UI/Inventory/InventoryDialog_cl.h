#pragma once
// Dialog type 0 of the in-game panel (movie "inventory"). What is built of it yet is its bag slots, which the
// icon gestures and item-action cursors of the panel find by slot; the window itself grows with its feature.
#include <array>
#include <cstdint>

#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/Widgets/VUserInterfaceItem.h"

class InventoryDialog_cl : public UIObjectOf<InventoryDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kRootClip = "invenThis";
    static constexpr const char* kLoadCallback = "onLoadInven";
    static constexpr int32_t kDialogType = 0;
    // The container kind of the bag's slots: the common inventory (kind 1 is the worn equipment's).
    static constexpr int32_t kBagContainer = 2;
    static constexpr int32_t kSlotCount = 120;
    static constexpr int32_t kSlotsPerPage = 48;

    static constexpr const char* kClassName = "InventoryDialog_cl";

    // Puts an item into a bag slot; an item id of -1 empties it. False outside the bag.
    bool SetItem(int32_t slot, const STItemInfo& item);
    // The movie counts its slots from the first of the page it shows.
    VUserInterfaceItem* SearchItemFromScaleformIndex(int32_t index) override
    {
        return SearchItemFromSlotIndex(index + m_currentPage * kSlotsPerPage);
    }
    // Null for an empty slot or outside the bag.
    VUserInterfaceItem* SearchItemFromSlotIndex(int32_t slot) override;
    // The first bag slot holding the item; null when none does.
    VUserInterfaceItem* FindItemById(int32_t itemId);
    // The bag slot of the item with the server id, or -1.
    int32_t FindSlotByServerId(int64_t serverId) const;
    // Redraws one slot of the container from an item record (the bag holds every tab's items so far).
    bool UpdateSlotItem(int32_t containerKind, int32_t slot, const STItemInfo& item);
    // How many of the item the bag's slots hold together.
    int32_t GetItemCount(int32_t itemId) const;
    // Whether the player may use the slot's item now: it is available and not held by another action.
    static bool CanUseItem(const VUserInterfaceItem& cell);

    // While set the repair prices are the inventory mode's; the end of a cursor action clears it.
    void SetInventoryMode(bool on) { m_bInventoryMode = on; }
    bool IsInventoryMode() const { return m_bInventoryMode; }
    // Set while a repair started from a repair tool runs: the repair then names the tool instead of a shop.
    void SetRepairByTool(bool on) { m_bRepairByTool = on; }
    bool IsRepairByTool() const { return m_bRepairByTool; }
    // The cash balance the window shows; the movie shows it as decimal text once it is there.
    void SetCash(int32_t cash);
    int32_t GetCash() const { return m_cash; }
    // The currency counters of the wallet: money, soul points and ether; the movie shows each as decimal text.
    int64_t GetMoney() const { return m_money; }
    void SetMoney(int64_t amount);
    int64_t GetSoulPoint() const { return m_soulPoint; }
    void SetSoulPoint(int64_t amount);
    int64_t GetEther() const { return m_ether; }
    void SetEther(int64_t amount);
    // The bag holds the items of every inventory tab so far, so a tab (2, 4 or 13) searches the whole bag.
    // The n-th empty slot (n counted from 1), or -1 when there are fewer than n.
    int32_t FindEmptySlot(int32_t tab, int32_t n) const;
    // A slot holding the item with room for the count under the item's stack maximum, or -1.
    int32_t FindStackSlot(int32_t tab, int32_t itemId, int32_t count) const;
    // The page of the bag the window shows; a slot the movie names is counted from the page's first.
    int32_t GetCurrentPage() const { return m_currentPage; }
    void SetCurrentPage(int32_t page) { m_currentPage = page; }

private:
    std::array<VUserInterfaceItem, kSlotCount> m_items{};
    bool m_bInventoryMode = false;
    bool m_bRepairByTool = false;
    int32_t m_currentPage = 0;
    int32_t m_cash = 0;
    int64_t m_money = 0;
    int64_t m_soulPoint = 0;
    int64_t m_ether = 0;
};
