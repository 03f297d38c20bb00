// The play scene's handlers of the exchange (the player market, main 43): search results, price history,
// interest list, sale registration, purchases, recalls and the player's own registrations. A reply's non-zero
// result is the pop-up that says why; an open dialog redraws the view the reply concerns.
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/CBoosterEffectManager.h"
#include "GameClient/Manager/CItemExchangeManager.h"
#include "GameClient/Network/Records/CommonRecords.h"
#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/Network/Records/RecordIO.h"
#include "GameClient/Network/XPacket.h"
#include "GameClient/Scene/PlayScene.h"
#include "GameClient/UI/Exchange/ExchangeDialog_cl.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "Platform/GamePlugin/CDebugLog.h"

#include <string>

namespace
{
// The registration refused for too many registrations: its pop-up names the limit.
constexpr int32_t kRegistrationLimitResult = 58302;
constexpr int32_t kBaseRegistrationLimit = 10;
constexpr uint8_t kRegistrationBoosterType = 14;

// False while there is no object manager or no player yet, so replies that name a character are
// then ignored. The signed id of the record is cast to match the unsigned player id.
bool IsLocalPlayer(int32_t characterId)
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    return objects && objects->GetMyPlayer() && objects->GetMyPlayerID() == static_cast<uint32_t>(characterId);
}

// The exchange dialog while it is shown, or null.
ExchangeDialog_cl* ShownExchange()
{
    ExchangeDialog_cl* dialog = FindDialog<ExchangeDialog_cl>();
    return dialog && dialog->GetVisible() ? dialog : nullptr;
}

// Callers change the manager's list first, since the tab is drawn again without new data being
// passed. A hidden dialog or another open tab is left alone.
void RedrawSearchTab()
{
    ExchangeDialog_cl* dialog = ShownExchange();
    if (dialog && dialog->GetTab() == ExchangeDialog_cl::kSearchTab) dialog->ShowSearchResults();
}

void RedrawMyListTab()
{
    ExchangeDialog_cl* dialog = ShownExchange();
    if (dialog && dialog->GetTab() == ExchangeDialog_cl::kMyListTab) dialog->ShowMyList();
}

// The interest list is shown in a pop-up of the dialog, so the test is for that pop-up and not for
// a tab.
void RedrawInterestView()
{
    ExchangeDialog_cl* dialog = ShownExchange();
    if (dialog && dialog->IsBookmarkPopupOpen()) dialog->ShowBookmarkList();
}

// Only the names differ between record and entry: the record's flag becomes the entry's state.
ExchangeSearchEntry ToSearchEntry(const STExchangeItemInfo& record)
{
    return {.registrationId = record.entryId,
            .unitPrice = record.unitPrice,
            .endTime = record.endTime,
            .state = record.flag,
            .item = record.item,
            .sockets = record.sockets,
            .brooch = record.brooch};
}

// The record's two times are told apart here: the first is the end time, the second the listing
// time.
ExchangeMyEntry ToMyEntry(const STExchangeMyItemInfo& record)
{
    return {.registrationId = record.entryId,
            .endTime = record.firstTime,
            .listingTime = record.secondTime,
            .state = record.flag,
            .shortValue = record.value,
            .unitPrice = record.unitPrice,
            .item = record.item,
            .sockets = record.sockets,
            .brooch = record.brooch};
}
} // namespace

void PlayScene::receive_eSUB_CMD_EXCHANGE_SEARCH(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_EXCHANGE_SEARCH");
    STExchangeSearchResult record;
    if (!ReadRecord(packet, record)) return;
    CItemExchangeManager& exchange = CItemExchangeManager::GetInstance();
    // The old results go only once the whole record has been read, so a failed read keeps them.
    // The new ones are stored even while the dialog is hidden.
    exchange.ClearSearchResults();
    for (const STExchangeItemInfo& item : record.items)
    {
        const ExchangeSearchEntry entry = ToSearchEntry(item);
        exchange.AddSearchResult(&entry);
    }
    ExchangeDialog_cl* dialog = ShownExchange();
    if (!dialog || dialog->GetTab() != ExchangeDialog_cl::kSearchTab) return;
    // The page numbers are set before the results are drawn; both are skipped unless the search
    // tab is showing.
    dialog->SetSearchPage(record.currentPage, record.pageCount);
    dialog->ShowSearchResults();
}

// The price history of the item the player asked about; another character's answer is not the player's.
void PlayScene::receive_eSUB_CMD_EXCHANGE_PRICE_HISTORY(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_EXCHANGE_PRICE_HISTORY");
    STExchangePriceHistory record;
    // The read must come first: the character id compared here is filled by it.
    if (!ReadRecord(packet, record) || !IsLocalPlayer(record.valueA)) return;
    CItemExchangeManager& exchange = CItemExchangeManager::GetInstance();
    exchange.ClearPriceHistory();
    for (const STExchangePriceInfo& price : record.prices)
    {
        const ExchangePriceRecord entry{
            .value = price.value, .shortValue = price.shortValue, .price = price.value64A, .time = price.value64B};
        exchange.AddPriceHistory(&entry);
    }
    ExchangeDialog_cl* dialog = ShownExchange();
    // The history is kept in any case, but the dialog is told only while its entry or buy pop-up
    // is open.
    if (dialog && (dialog->IsEntryPopupOpen() || dialog->IsBuyPopupOpen())) dialog->OnPriceHistory(record.valueB);
}

