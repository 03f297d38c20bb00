/*
 * Turns incoming party records into keyed entries with a time left, and redraws sorted rows
 * through m_view when entries or their shown minutes change. Postings and waiting players lose
 * time by frame time in UpdateFrame, while applications are timed against the server clock from
 * Now. The own posting and own waiting countdowns run separately in UpdateCountdowns, and their
 * end goes through the same RemoveRecruit and RemoveAwaiter that other callers use. The filter in
 * m_filter outlives a draw, so a later redraw of the postings keeps the player's last choice. The
 * view pointer is not owned and may be null.
 */
#include "GameClient/Manager/CPartyMatchingManager.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "GameClient/GameObject/Player/LocalPlayerView.h"
#include "GameClient/Manager/CParty.h"

namespace
{
// Text id handed to PostSystemLine when the own waiting registration ends.
constexpr uint16_t kWaitingEndedText = 31122;
// Mode for CollectMazeIds that reads the waiting list; other values read the postings.
constexpr int32_t kWaitingListMode = 1;

// The minutes a list shows for whole seconds left: at least one.
int32_t MinutesShown(int32_t seconds)
{
    // Whole minutes are rounded down: 119 gives 1 and 120 gives 2, while 60, 0 and negative
    // seconds give 1.
    return seconds > 60 ? seconds / 60 : 1;
}

// The posting's fields by what they mean.
int32_t PostingSeconds(const STPartyRecruitInfo& record) { return record.values[0]; }
// The maze sits at index 1 here but at index 2 in an awaiter record, so the two sets of accessors
// are not interchangeable.
uint32_t PostingMaze(const STPartyRecruitInfo& record) { return static_cast<uint32_t>(record.values[1]); }
uint32_t PostingNumber(const STPartyRecruitInfo& record) { return static_cast<uint32_t>(record.values[2]); }
uint32_t PostingPoster(const STPartyRecruitInfo& record) { return static_cast<uint32_t>(record.values[3]); }
int32_t AwaiterSeconds(const STPartyAwaiterInfo& record) { return record.values[0]; }
uint32_t AwaiterMaze(const STPartyAwaiterInfo& record) { return static_cast<uint32_t>(record.values[2]); }
int32_t AwaiterLocation(const STPartyAwaiterInfo& record) { return record.values[1]; }

// The posting's level range and the filter's overlap, compared unsigned.
bool LevelRangesOverlap(const STPartyRecruitInfo& record, uint32_t low, uint32_t high)
{
    // The bounds go through int32_t first, so a negative one would become a very large unsigned
    // number.
    const auto postingLow = static_cast<uint32_t>(static_cast<int32_t>(record.value1));
    const auto postingHigh = static_cast<uint32_t>(static_cast<int32_t>(record.value2));
    // Both ends are inclusive. For a posting of 10 to 20, a filter of 15 to 30 passes by its low
    // end, 5 to 12 by its high end, and 5 to 30 because it encloses the posting; 21 to 30 fails
    // all three tests.
    const bool lowInside = postingLow <= low && low <= postingHigh;
    const bool highInside = postingLow <= high && high <= postingHigh;
    const bool postingInside = low < postingLow && high > postingHigh;
    return lowInside || highInside || postingInside;
}

// The server clock of the view, 0 while unknown or without a view.
} // namespace

int64_t CPartyMatchingManager::Now() const
{
    return m_view ? m_view->GetServerTime() : 0;
}

namespace
{
int32_t ApplicationMinutes(int64_t secondsLeft)
{
    // The result is never below 1, even for zero or negative seconds, so a caller that needs to
    // tell an expired application apart has to test the seconds itself, as UpdateApplicationTimes
    // does.
    return std::max<int32_t>(1, static_cast<int32_t>(secondsLeft / 60));
}

} // namespace

// Reset can still call the view when the own waiting is running, so the view must be alive at this
// point or have been taken away with SetView(nullptr).
CPartyMatchingManager::~CPartyMatchingManager()
{
    Reset();
}

