/*
 * Keeps the client's copy of the player's league, fed by server messages, and passes changes on to
 * the windows through the callbacks in m_services. Receiving methods store records in maps and
 * vectors, then recompute what depends on them and ask for a redraw. SetMyLeagueInfo opens a
 * league and must run before the calls that need m_inLeague; ResetLeagueInfo closes it and empties
 * what belongs to it. Update runs once a frame and does the timed work: the notice, the invitation
 * box, expiry, board ages and the post cool-down. Each callback is tested before it is called, so
 * a feature without its window does nothing.
 */
#include "GameClient/Manager/CLeagueManager.h"

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Table/TableRecords.h"
#include "GameClient/Table/TableView.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/TextConvert.h"

#include <algorithm>
#include <vector>

namespace
{
// A member may post on the league board again this long after the last post.
constexpr int64_t kBoardPostCoolDownSeconds = 1800;
constexpr float kInvitationSeconds = 30.0f;
constexpr uint16_t kLeagueInvitationPopup = 21020;
constexpr uint16_t kLeagueNoticeText = 28071;
constexpr int32_t kInvitationConfirmButton = 0;
// The reason sent with a refusal. It shares the value 0 with the confirm button, but the two are
// different arguments and must not be swapped.
constexpr int32_t kDeclined = 0;
// The refresh bits of every part of the league window.
constexpr uint32_t kRefreshAll = 0x3F;
// One of the bits inside kRefreshAll, like kSkillsRefreshBit (0x10) and kRecordsRefreshBit (0x20).
constexpr uint32_t kRefreshCard = 0x08;
constexpr int32_t kFixedPositionCount = 5;
constexpr uint8_t kLastNamedGrade = 7;

struct PositionName
{
    int32_t grade;
    uint16_t textId;
};
// The positions with a name from the UI strings; 1 to 3 are named by the league.
constexpr PositionName kPositionNames[] = {{0, 28190}, {4, 28157}, {5, 28156}, {6, 28191}, {7, 28155}, {100, 28175}};

// Gives an empty string when the table manager or the row is absent, so callers can use the result
// without a check.
std::u16string LeagueUIText(uint16_t id)
{
    GameTableManager* tables = GameTableManager::GetInstance();
    const tb_UI_String* row = tables ? tables->FindUIString(id) : nullptr;
    return row ? std::u16string(row->text) : std::u16string();
}

// Without an object manager the result is 0xFFFFFFFF rather than 0, so a record whose character id
// is still 0 is not taken for the local player's.
uint32_t LeagueMyPlayerId()
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    return objects ? objects->GetMyPlayerID() : 0xFFFFFFFFu;
}

// Both the start of an invitation and its elapsed time are read from this clock; taking one of
// them from the server clock would make the difference meaningless.
float EngineTime()
{
    return Vision::GetTimer()->GetTime();
}
} // namespace

// Runs ResetLeagueInfo with its default argument, so the league inventory window is emptied too.
// Clearing m_noticeShown lets the next Update handle the notice again. The league list and the
// applied leagues are left as they are.
void CLeagueManager::Reset()
{
    ResetLeagueInfo();
    m_invitation = Invitation{};
    m_boardCoolDown = 0;
    m_coolDownAccumulator = 0.0f;
    m_noticeShown = false;
    LoadLeagueMarks();
}

// Empties the containers only: m_inLeague, m_myLeague, a pending invitation and the services keep
// their values. Use ResetLeagueInfo to leave the league.
void CLeagueManager::Release()
{
    ClearMembers();
    ClearApplicants();
    ClearBoard();
    ClearLeagueList();
    ClearAppliedLeagues();
    ClearLeagueSkills();
    DeleteAllLeagueHIstory();
    ClearLeagueMarks();
    m_boardCoolDown = 0;
}

// The order matters. m_inLeague must be set before ReceiveLevelUp, which returns at once outside a
// league, and InitLeagueSkills must come before the learning loop, because it sets every current
// level back to 0.
void CLeagueManager::SetMyLeagueInfo(const STLeagueInfo* info)
{
    if (!info) return;
    m_myLeague = *info;
    // The raw amount is replaced by the shown one, as in UpdateFigures and SetFundsAndSkillPoints,
    // so the field holds the same kind of value whichever message wrote it last.
    m_myLeague.amount = m_myLeague.ShownAmount();
    m_inLeague = true;
    // The member records that follow set the cool-down again.
    SetBoardCoolDown(0);
    InitLeagueSkills();
    ReceiveLevelUp();
    CDebugLog::GetInstance()->ShowLog(2, "SetMyLeagueInfo MyLeague SkillInfo [%d] [%d] [%d] [%d] [%d] [%d] [%d] [%d]",
                                      m_myLeague.flags[1], m_myLeague.flags[2], m_myLeague.flags[3],
                                      m_myLeague.flags[4], m_myLeague.flags[5], m_myLeague.flags[6],
                                      m_myLeague.flags[7], m_myLeague.flags[8]);
    // flags[1] to flags[8] hold the learned level of slots 1 to 8, and flags[0] holds the skill
    // points. A level of 0 means nothing is learned, and the slot keeps what InitLeagueSkills gave
    // it.
    for (int32_t slot = 1; slot <= kSkillSlotCount; ++slot)
        if (const uint8_t level = m_myLeague.flags[static_cast<size_t>(slot)]; level != 0) LearnLeagueSkill(slot, level);
    if (m_services.setInventorySlotCount)
        m_services.setInventorySlotCount(FindInventorySlotCount(m_myLeague.Level()));
}

