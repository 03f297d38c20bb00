// Buying a search result: the click passes the inventory's trade-password gate, the buy pop-up asks for a count,
// and its confirmation checks the count, the stock and the money (64-bit) before the purchase goes out.
#include "GameClient/UI/Exchange/ExchangeDialog_cl.h"

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/Manager/CItemExchangeManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/UI/Exchange/ExchangeItemText.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/Inventory/ItemSlotFacts.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"

namespace
{
constexpr uint16_t kPopupMoreThanOffered = 16859;
constexpr uint16_t kPopupNotEnoughMoney = 52288;
constexpr int32_t kTradeGateMarketPurchase = 6;
constexpr uint8_t kTradePasswordPassed = 2;
} // namespace

// The entry is looked up by its id at each use instead of being held as a pointer, so an entry
// that has left the search results gives null. A closed pop-up gives null as well.
const ExchangeSearchEntry* ExchangeDialog_cl::BuyEntry() const
{
    return m_bBuyPopupOpen ? CItemExchangeManager::GetInstance().FindSearchResult(m_iBuyEntryId) : nullptr;
}

bool ExchangeDialog_cl::CloseAllPopups()
{
    // Noted before the closing, since the Show calls below reset these flags. The result tells the
    // caller whether there was anything to close.
    const bool anyOpen = m_bBookmarkPopupOpen || m_bBuyPopupOpen || m_bEntryPopupOpen || m_bStandbyPopupOpen;
    if (m_bBookmarkPopupOpen) ShowBookmarkPopup(false);
    if (m_bBuyPopupOpen) ShowBuyPopup(false, nullptr);
    if (m_bEntryPopupOpen) ShowEntryPopup(false, nullptr);
    if (m_bStandbyPopupOpen) ShowStandbyPopup(false, nullptr);
    return anyOpen;
}

void ExchangeDialog_cl::ShowBuyPopup(bool open, const ExchangeSearchEntry* entry)
{
    if (open == m_bBuyPopupOpen) return;
    ExchangeItemText::Parts parts;
    // Everything that can fail is checked before the state changes, so a refused opening leaves
    // the pop-up closed and parts is filled for the calls below.
    if (open && (!entry || !ExchangeItemText::Describe(entry->item, parts))) return;
    m_bBuyPopupOpen = open;
    m_iBuyEntryId = 0;
    if (open)
    {
        m_iBuyEntryId = entry->registrationId;
        // EntrySlot returns this slot while the buy pop-up is open, so the price history request
        // takes its item from here. Resetting the ready flag allows that request for the new item.
        m_PopupItemSlot = VUserInterfaceItem();
        m_PopupItemSlot.Init(0, 0, 0, entry->item, VUserInterfaceItem::kNoContainer, false);
        m_bPriceHistoryReady = false;
        InvokeRoot("SetBuyPopupItem",
                   VScaleformValueArg{VScaleformValue(parts.icon), VScaleformValue(parts.gradeFrame),
                                      VScaleformValue(parts.displayName), static_cast<int32_t>(entry->item.count),
                                      VScaleformValue(entry->unitPrice), static_cast<int32_t>(parts.item->grade)});
    }
    InvokeRoot("ToggleBuyPopup", VScaleformValueArg{open});
}

void ExchangeDialog_cl::OnClickExchangeSearchContents(const VOnExternalInterfaceCall& call)
{
    // ShowBuyPopup ignores an opening while the pop-up is open, so the earlier one must be closed
    // before another entry can be shown.
    if (m_bBuyPopupOpen) ShowBuyPopup(false, nullptr);
    m_iSelectedSearchEntry = 0;
    const auto key = call.Arg(0).GetInt();
    const CItemExchangeManager& exchange = CItemExchangeManager::GetInstance();
    const ExchangeSearchEntry* entry = exchange.FindSearchResult(key);
    if (!entry) return;
    // The player's own offer is recognised by the item's server id. Only one in the registered
    // state is refused with the notice.
    const ExchangeMyEntry* own = exchange.FindMyListEntry(entry->item.serverId);
    if (own && own->state == kRegisteredState)
    {
        ItemSlotFacts::ShowPopup(kPopupOwnItem);
        return;
    }
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    if (!inventory || inventory->GetTradePasswordState(kTradeGateMarketPurchase) == kTradePasswordPassed)
    {
        ShowBuyPopup(true, entry);
        return;
    }
    // The key is kept across the password check, not the entry pointer. Each new click sets it
    // back to 0 first, so it names the latest entry that was held up at the gate.
    m_iSelectedSearchEntry = key;
    inventory->CheckTradePassword(kTradeGateMarketPurchase);
}

void ExchangeDialog_cl::OnClickExchangeBuyPopupConfirm(const VOnExternalInterfaceCall& call)
{
    const ExchangeSearchEntry* entry = BuyEntry();
    if (!entry) return;
    const auto count = call.Arg(0).GetInt();
    if (count < 1)
    {
        ItemSlotFacts::ShowPopup(kPopupCountTooSmall);
        return;
    }
    // 10,000 pieces at 300,000 each make 3,000,000,000, more than a signed 32-bit total could
    // hold.
    const int64_t total = ExchangeItemText::TotalPrice(entry->unitPrice, count);
    if (count > entry->item.count)
    {
        ItemSlotFacts::ShowPopup(kPopupMoreThanOffered);
        return;
    }
    const CMyPlayer* me = CObjectMng::FindMyPlayer();
    // The comparison is strict: a total of 500 passes with exactly 500 gold, and 501 does not.
    if (me && total > static_cast<int64_t>(me->ScriptValues().GetGold()))
    {
        ItemSlotFacts::ShowPopup(kPopupNotEnoughMoney);
        return;
    }
    CPacketParser::ClientSocket().send_eSUB_CMD_EXCHANGE_ITEM_BUY(STShopBuyRequest{
        entry->registrationId, entry->item.itemId, static_cast<int16_t>(count), entry->state});
    // Closing sets m_iBuyEntryId to 0 and BuyEntry then gives null, so it follows the sending, and
    // a second confirmation finds no entry.
    ShowBuyPopup(false, nullptr);
}

void ExchangeDialog_cl::OnClickExchangeBuyPopupCancle(const VOnExternalInterfaceCall&)
{
    ShowBuyPopup(false, nullptr);
}