void CPartyMatchingManager::Reset()
{
    m_matchedParty = false;
    m_mazeCleared = false;
    m_backFromClearedMaze = false;
    m_penaltyRunning = false;
    m_penaltyTime = 0.0f;
    m_ownPosting.id = 0;
    m_ownPosting.time = 0.0f;
    m_ownPosting.previous = -1.0f;
    ClearRecruits();
    ClearAwaiters();
    // With false the applicant rows in the view stay as they are; just the stored applications go.
    ClearApplications(false);
    // The ended message is posted only if a registration was running, so a reset without one adds
    // no system line.
    if (m_ownWaiting.running) StopOwnWaiting();
}

void CPartyMatchingManager::SetSearchDefaultInputText() const
{
    if (m_view) m_view->SetBoardDefaultInputText();
}

// First step of a flag chain: matched becomes cleared here, and OnDistrictLoaded turns cleared
// into back-from-cleared. Dropping the matched flag makes a repeated call do nothing.
void CPartyMatchingManager::OnMatchedMazeCleared()
{
    if (!m_matchedParty) return;
    m_mazeCleared = true;
    m_matchedParty = false;
}

// Without a cleared maze a district load changes nothing. The flag set here stays on until
// SetBackFromClearedMaze or Reset clears it.
void CPartyMatchingManager::OnDistrictLoaded()
{
    if (!m_mazeCleared) return;
    m_backFromClearedMaze = true;
    m_mazeCleared = false;
}

void CPartyMatchingManager::ReceiveMatchingEnter(const STPartyMatchingEnterInfo& record)
{
    // Without a wait window the record is ignored as a whole, and the earlier members stay in
    // m_matched.
    if (!m_view || !m_view->HasWaitWindow()) return;
    m_matched.clear();
    m_view->SetWaitTime(static_cast<float>(record.value2), true);
    m_view->SetWaitCancelButton(0);
    for (const STPartyMemberInfo& slot : record.members)
    {
        // A zero character id marks an empty slot. It is skipped rather than ending the loop, so
        // members in later slots are still taken.
        if (slot.charId == 0) continue;
        SPartyInfo member;
        member.entry = SPartyInfo::kMessageEntry;
        member.memberId = slot.charId;
        member.name = slot.name;
        member.level = slot.level;
        member.classId = slot.classId;
        member.classVariant = slot.value1;
        member.mapId = slot.values[0];
        member.channel = slot.values[1];
        member.word = static_cast<uint32_t>(slot.values[2]);
        member.hp = slot.values[3];
        member.login = slot.online != 0;
        m_matched.push_back(member);
    }
    RefreshAutoSearchList();
}

// Erasing moves later members up by one row, so the list is drawn again to keep the rows in step
// with the indexes that ReceiveMatchingWait uses. An unknown id just causes a redraw.
void CPartyMatchingManager::ReceiveMatchingExit(uint32_t characterId)
{
    const auto it = std::find_if(m_matched.begin(), m_matched.end(),
                                 [characterId](const SPartyInfo& member) { return member.memberId == characterId; });
    if (it != m_matched.end()) m_matched.erase(it);
    RefreshAutoSearchList();
}

void CPartyMatchingManager::ReceiveMatchingWait(uint32_t characterId) const
{
    if (!m_view) return;
    for (size_t row = 0; row < m_matched.size(); ++row)
    {
        if (m_matched[row].memberId != characterId) continue;
        // The row is the member's index in m_matched, the same vector that ShowWaitMembers was
        // given, so reordering that vector without a redraw would mark the wrong member.
        m_view->SetWaitMemberReady(static_cast<int32_t>(row));
        return;
    }
}

void CPartyMatchingManager::RefreshAutoSearchList() const
{
    if (m_view) m_view->ShowWaitMembers(m_matched);
}

// A new penalty replaces the time left of a running one instead of adding to it. UpdateFrame
// counts it down and clears the flag.
void CPartyMatchingManager::StartPenalty(int32_t seconds)
{
    m_penaltyRunning = true;
    m_penaltyTime = static_cast<float>(seconds);
}

void CPartyMatchingManager::ShowMatchingPenaltyPopup() const
{
    if (m_view) m_view->OpenPenaltyPopup(m_penaltyTime);
}