// The league is marked as left and its record cleared before ClearMembers runs, so name tags
// updated from there already find IsInLeague false.
void CLeagueManager::ResetLeagueInfo(bool clearInventory)
{
    m_inLeague = false;
    m_myLeague = STLeagueInfo{};
    ClearMembers();
    if (m_services.refreshLeagueWindow) m_services.refreshLeagueWindow(kRefreshAll);
    if (clearInventory && m_services.clearLeagueInventory) m_services.clearLeagueInventory();
    m_newApplicant = false;
    ClearApplicants();
    ClearBoard();
    ClearLeagueSkills();
    DeleteAllLeagueHIstory();
}

// Besides storing the record, this restarts the board cool-down when the record is the local
// player's own. It therefore has to follow SetMyLeagueInfo, which sets the cool-down to 0.
void CLeagueManager::SetMembers(const STLeagueMemberInfo* member)
{
    if (!member) return;
    m_members[member->charId] = *member;
    if (member->charId == LeagueMyPlayerId())
    {
        m_boardCoolDown = BoardCoolDownAfter(member->LastBoardPostTime());
        m_coolDownAccumulator = 0.0f;
    }
    RefreshNamePlate(member->charId);
}

// Computed on the whole 64-bit elapsed time: a post time far enough in the past must not wrap into a cool-down.
int64_t CLeagueManager::BoardCoolDownAfter(int64_t postTime) const
{
    // A post time ahead of the server clock counts as just posted. A post 600 s ago leaves 1,200
    // s; one 2,000 s ago would give -200 and is held at 0. While the clock is unknown it reads 0,
    // so a positive post time gives the full 1,800 s.
    const int64_t elapsed = std::max<int64_t>(ServerTime() - postTime, 0);
    return std::max<int64_t>(kBoardPostCoolDownSeconds - elapsed, 0);
}

// The collected part of a second is dropped as well, otherwise the first second of the new
// cool-down would be cut short by the remains of the previous one.
void CLeagueManager::SetBoardCoolDown(int64_t seconds)
{
    m_boardCoolDown = std::max<int64_t>(seconds, 0);
    m_coolDownAccumulator = 0.0f;
}

// The entry is erased before the name plate is refreshed, so a lookup made during the refresh no
// longer finds the member. An id that is not a member only causes the refresh.
void CLeagueManager::RemoveMember(uint32_t charId)
{
    m_members.erase(charId);
    RefreshNamePlate(charId);
}

// The ids are copied first because the plates are refreshed after the map is empty. Refreshing
// while walking the map would update the tags with the members still listed.
void CLeagueManager::ClearMembers()
{
    std::vector<uint32_t> ids;
    ids.reserve(m_members.size());
    for (const auto& [id, member] : m_members)
        ids.push_back(id);
    m_members.clear();
    for (const uint32_t id : ids)
        RefreshNamePlate(id);
}

// Does nothing for a character without a player object in the object manager, which is why callers
// may pass any member id.
void CLeagueManager::RefreshNamePlate(uint32_t charId) const
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    CPlayer* player = objects ? objects->GetPlayer(charId) : nullptr;
    if (!player) return;
    player->UpdateNameTag();
    player->RefreshHeadUpNameVisibility();
}

// The pointer leads into the map. It stays valid while other members are added or removed, but not
// after this member is removed or ClearMembers runs. Storing the same id again overwrites the
// record in place.
const STLeagueMemberInfo* CLeagueManager::FindMember(uint32_t charId) const
{
    const auto found = m_members.find(charId);
    return found == m_members.end() ? nullptr : &found->second;
}

STLeagueMemberInfo* CLeagueManager::FindMember(uint32_t charId)
{
    const auto found = m_members.find(charId);
    return found == m_members.end() ? nullptr : &found->second;
}