void PlayScene::receive_eSUB_CMD_EXCHANGE_INTEREST_LIST(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_EXCHANGE_INTEREST_LIST");
    STExchangeInterestList record;
    if (!ReadRecord(packet, record) || !IsLocalPlayer(record.value)) return;
    CItemExchangeManager& exchange = CItemExchangeManager::GetInstance();
    // The list is replaced as a whole, so items missing from the record are no longer of interest.
    exchange.ClearInterestList();
    for (const int32_t itemId : record.interestIds)
        exchange.AddInterest(itemId);
    RedrawInterestView();
}

// One item marked or unmarked as of interest.
void PlayScene::receive_eSUB_CMD_EXCHANGE_INTEREST_ITEM(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_EXCHANGE_INTEREST_ITEM");
    STExchangeInterestItemInfo record;
    if (!ReadRecord(packet, record)) return;
    const int32_t characterId = record.values[0];
    const int32_t itemId = record.values[1];
    const int32_t result = record.values[2];
    // A refusal opens its pop-up without looking at the character id and leaves the interest list
    // as it was. On success the list changes only for the local player, and a flag other than 0 or
    // 1 changes nothing.
    if (result != 0)
        OpenServerPopup(result);
    else if (IsLocalPlayer(characterId))
    {
        CItemExchangeManager& exchange = CItemExchangeManager::GetInstance();
        if (record.flag == 1)
            exchange.AddInterest(itemId);
        else if (record.flag == 0)
            exchange.RemoveInterest(itemId);
    }
    // Both views are redrawn on every path past the read, after a refusal too.
    RedrawInterestView();
    RedrawSearchTab();
}

void PlayScene::receive_eSUB_CMD_EXCHANGE_SELL_REGISTER(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_EXCHANGE_SELL_REGISTER");
    STIntResult record;
    // A result of 0 is success and needs no pop-up, so the handler ends here without a word.
    if (!ReadRecord(packet, record) || record.value == 0) return;
    if (record.value != kRegistrationLimitResult)
    {
        OpenServerPopup(record.value);
        return;
    }
    // The bonus starts at 0, so the base limit of 10 stands if the booster lookup writes nothing.
    // The cast drops any fraction: a bonus of 5.0 gives 15, one of 2.9 gives 12.
    float bonus = 0.0f;
    CBoosterEffectManager::GetInstance().GetEffectValue(kRegistrationBoosterType, bonus);
    const int32_t limit = kBaseRegistrationLimit + static_cast<int32_t>(bonus);
    const std::string digits = std::to_string(limit);
    // The decimal text of an integer is plain ASCII, so widening it character by character gives
    // valid UTF-16.
    const std::u16string text(digits.begin(), digits.end());
    OpenServerPopup(record.value, text.c_str());
}

void PlayScene::receive_eSUB_CMD_EXCHANGE_ITEM_BUY(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_EXCHANGE_ITEM_BUY");
    STTwoIntInfo record;
    STShortInfo bought;
    // The two records lie one after the other in the packet and must be read in this order; both
    // are read before the result is looked at.
    if (!ReadRecord(packet, record) || !ReadRecord(packet, bought)) return;
    if (record.valueA != 0)
    {
        OpenServerPopup(record.valueA);
        return;
    }
    // The kept search results are adjusted in place by what was bought, so the tab can be redrawn
    // without a new search. After a refusal they stay untouched.
    CItemExchangeManager::GetInstance().TakeFromSearchResult(record.valueB, bought.value);
    RedrawSearchTab();
}

void PlayScene::receive_eSUB_CMD_EXCHANGE_ITEM_RECALL(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_EXCHANGE_ITEM_RECALL");
    STExchangeRecallInfo record;
    if (!ReadRecord(packet, record)) return;
    // A refused recall shows its reason and keeps the registration in the list; only a result of 0
    // removes it.
    if (record.value != 0)
    {
        OpenServerPopup(record.value);
        return;
    }
    CItemExchangeManager::GetInstance().RemoveMyListEntry(record.registration);
    RedrawMyListTab();
}

// The player's own registrations, merged into those kept: a count of 0 or less takes one away.
void PlayScene::receive_eSUB_CMD_EXCHANGE_MY_LIST(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_EXCHANGE_MY_LIST");
    STExchangeMyList record;
    if (!ReadRecord(packet, record)) return;
    CItemExchangeManager& exchange = CItemExchangeManager::GetInstance();
    // Unlike the search results, the list is not cleared first: a registration the record doesn't
    // mention stays, and the manager decides for each entry whether it is added, changed or
    // removed.
    for (const STExchangeMyItemInfo& item : record.items)
    {
        const ExchangeMyEntry entry = ToMyEntry(item);
        exchange.UpdateMyList(&entry);
    }
    // One redraw after the loop covers all the merged entries.
    RedrawMyListTab();
}
