#include "GameClient/Manager/CLeagueManager.h"

#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Table/TableView.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/TextConvert.h"

#include <algorithm>

void CLeagueManager::Reset()
{
    ResetLeagueInfo();
}

void CLeagueManager::Release()
{
    ClearMembers();
    ClearApplicants();
    ClearBoard();
    ClearLeagueList();
    ClearAppliedLeagues();
    DeleteAllLeagueHIstory();
    m_boardCoolDown = 0;
}

void CLeagueManager::SetMyLeagueInfo(const STLeagueInfo* info)
{
    if (!info) return;
    m_myLeague = *info;
    m_myLeague.amount = m_myLeague.ShownAmount();
    m_inLeague = true;
    InitLeagueSkills();
    ReceiveLevelUp();
    CDebugLog::GetInstance()->ShowLog(2, "SetMyLeagueInfo MyLeague SkillInfo [%d] [%d] [%d] [%d] [%d] [%d] [%d] [%d]",
                                      m_myLeague.flags[1], m_myLeague.flags[2], m_myLeague.flags[3],
                                      m_myLeague.flags[4], m_myLeague.flags[5], m_myLeague.flags[6],
                                      m_myLeague.flags[7], m_myLeague.flags[8]);
    for (int32_t slot = 1; slot <= kSkillSlotCount; ++slot)
        if (const uint8_t level = m_myLeague.flags[static_cast<size_t>(slot)]; level != 0) LearnLeagueSkill(slot, level);
    if (m_services.setInventorySlotCount)
        m_services.setInventorySlotCount(FindInventorySlotCount(m_myLeague.Level()));
}

void CLeagueManager::ResetLeagueInfo()
{
    m_inLeague = false;
    m_myLeague = STLeagueInfo{};
    ClearMembers();
    m_newApplicant = false;
    ClearApplicants();
    ClearBoard();
    ClearLeagueSkills();
    DeleteAllLeagueHIstory();
}

void CLeagueManager::SetMembers(const STLeagueMemberInfo* member)
{
    if (member) m_members[member->charId] = *member;
}

const STLeagueMemberInfo* CLeagueManager::FindMember(uint32_t charId) const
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
    member->second.value6 = static_cast<int16_t>(worldId);
    member->second.value7 = channel;
}

bool CLeagueManager::IsLeagueMaster(uint32_t charId) const
{
    return m_inLeague && static_cast<uint32_t>(m_myLeague.masterId) == charId;
}

bool CLeagueManager::HasAuthority(uint32_t charId, uint32_t rights) const
{
    if (!m_inLeague) return false;
    if (IsLeagueMaster(charId)) return true;
    const STLeagueMemberInfo* member = FindMember(charId);
    return member && GradeHasRight(member->Grade(), rights);
}

bool CLeagueManager::GradeHasRight(int32_t grade, uint32_t rights) const
{
    if (!m_inLeague || grade < 0 || grade >= kGradeCount) return false;
    return (m_myLeague.GradeRights(static_cast<size_t>(grade)) & rights) != 0;
}

int32_t CLeagueManager::FindGlobalEntryValue(int32_t level)
{
    const GameTableManager* tables = GameTableManager::GetInstance();
    if (!tables) return 0;
    for (const tb_League_Info& row : tables->GetTable<tb_League_Info>())
    {
        if (static_cast<int32_t>(row.level) == level) return static_cast<int32_t>(row.maxMembers);
    }
    return 0;
}

int32_t CLeagueManager::FindInventorySlotCount(int32_t level)
{
    const GameTableManager* tables = GameTableManager::GetInstance();
    if (!tables) return 0;
    for (const tb_League_Info& row : tables->GetTable<tb_League_Info>())
    {
        if (static_cast<int32_t>(row.level) == level) return static_cast<int32_t>(row.inventorySlotCount);
    }
    return 0;
}

int32_t CLeagueManager::GetLeagueSkillValue(int32_t slot) const
{
    const auto found = m_skillValues.find(slot);
    return found == m_skillValues.end() ? 0 : found->second;
}

void CLeagueManager::AddApplicant(const STLeagueApplicantInfo* applicant)
{
    if (!applicant) return;
    const int64_t now = ServerTime();
    if (now > 0 && applicant->value2 + kApplicationLifetime <= now) return;
    m_applicants[applicant->charId] = *applicant;
}

const STLeagueApplicantInfo* CLeagueManager::FindApplicant(uint32_t charId) const
{
    const auto found = m_applicants.find(charId);
    return found == m_applicants.end() ? nullptr : &found->second;
}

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
    if (!IsAppliedLeague(leagueId)) m_appliedLeagues.push_back(leagueId);
}

bool CLeagueManager::IsAppliedLeague(int32_t leagueId) const
{
    return std::find(m_appliedLeagues.begin(), m_appliedLeagues.end(), leagueId) != m_appliedLeagues.end();
}

void CLeagueManager::SetBoard(const STLeagueBoardInfo* post)
{
    if (post) m_board[post->value1].post = *post;
}

void CLeagueManager::SetShownAge(uint32_t postId, int32_t age)
{
    const auto found = m_board.find(postId);
    if (found != m_board.end()) found->second.shownAge = age;
}