// Replaces the stored postings. They are added with refresh off so that the list is sorted and
// drawn once at the end, and the draw goes back to showing every category without a filter.
void CPartyMatchingManager::ReceiveRecruitList(const std::vector<STPartyRecruitInfo>& postings)
{
    ClearRecruits();
    for (const STPartyRecruitInfo& posting : postings)
        AddRecruit(posting, false);
    ShowRecruitList(kAllCategories, false, 0, 0, 0);
    if (m_view && m_view->HasBoard())
    {
        std::vector<uint32_t> mazes;
        CollectMazeIds(0, mazes);
        m_view->SetBoardMazeFilter(mazes);
    }
}

void CPartyMatchingManager::AddRecruit(const STPartyRecruitInfo& record, bool refresh)
{
    // The category is the index into m_postings, so a value of 4 or more is dropped before it
    // could reach past the array.
    if (record.value3 >= kCategoryCount) return;
    // A number already known in this category reuses its entry, which gets the new record and a
    // fresh time. For a new number the map creates a null pointer that the next line fills.
    auto& slot = m_postings[record.value3][PostingNumber(record)];
    if (!slot) slot = std::make_unique<RecruitPosting>();
    slot->record = record;
    slot->remaining = static_cast<float>(PostingSeconds(record));
    slot->minutesShown = MinutesShown(PostingSeconds(record));
    // Draws with the filter of the last shown list, so a new posting does not undo the player's
    // choice.
    if (refresh) ShowRecruitList(m_filter.category, m_filter.levelFilter, m_filter.low, m_filter.high, m_filter.mazeId);
}

// Searches the categories in turn and stops at the first match, because a caller knows the number
// but not the category. An unknown number changes nothing.
void CPartyMatchingManager::RemoveRecruit(uint32_t recruitId)
{
    for (auto& category : m_postings)
    {
        const auto it = category.find(recruitId);
        if (it == category.end()) continue;
        if (m_view) m_view->RemoveBoardRow(kPostingsPage, recruitId);
        category.erase(it);
        return;
    }
}

void CPartyMatchingManager::ShowRecruitList(int32_t category, bool levelFilter, uint32_t low, uint32_t high,
                                            uint32_t mazeId)
{
    // The page is emptied first, so a filter that matches nothing leaves an empty page rather than
    // old rows.
    if (m_view) m_view->ClearBoardPage(kPostingsPage);
    // Stored even without a view, for later redraws. The parameters are copies, so callers can
    // pass the fields of m_filter itself.
    m_filter = {category, levelFilter, low, high, mazeId};
    std::vector<const RecruitPosting*> shown;
    for (int32_t c = 0; c < kCategoryCount; ++c)
    {
        if (category != kAllCategories && category != c) continue;
        for (const auto& [number, posting] : m_postings[c])
        {
            // The maze is tested only together with the level filter; with levelFilter false,
            // mazeId has no effect. A mazeId of 0 accepts any maze.
            const bool passes = !levelFilter || (LevelRangesOverlap(posting->record, low, high) &&
                                                 (mazeId == 0 || mazeId == PostingMaze(posting->record)));
            if (passes) shown.push_back(posting.get());
        }
    }
    // Whole seconds left decide the order; equal ones keep the order they were collected in.
    std::stable_sort(shown.begin(), shown.end(), [](const RecruitPosting* a, const RecruitPosting* b)
                     { return static_cast<int32_t>(a->remaining) < static_cast<int32_t>(b->remaining); });
    if (!m_view || shown.empty()) return;
    std::vector<PartyBoardRow> rows;
    for (const RecruitPosting* posting : shown)
    {
        PartyBoardRow row;
        row.id = PostingNumber(posting->record);
        row.comment = posting->record.title;
        row.name = posting->record.name;
        row.purpose = posting->record.value3;
        row.memberCount = posting->record.value4;
        row.minutes = posting->minutesShown;
        row.portalId = PostingMaze(posting->record);
        rows.push_back(std::move(row));
    }
    m_view->ShowBoardPage(kPostingsPage, rows);
}

// Looks through all categories for a posting by this character, whatever filter is being shown.
bool CPartyMatchingManager::HasOwnRecruit(uint32_t characterId) const
{
    return std::any_of(m_postings.begin(), m_postings.end(),
                       [characterId](const auto& category)
                       {
                           return std::any_of(category.begin(), category.end(), [characterId](const auto& entry)
                                              { return PostingPoster(entry.second->record) == characterId; });
                       });
}

