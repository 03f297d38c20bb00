#pragma once
// Dialog type 31 of the in-game panel (movie "personaltrade"): direct trade between two players who stand near
// each other. One asks, the other answers within 99 seconds, and then both see five slots and a money field for
// each side (slots 0 to 4 the partner's offer, 5 to 9 the local player's). Each side locks its offer; when both
// are locked either may press done, and the server settles the trade. Every item, amount and lock shown comes
// from a server reply; every action of the player only sends a request. The window itself watches the answer
// count-down and, while trading, the distance between the two players. It keeps both parties by object id.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "GameClient/Manager/BroachRecord.h"
#include "GameClient/Manager/ItemSocketMap.h"
#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/UI/Framework/MovieCallback.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"
#include "GameClient/UI/Widgets/VUserInterfaceItem.h"

class CPlayer;

class PersonalTradeDialog_cl : public UIObjectOf<PersonalTradeDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "PersonalTradeDialog_cl";
    static constexpr int32_t kDialogType = 31;
    static constexpr DialogSlot kSlot{{u"personaltrade"}, {}, DialogSlot::kKeepOpen, DialogSlot::kOnDemand};
    static constexpr const char* kRootClip = "PersonalTradeDialog";
    static constexpr const char* kLoadCallback = "onLoadPersonalTrade";
    static const MovieCallbackRows<PersonalTradeDialog_cl> kCallbacks;
    // The boxes of a pending request: the one the asking player sees and the one the asked player answers.
    static constexpr uint16_t kRequestSentBox = 3011;
    static constexpr uint16_t kRequestBox = 3012;
    static constexpr uint16_t kTradeBoxes[] = {kRequestSentBox, kRequestBox};
    static constexpr uint16_t kCancelBox = 3027;
    // The seconds a request waits for its answer.
    static constexpr int32_t kRequestCountdown = 99;
    // The distance at which a running trade is cancelled.
    static constexpr float kTradeDistance = 500.0f;
    // The reasons this client cancels with: too far apart, and cancelled (also an expired or vanished request).
    static constexpr int32_t kCancelTooFar = 52402;
    static constexpr int32_t kCancelByPlayer = 52403;
    // Trade states: idle, a request sent, a request received, trading.
    static constexpr int32_t kStateNone = 0;
    static constexpr int32_t kStateRequestSent = 1;
    static constexpr int32_t kStateRequested = 2;
    static constexpr int32_t kStateTrading = 3;
    static constexpr size_t kSlotsPerSide = 5;
    static constexpr uint8_t kTradeItemAdd = 1;
    static constexpr size_t kSlotCount = 2 * kSlotsPerSide;
    // The highest amount of money the number box offers.
    static constexpr int64_t kMaxMoneyOffer = 999'999'999;

    void Update(float timeDelta) override;
    void ProcessToggleReservation() override;
    // Empties both offers and shows zero money and both sides unlocked.
    void Open(VTypedObject* arg) override;
    // Releases the inventory marks and the tooltip data; the slots stay until the next opening.
    void Close() override;
    // An inventory item dropped on a slot of the local side; true when the drop was taken (also while locked).
    bool DropItem(VUserInterfaceItem* sourceSlot, int32_t targetIndex) override;
    // A right or double click takes an item of the local side back.
    void OnRightClickSlot(int32_t slotIndex) override { WithdrawSlot(slotIndex); }
    void OnDoubleClickSlot(int32_t slotIndex) override { WithdrawSlot(slotIndex); }
    bool ShowSlotToolTip(int32_t slotIndex) override;
    bool HideSlotToolTip(int32_t slotIndex) override;
    // The amount confirmed in the number box.
    bool OnDivideBoxOK(int64_t amount) override;

    // ---- what the context menu, the password gate and the reply handlers call ----
    // Asks the player of the object id for a trade; 0 asks the stored partner again once the trade-password gate
    // has passed.
    void RequestTrade(uint32_t targetId);
    // Shows the request of the player of the id (box 3012 with the seconds left); 0 shows the stored request again.
    void ReceiveTradeRequest(uint32_t requesterId);
    void SendTradeAccept();
    // The two parties of the trade; the cancel reply passes none and 0.
    void SetTradeParties(const CPlayer* myPlayer, uint32_t partnerId);
    // An item entered the offer of its owner (the local player or the partner, nobody else): the first empty slot
    // of that side takes it; a full side drops it. False when nothing was shown.
    bool AddTradeItem(uint32_t ownerId, const STItemInfo& item, const std::vector<STSocketInfo>& sockets,
                      const STBroochInfo& brooch);
    // Every slot with the item's server id is emptied; false when none held it.
    bool RemoveTradeItem(const STItemInfo& item);
    // A side's lock, for the local player or the partner only.
    void SetTradeStatus(uint32_t playerId, bool locked);
    // A side's money, for the local player or the partner only.
    void SetTradeMoney(uint32_t playerId, int64_t money);
    // Offers an inventory item; false when it is on offer already. True when a request was sent.
    bool OfferItem(const VUserInterfaceItem& inventorySlot);
    // Lays the trade window and the inventory side by side, centred together.
    void PlaceBesideInventory();
    static std::u16string Int64ToWString(int64_t value);

    int32_t GetTradeState() const { return m_tradeState; }
    void SetTradeState(int32_t state) { m_tradeState = state; }
    uint32_t GetPartnerId() const { return m_partnerId; }
    // Whether a reply about the player concerns this trade: the local player or the partner.
    bool IsTradeParty(uint32_t playerId) const;
    int32_t GetRemainSeconds() const { return m_remainSec; }
    const VUserInterfaceItem& GetSlot(size_t index) const { return m_slots[index]; }
    bool IsChecked(bool localSide) const { return localSide ? m_myCheck : m_targetCheck; }
    int64_t GetMoney(bool localSide) const { return localSide ? m_myMoney : m_targetMoney; }
    bool HasTooltipData(int64_t serverId) const { return m_sockets.count(serverId) != 0; }