// The member entry keeps the online mark in its first byte after the 64-bit values, the world in the 16-bit
// value and the channel in the byte that follows it.
void CLeagueManager::SetMemberLocation(uint32_t charId, uint16_t worldId, uint8_t channel)
{
    const auto member = m_members.find(charId);
    if (member == m_members.end()) return;
    member->second.value5 = 1;
    // A world id above 32,767 is stored as a negative number; casting the field back to uint16_t
    // gives the id again.
    member->second.value6 = static_cast<int16_t>(worldId);
    member->second.value7 = channel;
}

bool CLeagueManager::IsLeagueMaster(uint32_t charId) const
{
    return m_inLeague && static_cast<uint32_t>(m_myLeague.masterId) == charId;
}

// The master is recognised by id before any grade is looked at. This is needed because
// kMasterGrade is 100, outside the 0 to 8 that GradeHasRight accepts, so the master would be
// refused there.
bool CLeagueManager::HasAuthority(uint32_t charId, uint32_t rights) const
{
    if (!m_inLeague) return false;
    if (IsLeagueMaster(charId)) return true;
    const STLeagueMemberInfo* member = FindMember(charId);
    return member && GradeHasRight(member->Grade(), rights);
}

// One common bit is enough: rights 0x06 against a mask of 0x04 is true. To require several rights
// together, ask for each one separately. A rights value of 0 is false for every grade.
bool CLeagueManager::GradeHasRight(int32_t grade, uint32_t rights) const
{
    if (!m_inLeague || grade < 0 || grade >= kGradeCount) return false;
    return (m_myLeague.GradeRights(static_cast<size_t>(grade)) & rights) != 0;
}

const tb_League_Info* CLeagueManager::FindLevelRow(int32_t level)
{
    const GameTableManager* tables = GameTableManager::GetInstance();
    if (!tables) return nullptr;
    for (const tb_League_Info& row : tables->GetTable<tb_League_Info>())
    {
        if (static_cast<int32_t>(row.level) == level) return &row;
    }
    return nullptr;
}

int32_t CLeagueManager::FindGlobalEntryValue(int32_t level)
{
    const tb_League_Info* row = FindLevelRow(level);
    return row ? static_cast<int32_t>(row->maxMembers) : 0;
}

int32_t CLeagueManager::FindInventorySlotCount(int32_t level)
{
    const tb_League_Info* row = FindLevelRow(level);
    return row ? static_cast<int32_t>(row->inventorySlotCount) : 0;
}

// The index here starts at 0, while m_skills is keyed by slots 1 to 8, so the skill of slot 1 is
// read with 0. Looking up with find keeps a query from adding an entry.
int32_t CLeagueManager::GetLeagueSkillValue(int32_t slot) const
{
    const auto found = m_skillValues.find(slot);
    return found == m_skillValues.end() ? 0 : found->second;
}

// Walks the members once and takes the first match for each name. The two halves are independent:
// when only the new master is in the map, the master still changes, and when only the old one is,
// just that member's value1 drops to 0.
void CLeagueManager::ReceiveDelegate(const std::u16string& oldMasterName, const std::u16string& newMasterName)
{
    bool oldFound = false;
    bool newFound = false;
    for (auto& [id, member] : m_members)
    {
        if (!oldFound && member.name == oldMasterName)
        {
            member.value1 = 0;
            oldFound = true;
        }
        else if (!newFound && member.name == newMasterName)
        {
            member.value1 = kMasterGrade;
            // IsLeagueMaster compares against this id, so the new master gains full authority here
            // and the old one loses it.
            m_myLeague.masterId = static_cast<int32_t>(member.charId);
            m_myLeague.masterName = member.name;
            newFound = true;
        }
        if (oldFound && newFound) break;
    }
}

// The master's grade 100 also gives 0 here, so a check of what a member may do belongs in
// HasAuthority.
uint32_t CLeagueManager::GetGradeRights(int32_t grade) const
{
    if (!m_inLeague || grade < 0 || grade >= kGradeCount) return 0;
    return m_myLeague.GradeRights(static_cast<size_t>(grade));
}

// The withdrawal value comes from authRights in spite of that name; the rights mask is read
// through GradeRights instead.
int32_t CLeagueManager::GetGradeWithdrawal(int32_t grade) const
{
    if (!m_inLeague || grade < 0 || grade >= kGradeCount) return 0;
    return m_myLeague.authRights[static_cast<size_t>(grade)];
}

void CLeagueManager::AddApplicant(const STLeagueApplicantInfo* applicant)
{
    if (!applicant) return;
    const int64_t now = ServerTime();
    // value2 is the time of the application. One made at 1,000 is still taken at 87,399 and
    // refused at 87,400. While the server clock is unknown everything is taken, and
    // ExpireApplicants removes the old ones once the clock is there.
    if (now > 0 && applicant->value2 + kApplicationLifetime <= now) return;
    m_applicants[applicant->charId] = *applicant;
}

