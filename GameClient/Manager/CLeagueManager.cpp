#include "GameClient/Manager/CLeagueManager.h"

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/CPlayer.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Table/TableRecords.h"
#include "GameClient/Table/TableView.h"
#include "Platform/Engine/VisTimer.h"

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
constexpr int32_t kDeclined = 0;
// The refresh bits of every part of the league window.
constexpr uint32_t kRefreshAll = 0x3F;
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

std::u16string LeagueUIText(uint16_t id)
{
    GameTableManager* tables = GameTableManager::GetInstance();
    const tb_UI_String* row = tables ? tables->FindUIString(id) : nullptr;
    return row ? std::u16string(row->text) : std::u16string();
}

uint32_t LeagueMyPlayerId()
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    return objects ? objects->GetMyPlayerID() : 0xFFFFFFFFu;
}

float EngineTime()
{
    return Vision::GetTimer()->GetTime();
}
} // namespace

void CLeagueManager::Reset()
{
    ResetLeagueInfo();
    m_invitation = Invitation{};
    m_boardCoolDown = 0;
    m_coolDownAccumulator = 0.0f;
    m_noticeShown = false;
}

void CLeagueManager::Release()
{
    ClearMembers();
    m_boardCoolDown = 0;
}

void CLeagueManager::SetMyLeagueInfo(const STLeagueInfo* info)
{
    if (!info) return;
    m_myLeague = *info;
    m_myLeague.amount = m_myLeague.ShownAmount();
    m_inLeague = true;
    // The member records that follow set the cool-down again.
    SetBoardCoolDown(0);
    if (m_services.setInventorySlotCount)
        m_services.setInventorySlotCount(FindInventorySlotCount(m_myLeague.Level()));
}

void CLeagueManager::ResetLeagueInfo(bool clearInventory)
{
    m_inLeague = false;
    m_myLeague = STLeagueInfo{};
    ClearMembers();
    if (m_services.refreshLeagueWindow) m_services.refreshLeagueWindow(kRefreshAll);
    if (clearInventory && m_services.clearLeagueInventory) m_services.clearLeagueInventory();
}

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
    const int64_t elapsed = std::max<int64_t>(ServerTime() - postTime, 0);
    return std::max<int64_t>(kBoardPostCoolDownSeconds - elapsed, 0);
}

void CLeagueManager::SetBoardCoolDown(int64_t seconds)
{
    m_boardCoolDown = std::max<int64_t>(seconds, 0);
    m_coolDownAccumulator = 0.0f;
}

void CLeagueManager::RemoveMember(uint32_t charId)
{
    m_members.erase(charId);
    RefreshNamePlate(charId);
}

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

void CLeagueManager::RefreshNamePlate(uint32_t charId) const
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    CPlayer* player = objects ? objects->GetPlayer(charId) : nullptr;
    if (!player) return;
    player->UpdateNameTag();
    player->RefreshHeadUpNameVisibility();
}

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
            m_myLeague.masterId = static_cast<int32_t>(member.charId);
            m_myLeague.masterName = member.name;
            newFound = true;
        }
        if (oldFound && newFound) break;
    }
}

uint32_t CLeagueManager::GetGradeRights(int32_t grade) const
{
    if (!m_inLeague || grade < 0 || grade >= kGradeCount) return 0;
    return m_myLeague.GradeRights(static_cast<size_t>(grade));
}

int32_t CLeagueManager::GetGradeWithdrawal(int32_t grade) const
{
    if (!m_inLeague || grade < 0 || grade >= kGradeCount) return 0;
    return m_myLeague.authRights[static_cast<size_t>(grade)];
}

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

void CLeagueManager::ChangeCard(uint32_t leagueId, int32_t cardId)
{
    if (!m_inLeague || static_cast<uint32_t>(m_myLeague.leagueId) != leagueId) return;
    m_myLeague.value7 = cardId;
    if (m_services.refreshLeagueWindow) m_services.refreshLeagueWindow(kRefreshCard);
}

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

void CLeagueManager::Update(float frameTime)
{
    PostLeagueNotice();
    ShowInvitationBox();
    CountDownBoardCoolDown(frameTime);
}

// Only at the first frame of the play scene in a run of the program, whether or not there is a notice to show.
void CLeagueManager::PostLeagueNotice()
{
    if (m_noticeShown) return;
    m_noticeShown = true;
    if (m_inLeague && !m_myLeague.notice.empty() && m_services.postLeagueLine)
        m_services.postLeagueLine(LeagueUIText(kLeagueNoticeText));
}

void CLeagueManager::ShowInvitationBox()
{
    if (!m_invitation.pending || m_invitation.boxShown || !m_services.openInvitationBox) return;
    const float elapsed = EngineTime() - m_invitation.startTime;
    if (m_services.openInvitationBox(kLeagueInvitationPopup, m_invitation.inviterName, m_invitation.leagueName, elapsed,
                                     [this](int32_t button) { return AnswerInvitation(button); }))
        m_invitation.boxShown = true;
}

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
    if (m_boardCoolDown <= 0) SetBoardCoolDown(0);
}
