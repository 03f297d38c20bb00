#pragma once
// Dialog type 31 of the in-game panel (movie "personaltrade"): trading items with another player. It keeps the
// trade's state, the partner, the ten trade slots (0 to 4 the partner's items, 5 to 9 the local player's), each
// side's check mark and money; the panel reads the state when it closes the trade windows. The window itself
// grows with its feature.
#include <array>
#include <cstdint>
#include <vector>

#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"
#include "GameClient/UI/Widgets/VUserInterfaceItem.h"

class PersonalTradeDialog_cl : public UIObjectOf<PersonalTradeDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr int32_t kDialogType = 31;
    static constexpr DialogSlot kSlot{{u"personaltrade"}, {}, DialogSlot::kKeepOpen, DialogSlot::kOnDemand};
    static constexpr const char* kRootClip = "PersonalTradeDialog";
    static constexpr const char* kLoadCallback = "onLoadPersonalTrade";
    // The message boxes of a running trade; they go when the trade is dropped.
    static constexpr uint16_t kTradeBoxes[] = {3011, 3012};
    static constexpr uint16_t kRequestBox = 3012;
    // The countdown the request box starts from.
    static constexpr int32_t kRequestCountdown = 99;
    // Trade states: none, a request shown to the player, trading.
    static constexpr int32_t kStateNone = 0;
    static constexpr int32_t kStateRequested = 1;
    static constexpr int32_t kStateTrading = 3;
    static constexpr size_t kSlotsPerSide = 5;
    static constexpr uint8_t kTradeItemAdd = 1;
    static constexpr size_t kSlotCount = 2 * kSlotsPerSide;

    struct TradeSlot
    {
        bool filled = false;
        STItemInfo item;
        std::vector<STSocketInfo> sockets;
        STBroochInfo brooch;
    };

    static constexpr const char* kClassName = "PersonalTradeDialog_cl";
    // Non-zero while a trade runs.
    int32_t GetTradeState() const { return m_tradeState; }
    void SetTradeState(int32_t state) { m_tradeState = state; }
    uint32_t GetPartnerId() const { return m_partnerId; }
    void SetPartnerId(uint32_t id) { m_partnerId = id; }

    // The box that asks the local player whether to trade with the requester, who becomes the partner.
    void ShowTradeRequest(uint32_t requesterId);
    // Asks the player of that object id for a trade; 0 asks the stored partner again once the trade-password
    // gate has passed. The request itself comes with the trade's own window: until then it is noted only.
    void RequestTrade(uint32_t targetId);
    // Lays the window out beside the inventory.
    void BeginTrade();
    // Empties the slots, the check marks and the money of both sides.
    void ResetTrade(int32_t, int32_t);
    // The inventory is the player's own again: a click on an item does its ordinary work, and the items on offer
    // lose their mark; the slots stay as they are until the next trade.
    void Close() override;
    // The first free slot of the owner's side takes the item; false when the side is full.
    bool AddTradeItem(uint32_t ownerId, const STItemInfo& item, const std::vector<STSocketInfo>& sockets,
                      const STBroochInfo& brooch);
    // The player offers an inventory item: refused while the trade is locked or when the item is on offer
    // already; otherwise the trade asks the server to add it.
    bool AddTradeItem(const VUserInterfaceItem& slot);
    bool IsLocked() const { return m_locked; }
    void SetLocked(bool locked) { m_locked = locked; }
    // Empties the slot of the item's server id; the inventory slot of that item is no longer held by the trade.
    bool RemoveTradeItem(const STItemInfo& item);
    void SetCheck(uint32_t playerId, bool checked);
    void SetTradeMoney(uint32_t playerId, int64_t money);

    const TradeSlot& GetSlot(size_t index) const { return m_slots[index]; }
    bool IsChecked(bool localSide) const { return m_checks[localSide ? 1 : 0]; }
    int64_t GetMoney(bool localSide) const { return m_money[localSide ? 1 : 0]; }

private:
    static bool IsLocalPlayer(uint32_t playerId);
    // The inventory slot of the item with the server id is no longer held by the trade.
    static void ReleaseInventoryMark(int64_t serverId);

    int32_t m_tradeState = kStateNone;
    uint32_t m_partnerId = 0;
    bool m_locked = false;
    std::array<TradeSlot, kSlotCount> m_slots{};
    // [0] the partner's, [1] the local player's.
    std::array<bool, 2> m_checks{};
    std::array<int64_t, 2> m_money{};
};
