/*
 * Builds the cash shop's product catalogue by joining table rows with the server's records, then
 * serves filtered, sorted and paged views of it. Server parts pile up until the last one arrives;
 * the load then rebuilds the product map from the tables, lays the server's values over it and
 * derives the category tree and the pointer lists. Those lists point into the map's nodes, so they
 * are valid only until the next completed load. Tab orders and bought counts change what a load
 * built, so they have to be applied after it. Sale periods are measured against one shared server
 * clock, and both sort orders depend on the local player's class.
 */
#include "GameClient/UI/CashShop/CashItemCatalogue.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "GameClient/Core/CGeneral.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableRecords.h"
#include "GameClient/Table/TableView.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/Clock.h"
#include "Platform/OS/TextConvert.h"

namespace
{
constexpr int16_t kLoadBadge1Flag = 0x01;
constexpr int16_t kLoadBadge2Flag = 0x02;
constexpr int16_t kLoadBadge3Flag = 0x04;
constexpr int16_t kLoadGiftableFlag = 0x08;
constexpr int16_t kLoadSalePeriodFlag = 0x10;
constexpr int16_t kLoadBuyLimitedFlag = 0x20;
constexpr uint8_t kLoadDayUnit = 1;
constexpr int32_t kLoadOtherUnit = 2;
constexpr int32_t kLoadLastYearBefore = 1970;
// The last year the local-time record holds; a later one is no date.
constexpr int32_t kLoadLastYear = std::numeric_limits<uint16_t>::max();
// What the local-time conversion answers for a date it cannot place.
constexpr int64_t kLoadConversionFailed = -1;
// The class group of the list order that puts the products for every class last.
constexpr uint64_t kLoadAllClassesGroup = 7;

// Class 0 means the product suits every class; a product without an item record counts as such.
int32_t LoadItemClass(const CashItemInfo& product)
{
    return product.pItem ? product.pItem->classId : 0;
}

// Zero on either side passes: a classId of 0 asks for no class filter, and an item class of 0 fits
// everyone. With classId 3, items of class 0 and 3 pass and one of class 2 does not.
bool LoadClassPasses(int32_t classId, const CashItemInfo& product)
{
    const int32_t itemClass = LoadItemClass(product);
    return classId == 0 || itemClass == 0 || itemClass == classId;
}

bool LoadListed(const CashItemInfo& product)
{
    return product.bOnSale && CashItemCatalogue::IsInSalePeriod(product);
}

// A search shorter than two code units filters nothing, so a single typed character still shows
// the whole list. Longer ones must occur in the item name exactly, case included.
bool LoadNameHolds(const CashItemInfo& product, const std::u16string* search)
{
    if (!search || search->size() < 2) return true;
    return product.pItemScript && std::u16string(product.pItemScript->itemName).find(*search) != std::u16string::npos;
}

// std::sort does not keep the order of equal elements. Both comparisons passed in here end with
// the product id, so two different products never tie and the result is repeatable.
void LoadSortBy(std::vector<const CashItemInfo*>& list, bool (*less)(const CashItemInfo*, const CashItemInfo*))
{
    std::sort(list.begin(), list.end(), less);
}

// The order number a tab message gives an id: the last entry naming it wins; ids it does not name keep the start.
template <class Entry, class Id, class Order>
uint32_t LoadOrderOf(int32_t id, uint32_t start, const std::vector<Entry>& entries, Id idOf, Order orderOf)
{
    // For id 5, the entries (5, order 3) and (5, order 8) give 8. Id 0 matches no entry, so it
    // gets the start value back.
    uint32_t order = start;
    for (const Entry& entry : entries)
        if (idOf(entry) != 0 && idOf(entry) == id) order = orderOf(entry);
    return order;
}
} // namespace

