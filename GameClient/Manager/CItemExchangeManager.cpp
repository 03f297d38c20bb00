/*
 * Holds the item exchange's data on the client: a two-level category tree, search results, price
 * records, item ids of interest and the player's own listings. The tree comes from the item
 * classification table, filtered by a fixed set of types and by which classes are open. The lists
 * are edited by different keys: registration id for search results, item id for interests, and the
 * item's server id for changes to own listings. Pointers returned for search results and own
 * listings hold only until that list changes.
 */
#include "GameClient/Manager/CItemExchangeManager.h"

#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableView.h"
#include "GameClient/Table/Records/ItemRecords.h"

#include <algorithm>

namespace
{
// The weapon category of a class: its kind names the class, with 4 and 5 swapped.
constexpr int32_t kExchangeClassWeapons = 12;
constexpr uint8_t kExchangeListedState = 2;
} // namespace

bool CItemExchangeManager::IsCategoryListed(int32_t type, int32_t kind) const
{
    // Types not named here are hidden, so a new type in the table appears only once it is added to
    // this switch.
    switch (type)
    {
    // Kind 4 asks about class 5 and kind 5 about class 4; another kind, such as 3, is used as the
    // class directly.
    case kExchangeClassWeapons: return IsClassOpen(kind == 4 ? 5 : kind == 5 ? 4 : kind);
    case 14:
    case 15:
    case 16:
    case 17:
    case 22: return true;
    case 20: return kind != 1 && kind != 3;
    case 24: return kind != 5;
    case 28:
    case 31: return kind != 3;
    default: return false;
    }
}

void CItemExchangeManager::AddCategoryEntry(int32_t type, uint16_t typeTextId, int32_t kind, uint16_t kindTextId)
{
    // With no text service set, the names are empty but the categories are still built.
    const auto text = [this](uint16_t id) { return m_services.text ? m_services.text(id) : std::u16string(); };
    // Taken by reference, so filling it below stores the category in the container. The first row
    // of a type creates the category and names it; later rows of that type only add kinds.
    std::unique_ptr<ExchangeCategory>& category = m_categories[type];
    if (!category) category = std::make_unique<ExchangeCategory>(ExchangeCategory{type, text(typeTextId), {}});
    std::unique_ptr<ExchangeSubCategory>& entry = category->kinds[kind];
    // A kind already present keeps its first name, so repeated rows do no harm.
    if (!entry) entry = std::make_unique<ExchangeSubCategory>(ExchangeSubCategory{kind, text(kindTextId)});
}

// Adds to what is already there and replaces nothing. To pick up changed texts or a class that has
// since closed, the tree must be emptied first, as ClearAll does.
void CItemExchangeManager::BuildCategories()
{
    GameTableManager* tables = GameTableManager::GetInstance();
    if (!tables) return;
    for (const tb_Item_Classify& row : tables->GetTable<tb_Item_Classify>())
        if (IsCategoryListed(row.itemType, row.kind))
            AddCategoryEntry(row.itemType, row.typeNameTextId, row.kind, row.kindNameTextId);
}

void CItemExchangeManager::ClearAll()
{
    m_categories.clear();
    m_searchResults.clear();
    m_priceHistory.clear();
    m_interests.clear();
    m_myList.clear();
}

void CItemExchangeManager::AddSearchResult(const ExchangeSearchEntry* entry)
{
    if (!entry) return;
    const GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Item* item = tables ? tables->GetItem(static_cast<uint32_t>(entry->item.itemId)) : nullptr;
    // Only an item known to be for a closed class is dropped. One missing from the table, or with
    // class id 0, is kept.
    if (item && item->classId != 0 && !IsClassOpen(item->classId)) return;
    m_searchResults.push_back(*entry);
}

const ExchangeSearchEntry* CItemExchangeManager::FindSearchResult(int32_t registrationId) const
{
    const auto found = std::find_if(m_searchResults.begin(), m_searchResults.end(),
                                    [&](const ExchangeSearchEntry& e) { return e.registrationId == registrationId; });
    return found == m_searchResults.end() ? nullptr : &*found;
}

void CItemExchangeManager::TakeFromSearchResult(int32_t registrationId, int16_t bought)
{
    const auto found = std::find_if(m_searchResults.begin(), m_searchResults.end(),
                                    [&](const ExchangeSearchEntry& e) { return e.registrationId == registrationId; });
    if (found == m_searchResults.end()) return;
    // Buying 3 of 10 leaves 7; buying 10 or more removes the entry, so a purchase does not leave a
    // result with a count of 0. The cast is needed because int16_t subtraction is carried out in
    // int.
    if (bought < found->item.count)
        found->item.count = static_cast<int16_t>(found->item.count - bought);
    else
        m_searchResults.erase(found);
}

