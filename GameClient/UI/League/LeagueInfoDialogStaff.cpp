#include "GameClient/UI/League/LeagueInfoDialog_cl.h"

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/CLeagueManager.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Table/Records/MakeToModeRecords.h"
#include "GameClient/Text/UIText.h"

namespace
{
constexpr uint16_t kMemberOnlineText = 2501;
// The member list's order: the master, then the positions from the highest to the ordinary member.
constexpr uint8_t kStaffListPositions[] = {CLeagueManager::kMasterGrade, 7, 6, 5, 4, 3, 2, 1, 0};

uint32_t StaffListPlayerId()
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    return objects ? objects->GetMyPlayerID() : 0xFFFFFFFFu;
}

// "Online", else how long ago an offline member logged out (nothing when the server sent no time).
std::u16string MemberStatusText(const STLeagueMemberInfo& member)
{
    if (member.value5 != 0) return GetUIString(kMemberOnlineText);
    std::u16string since;
    if (member.value13 > 0) LeagueInfoDialog_cl::FormatElapsedTime(member.value13, since);
    return since;
}
} // namespace

void LeagueInfoDialog_cl::RefreshStaffList() const
{
    if (!CLeagueManager::GetInstance().IsInLeague()) return;
    InvokeRoot("SetStaffListClear");
    for (const uint8_t position : kStaffListPositions)
        AddStaffListRows(position);
}

void LeagueInfoDialog_cl::AddStaffListRows(uint8_t position) const
{
    const CLeagueManager& leagues = CLeagueManager::GetInstance();
    const uint32_t myId = StaffListPlayerId();
    const STLeagueMemberInfo* me = leagues.FindMember(myId);
    if (!me) return;
    const std::u16string positionName = leagues.GetLeagueText(position);
    const bool mayManage = me->Grade() == CLeagueManager::kMasterGrade ||
                           leagues.HasAuthority(myId, kPositionAuthority) || leagues.HasAuthority(myId, kKickAuthority);
    for (const auto& [charId, member] : leagues.GetMembers())
    {
        if (member.Grade() != position) continue;
        const bool manageable = mayManage && charId != myId && me->Grade() > member.Grade();
        InvokeRoot("SetStaffList",
                   VScaleformValueArg{member.name, DecimalText(member.value9), GetCharacterInfoText(member.value11),
                                      positionName, GetLocationName(member.value6), MemberStatusText(member),
                                      member.value5 != 0, charId, manageable});
        // The league has one master.
        if (position == CLeagueManager::kMasterGrade) return;
    }
}

std::u16string LeagueInfoDialog_cl::GetLocationName(int16_t locationId)
{
    const GameTableManager* tables = GameTableManager::GetInstance();
    if (!tables) return {};
    if (const tb_district* district = tables->GetDistrict(locationId)) return GetUIString(district->nameTextId);
    if (const tb_Maze_Info* maze = tables->GetMazeInfo(static_cast<uint16_t>(locationId)))
        return GetUIString(maze->nameTextId);
    return {};
}