// Succeeds only when all six numbers are read and in range; every failure leaves seconds at 0.
// Years up to and including 1970 are refused, so 1971 is the first one accepted.
bool CashItemCatalogue::ParseSaleDate(const std::u16string& text, int64_t& seconds)
{
    seconds = 0;
    const std::string narrow = OS::Utf16ToUtf8(text);
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (std::sscanf(narrow.c_str(), "%d-%d-%d %d:%d:%d", &year, &month, &day, &hour, &minute, &second) != 6)
        return false;
    // The upper bound on the year must be tested before the narrowing below: 67560 cast to 16 bits
    // would turn into 2024.
    if (year <= kLoadLastYearBefore || year > kLoadLastYear || month < 1 || month > 12 || day < 1 || day > 31 ||
        hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        return false;
    OS::SystemTime local;
    local.year = static_cast<uint16_t>(year);
    local.month = static_cast<uint16_t>(month);
    local.day = static_cast<uint16_t>(day);
    local.hour = static_cast<uint16_t>(hour);
    local.minute = static_cast<uint16_t>(minute);
    local.second = static_cast<uint16_t>(second);
    const int64_t converted = OS::FromLocalTime(local);
    if (converted == kLoadConversionFailed) return false;
    seconds = converted;
    return true;
}

namespace
{
// Being a local static, the clock is constructed on the first call, so binding it does not depend
// on the initialisation order of other source files. Returning a reference lets the setter and the
// reader share the one object.
std::function<int64_t()>& CatalogueServerClock()
{
    static std::function<int64_t()> clock;
    return clock;
}
} // namespace

void CashItemCatalogue::SetServerClock(std::function<int64_t()> clock)
{
    CatalogueServerClock() = std::move(clock);
}

int64_t CashItemCatalogue::ServerNow()
{
    return CatalogueServerClock() ? CatalogueServerClock()() : 0;
}

int32_t CashItemCatalogue::LocalPlayerClass()
{
    const CMyPlayer* me = CObjectMng::FindMyPlayer();
    return me ? me->GetClassId() : 0;
}

// With a period of 100 to 200, the times 100 and 200 are inside and 201 is outside. While the
// clock reads 0, a product whose period starts later than 0 is not listed.
bool CashItemCatalogue::IsInSalePeriod(const CashItemInfo& product)
{
    if (!product.bSalePeriod) return true;
    const int64_t now = ServerNow();
    return product.tSaleStart <= now && product.tSaleEnd >= now;
}

const CashItemInfo* CashItemCatalogue::GetCashItem(int32_t productId) const
{
    const auto found = m_mapItems.find(productId);
    return found == m_mapItems.end() ? nullptr : &found->second;
}

// Expects a fresh info, since price options are appended. On false the info may be half filled and
// must be discarded. On true the item, its classification, its script and the billing row were all
// found, so the product's three table pointers are not null.
bool CashItemCatalogue::FillFromTable(uint32_t productId, CashItemInfo& info) const
{
    GameTableManager& tables = *GameTableManager::GetInstance();
    const tb_CashShop* row = tables.Find<tb_CashShop>(productId);
    if (!row) return false;
    info.nProductId = static_cast<int32_t>(row->id);
    info.nItemId = static_cast<int32_t>(row->itemId);
    info.nBillingId = row->billingInfoId;
    info.nMainCategory = row->MainCategory();
    info.nSubCategory = row->SubCategory();
    info.nSortOrder = row->SortOrder();
    // Every unit other than 1 is folded into 2, so readers have just two cases to handle.
    info.nAmountUnit = row->AmountUnit() == kLoadDayUnit ? kLoadDayUnit : kLoadOtherUnit;
    info.bOnSale = row->OnSale();
    info.bGiftable = row->Giftable();
    info.nBuyLimitKind = row->BuyLimitKind();
    info.bBuyLimited = info.nBuyLimitKind > 0;
    info.nBuyLimitCount = row->BuyLimitCount();
    info.bSalePeriod = row->limitedPeriod == 1;
    info.nPaymentKind = row->PaymentKind();
    // An unreadable date is logged but does not drop the product; its time stays 0. A start of 0
    // counts as already begun, while an end of 0 closes the period as soon as the clock is past 0.
    if (info.bSalePeriod)
    {
        const std::u16string start(row->saleStart), end(row->saleEnd);
        if (!ParseSaleDate(start, info.tSaleStart))
            CDebugLog::GetInstance()->ShowLog(
                0, "Cash Item Limit Start Date(%s) error. Correct type => YYYY-MM-DD hh:mm:ss",
                OS::Utf16ToUtf8(start).c_str());
        if (!ParseSaleDate(end, info.tSaleEnd))
            CDebugLog::GetInstance()->ShowLog(0, "Cash Item Limit End Date(%s) error. Correct type => YYYY-MM-DD hh:mm:ss",
                                              OS::Utf16ToUtf8(end).c_str());
    }
    info.pItem = tables.GetItem(row->itemId);
    info.pItemClassify = info.pItem ? tables.FindItemClassify(info.pItem->Item_Classify) : nullptr;
    info.pItemScript = info.pItem ? tables.FindItemScript(info.pItem->Item_Script_ID) : nullptr;
    if (!info.pItemClassify || !info.pItemScript) return false;
    const int32_t itemClass = info.pItem->classId;
    CGeneral* general = CGeneral::GetInstance();
    // Only classes 1 to 6 can be closed; items for every class (0) skip the test, as do all items
    // while there is no CGeneral instance.
    if (itemClass >= 1 && itemClass <= 6 && general && !general->IsClassOpen(itemClass)) return false;
    const tb_CashBilling_Info* billing = tables.GetCashBillingInfo(row->billingInfoId);
    if (!billing) return false;
    // An option slot with item id 0 is unused and is left out, so an index into aPriceOptions can
    // differ from the slot number in the billing row.
    for (size_t p = 0; p < tb_CashBilling_Info::kOptions; ++p)
        if (billing->OptionItemId(p) != 0)
            info.aPriceOptions.push_back(
                {billing->OptionItemId(p), billing->OptionAmount(p), billing->OptionListPrice(p), billing->OptionPrice(p)});
    return true;
}

// Overwrites the table's sale values with the server's. An id that is not in the map is ignored,
// so a record cannot bring back a product that the age, class or table checks left out.
void CashItemCatalogue::ApplyServerRecord(const STCashProductInfo& record)
{
    const auto found = m_mapItems.find(record.productId);
    if (found == m_mapItems.end()) return;
    CashItemInfo& product = found->second;
    product.nSortOrder = static_cast<uint32_t>(record.sortOrder);
    product.bOnSale = record.onSale != 0;
    product.bBadge1 = (record.flags & kLoadBadge1Flag) != 0;
    product.bBadge2 = (record.flags & kLoadBadge2Flag) != 0;
    product.bBadge3 = (record.flags & kLoadBadge3Flag) != 0;
    product.bGiftable = (record.flags & kLoadGiftableFlag) != 0;
    product.bSalePeriod = (record.flags & kLoadSalePeriodFlag) != 0;
    product.bBuyLimited = (record.flags & kLoadBuyLimitedFlag) != 0;
    product.tSaleStart = record.saleStart;
    product.tSaleEnd = record.saleEnd;
    product.nBuyLimitCount = record.limitCount;
    // The server's options replace the table's instead of adding to them; a record without options
    // leaves the product with none.
    product.aPriceOptions.clear();
    for (const STCashProductItemInfo& option : record.items)
        product.aPriceOptions.push_back({option.optionItemId, option.amount, option.listPrice, option.price});
}

void CashItemCatalogue::LoadCashItems(const std::vector<STCashProductInfo>& items, bool lastPart)
{
    // Parts are only collected here; the old catalogue stays in use until the last part arrives,
    // which may itself be empty.
    m_aPendingServerItems.insert(m_aPendingServerItems.end(), items.begin(), items.end());
    if (!lastPart) return;
    // The item, featured and visible lists hold pointers into m_mapItems, so they must be emptied
    // together with it. The cart is not cleared, because it holds ids.
    m_aCategories.clear();
    m_mapItems.clear();
    m_aItemList.clear();
    m_mapFitting.clear();
    m_aPurchaseList.clear();
    m_aFeaturedCandidates.clear();
    m_aFeaturedList.clear();
    m_aVisibleItems.clear();
    const CGeneral* general = CGeneral::GetInstance();
    const bool young = general && general->m_iUserAge < kYoungAge;
    for (const tb_CashShop& row : GameTableManager::GetInstance()->GetTable<tb_CashShop>())
    {
        if (young && row.SubCategory() == kAdultSubCategory) continue;
        CashItemInfo info;
        // std::move is only a cast, so nProductId is still intact when it is read as the key; the
        // contents move in the assignment that follows.
        if (FillFromTable(row.id, info)) m_mapItems[info.nProductId] = std::move(info);
    }
    // Has to run before the loop below, which reads the sale state and the badges: the server's
    // sale state outranks the table's, and FillFromTable sets no badges.
    for (const STCashProductInfo& record : m_aPendingServerItems)
        ApplyServerRecord(record);
    std::map<int32_t, std::vector<int32_t>> subCategories;
    for (const auto& [id, product] : m_mapItems)
    {
        if (!product.bOnSale) continue;
        std::vector<int32_t>& subs = subCategories[product.nMainCategory];
        if (std::find(subs.begin(), subs.end(), product.nSubCategory) == subs.end()) subs.push_back(product.nSubCategory);
        // A std::map never relocates its elements, so these addresses hold until the product is
        // erased or the map is cleared.
        m_aVisibleItems.push_back(&product);
        if (product.bBadge1 || product.bBadge2) m_aFeaturedCandidates.push_back(&product);
    }
    LoadSortBy(m_aVisibleItems, &LoadOrderLess);
    LoadSortBy(m_aFeaturedCandidates, &LoadOrderLess);
    RebuildCategories(subCategories);
    m_bLoaded = true;
    m_aPendingServerItems.clear();
    // Comes last because the cart and the sets are checked against the products just loaded.
    ResolveSavedProducts();
}

void CashItemCatalogue::RebuildCategories(const std::map<int32_t, std::vector<int32_t>>& subCategories)
{
    // The entry for all products goes in first, at index 0; ApplyTabOrder relies on that when it
    // starts its subcategory loop at 1.
    m_aCategories.push_back({true, 0, {}});
    for (const auto& [id, subs] : subCategories)
    {
        CashCategory category{false, id, subs};
        std::sort(category.aSubCategories.begin(), category.aSubCategories.end());
        m_aCategories.push_back(std::move(category));
    }
}

// Changes only the sale flag of products already loaded. Item and featured lists built earlier
// keep their contents until they are built again.
void CashItemCatalogue::UpdateCashItems(const std::vector<STCashProductInfo>& items, bool lastPart)
{
    m_aPendingServerItems.insert(m_aPendingServerItems.end(), items.begin(), items.end());
    if (!lastPart) return;
    for (const STCashProductInfo& record : m_aPendingServerItems)
        if (const auto found = m_mapItems.find(record.productId); found != m_mapItems.end())
            found->second.bOnSale = record.onSale != 0;
}

void CashItemCatalogue::ApplyTabOrder(const std::vector<STCashTabInfo>& tabs)
{
    for (size_t i = 1; i < m_aCategories.size(); ++i)
    {
        CashCategory& category = m_aCategories[i];
        const auto record = std::find_if(tabs.begin(), tabs.end(), [&category](const STCashTabInfo& tab)
                                         { return tab.categoryId == category.nCategoryId; });
        if (record == tabs.end()) continue;
        const auto order = [&record](int32_t sub)
        {
            // A subcategory the tab record does not name gets 9999, which puts it behind those
            // with smaller order numbers.
            return LoadOrderOf(
                sub, 9999u, record->entries, [](const STCashTabEntry& e) { return e.subCategoryId; },
                [](const STCashTabEntry& e) { return uint32_t{e.order}; });
        };
        std::sort(category.aSubCategories.begin(), category.aSubCategories.end(),
                  [&order](int32_t a, int32_t b) { return order(a) < order(b); });
    }
    const auto order = [&tabs](const CashCategory& category)
    {
        // The entry for all products has id 0, which LoadOrderOf never matches, so it keeps order
        // 0 whatever the server sends. Other categories without a record fall back to 9999.
        return LoadOrderOf(
            category.nCategoryId, category.bAll ? 0u : 9999u, tabs, [](const STCashTabInfo& t) { return t.categoryId; },
            [](const STCashTabInfo& t) { return uint32_t{t.order}; });
    };
    std::sort(m_aCategories.begin(), m_aCategories.end(),
              [&order](const CashCategory& a, const CashCategory& b) { return order(a) < order(b); });
}

void CashItemCatalogue::SetBuyCounts(const std::vector<STCashBuyCountEntry>& counts)
{
    for (const STCashBuyCountEntry& count : counts)
        if (const auto found = m_mapItems.find(count.productId); found != m_mapItems.end())
            found->second.nBoughtCount = count.boughtCount;
}

// A category of 0 means no filter on that level, and a null search means no name filter. The sale
// period is tested at the moment of the call, so a product whose period begins or ends later shows
// the change only after another build.
void CashItemCatalogue::BuildItemList(int32_t classId, int32_t mainCategory, int32_t subCategory,
                                      const std::u16string* search)
{
    m_aItemList.clear();
    for (const auto& [id, product] : m_mapItems)
    {
        if (!LoadListed(product) || !LoadClassPasses(classId, product)) continue;
        if (mainCategory != 0 && mainCategory != product.nMainCategory) continue;
        if (subCategory != 0 && subCategory != product.nSubCategory) continue;
        if (LoadNameHolds(product, search)) m_aItemList.push_back(&product);
    }
    LoadSortBy(m_aItemList, &ListOrderLess);
}

void CashItemCatalogue::BuildFeaturedList(int32_t classId)
{
    m_aFeaturedList.clear();
    // Candidates were chosen at load time by badge and sale flag, so both the flag and the period
    // are tested again here.
    for (const CashItemInfo* product : m_aFeaturedCandidates)
        if (LoadListed(*product) && LoadClassPasses(classId, *product)) m_aFeaturedList.push_back(product);
    LoadSortBy(m_aFeaturedList, &ListOrderLess);
}

// A negative page reads as page 0, and a page past the end is empty. With 45 products, page 2
// holds the five at indexes 40 to 44 and page 3 holds nothing.
std::vector<const CashItemInfo*> CashItemCatalogue::Page(const std::vector<const CashItemInfo*>& list, int32_t page)
{
    const size_t first = static_cast<size_t>(std::max(page, 0)) * kPageSize;
    if (first >= list.size()) return {};
    const size_t last = std::min(list.size(), first + kPageSize);
    return {list.begin() + static_cast<std::ptrdiff_t>(first), list.begin() + static_cast<std::ptrdiff_t>(last)};
}

int32_t CashItemCatalogue::PageCount(const std::vector<const CashItemInfo*>& list)
{
    // Rounds up: 45 products give (45 + 19) / 20 = 3 pages, 20 give 1 and an empty list gives 0.
    return static_cast<int32_t>((list.size() + kPageSize - 1) / kPageSize);
}

// Products for every class first, then the player's own class, then the other classes by id.
bool CashItemCatalogue::LoadOrderLess(const CashItemInfo* a, const CashItemInfo* b)
{
    // Read anew for each comparison, so the player's class must not change while a sort is
    // running.
    const int32_t own = LocalPlayerClass();
    const auto rank = [own](const CashItemInfo* p)
    {
        const int32_t itemClass = LoadItemClass(*p);
        // For a player of class 3, an item for every class ranks -1, a class 3 item 0 and a class
        // 2 item 2. Testing for 0 first keeps the -1 even without a local player, when own is 0 as
        // well.
        return itemClass == 0 ? -1 : itemClass == own ? 0 : itemClass;
    };
    if (rank(a) != rank(b)) return rank(a) < rank(b);
    if (a->nSortOrder != b->nSortOrder) return a->nSortOrder < b->nSortOrder;
    // Ids compare as unsigned, the form they have in the table, so one that became negative in the
    // signed field sorts after the positive ones.
    return static_cast<uint32_t>(a->nProductId) < static_cast<uint32_t>(b->nProductId);
}

// The player's own class first, then the other classes by id, and the products for every class last.
bool CashItemCatalogue::ListOrderLess(const CashItemInfo* a, const CashItemInfo* b)
{
    const int32_t own = LocalPlayerClass();
    const auto key = [own](const CashItemInfo* p)
    {
        const int32_t itemClass = LoadItemClass(*p);
        const uint64_t group = itemClass == own ? 0 : itemClass == 0 ? kLoadAllClassesGroup : static_cast<uint64_t>(itemClass);
        // The group fills the high 32 bits, so the sort order decides only within a group. For a
        // player of class 3, an own item with order 900 has key 900 and still precedes a class 2
        // item with order 5, whose key is (2 << 32) + 5.
        return (group << 32) | p->nSortOrder;
    };
    if (key(a) != key(b)) return key(a) < key(b);
    return static_cast<uint32_t>(a->nProductId) < static_cast<uint32_t>(b->nProductId);
}