const STLeagueApplicantInfo* CLeagueManager::FindApplicant(uint32_t charId) const
{
    const auto found = m_applicants.find(charId);
    return found == m_applicants.end() ? nullptr : &found->second;
}

// Only the fields a list entry carries are written, so the rest of an already listed league
// survives an update. The numbered fields do not line up: value1 goes to value3, value2 to flag2
// (the level) and value3 to value7 (the card).
void CLeagueManager::ReceiveLeagueList(const STLeagueListEntry* entry)
{
    if (!entry) return;
    auto [listed, added] = m_leagueList.try_emplace(entry->leagueId);
    STLeagueInfo& league = listed->second;
    if (added) league.leagueId = entry->leagueId;
    league.value3 = static_cast<int16_t>(entry->value1);
    league.value7 = entry->value3;
    league.flag2 = entry->value2;
    league.name = entry->name;
    league.masterName = entry->text1;
    league.text2 = entry->text2;
    league.introduction = entry->introduction;
}

const STLeagueInfo* CLeagueManager::GetApplication(int32_t leagueId) const
{
    const auto found = m_leagueList.find(leagueId);
    return found == m_leagueList.end() ? nullptr : &found->second;
}

void CLeagueManager::AddAppliedLeague(int32_t leagueId)
{
    // The check keeps each league in the vector once, however often the application is reported.
    if (!IsAppliedLeague(leagueId)) m_appliedLeagues.push_back(leagueId);
}

bool CLeagueManager::IsAppliedLeague(int32_t leagueId) const
{
    return std::find(m_appliedLeagues.begin(), m_appliedLeagues.end(), leagueId) != m_appliedLeagues.end();
}

void CLeagueManager::SetBoard(const STLeagueBoardInfo* post)
{
    // The post id is value1. A new entry starts with a shown age of 0, which differs from the 1 or
    // more that BoardAgeNumber gives, so an open window is asked to draw it at the next Update.
    if (post) m_board[post->value1].post = *post;
}

// This call ends the redraw requests: while the stored number differs from the current one,
// RefreshBoardAges asks again every frame.
void CLeagueManager::SetShownAge(uint32_t postId, int32_t age)
{
    const auto found = m_board.find(postId);
    if (found != m_board.end()) found->second.shownAge = age;
}

// The unit is not part of the result, so whoever shows it has to work that out from the same
// elapsed time. 200,000 s gives 2 (days), 7,500 s gives 2 (hours), 300 s gives 5 (minutes). Less
// than a minute, or a post time ahead of the clock, gives 1.
int32_t CLeagueManager::BoardAgeNumber(int64_t elapsedSeconds)
{
    constexpr int64_t kDay = 86'400;
    constexpr int64_t kHour = 3'600;
    constexpr int64_t kMinute = 60;
    if (const int64_t days = elapsedSeconds / kDay; days >= 1) return static_cast<int32_t>(days);
    if (const int64_t hours = (elapsedSeconds % kDay) / kHour; hours >= 1) return static_cast<int32_t>(hours);
    return static_cast<int32_t>(std::max<int64_t>(1, (elapsedSeconds % kHour) / kMinute));
}

void CLeagueManager::UpdateRecords(const STLeagueRecordInfo* record)
{
    if (!record) return;
    // The text is made once, on arrival, so later changes of the league's name or position names
    // do not alter old lines. The line goes to the end; the newest-first order needs a call of
    // SortHistory. A record without a text still adds an empty line.
    m_history.push_back({record->value3, HistoryText(*record)});
    if (m_services.refreshLeagueWindow) m_services.refreshLeagueWindow(kRecordsRefreshBit);
}

void CLeagueManager::SortHistory()
{
    std::stable_sort(m_history.begin(), m_history.end(),
                     [](const HistoryEntry& a, const HistoryEntry& b) { return a.time > b.time; });
}

void CLeagueManager::DeleteAllLeagueHIstory()
{
    CDebugLog::GetInstance()->ShowLog(0, "DeleteAllLeagueHIstory history_count(%d)",
                                      static_cast<int32_t>(m_history.size()));
    m_history.clear();
}

// The output is cleared first, so an unknown grade leaves an empty string and not the caller's old
// text. Grades 1 to 3 read positionNames from index 0, so grade 2 takes positionNames[1], which
// may itself be empty.
void CLeagueManager::GetLeagueText(int32_t grade, std::u16string& text) const
{
    text.clear();
    if (!m_inLeague) return;
    if (grade >= 1 && grade <= 3)
    {
        text = m_myLeague.positionNames[static_cast<size_t>(grade - 1)];
        return;
    }
    for (const PositionName& position : kPositionNames)
        if (position.grade == grade) text = LeagueUIText(position.textId);
}

std::u16string CLeagueManager::GetLeagueText(int32_t grade) const
{
    std::u16string text;
    GetLeagueText(grade, text);
    return text;
}