void CPartyMatchingManager::ShowRecruitMembersPopup(const std::vector<STPartyMemberInfo>& members,
                                                    uint32_t leaderId) const
{
    if (!m_view) return;
    // Two passes put the leader first and keep the others in their given order. The pointers refer
    // to the caller's vector and are valid only as long as it is.
    std::vector<const STPartyMemberInfo*> ordered;
    for (const STPartyMemberInfo& member : members)
        if (member.charId == leaderId) ordered.push_back(&member);
    for (const STPartyMemberInfo& member : members)
        if (member.charId != leaderId) ordered.push_back(&member);
    m_view->ShowBoardMembers(ordered);
}

// The posting stays owned by the manager. The pointer becomes invalid when the posting is removed,
// runs out of time or the list is replaced, so it should not be kept across frames.
const CPartyMatchingManager::RecruitPosting* CPartyMatchingManager::FindRecruit(uint32_t recruitId) const
{
    for (const auto& category : m_postings)
        if (const auto it = category.find(recruitId); it != category.end()) return it->second.get();
    return nullptr;
}

// Counts the stored postings of all categories, including those the filter hides.
size_t CPartyMatchingManager::GetRecruitCount() const
{
    size_t count = 0;
    for (const auto& category : m_postings)
        count += category.size();
    return count;
}

void CPartyMatchingManager::StartOwnPosting(uint32_t recruitId, int32_t seconds)
{
    // The values are running, time, previous and id. A previous time of -1 marks the countdown as
    // just started, which AdvanceCountdown checks.
    m_ownPosting = {true, static_cast<float>(seconds), -1.0f, recruitId};
}

// Also puts the filter back to its defaults, but does not touch the rows in the view.
void CPartyMatchingManager::ClearRecruits()
{
    for (auto& category : m_postings)
        category.clear();
    m_filter = {};
}

void CPartyMatchingManager::ReceiveAwaiterList(const std::vector<STPartyAwaiterInfo>& awaiters)
{
    ClearAwaiters();
    for (const STPartyAwaiterInfo& awaiter : awaiters)
        AddAwaiter(awaiter, false);
    ShowAwaiterList();
    if (m_view && m_view->HasBoard())
    {
        std::vector<uint32_t> mazes;
        CollectMazeIds(kWaitingListMode, mazes);
        m_view->SetBoardMazeFilter(mazes);
    }
}

void CPartyMatchingManager::AddAwaiter(const STPartyAwaiterInfo& record, bool refresh)
{
    // Keyed by character id, so a second record for the same player replaces the first and
    // restarts its time.
    auto& slot = m_awaiters[static_cast<uint32_t>(record.charId)];
    if (!slot) slot = std::make_unique<AwaiterEntry>();
    slot->record = record;
    slot->remaining = static_cast<float>(AwaiterSeconds(record));
    slot->minutesShown = MinutesShown(AwaiterSeconds(record));
    // Unlike the postings, the waiting list has no stored filter, so this redraw shows every
    // waiting player.
    if (refresh) ShowAwaiterList();
}

void CPartyMatchingManager::RemoveAwaiter(uint32_t characterId)
{
    m_awaiters.erase(characterId);
    if (m_view) m_view->RemoveBoardRow(kWaitingPage, characterId);
    // Removing the local player also ends the own registration. The running check keeps the ended
    // message from being posted for a registration that has already stopped.
    if (LocalPlayerView::Exists() && characterId == LocalPlayerView::ObjectId() && m_ownWaiting.running)
        StopOwnWaiting();
}

void CPartyMatchingManager::StopOwnWaiting()
{
    // Cleared before the view is called, so that anything reading GetOwnWaiting during the refresh
    // finds the registration ended.
    m_ownWaiting.running = false;
    RefreshPartySearchDialog();
    if (m_view) m_view->PostSystemLine(kWaitingEndedText);
}

void CPartyMatchingManager::ShowAwaiterList() const
{
    ShowAwaiters(false, 0, 0, 0);
}

