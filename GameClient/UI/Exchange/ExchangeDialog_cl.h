#pragma once
// Dialog type 64 of the in-game panel (movie "exchange"). The window itself grows with its feature; the panel
// creates it and gives it its movie. What is built of it yet is what the exchange replies redraw: its tab (1 the
// search, 2 the own registrations), its interest and price-history views, and their redraws; on the registrations
// tab the boosters that change the market and the count of registrations against the limit they raise.
#include <cstdint>

#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

struct ExchangeSearchEntry;
class VUserInterfaceItem;

class ExchangeDialog_cl : public UIObjectOf<ExchangeDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr int32_t kDialogType = 64;
    static constexpr DialogSlot kSlot{
        {u"exchange"}, {"ExchangeSearch", "ExchangeEntry"}, DialogSlot::kDialogModalFlags, DialogSlot::kOnDemand};
    static constexpr int32_t kSearchTab = 1;
    static constexpr int32_t kMyListTab = 2;

    static constexpr const char* kClassName = "ExchangeDialog_cl";
    // The registrations tab's movie, which hands over its clip once loaded.
    static constexpr const char* kEntryClip = "ExchangeEntry";
    static const MovieCallbackRows<ExchangeDialog_cl> kCallbacks;
    // Registrations the market takes without a booster.
    static constexpr int32_t kBaseRegistrationLimit = 10;

    // The tab the window shows when it opens; a registration from the inventory asks for the registrations tab.
    void SetReservedTab(int32_t tab) { m_tab = tab; }
    // The registration pop-up for an inventory item, opened or closed; the pop-up's form comes with the market's
    // registration, until then the request is kept and noted.
    void ShowEntryPopup(bool open, const VUserInterfaceItem* slot);
    bool IsEntryPopupOpen() const { return m_entryPopupOpen; }
    // The buy pop-up for a search result; noted until the market's purchase exists.
    void ShowBuyPopup(bool open, const ExchangeSearchEntry* entry);
    // The search result whose purchase waits for the trade-password gate; 0 for none.
    int32_t GetSelectedSearchEntry() const { return m_selectedSearchEntry; }
    void SetSelectedSearchEntry(int32_t id) { m_selectedSearchEntry = id; }
    int32_t GetTab() const { return m_tab; }
    void SetTab(int32_t tab) { m_tab = tab; }
    bool IsInterestViewOpen() const { return m_interestViewOpen; }
    void SetInterestViewOpen(bool open) { m_interestViewOpen = open; }
    bool IsPriceHistoryOpen() const { return m_priceHistoryOpen; }
    void SetPriceHistoryOpen(bool open) { m_priceHistoryOpen = open; }

    // The search's page and page count ("SetExchangeSearchPage").
    void SetSearchPage(int32_t page, int32_t pageCount);
    void RedrawSearchList();
    // Draws the price history of the asked item; nothing for a value of 0.
    void ShowPriceHistory(int32_t value);
    void RedrawInterestList();
    // The own registrations, ten to a page.
    void RedrawMyList();
    // On the registrations tab only: the lines of the active boosters that change the market (effects 14, 15 and 16),
    // one block per booster with its name and the descriptions of those effects.
    void RefreshVipInfo();
    // On the registrations tab only: the registered sales against the limit, 10 plus the boosters' effect 14.
    void RefreshEntryCount();
    // The character's money, shown beside the prices ("SetMoney").
    void SetMoney(int64_t money);
    int64_t GetMoney() const { return m_money; }

private:
    int32_t m_tab = 0;
    bool m_entryPopupOpen = false;
    int32_t m_selectedSearchEntry = 0;
    bool m_interestViewOpen = false;
    bool m_priceHistoryOpen = false;
    int64_t m_money = 0;
};
