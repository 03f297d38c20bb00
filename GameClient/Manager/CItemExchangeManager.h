#pragma once
// The client's copy of the exchange (the player market): the category tree of the search filters, the last
// search's results, the price history of the last asked item, the interest list and the player's own
// registrations. The exchange replies fill it; the manager sends nothing.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GameClient/Network/Records/ItemRecords.h"

struct ExchangeSubCategory
{
    int32_t kind = -1;
    std::u16string name;
};

struct ExchangeCategory
{
    int32_t category = -1;
    std::u16string name;
    std::map<int32_t, std::unique_ptr<ExchangeSubCategory>> kinds;
};

struct ExchangeSearchEntry
{
    int32_t registrationId = 0;
    int64_t unitPrice = 0;
    int64_t endTime = 0;
    uint8_t state = 0;
    STItemInfo item;
    std::vector<STSocketInfo> sockets;
    STBroochInfo brooch;
};

struct ExchangePriceRecord
{
    int32_t value = 0;
    int16_t shortValue = 0;
    int64_t price = 0;
    int64_t time = 0;
};

struct ExchangeMyEntry
{
    int32_t registrationId = 0;
    // The end of the sale (0 or less: none), and the time it is listed, the end of its standby.
    int64_t endTime = 0;
    int64_t listingTime = 0;
    uint8_t state = 0;
    int16_t shortValue = 0;
    int64_t unitPrice = 0;
    STItemInfo item;
    std::vector<STSocketInfo> sockets;
    STBroochInfo brooch;
};

class CItemExchangeManager
{
public:
    // What the manager reads from above it, handed in by start-up: whether a character class is open, a UI text
    // by id, and the server clock the market's times count on (seconds; 0 while the client has none).
    struct Services
    {
        std::function<bool(int32_t characterClass)> isClassOpen;
        std::function<std::u16string(uint16_t textId)> text;
        std::function<int64_t()> serverTime;
    };

    virtual ~CItemExchangeManager() = default;

    static CItemExchangeManager& GetInstance();
    void SetServices(Services services) { m_services = std::move(services); }
    int64_t ServerTime() const { return m_services.serverTime ? m_services.serverTime() : 0; }

    // The category tree from the item classifications whose type and kind the exchange lists.
    void BuildCategories();
    bool IsCategoryListed(int32_t type, int32_t kind) const;
    void AddCategoryEntry(int32_t type, uint16_t typeTextId, int32_t kind, uint16_t kindTextId);
    const std::map<int32_t, std::unique_ptr<ExchangeCategory>>& GetCategories() const { return m_categories; }
    void ClearAll();

    // A copy, unless null or the item belongs to a class that is not open.
    void AddSearchResult(const ExchangeSearchEntry* entry);
    void ClearSearchResults() { m_searchResults.clear(); }
    const ExchangeSearchEntry* FindSearchResult(int32_t registrationId) const;
    // The first entry of the id goes; the later ones keep their order.
    void RemoveSearchResult(int32_t registrationId);
    const std::vector<ExchangeSearchEntry>& GetSearchResults() const { return m_searchResults; }
    // A purchase from a search entry: fewer than it has left lowers its count, the rest takes the entry away.
    void TakeFromSearchResult(int32_t registrationId, int16_t bought);

    void AddPriceHistory(const ExchangePriceRecord* record);
    void ClearPriceHistory() { m_priceHistory.clear(); }
    const std::vector<std::unique_ptr<ExchangePriceRecord>>& GetPriceHistory() const { return m_priceHistory; }

    void AddInterest(int32_t itemId) { m_interests.push_back(itemId); }
    // The first occurrence goes.
    void RemoveInterest(int32_t itemId);
    bool IsInterest(int32_t itemId) const;
    void ClearInterestList() { m_interests.clear(); }
    const std::vector<int32_t>& GetInterests() const { return m_interests; }

    // An entry of an item in the list is replaced (count above 0) or removed; another is appended.
    void UpdateMyList(const ExchangeMyEntry* entry);
    const ExchangeMyEntry* FindMyListEntry(int64_t itemServerId) const;
    const ExchangeMyEntry* FindMyListEntryByRegId(int32_t registrationId) const;
    // Null for a negative index or one past the end.
    const ExchangeMyEntry* GetMyListEntryAt(int32_t index) const;
    void RemoveMyListEntry(int64_t itemServerId);
    void ClearMyList() { m_myList.clear(); }
    size_t GetMyListSize() const { return m_myList.size(); }
    int32_t CountMyListState2() const;

    // The interest list and the own list start anew: emptied, and with the player's id requested again.
    void RestartLists();
    void RestartLists(int32_t playerId);

private:
    bool IsClassOpen(int32_t characterClass) const
    {
        return m_services.isClassOpen && m_services.isClassOpen(characterClass);
    }

    std::map<int32_t, std::unique_ptr<ExchangeCategory>> m_categories;
    std::vector<ExchangeSearchEntry> m_searchResults;
    std::vector<std::unique_ptr<ExchangePriceRecord>> m_priceHistory;
    std::vector<int32_t> m_interests;
    std::vector<ExchangeMyEntry> m_myList;
    Services m_services;
};
