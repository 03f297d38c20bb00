/*
 * Builds an entry for each title the local player's class may hold and keeps it in two places: a
 * map by id that owns it and a vector of plain pointers in display order. Load fills both, applies
 * the owned and open states and sorts. Later state changes do not reorder the vector, so Sort has
 * to be called after them. The worn titles are separate fields that come from their own message.
 */
#include "GameClient/Manager/CTitleList.h"

#include "GameClient/GameObject/Player/LocalPlayerView.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableView.h"
#include "GameClient/Table/Records/MonsterToRandomChangeRecords.h"
#include "GameClient/Table/Records/StatusToWorldEventRecords.h"
#include "Platform/GamePlugin/CDebugLog.h"

#include <algorithm>

namespace
{
constexpr const char16_t* kNoDescription = u"titleNone";
constexpr int32_t kStatIdShift = 200;
constexpr int32_t kNumberedIds = 1000;
constexpr uint8_t kUndescribedKind = 4;
constexpr int32_t kUnownedSortBase = 100000;
} // namespace

std::optional<std::u16string> CTitleList::DescribeOption(const TitleOption& option) const
{
    // Ids below 1000 are shifted to reach their string row: 15 looks up 215, while 1000 and above
    // are used as they are.
    const int32_t adjusted = option.statId < kNumberedIds ? option.statId + kStatIdShift : option.statId;
    const tb_Option_String* row = GameTableManager::GetInstance()->FindOptionString(static_cast<uint16_t>(adjusted));
    if (!row) return kNoDescription;
    // No value means no line at all, unlike the placeholder text returned when the row is missing.
    if (row->f5_6[0] == kUndescribedKind) return std::nullopt;
    // These texts carry a number; the value loses its fraction, so 12.7 is shown as 12.
    if (adjusted >= kNumberedIds)
        return m_services.formatNumber ? m_services.formatNumber(row->textId, static_cast<int32_t>(option.value))
                                       : std::u16string();
    const std::u16string text = m_services.text ? m_services.text(row->textId) : std::u16string();
    return text.empty() ? std::u16string(kNoDescription) : text;
}

void CTitleList::Load(const LoadRecord& record)
{
    // Without a player the class is unknown, and an existing list stays as it is.
    if (!LocalPlayerView::Exists()) return;
    const uint8_t playerClass = LocalPlayerView::ClassId();
    // A second list without a clear in between builds the entries anew, so that the sorted list never holds an
    // entry the map has replaced.
    if (!m_titles.empty()) Clear();
    GameTableManager* tables = GameTableManager::GetInstance();
    for (const tb_Title_Info& row : tables->GetTable<tb_Title_Info>())
    {
        // Column 4 is the class that may hold the title (0: every class).
        const uint8_t titleClass = row.f3_4[1];
        if (titleClass != 0 && titleClass != playerClass) continue;
        auto entry = std::make_unique<TitleInfo>();
        entry->row = &row;
        const tb_Title_String* name = tables->FindTitleString(row.titleStringId);
        entry->name = name ? std::u16string(name->texts[0]) : std::u16string();
        entry->kept = row.f3_4[0];
        entry->order = static_cast<int16_t>(row.f5);
        // The first of these columns has one leading element more than the other two: slot 0 reads
        // its index 1, slot 4 its index 5.
        for (size_t slot = 0; slot < kOptionSlots; ++slot)
            entry->options[slot] = {row.f8_13[1 + slot], static_cast<int16_t>(row.f14_18[slot]), row.f19_23[slot]};
        for (const TitleOption& option : entry->options)
        {
            if (option.value == 0.0f || option.kind != 0) continue;
            if (std::optional<std::u16string> text = DescribeOption(option))
                entry->descriptions.push_back(std::move(*text));
        }
        // Take the pointer before the move empties the local variable; the entry itself stays at
        // the same address.
        m_sorted.push_back(entry.get());
        m_titles[static_cast<int32_t>(row.id)] = std::move(entry);
    }
    // Ids of titles for other classes have no entry and are ignored. An id in both lists ends as
    // open, as that pass runs last.
    for (int32_t id : record.owned)
        SetTitleState(id, kOwned);
    for (int32_t id : record.open)
        SetTitleState(id, kOpen);
    m_loaded = 1;
    Sort();
    CDebugLog::GetInstance()->ShowLog(1, "CTitleList>> %d titles of class %d, %d owned, %d open",
                                      static_cast<int32_t>(m_titles.size()), playerClass,
                                      static_cast<int32_t>(record.owned.size()), static_cast<int32_t>(record.open.size()));
}

const CTitleList::TitleInfo* CTitleList::GetTitle(int32_t titleId) const
{
    const auto found = m_titles.find(titleId);
    return found == m_titles.end() ? nullptr : found->second.get();
}

void CTitleList::SetTitleState(int32_t titleId, int32_t state)
{
    if (const auto found = m_titles.find(titleId); found != m_titles.end()) found->second->state = state;
}

void CTitleList::Sort()
{
    // An owned title of order 7 gets key 7, an unowned one of order 3 gets 100003. Orders fit in
    // 16 bits, so the groups cannot overlap. Open and not open titles share the second group.
    const auto key = [](const TitleInfo* title) { return (title->state == kOwned ? 0 : kUnownedSortBase) + title->order; };
    std::sort(m_sorted.begin(), m_sorted.end(), [&key](const TitleInfo* a, const TitleInfo* b) { return key(a) < key(b); });
}

void CTitleList::SetEquippedTitles(const std::array<int32_t, 4>& record)
{
    m_effectTitle1 = record[0];
    m_effectTitle2 = record[1];
    m_displayTitle1 = record[2];
    m_displayTitle2 = record[3];
}

void CTitleList::RemoveTitle(int32_t titleId)
{
    const auto found = m_titles.find(titleId);
    // For an unknown title the worn slots are left alone too.
    if (found == m_titles.end()) return;
    for (int32_t* worn : {&m_displayTitle1, &m_displayTitle2, &m_effectTitle1, &m_effectTitle2})
        if (*worn == titleId) *worn = 0;
    found->second->state = kNotOpen;
}

void CTitleList::Clear()
{
    // The sorted pointers lead into entries the map frees, so both are emptied together. Pointers
    // from GetTitle end here as well.
    m_sorted.clear();
    m_titles.clear();
    m_loaded = 0;
}