void CPartyMatchingManager::ShowFilteredAwaiterList(uint32_t low, uint32_t high, uint32_t mazeId) const
{
    ShowAwaiters(true, low, high, mazeId);
}

void CPartyMatchingManager::ShowAwaiters(bool filtered, uint32_t low, uint32_t high, uint32_t mazeId) const
{
    // Without an open board the page is left alone and no rows are built.
    if (!m_view || !m_view->HasBoard()) return;
    m_view->ClearBoardPage(kWaitingPage);
    std::vector<const AwaiterEntry*> shown;
    for (const auto& [id, entry] : m_awaiters)
    {
        const auto level = static_cast<uint32_t>(static_cast<int32_t>(entry->record.value1));
        // A range of 0 to 0 means no level limit. Otherwise both ends are inclusive: 10 to 20
        // accepts level 20 and rejects 21.
        const bool levelPasses = (low == 0 && high == 0) || (low <= level && level <= high);
        const bool mazePasses = mazeId == 0 || mazeId == AwaiterMaze(entry->record);
        if (!filtered || (levelPasses && mazePasses)) shown.push_back(entry.get());
    }
    // Compares whole seconds, shortest time first. Entries with 59.9 and 59.1 seconds count as
    // equal and keep the map's order, ascending by character id.
    std::stable_sort(shown.begin(), shown.end(), [](const AwaiterEntry* a, const AwaiterEntry* b)
                     { return static_cast<int32_t>(a->remaining) < static_cast<int32_t>(b->remaining); });
    if (shown.empty()) return;
    std::vector<PartyBoardRow> rows;
    for (const AwaiterEntry* entry : shown)
    {
        PartyBoardRow row;
        row.id = static_cast<uint32_t>(entry->record.charId);
        row.name = entry->record.name;
        row.level = entry->record.value1;
        row.classId = entry->record.value2;
        row.locationId = AwaiterLocation(entry->record);
        row.minutes = entry->minutesShown;
        row.portalId = AwaiterMaze(entry->record);
        rows.push_back(std::move(row));
    }
    m_view->ShowBoardPage(kWaitingPage, rows);
}

const CPartyMatchingManager::AwaiterEntry* CPartyMatchingManager::FindAwaiter(uint32_t characterId) const
{
    const auto it = m_awaiters.find(characterId);
    return it == m_awaiters.end() ? nullptr : it->second.get();
}

// Starts just the countdown; the player's row in the waiting list comes from AddAwaiter.
void CPartyMatchingManager::StartOwnWaiting(uint32_t characterId, int32_t seconds)
{
    m_ownWaiting = {true, static_cast<float>(seconds), -1.0f, characterId};
}

// The set sorts the ids and drops duplicates: 7, 3, 0 and 7 add 3 and 7. They are appended, so
// whatever out already holds stays in front.
void CPartyMatchingManager::CollectMazeIds(int32_t mode, std::vector<uint32_t>& out) const
{
    std::set<uint32_t> mazes;
    if (mode == kWaitingListMode)
    {
        for (const auto& [id, entry] : m_awaiters)
            mazes.insert(AwaiterMaze(entry->record));
    }
    else
    {
        for (const auto& category : m_postings)
            for (const auto& [number, posting] : category)
                mazes.insert(PostingMaze(posting->record));
    }
    // Zero stands for any maze in the list filters, so it is not offered as a choice.
    mazes.erase(0);
    out.insert(out.end(), mazes.begin(), mazes.end());
}

void CPartyMatchingManager::ReceiveApplyList(const std::array<STPartyApplyInfo, kMaxApplications>& records)
{
    ClearApplications(true);
    for (const STPartyApplyInfo& record : records)
    {
        // The array has a fixed size, and the first zero character id ends the used part; records
        // after it are not read.
        if (record.member.charId == 0) break;
        StoreApplication(record);
    }
    UpdateApplicantMark();
}

void CPartyMatchingManager::ReceiveApplyNotice(const STPartyApplyInfo& record)
{
    StoreApplication(record);
    UpdateApplicantMark();
}