private:
    void OnClickInputTradeMyMoney(const VOnExternalInterfaceCall& call);
    void OnClickTradeMyStatus(const VOnExternalInterfaceCall& call);
    void OnClickTradeDone(const VOnExternalInterfaceCall& call);
    void OnClickTradeCancel(const VOnExternalInterfaceCall& call);

    static CPlayer* FindPlayer(uint32_t id);
    static bool IsLocalPlayer(uint32_t id);
    // The answer and the cancel of the request boxes.
    static bool OnRequestAnswer(int32_t button);
    static bool OnCancelAnswer(int32_t button);
    void SetText();
    void ResetTrade();
    void RefreshStatus() const;
    void ShowMoney() const;
    void ShowItemDesc(size_t index, bool shown) const;
    void SetItemDesc(size_t index, const VUserInterfaceItem& slot) const;
    void WithdrawSlot(int32_t index);
    bool WithdrawItem(const VUserInterfaceItem& slot);
    // The inventory slot holding the server id gets or loses its in-trade mark.
    static void MarkInventoryItem(int64_t serverId, bool inTrade);
    void ClearTooltipData();
    void TickRequest(uint16_t box, uint16_t text);
    void WatchDistance();
    void DropRequest(uint16_t box);

    int32_t m_tradeState = kStateNone;
    std::optional<uint32_t> m_myPlayerId;
    uint32_t m_partnerId = 0;
    std::array<VUserInterfaceItem, kSlotCount> m_slots{};
    std::map<int64_t, ItemSocketMap> m_sockets;
    std::map<int64_t, BroachRecord> m_extras;
    int64_t m_targetMoney = 0;
    int64_t m_myMoney = 0;
    bool m_myCheck = false;
    bool m_targetCheck = false;
    int32_t m_remainSec = kRequestCountdown;
    float m_tickTime = 0.0f;
};