// With two of the custom names filled in the result is 5 + 2 = 7; an empty custom name does not
// count.
int32_t CLeagueManager::GetPositionCount() const
{
    if (!m_inLeague) return 0;
    int32_t count = kFixedPositionCount;
    for (const std::u16string& name : m_myLeague.positionNames)
        if (!name.empty()) ++count;
    return count;
}

int32_t CLeagueManager::CountMembersOfGrade(int32_t grade) const
{
    int32_t count = 0;
    for (const auto& [id, member] : m_members)
        if (member.Grade() == grade) ++count;
    return count;
}

void CLeagueManager::GetGradeSevenNames(std::u16string& text) const
{
    text.clear();
    for (const auto& [id, member] : m_members)
    {
        if (member.Grade() != kLastNamedGrade) continue;
        if (!text.empty()) text += u",";
        text += member.name;
    }
}

// The own league can also stand in the league list as a separate copy, so both are updated. The
// window is refreshed only for the own league.
void CLeagueManager::ChangeCard(uint32_t leagueId, int32_t cardId)
{
    if (const auto listed = m_leagueList.find(static_cast<int32_t>(leagueId)); listed != m_leagueList.end())
        listed->second.value7 = cardId;
    if (!m_inLeague || static_cast<uint32_t>(m_myLeague.leagueId) != leagueId) return;
    m_myLeague.value7 = cardId;
    if (m_services.refreshLeagueWindow) m_services.refreshLeagueWindow(kRefreshCard);
}

// A row of kind 0 is a symbol, any other kind a background.
void CLeagueManager::LoadLeagueMarks()
{
    // Clearing first keeps a second load from doubling the marks. It also means that both lists
    // stay empty when the tables are not available.
    ClearLeagueMarks();
    const GameTableManager* tables = GameTableManager::GetInstance();
    if (!tables) return;
    for (const tb_League_Mark& row : tables->GetTable<tb_League_Mark>())
    {
        LeagueMark mark{static_cast<int32_t>(row.id), std::u16string(row.name) + u".png"};
        (row.f2 != 0 ? m_backgroundMarks : m_symbolMarks).push_back(std::move(mark));
    }
}

void CLeagueManager::ClearLeagueMarks()
{
    m_symbolMarks.clear();
    m_backgroundMarks.clear();
}

// One invitation is held at a time: another that arrives while one is pending is dropped without
// an answer to its sender. The names are copied into strings, so the caller's buffers may go
// afterwards. The box itself is opened later, by Update.
void CLeagueManager::ReceiveInvite(uint32_t leagueId, uint32_t inviterId, uint32_t invitedId,
                                   const char16_t* inviterName, const char16_t* invitedName,
                                   const char16_t* leagueName)
{
    if (!inviterName || !invitedName || !leagueName) return;
    const CObjectMng* objects = CObjectMng::GetInstance();
    if (!objects || !objects->GetMyPlayer() || m_invitation.pending) return;
    if (invitedId != objects->GetMyPlayerID()) return;
    m_invitation = Invitation{.leagueId = leagueId,
                              .inviterId = inviterId,
                              .invitedId = invitedId,
                              .inviterName = inviterName,
                              .invitedName = invitedName,
                              .leagueName = leagueName,
                              .startTime = EngineTime(),
                              .duration = kInvitationSeconds,
                              .pending = true,
                              .boxShown = false};
}

bool CLeagueManager::AnswerInvitation(int32_t button)
{
    // The invitation is copied and cleared before a service is called, so a new one that arrives
    // during the call is not wiped. A second answer finds nothing pending and sends nothing.
    const Invitation invitation = m_invitation;
    m_invitation = Invitation{};
    if (!invitation.pending) return true;
    const auto leagueId = static_cast<int32_t>(invitation.leagueId);
    const auto inviterId = static_cast<int32_t>(invitation.inviterId);
    const auto invitedId = static_cast<int32_t>(invitation.invitedId);
    if (button == kInvitationConfirmButton)
    {
        if (m_services.acceptInvitation)
            m_services.acceptInvitation(leagueId, inviterId, invitedId, invitation.invitedName);
    }
    else if (m_services.rejectInvitation)
    {
        m_services.rejectInvitation(invitation.invitedName, inviterId, invitedId, kDeclined);
    }
    return true;
}

std::u16string CLeagueManager::FormatText(uint16_t textId, const std::vector<std::u16string>& args) const
{
    return m_services.formatText ? m_services.formatText(textId, args) : std::u16string();
}