void CItemExchangeManager::RemoveSearchResult(int32_t registrationId)
{
    const auto found = std::find_if(m_searchResults.begin(), m_searchResults.end(),
                                    [&](const ExchangeSearchEntry& e) { return e.registrationId == registrationId; });
    if (found != m_searchResults.end()) m_searchResults.erase(found);
}

void CItemExchangeManager::AddPriceHistory(const ExchangePriceRecord* record)
{
    // The record is copied, so the caller keeps its own; a null record is ignored.
    if (record) m_priceHistory.push_back(std::make_unique<ExchangePriceRecord>(*record));
}

void CItemExchangeManager::RemoveInterest(int32_t itemId)
{
    if (const auto found = std::find(m_interests.begin(), m_interests.end(), itemId); found != m_interests.end())
        m_interests.erase(found);
}

bool CItemExchangeManager::IsInterest(int32_t itemId) const
{
    return std::find(m_interests.begin(), m_interests.end(), itemId) != m_interests.end();
}

void CItemExchangeManager::UpdateMyList(const ExchangeMyEntry* entry)
{
    if (!entry) return;
    // The item's server id identifies a listing. A known listing with a count above 0 is replaced
    // in place and keeps its index; a count of 0 or less removes it.
    const auto found = std::find_if(m_myList.begin(), m_myList.end(), [&](const ExchangeMyEntry& e)
                                    { return e.item.serverId == entry->item.serverId; });
    if (found == m_myList.end())
        m_myList.push_back(*entry);
    else if (entry->item.count > 0)
        *found = *entry;
    else
        m_myList.erase(found);
}

const ExchangeMyEntry* CItemExchangeManager::FindMyListEntry(int64_t itemServerId) const
{
    const auto found = std::find_if(m_myList.begin(), m_myList.end(),
                                    [&](const ExchangeMyEntry& e) { return e.item.serverId == itemServerId; });
    return found == m_myList.end() ? nullptr : &*found;
}

// The same list searched by registration id, for callers that do not have the item's server id.
const ExchangeMyEntry* CItemExchangeManager::FindMyListEntryByRegId(int32_t registrationId) const
{
    const auto found = std::find_if(m_myList.begin(), m_myList.end(),
                                    [&](const ExchangeMyEntry& e) { return e.registrationId == registrationId; });
    return found == m_myList.end() ? nullptr : &*found;
}

const ExchangeMyEntry* CItemExchangeManager::GetMyListEntryAt(int32_t index) const
{
    // The negative test comes first, because -1 cast to size_t would become a huge index. With
    // three entries, 0 to 2 are valid and 3 gives null.
    return index < 0 || index >= static_cast<int32_t>(m_myList.size()) ? nullptr
                                                                       : &m_myList[static_cast<size_t>(index)];
}

void CItemExchangeManager::RemoveMyListEntry(int64_t itemServerId)
{
    const auto found = std::find_if(m_myList.begin(), m_myList.end(),
                                    [&](const ExchangeMyEntry& e) { return e.item.serverId == itemServerId; });
    // Erasing moves later listings down by one, so indexes used with GetMyListEntryAt before this
    // may name another entry.
    if (found != m_myList.end()) m_myList.erase(found);
}

int32_t CItemExchangeManager::CountMyListState2() const
{
    return static_cast<int32_t>(
        std::count_if(m_myList.begin(), m_myList.end(), [](const ExchangeMyEntry& e) { return e.state == kExchangeListedState; }));
}

// Empties both lists without asking the server; the overload with a player id also requests them
// again.
void CItemExchangeManager::RestartLists()
{
    ClearInterestList();
    ClearMyList();
}

void CItemExchangeManager::RestartLists(int32_t playerId)
{
    CQMSocket& socket = CPacketParser::GetInstance().GetSocket();
    // Each list is emptied before its request goes out, so the answer meets an empty list.
    // UpdateMyList merges entry by entry, so without this a listing the server no longer reports
    // would remain.
    ClearInterestList();
    socket.send_eSUB_CMD_EXCHANGE_INTEREST_LIST(playerId);
    ClearMyList();
    socket.send_eSUB_CMD_EXCHANGE_MY_LIST(playerId);
}
