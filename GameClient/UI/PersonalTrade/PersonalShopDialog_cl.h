#pragma once
// Dialog type 35 of the in-game panel (movie "personalshop", loaded on demand): a player's personal shop, the
// owner's own or another player's as a visitor sees it. It keeps whose shop it shows (the play scene reads it when
// that player leaves sight), the view mode, the title and the priced entries; the window shows the title and the
// list whenever it opens, a new title and a listed entry's new price at once.
#include <cstdint>
#include <string>
#include <vector>

#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

class PersonalShopDialog_cl : public UIObjectOf<PersonalShopDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr int32_t kDialogType = 35;
    static constexpr DialogSlot kSlot{{u"personalshop"}, {}, DialogSlot::kDialogModalFlags, DialogSlot::kOnDemand};
    static constexpr const char* kClassName = "PersonalShopDialog_cl";
    static constexpr const char* kRootClip = "PersonalShopDialog";
    static constexpr const char* kLoadCallback = "onLoadPersonalShop";
    // View modes: the owner's own shop, or another player's seen by a visitor.
    static constexpr int32_t kOwnerMode = 0;
    static constexpr int32_t kVisitorMode = 1;
    // Shop states: closed, being set up, selling.
    static constexpr int32_t kStateClosed = 0;
    static constexpr int32_t kStateSettingUp = 1;
    static constexpr int32_t kStateSelling = 2;
    static constexpr size_t kTitleLength = 21;
    static constexpr uint16_t kSettingUpTitleText = 3075;
    static constexpr uint16_t kSellingTitleText = 3074;

    struct Entry
    {
        int32_t containerKind = 0;
        int32_t slot = 0;
        STItemInfo item;
        int64_t price = 0;
    };

    // The object id of the player whose shop the window shows; 0 for none.
    uint32_t GetShopOwnerId() const { return m_shopOwnerId; }
    void SetShopOwnerId(uint32_t ownerId) { m_shopOwnerId = ownerId; }

    void AddEntry(int32_t containerKind, int32_t slot, const STItemInfo& item, int64_t price);
    // The listed entry of the item server id, or null.
    const Entry* FindEntry(int64_t serverId) const;
    // With an entry at the inventory position: a price above 0 becomes its price, 0 takes it off the list.
    // Without one, the item being placed there is listed with the price.
    void SetItemPrice(int32_t containerKind, int32_t slot, int64_t price, int32_t flag);
    // The item the owner is placing, listed once the server names its price.
    void SetPendingItem(int32_t containerKind, int32_t slot, const STItemInfo& item);
    const std::vector<Entry>& GetEntries() const { return m_entries; }

    // Shows the stored title and list.
    void Open(VTypedObject* arg) override;

    // 0 empties the window; the owner's window titles its list for setting up (1) or selling (2), and once it
    // sells, the item being placed is no longer marked in the inventory.
    void SetState(int32_t state);
    int32_t GetState() const { return m_state; }
    // The owner's list title of the state; empty for a visitor and in state 0.
    const std::u16string& GetListTitle() const { return m_listTitle; }
    // Keeps at most 21 characters.
    void SetTitle(const std::u16string& title);
    const std::u16string& GetTitle() const { return m_title; }
    int32_t GetMode() const { return m_mode; }
    const std::u16string& GetOwnerName() const { return m_ownerName; }
    // Starts opening the player's own shop; 0 goes on once the trade-password gate has passed. The opening
    // itself comes with the shop's own window: until then it is noted only.
    void StartShop(int32_t value);
    // The player's own shop (mode 0, value -1) or another's, with the licence's place: stored, and the window
    // opens when both texts are there.
    void Setup(int32_t mode, int32_t value, const std::u16string& ownerName, const std::u16string& title,
               int32_t containerKind, int32_t slot, int64_t serverId);
    const STItemSlotRef& GetLicenceSlot() const { return m_licenceSlot; }
    int64_t GetLicenceServerId() const { return m_licenceServerId; }
    // Stores the view and opens the window.
    void OpenShopView(int32_t mode, int32_t value, const std::u16string& ownerName, const std::u16string& title);

private:
    void ShowTitle() const;
    void ReleasePendingItem();

    uint32_t m_shopOwnerId = 0;
    STItemSlotRef m_licenceSlot;
    int64_t m_licenceServerId = 0;
    int32_t m_mode = kOwnerMode;
    int32_t m_state = kStateClosed;
    std::u16string m_title;
    std::u16string m_ownerName;
    std::u16string m_listTitle;
    std::vector<Entry> m_entries;
    Entry m_pending;
    bool m_hasPending = false;
};