namespace
{
// The values are matched with value2 of a league record, so they must keep their numbers. Kinds 9
// and 10 share one text; 6 and 7 differ only in the text id.
enum LeagueHistoryKind : uint8_t
{
    kHistoryJoined = 1,
    kHistoryLeft = 2,
    kHistoryKicked = 3,
    kHistoryPositionChanged = 4,
    kHistoryNoticeChanged = 5,
    kHistoryItemDeposited = 6,
    kHistoryItemWithdrawn = 7,
    kHistoryLevelReached = 8,
    kHistorySkillLearned = 9,
    kHistorySkillRaised = 10,
    kHistoryCardChanged = 11,
    kHistoryMasterHandedOver = 12,
};

std::u16string HistoryNumber(int32_t value)
{
    return OS::Utf8ToUtf16(std::to_string(value));
}

// The name of a league skill from its skill row and that row's script row; empty when either is missing.
std::u16string LeagueSkillName(GameTableManager& tables, int32_t skillId)
{
    // The third value of f11_13 is the key of the script row, cut to 16 bits, and texts[1] of that
    // row is the name.
    const tb_League_Skill* skill = tables.Find<tb_League_Skill>(static_cast<uint32_t>(skillId));
    if (!skill) return {};
    const auto* script = tables.Find<tb_LeagueSkill_Script>(static_cast<uint16_t>(skill->f11_13[2]));
    return script ? std::u16string(script->texts[1]) : std::u16string();
}
} // namespace

// The meaning of value4 depends on the kind: a grade, an item id, a league level or a skill id. An
// unknown kind, or an item or skill whose name is not found, gives an empty string instead of a
// sentence with a gap.
std::u16string CLeagueManager::HistoryText(const STLeagueRecordInfo& record) const
{
    GameTableManager* tables = GameTableManager::GetInstance();
    switch (record.value2)
    {
    case kHistoryJoined: return FormatText(28108, {record.name1, m_myLeague.name});
    case kHistoryLeft: return FormatText(28114, {record.name1});
    case kHistoryKicked: return FormatText(28119, {record.name1});
    case kHistoryPositionChanged:
    {
        std::u16string position;
        GetLeagueText(record.value4, position);
        return FormatText(28062, {record.name1, position});
    }
    case kHistoryNoticeChanged: return FormatText(28072, {});
    case kHistoryItemDeposited:
    case kHistoryItemWithdrawn:
    {
        const std::u16string item = tables ? tables->GetItemName(static_cast<uint32_t>(record.value4)) : u"";
        if (item.empty()) return {};
        return FormatText(record.value2 == kHistoryItemDeposited ? 28260 : 28261, {record.name1, item, HistoryNumber(record.value5)});
    }
    case kHistoryLevelReached: return FormatText(28123, {HistoryNumber(record.value4)});
    case kHistorySkillLearned:
    case kHistorySkillRaised:
    {
        const std::u16string skill = tables ? LeagueSkillName(*tables, record.value4) : u"";
        if (skill.empty()) return {};
        return FormatText(28239, {skill, HistoryNumber(record.value5)});
    }
    case kHistoryCardChanged: return FormatText(28238, {});
    case kHistoryMasterHandedOver: return FormatText(28056, {record.name1, record.name2});
    default: return {};
    }
}

// The field numbers shift between the two records: value4 of the update is the card kept in
// value7, and value5 is the experience kept in value4, which AddExperience adds to. The league's
// level is not touched.
void CLeagueManager::UpdateFigures(const STLeagueInfoUpdate& figures)
{
    m_myLeague.leagueId = figures.leagueId;
    m_myLeague.value1 = figures.value1;
    m_myLeague.amount = figures.value2;
    m_myLeague.amount = m_myLeague.ShownAmount();
    m_myLeague.value3 = figures.value3;
    m_myLeague.value7 = figures.value4;
    m_myLeague.value4 = figures.value5;
}

namespace
{
// The columns of a league skill row that the skills read.
uint32_t SkillEnabled(const tb_League_Skill& row) { return row.f2_9[0]; }
uint32_t SkillLevel(const tb_League_Skill& row) { return row.f2_9[1]; }
int32_t SkillSlot(const tb_League_Skill& row) { return static_cast<int32_t>(row.f2_9[3]); }
// A row id, where 0 means that no higher level follows.
uint32_t SkillNextRow(const tb_League_Skill& row) { return row.f2_9[4]; }
uint8_t SkillRequirement(const tb_League_Skill& row) { return static_cast<uint8_t>(row.f2_9[5] & 0xFF); }
int32_t SkillNextValueA(const tb_League_Skill& row) { return static_cast<int32_t>(row.f11_13[0]); }
int32_t SkillNextValueB(const tb_League_Skill& row) { return static_cast<int32_t>(row.f11_13[1]); }

// Leaves maxLevel, learned and maxed alone; the callers decide those.
void TakeSkillRow(CLeagueManager::LeagueSkill& skill, const tb_League_Skill& row)
{
    skill.skillId = static_cast<int32_t>(row.id);
    skill.enabled = SkillEnabled(row) != 0;
    skill.nextValueA = SkillNextValueA(row);
    skill.requirement = SkillRequirement(row);
    skill.nextValueB = SkillNextValueB(row);
    skill.currentLevel = SkillLevel(row);
}
} // namespace