void CPartyMatchingManager::StoreApplication(const STPartyApplyInfo& record)
{
    // One application per character: a repeated one overwrites the record and restarts its time.
    auto& slot = m_applications[record.member.charId];
    if (!slot) slot = std::make_unique<ApplicationEntry>();
    slot->record = record;
    // The applyValue is the seconds left at arrival, so the time left later is that value minus
    // the server time passed since this moment.
    slot->receivedAt = Now();
    slot->minutesLeft = ApplicationMinutes(static_cast<uint32_t>(record.applyValue));
    if (m_view)
        m_view->SetApplicant(record.member.charId, record.member.name, record.member.level, record.member.classId,
                      ApplicantMap(record), slot->minutesLeft);
}

void CPartyMatchingManager::RemoveApplication(uint32_t characterId)
{
    // The view is told only if an application was really stored, while the mark is refreshed in
    // either case.
    if (m_applications.erase(characterId) != 0)
    {
        if (m_view) m_view->RemoveApplicant(characterId);
    }
    UpdateApplicantMark();
}

void CPartyMatchingManager::UpdateApplication(uint32_t characterId, int32_t level, int32_t mapId)
{
    const auto it = m_applications.find(characterId);
    // The new level and map are dropped when the application is unknown or the applicant list is
    // not open.
    if (it == m_applications.end() || !m_view || !m_view->HasApplicantList()) return;
    ApplicationEntry& entry = *it->second;
    // A level or map of zero or less means no change, so one can be updated without the other.
    if (level > 0) entry.record.member.level = static_cast<uint8_t>(level);
    if (mapId > 0) entry.record.member.values[0] = mapId;
    // With 600 seconds received at time 1000, a call at 1130 leaves 470 seconds, shown as 7
    // minutes. An overdue application still shows 1 here; UpdateApplicationTimes is what removes
    // it.
    const int64_t left = static_cast<int64_t>(static_cast<uint32_t>(entry.record.applyValue)) -
                         (Now() - entry.receivedAt);
    entry.minutesLeft = ApplicationMinutes(left);
    m_view->ChangeApplicant(characterId, entry.record.member.level, ApplicantMap(entry.record), entry.minutesLeft);
}

void CPartyMatchingManager::ClearApplications(bool clearDialog)
{
    m_applications.clear();
    if (!clearDialog) return;
    if (m_view) m_view->ClearApplicants();
}

const CPartyMatchingManager::ApplicationEntry* CPartyMatchingManager::FindApplication(uint32_t characterId) const
{
    const auto it = m_applications.find(characterId);
    return it == m_applications.end() ? nullptr : it->second.get();
}

void CPartyMatchingManager::UpdateApplicantMark() const
{
    // The first argument is 1 as long as at least one application is stored, and the second is
    // their number.
    const auto count = static_cast<int32_t>(m_applications.size());
    CParty::GetInstance().ShowPartyFindButton(count > 0 ? 1 : 0, count);
}

void CPartyMatchingManager::UpdateFrame(float frameTime)
{
    if (m_penaltyRunning)
    {
        m_penaltyTime -= frameTime;
        // Stops at exactly 0, so GetPenaltyTime does not stay negative after the penalty ends.
        if (m_penaltyTime <= 0.0f)
        {
            m_penaltyRunning = false;
            m_penaltyTime = 0.0f;
        }
    }
    AgeRecruitsAndAwaiters(frameTime);
    UpdateApplicationTimes();
}

// Postings and awaiters share one ageing step. Each list is redrawn at most once per call, and
// only if an entry ran out or its shown minutes changed.
void CPartyMatchingManager::AgeRecruitsAndAwaiters(float frameTime)
{
    // Ages one list's entries; true when one ran out or shows other minutes.
    const auto age = [frameTime](auto& entries)
    {
        bool changed = false;
        for (auto it = entries.begin(); it != entries.end();)
        {
            auto& entry = *it->second;
            entry.remaining -= frameTime;
            if (entry.remaining <= 0.0f)
            {
                // Erasing returns the next entry, so the loop continues without advancing again.
                it = entries.erase(it);
                changed = true;
                continue;
            }
            // Seconds are cut to whole ones before the division: 120.5 gives 2 and 119.9 gives 1,
            // and that step is what triggers a redraw.
            const int32_t minutes = std::max(1, static_cast<int32_t>(entry.remaining) / 60);
            changed = changed || minutes != entry.minutesShown;
            entry.minutesShown = minutes;
            ++it;
        }
        return changed;
    };
    bool postingsChanged = false;
    // The call to age must stay on the left of the or. On the right it would be skipped after the
    // first changed category, and the remaining categories would not age in that frame.
    for (auto& category : m_postings)
        postingsChanged = age(category) || postingsChanged;
    if (postingsChanged)
        ShowRecruitList(m_filter.category, m_filter.levelFilter, m_filter.low, m_filter.high, m_filter.mazeId);
    if (age(m_awaiters)) ShowAwaiterList();
}