int32_t CLeagueManager::BoardAgeNumber(int64_t elapsedSeconds)
{
    constexpr int64_t kDay = 86'400;
    constexpr int64_t kHour = 3'600;
    constexpr int64_t kMinute = 60;
    if (const int64_t days = elapsedSeconds / kDay; days >= 1) return static_cast<int32_t>(days);
    if (const int64_t hours = (elapsedSeconds % kDay) / kHour; hours >= 1) return static_cast<int32_t>(hours);
    return static_cast<int32_t>(std::max<int64_t>(1, (elapsedSeconds % kHour) / kMinute));
}

namespace
{
constexpr int64_t kBoardPostCoolDownSeconds = 1'800;
} // namespace

// Computed on the whole 64-bit elapsed time: a post time far enough in the past must not wrap into a cool-down.
int64_t CLeagueManager::BoardCoolDownAfter(int64_t postTime) const
{
    const int64_t elapsed = std::max<int64_t>(ServerTime() - postTime, 0);
    return std::max<int64_t>(kBoardPostCoolDownSeconds - elapsed, 0);
}

void CLeagueManager::SetBoardCoolDown(int64_t seconds)
{
    m_boardCoolDown = std::max<int64_t>(seconds, 0);
    m_coolDownAccumulator = 0.0f;
}

void CLeagueManager::UpdateRecords(const STLeagueRecordInfo* record)
{
    if (!record) return;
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

void CLeagueManager::GetLeagueText(int32_t grade, std::u16string& text) const
{
    text.clear();
    if (!m_inLeague) return;
    switch (grade)
    {
    case 0: text = FormatText(28190, {}); break;
    case 1:
    case 2:
    case 3: text = m_myLeague.positionNames[static_cast<size_t>(grade - 1)]; break;
    case 4: text = FormatText(28157, {}); break;
    case 5: text = FormatText(28156, {}); break;
    case 6: text = FormatText(28191, {}); break;
    case 7: text = FormatText(28155, {}); break;
    case kMasterGrade: text = FormatText(28175, {}); break;
    default: break;
    }
}

std::u16string CLeagueManager::FormatText(uint16_t textId, const std::vector<std::u16string>& args) const
{
    return m_services.formatText ? m_services.formatText(textId, args) : std::u16string();
}

namespace
{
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
    const tb_League_Skill* skill = tables.Find<tb_League_Skill>(static_cast<uint32_t>(skillId));
    if (!skill) return {};
    const auto* script = tables.Find<tb_LeagueSkill_Script>(static_cast<uint16_t>(skill->f11_13[2]));
    return script ? std::u16string(script->texts[1]) : std::u16string();
}
} // namespace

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
uint32_t SkillNextRow(const tb_League_Skill& row) { return row.f2_9[4]; }
uint8_t SkillRequirement(const tb_League_Skill& row) { return static_cast<uint8_t>(row.f2_9[5] & 0xFF); }
int32_t SkillNextValueA(const tb_League_Skill& row) { return static_cast<int32_t>(row.f11_13[0]); }
int32_t SkillNextValueB(const tb_League_Skill& row) { return static_cast<int32_t>(row.f11_13[1]); }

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
    for (auto& [slot, skill] : m_skills)
        skill.currentLevel = 0;
}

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

void CLeagueManager::ReceiveSkillLearn(int32_t skillId)
{
    const GameTableManager* tables = GameTableManager::GetInstance();
    const tb_League_Skill* row = tables ? tables->Find<tb_League_Skill>(static_cast<uint32_t>(skillId)) : nullptr;
    if (!row) return;
    auto [entry, added] = m_skills.try_emplace(SkillSlot(*row));
    LeagueSkill& skill = entry->second;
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

bool CLeagueManager::IsLeagueSkillActive(int32_t slot) const
{
    const LeagueSkill* skill = FindLeagueSkill(slot);
    return skill && skill->learned;
}

void CLeagueManager::SetLevelAndSkills(uint8_t level, uint8_t skillPoints,
                                       const std::array<uint8_t, kSkillSlotCount>& slots)
{
    m_myLeague.flags[0] = skillPoints;
    m_myLeague.flag2 = level;
    ReceiveLevelUp();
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

void CLeagueManager::Update(float frameTime)
{
    if (const int64_t now = ServerTime(); now > 0)
    {
        ExpireApplicants(now);
        RefreshBoardAges(now);
    }
    CountDownBoardCoolDown(frameTime);
}

void CLeagueManager::ExpireApplicants(int64_t now)
{
    std::erase_if(m_applicants,
                  [now](const auto& applicant) { return applicant.second.value2 + kApplicationLifetime <= now; });
}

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

void CLeagueManager::CountDownBoardCoolDown(float frameTime)
{
    if (m_boardCoolDown <= 0) return;
    m_coolDownAccumulator += frameTime;
    if (m_coolDownAccumulator >= 1.0f)
    {
        const auto seconds = static_cast<int64_t>(m_coolDownAccumulator);
        m_boardCoolDown -= seconds;
        m_coolDownAccumulator -= static_cast<float>(seconds);
    }
    if (m_boardCoolDown <= 0)
    {
        m_boardCoolDown = 0;
        m_coolDownAccumulator = 0.0f;
    }
}