// While the rows are walked, currentLevel holds the lowest level seen for the slot. With rows of
// levels 1, 2 and 3 the first fills the entry and the others only raise maxLevel, to 3. maxLevel
// follows the last row that is not below the lowest, so higher levels have to come later in the
// table.
void CLeagueManager::InitLeagueSkills()
{
    const GameTableManager* tables = GameTableManager::GetInstance();
    if (!tables) return;
    for (const tb_League_Skill& row : tables->GetTable<tb_League_Skill>())
    {
        auto [entry, added] = m_skills.try_emplace(SkillSlot(row));
        LeagueSkill& skill = entry->second;
        if (added)
        {
            TakeSkillRow(skill, row);
            skill.maxLevel = SkillLevel(row);
        }
        else if (SkillLevel(row) < skill.currentLevel)
            TakeSkillRow(skill, row);
        else
            skill.maxLevel = SkillLevel(row);
    }
    // The level was only needed for the comparison above; 0 now says that nothing is learned,
    // while the other values still describe the lowest level.
    for (auto& [slot, skill] : m_skills)
        skill.currentLevel = 0;
}

// Turns a slot and level into a row id by walking the table, then leaves the work to
// ReceiveSkillLearn. Without a matching row the slot stays unchanged.
void CLeagueManager::LearnLeagueSkill(int32_t slot, uint8_t level)
{
    if (const GameTableManager* tables = GameTableManager::GetInstance())
        for (const tb_League_Skill& row : tables->GetTable<tb_League_Skill>())
            if (SkillSlot(row) == slot && SkillLevel(row) == level)
            {
                ReceiveSkillLearn(static_cast<int32_t>(row.id));
                return;
            }
    CDebugLog::GetInstance()->ShowLog(2, "LearnLeagueSkill error [%d] [%d] ", slot, level);
}

// The level, id and enabled mark come from the learned row, but the next values and the
// requirement from the row after it. After learning level 2 of 3, currentLevel is 2 and the values
// are those of level 3. At level 3 the row's own values stay and maxed becomes true.
void CLeagueManager::ReceiveSkillLearn(int32_t skillId)
{
    const GameTableManager* tables = GameTableManager::GetInstance();
    const tb_League_Skill* row = tables ? tables->Find<tb_League_Skill>(static_cast<uint32_t>(skillId)) : nullptr;
    if (!row) return;
    auto [entry, added] = m_skills.try_emplace(SkillSlot(*row));
    LeagueSkill& skill = entry->second;
    // Only a slot that InitLeagueSkills did not create gets this starting value; otherwise the
    // maximum found in the table is kept.
    if (added) skill.maxLevel = 1;
    skill.skillId = static_cast<int32_t>(row->id);
    skill.learned = true;
    skill.currentLevel = SkillLevel(*row);
    skill.enabled = SkillEnabled(*row) != 0;
    const tb_League_Skill* next = SkillNextRow(*row) != 0 ? tables->Find<tb_League_Skill>(SkillNextRow(*row)) : nullptr;
    const tb_League_Skill& values = next ? *next : *row;
    skill.nextValueA = SkillNextValueA(values);
    skill.nextValueB = SkillNextValueB(values);
    skill.requirement = SkillRequirement(values);
    skill.maxed = next == nullptr;
    // What other features read of a learned skill: its effect value, by slot index from 0.
    SetLeagueSkillValue(SkillSlot(*row) - 1, static_cast<int32_t>(row->effectValue));
    if (m_services.refreshLeagueWindow) m_services.refreshLeagueWindow(kSkillsRefreshBit);
}

// Starts again from 0, so repeated calls do not pile up. If levels 1 to 4 give 2, 2, 3 and 3
// points, a league of level 3 has 7.
void CLeagueManager::ReceiveLevelUp()
{
    if (!m_inLeague) return;
    const GameTableManager* tables = GameTableManager::GetInstance();
    if (!tables) return;
    m_totalSkillPoints = 0;
    for (const tb_League_Info& row : tables->GetTable<tb_League_Info>())
        if (row.level <= m_myLeague.Level()) m_totalSkillPoints += static_cast<int32_t>(row.skillPoints);
}

void CLeagueManager::ClearLeagueSkills()
{
    m_skills.clear();
    m_skillValues.clear();
    m_totalSkillPoints = 0;
}

const CLeagueManager::LeagueSkill* CLeagueManager::FindLeagueSkill(int32_t slot) const
{
    const auto found = m_skills.find(slot);
    return found == m_skills.end() ? nullptr : &found->second;
}