void CPartyMatchingManager::UpdateApplicationTimes()
{
    const int64_t now = Now();
    // A clock of zero or less means the server time is unknown, so no time left can be worked out
    // and the applications are kept.
    if (m_applications.empty() || now <= 0) return;
    for (auto it = m_applications.begin(); it != m_applications.end();)
    {
        ApplicationEntry& entry = *it->second;
        const int64_t left = static_cast<int64_t>(static_cast<uint32_t>(entry.record.applyValue)) + entry.receivedAt - now;
        // Zero is reserved for expired. One second left still gives 1 minute, and at 0 seconds the
        // entry is removed below.
        const int32_t minutes = left > 0 ? ApplicationMinutes(left) : 0;
        // The view is called only when the shown minutes change, not on every frame.
        if (minutes == entry.minutesLeft)
        {
            ++it;
            continue;
        }
        entry.minutesLeft = minutes;
        if (minutes == 0)
        {
            // The id is read from the entry, so this must come before the erase.
            if (m_view) m_view->RemoveApplicant(it->first);
            it = m_applications.erase(it);
            continue;
        }
        if (m_view) m_view->ChangeApplicant(it->first, entry.record.member.level, ApplicantMap(entry.record), minutes);
        ++it;
    }
}

bool CPartyMatchingManager::AdvanceCountdown(Countdown& countdown, float frameTime, int32_t page, bool needsPrevious)
{
    // A countdown just (re)started has no previous time yet.
    const bool freshlyStarted = countdown.previous == -1.0f;
    countdown.previous = countdown.time;
    const float before = countdown.previous;
    countdown.time -= frameTime;
    // The time keeps running while another page is selected, but the display and the end of the
    // countdown wait until its own page is selected.
    if (m_searchPage != page) return false;
    // Acts only when the whole second changes, as from 61.2 to 60.9. The cast cuts toward zero, so
    // anything between -1 and 1 counts as 0: a countdown stepping in small frames shows 0:00 and
    // ends on the frame that reaches -1.
    if (static_cast<int32_t>(countdown.time) == static_cast<int32_t>(before)) return false;
    // Skips the first step after a start. From 60 seconds the own posting shows 0:59 on its first
    // frame, while the own waiting first shows a time at the next change of second.
    if (needsPrevious && freshlyStarted) return false;
    if (countdown.time > 0.0f)
    {
        // Split into minutes and seconds: 125.4 becomes 125, shown as 2 and 5.
        const auto whole = static_cast<int32_t>(countdown.time);
        if (m_view) m_view->SetBoardLimitTime(whole / 60, whole % 60);
        return false;
    }
    // Cleared before returning true, so the caller handles the end once.
    countdown.running = false;
    return true;
}

void CPartyMatchingManager::UpdateCountdowns(float frameTime)
{
    if (m_ownPosting.running && AdvanceCountdown(m_ownPosting, frameTime, kPostingsPage, false))
    {
        RemoveRecruit(m_ownPosting.id);
        RefreshPartySearchDialog();
    }
    if (m_ownWaiting.running && AdvanceCountdown(m_ownWaiting, frameTime, kWaitingPage, true))
    {
        // The running flag is already off, so RemoveAwaiter does not go on to StopOwnWaiting, and
        // the buttons are refreshed by the next line instead.
        RemoveAwaiter(m_ownWaiting.id);
        RefreshPartySearchDialog();
    }
}

void CPartyMatchingManager::RefreshPartySearchDialog() const
{
    if (m_view) m_view->RefreshBoardButtons();
}
