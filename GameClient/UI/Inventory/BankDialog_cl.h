#pragma once
// Dialog type 2 of the in-game panel (movie "bank"). What is built of it yet is its three tabs of item slots (the
// common items, kinds 5 and 16; the costumes, kinds 6 and 17; the cash items, kinds 14 and 18) as the server's
// item messages fill them; the window itself grows with its feature; the panel creates it and gives it its movie.
#include <array>
#include <cstdint>
#include <vector>

#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"
#include "GameClient/UI/Inventory/ItemSlotArray.h"

class BankDialog_cl : public UIObjectOf<BankDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr int32_t kDialogType = 2;
    static constexpr DialogSlot kSlot{{u"bank"}, {}, DialogSlot::kDialogModalFlags, DialogSlot::kWithContainer};
    static constexpr int32_t kTabCount = 3;
    static constexpr int32_t kSlotCount = 96;
    static constexpr int32_t kSlotsPerPage = 48;

    static constexpr const char* kClassName = "BankDialog_cl";

    BankDialog_cl();

    // The tab (0 to 2) of a bank kind; -1 for any other kind.
    static int32_t TabOfKind(int32_t containerKind);
    // The rows of twelve slots a kind's tab has open before the player unlocks more; 0 for any other kind.
    static int32_t BaseRowsOf(int32_t containerKind);

    // The page of the bank the window shows, 48 slots a page.
    int32_t GetCurrentPage() const { return m_currentPage; }
    void SetCurrentPage(int32_t page) { m_currentPage = page; }

    // The slots of a bank kind; null for any other kind.
    ItemSlotArray* GetSlotArray(int32_t containerKind);
    const ItemSlotArray* GetSlotArray(int32_t containerKind) const;
    // The filled slot at (kind, slot); null when it is empty, out of range or of another kind.
    VUserInterfaceItem* GetSlot(int32_t containerKind, int32_t slot);
    // Writes the record into slot (kind, slot) of a bank kind; other kinds are ignored.
    bool SetSlotItem(int32_t containerKind, int32_t slot, const STItemInfo& item);
    void ClearSlot(int32_t containerKind, int32_t slot);
    // A filled slot's count.
    void SetSlotCount(int32_t containerKind, int32_t slot, int32_t count);
    // The open rows of a kind's tab, and the tab's slot array resized to the slot count.
    void SetOpenRows(int32_t containerKind, int32_t openRows, int32_t slotCount);
    int32_t GetOpenRows(int32_t containerKind) const;
    // The movie's lock line of the shown tab: "SetSlotExpandOpen" with (page x 4) + 4 - (open rows).
    void ShowSlotExpand() const;
    // As the inventory's: the visible window turns to the tab and page of the slot.
    void ShowTabPage(int32_t containerKind, int32_t slot);
    int32_t GetShownTab() const { return m_shownTab; }
    // The filled slots of a kind in slot order for a line-up; bank slots carry no cool-down.
    std::vector<ItemSlotArray::Collected> CollectKindItems(int32_t containerKind) const;
    void ClearKind(int32_t containerKind);
    // As the inventory's line-up, without cool-downs.
    void LineUp(int32_t containerKind, const std::vector<STItemLineUpEntry>& order);
    // As the inventory's: the slot's item moves out, and a swap refills the slot.
    void TakeOutItem(int32_t containerKind, int32_t slot, const STItemInfo* swapped, STItemInfo& out);
    void PutInItem(int32_t containerKind, int32_t slot, const STItemInfo& item);
    // The repair animation on a slot ("SetRepairAni").
    void ShowRepairAni(int32_t slot) const;
    // The bank money the server reports; the movie shows it as signed decimal text ("SetBankMoney").
    void SetBankMoney(int64_t amount);
    int64_t GetBankMoney() const { return m_bankMoney; }
    // Redraws the slots of the shown page; counted.
    void RefreshPageSlots();
    int32_t GetPageRefreshCount() const { return m_pageRefreshes; }

private:
    std::array<ItemSlotArray, kTabCount> m_tabs;
    int32_t m_currentPage = 0;
    int32_t m_shownTab = 0;
    int64_t m_bankMoney = 0;
    int32_t m_pageRefreshes = 0;
};