// Finding the slot is not enough, since InitLeagueSkills creates entries for skills that are not
// learned.
bool CLeagueManager::IsLeagueSkillActive(int32_t slot) const
{
    const LeagueSkill* skill = FindLeagueSkill(slot);
    return skill && skill->learned;
}

// The level is written before ReceiveLevelUp, which adds up the points of the rows up to the
// league's level. A slot value of 0 is skipped and does not undo a skill learned earlier.
void CLeagueManager::SetLevelAndSkills(uint8_t level, uint8_t skillPoints,
                                       const std::array<uint8_t, kSkillSlotCount>& slots)
{
    m_myLeague.flags[0] = skillPoints;
    m_myLeague.flag2 = level;
    ReceiveLevelUp();
    // The array's index 0 is slot 1, so the copy starts at flags[1] and leaves the skill points in
    // flags[0] untouched.
    std::copy(slots.begin(), slots.end(), m_myLeague.flags.begin() + 1);
    for (int32_t slot = 1; slot <= kSkillSlotCount; ++slot)
        if (const uint8_t value = slots[static_cast<size_t>(slot - 1)]; value != 0) LearnLeagueSkill(slot, value);
}

void CLeagueManager::SetFundsAndSkillPoints(int64_t gold, uint8_t skillPoints)
{
    m_myLeague.amount = gold;
    m_myLeague.amount = m_myLeague.ShownAmount();
    m_myLeague.flags[0] = skillPoints;
}

// Expiry and ages wait for a known server clock, because a time of 0 would make every post look
// newly written. The cool-down runs on frame time and needs no clock.
void CLeagueManager::Update(float frameTime)
{
    PostLeagueNotice();
    ShowInvitationBox();
    if (const int64_t now = ServerTime(); now > 0)
    {
        ExpireApplicants(now);
        RefreshBoardAges(now);
    }
    CountDownBoardCoolDown(frameTime);
}

// Only at the first frame of the play scene in a run of the program, whether or not there is a notice to show.
void CLeagueManager::PostLeagueNotice()
{
    if (m_noticeShown) return;
    // Set before the conditions are tested, so a league joined later in the session does not bring
    // the notice line up in the middle of play.
    m_noticeShown = true;
    if (m_inLeague && !m_myLeague.notice.empty() && m_services.postLeagueLine)
        m_services.postLeagueLine(LeagueUIText(kLeagueNoticeText));
}

// When the box cannot be opened, boxShown stays false and the next frame tries again. The elapsed
// time includes that wait: an invitation received at 100.0 whose box opens at 104.5 starts with
// 4.5 s used. The callback keeps a pointer to this manager, which must outlive the box.
void CLeagueManager::ShowInvitationBox()
{
    if (!m_invitation.pending || m_invitation.boxShown || !m_services.openInvitationBox) return;
    const float elapsed = EngineTime() - m_invitation.startTime;
    if (m_services.openInvitationBox(kLeagueInvitationPopup, m_invitation.inviterName, m_invitation.leagueName, elapsed,
                                     [this](int32_t button) { return AnswerInvitation(button); }))
        m_invitation.boxShown = true;
}

void CLeagueManager::ExpireApplicants(int64_t now)
{
    // The same limit as in AddApplicant, so an application that was just accepted is not removed
    // by the same clock reading.
    std::erase_if(m_applicants,
                  [now](const auto& applicant) { return applicant.second.value2 + kApplicationLifetime <= now; });
}

// The first post whose number changed is enough, because the request covers the whole board;
// further calls in the same frame would only repeat it. With the window closed no ages are
// compared.
void CLeagueManager::RefreshBoardAges(int64_t now) const
{
    if (!m_services.isLeagueWindowOpen || !m_services.isLeagueWindowOpen()) return;
    for (const auto& [postId, entry] : m_board)
    {
        if (BoardAgeNumber(now - entry.post.value3) == entry.shownAge) continue;
        if (m_services.refreshLeagueBoard) m_services.refreshLeagueBoard();
        return;
    }
}

// Frame times are collected until they make whole seconds. Frames of 0.4 s add up to 1.2 at the
// third, which takes 1 s off and carries about 0.2 over; a single frame of 2.5 s takes off 2.
void CLeagueManager::CountDownBoardCoolDown(float frameTime)
{
    if (m_boardCoolDown <= 0) return;
    m_coolDownAccumulator += frameTime;
    if (m_coolDownAccumulator >= 1.0f)
    {
        const auto whole = static_cast<int64_t>(m_coolDownAccumulator);
        m_boardCoolDown -= whole;
        m_coolDownAccumulator -= static_cast<float>(whole);
    }
    // A long frame can push the value below 0, for example 1 - 2 = -1. This brings it back to 0
    // and clears the carried fraction.
    if (m_boardCoolDown <= 0) SetBoardCoolDown(0);
}
