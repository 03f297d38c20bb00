// The market's lists as the server filled them: the search results of tab 1, the own registrations of tab 2 (ten
// to a page) and the bookmarks of the bookmark pop-up, each row with its item's icon, grade frame and name; the
// remaining times of the rows, redrawn only when a row's minute or phase changes; the registration count against
// the limit; and the arrival of a price history.
#include "GameClient/UI/Exchange/ExchangeDialog_cl.h"

#include <algorithm>
#include <limits>

#include "GameClient/Manager/CBoosterEffectManager.h"
#include "GameClient/Manager/CItemExchangeManager.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Exchange/ExchangeItemText.h"
#include "Platform/GamePlugin/CDebugLog.h"

namespace
{
constexpr uint16_t kExchangeNoResultText = 18188;
constexpr uint16_t kExchangeStandbyText = 16802;
constexpr uint16_t kExchangeEndedText = 16801;
constexpr uint16_t kExchangeOnSaleText = 16803;
constexpr int64_t kExchangeSecondsPerMinute = 60;

// Start and end times of listings are server times in seconds, so rows are measured against the
// manager's server clock. UpdateRemainTimes gets its time from the caller, which must use the same
// clock and unit.
int64_t ExchangeServerNow()
{
    return CItemExchangeManager::GetInstance().ServerTime();
}

// The times come from the server as they are: the difference saturates instead of overflowing, and minutes beyond
// what a row keeps are held at its bounds, so a far end never reads as a near one.
int32_t ExchangeMinutesUntil(int64_t time, int64_t now)
{
    int64_t seconds = 0;
    // The builtin leaves a wrapped value behind when it overflows, so that value is replaced by
    // the bound on the side where the true difference lies.
    if (__builtin_sub_overflow(time, now, &seconds))
        seconds = time < now ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
    // The division drops the fraction toward zero: 119 seconds give 1 minute, 59 give 0 and -60
    // give -1. The clamp works in 64 bits and has to come before the narrowing cast.
    return static_cast<int32_t>(std::clamp<int64_t>(seconds / kExchangeSecondsPerMinute,
                                                    std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

// A search row counts its end down; one whose end has passed shows no minutes.
int32_t ExchangeSearchMinutes(const ExchangeSearchEntry& entry, int64_t now)
{
    return entry.endTime > 0 && entry.endTime < now ? 0 : ExchangeMinutesUntil(entry.endTime, now);
}

// An end time of 0 or less is a sale without an end.
bool ExchangeHasEnd(const ExchangeMyEntry& entry)
{
    return entry.endTime > 0;
}

// An empty list still counts as one page, and a partly filled last page counts in full: at 10 rows
// per page, 10 entries give 1 page and 11 give 2. rowsPerPage must be positive because it is the
// divisor.
int32_t ExchangePageCountOf(size_t entries, int32_t rowsPerPage)
{
    const auto rows = static_cast<size_t>(rowsPerPage);
    if (entries <= rows) return 1;
    return static_cast<int32_t>(entries / rows + (entries % rows != 0 ? 1 : 0));
}
} // namespace

// The page number lives in the search condition itself, so the page on display and the page the
// condition carries are set together here.
void ExchangeDialog_cl::SetSearchPage(int32_t page, int32_t pageCount)
{
    m_SearchCondition.page = page;
    m_iSearchPageCount = pageCount;
    InvokeOn(kSearchClip, "SetExchangeSearchPage", VScaleformValueArg{page, pageCount});
}

// Rebuilds the whole page. The movie's rows and the time records are dropped together, because
// UpdateRemainTimes later addresses the rows through the ids of these records.
void ExchangeDialog_cl::ShowSearchResults()
{
    InvokeOn(kSearchClip, "ClearExchangeSearchContents", VScaleformValueArg());
    ClearRemainTimes(kSearchTimes);
    const CItemExchangeManager& exchange = CItemExchangeManager::GetInstance();
    const std::vector<ExchangeSearchEntry>& results = exchange.GetSearchResults();
    // Sent for both outcomes and before the early return, so the message of an earlier search
    // without results does not stay up.
    InvokeOn(kSearchClip, "SetExchangeNoSearchResultText",
             VScaleformValueArg{VScaleformValue(results.empty() ? GetUIString(kExchangeNoResultText) : std::u16string())});
    if (results.empty()) return;
    // Read once, so that all rows of the page are measured against the same moment.
    const int64_t now = ExchangeServerNow();
    for (const ExchangeSearchEntry& entry : results)
    {
        ExchangeItemText::Parts parts;
        // An item that cannot be described gets neither a row nor a time record. The reads of
        // parts.item below rely on this check.
        if (!ExchangeItemText::Describe(entry.item, parts)) continue;
        const int64_t total = ExchangeItemText::TotalPrice(entry.unitPrice, entry.item.count);
        // The record is never null here, as the list is one that GetRemainTime accepts. A row
        // whose end has passed starts with 0 minutes and not yet expired; the next
        // UpdateRemainTimes marks it.
        const ExchangeRemainTime* time =
            GetRemainTime(kSearchTimes, entry.registrationId, false, ExchangeSearchMinutes(entry, now), ExchangeRemainTime::kNoState);
        InvokeOn(kSearchClip, "AddExchangeSearchContents",
                 VScaleformValueArg{VScaleformValue(parts.icon), VScaleformValue(parts.gradeFrame),
                                    VScaleformValue(parts.displayName), static_cast<int32_t>(entry.item.count),
                                    VScaleformValue(total), VScaleformValue(entry.unitPrice), true,
                                    exchange.IsInterest(entry.item.itemId), entry.registrationId,
                                    static_cast<int32_t>(parts.item->grade), static_cast<int32_t>(entry.item.upgradeLevel),
                                    static_cast<int32_t>(parts.item->requiredLevel), VScaleformValue(time->text)});
    }
}

// Draws the first page only, while the page count covers the whole list: 23 registrations at 10
// rows give 3 pages and rows 0 to 9. Time records exist afterwards just for the rows drawn.
void ExchangeDialog_cl::ShowMyList()
{
    InvokeOn(kEntryClip, "ClearExchangeEntryContents", VScaleformValueArg());
    ClearRemainTimes(kMyListTimes);
    RefreshVipInfo();
    const CItemExchangeManager& exchange = CItemExchangeManager::GetInstance();
    const size_t count = exchange.GetMyListSize();
    SetEntryPage(1, ExchangePageCountOf(count, kRowsPerPage));
    for (int32_t i = 0; i < kRowsPerPage && static_cast<size_t>(i) < count; ++i)
        AddEntryRow(i, exchange.GetMyListEntryAt(i));
    RefreshEntryCount();
}

void ExchangeDialog_cl::SetEntryPage(int32_t page, int32_t pageCount)
{
    m_iEntryPage = page;
    m_iEntryPageCount = pageCount;
    InvokeOn(kEntryClip, "SetExchangeEntryPage", VScaleformValueArg{page, pageCount});
}

// The row is the position within the page, not within the whole list. A bad position, a null entry
// or an item that cannot be described adds nothing.
void ExchangeDialog_cl::AddEntryRow(int32_t row, const ExchangeMyEntry* entry)
{
    if (row < 0 || row >= kRowsPerPage || !entry) return;
    const int64_t now = ExchangeServerNow();
    ExchangeItemText::Parts parts;
    if (!ExchangeItemText::Describe(entry->item, parts)) return;
    uint16_t statusText = kExchangeOnSaleText;
    int32_t state = ExchangeRemainTime::kOnSale;
    int32_t minutes = 0;
    bool expired = false;
    // The order of the tests decides the phase. With now at 10000, a listing time of 10600 is
    // standby with 10 minutes left. Once listed, an end of 9999 has ended, while an end of exactly
    // 10000 is still on sale with 0 minutes.
    if (entry->listingTime > now)
    {
        statusText = kExchangeStandbyText;
        state = ExchangeRemainTime::kStandby;
        minutes = ExchangeMinutesUntil(entry->listingTime, now);
    }
    else if (entry->endTime > 0 && entry->endTime < now)
    {
        statusText = kExchangeEndedText;
        state = ExchangeRemainTime::kEnded;
        expired = true;
    }
    else if (ExchangeHasEnd(*entry))
        minutes = ExchangeMinutesUntil(entry->endTime, now);
    // The record has to be made before the row is sent, since the row shows the text that SetTime
    // prepares.
    const ExchangeRemainTime* time = GetRemainTime(kMyListTimes, entry->registrationId, expired, minutes, state);
    const int64_t total = ExchangeItemText::TotalPrice(entry->unitPrice, entry->item.count);
    InvokeOn(kEntryClip, "AddExchangeEntryContents",
             VScaleformValueArg{row, VScaleformValue(parts.icon), VScaleformValue(parts.gradeFrame),
                                VScaleformValue(parts.displayName), static_cast<int32_t>(entry->item.count),
                                VScaleformValue(GetUIString(statusText)), VScaleformValue(total),
                                VScaleformValue(entry->unitPrice), state, static_cast<int32_t>(parts.item->grade),
                                VScaleformValue(time->text), static_cast<int32_t>(entry->item.upgradeLevel),
                                static_cast<int32_t>(parts.item->requiredLevel)});
}

void ExchangeDialog_cl::RefreshEntryCount()
{
    // On other tabs the count is left alone, so a caller such as ShowMyList need not check the
    // tab.
    if (m_iCurrentTab != kMyListTab) return;
    float bonusValue = 0.0f;
    CBoosterEffectManager::GetInstance().GetEffectValue(kRegistrationLimitEffect, bonusValue);
    // A fraction of the effect value is cut off: 5.9 raises the limit by 5. The movie gets the
    // raised limit and the bonus as separate values.
    const int32_t bonus = static_cast<int32_t>(bonusValue);
    const int32_t registered = CItemExchangeManager::GetInstance().CountMyListState2();
    InvokeOn(kEntryClip, "SetExchangeEntryNum", VScaleformValueArg{registered, kBaseRegistrationLimit + bonus, bonus});
}

// Shows at most one page of bookmarks. The index passed along is the position in the interest
// list, so a skipped item leaves a gap in the numbers and the later ones still match the list.
void ExchangeDialog_cl::ShowBookmarkList()
{
    InvokeRoot("ClearBookmarkContents", VScaleformValueArg());
    const std::vector<int32_t>& interests = CItemExchangeManager::GetInstance().GetInterests();
    for (int32_t i = 0; i < kRowsPerPage && static_cast<size_t>(i) < interests.size(); ++i)
    {
        STItemInfo item;
        // A bookmark is just an item id; the other fields keep their defaults.
        item.itemId = interests[static_cast<size_t>(i)];
        ExchangeItemText::Parts parts;
        if (!ExchangeItemText::Describe(item, parts)) continue;
        InvokeRoot("AddBookmarkContents",
                   VScaleformValueArg{VScaleformValue(parts.name), VScaleformValue(parts.icon),
                                      VScaleformValue(parts.gradeFrame), true, i,
                                      static_cast<int32_t>(parts.item->grade)});
    }
}

// The arrival is recorded even when show is 0; only filling the popup's list depends on it.
void ExchangeDialog_cl::OnPriceHistory(int32_t show)
{
    m_bPriceHistoryReady = true;
    m_bPriceHistoryShown = true;
    if (show != 0) SetEntryPopupRecentList();
}

// Finds or creates the record of an id and overwrites its time and state, so a repeated id reuses
// its record. The map owns the record: the returned pointer stays valid while other rows are
// added, until ClearRemainTimes empties that list. An unknown list gives null.
ExchangeRemainTime* ExchangeDialog_cl::GetRemainTime(int32_t list, int32_t id, bool expired, int32_t minutes,
                                                     int32_t state)
{
    if (list != kMyListTimes && list != kSearchTimes) return nullptr;
    std::unique_ptr<ExchangeRemainTime>& record = m_mapRemainTime[static_cast<size_t>(list)][id];
    if (!record) record = std::make_unique<ExchangeRemainTime>();
    record->id = id;
    record->SetTime(expired, minutes);
    record->state = state;
    return record.get();
}

void ExchangeDialog_cl::ClearRemainTimes(int32_t list)
{
    if (list == kMyListTimes || list == kBothTimes) m_mapRemainTime[0].clear();
    if (list == kSearchTimes || list == kBothTimes) m_mapRemainTime[1].clear();
}

void ExchangeDialog_cl::UpdateRemainTimes(int64_t now)
{
    const CItemExchangeManager& exchange = CItemExchangeManager::GetInstance();
    for (auto& [id, record] : m_mapRemainTime[0])
    {
        // Expired is final for a record; only drawing the row again brings it back.
        if (record->expired) continue;
        const ExchangeMyEntry* entry = exchange.FindMyListEntryByRegId(id);
        if (!entry) continue;
        const int32_t state = record->state;
        // A record in any other phase is closed once: its text is sent a last time and the expired
        // mark keeps later passes away from it.
        if (state != ExchangeRemainTime::kStandby && state != ExchangeRemainTime::kOnSale)
        {
            record->SetTime(true, 0);
            record->state = ExchangeRemainTime::kNoState;
            InvokeOn(kEntryClip, "UpdateExchangeEntryContentsRemainTime", VScaleformValueArg{id, VScaleformValue(record->text)});
            continue;
        }
        // A registration without an end stays on sale: nothing counts down to an end that never comes.
        if (state == ExchangeRemainTime::kOnSale && !ExchangeHasEnd(*entry)) continue;
        int32_t minutes = ExchangeMinutesUntil(state == ExchangeRemainTime::kStandby ? entry->listingTime : entry->endTime, now);
        int32_t next = state;
        // A phase is over as soon as less than a full minute is left: 59 seconds give 0 minutes.
        if (minutes < 1)
        {
            if (state == ExchangeRemainTime::kOnSale)
            {
                minutes = 0;
                next = ExchangeRemainTime::kEnded;
            }
            else
            {
                // Standby turns into a sale with a fresh countdown to the end: an end 7200 seconds
                // away shows 120 minutes.
                minutes = ExchangeHasEnd(*entry) ? ExchangeMinutesUntil(entry->endTime, now) : 0;
                next = ExchangeRemainTime::kOnSale;
            }
        }
        // Both values are compared because a phase can change while the minutes stay the same, as
        // when a sale at 0 minutes ends.
        if (minutes == record->minutes && next == state) continue;
        record->state = next;
        record->SetTime(next == ExchangeRemainTime::kEnded, minutes);
        InvokeOn(kEntryClip, "UpdateExchangeEntryContentsRemainTime", VScaleformValueArg{id, VScaleformValue(record->text)});
    }
    for (auto& [id, record] : m_mapRemainTime[1])
    {
        if (record->expired) continue;
        const ExchangeSearchEntry* entry = exchange.FindSearchResult(id);
        if (!entry) continue;
        const int32_t minutes = ExchangeSearchMinutes(*entry, now);
        // A row in its last minute has 0 minutes but is not expired until its end lies before now.
        const bool expired = !(minutes > 0 || entry->endTime >= now);
        // Expiry has to get through although the minutes may already stand at 0. It is sent once,
        // as the record is skipped from then on.
        if (minutes == record->minutes && !expired) continue;
        record->SetTime(expired, minutes);
        InvokeOn(kSearchClip, "UpdateSearchContentsRemainTime", VScaleformValueArg{id, VScaleformValue(record->text)});
    }
}
