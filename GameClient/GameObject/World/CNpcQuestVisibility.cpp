// Whether an NPC shows depends on the player's quests: the row says whether it stands there at first, and each of
// its two episodes, once far enough along, turns that around. A change inside a maze is reported to the server,
// which can then tell a missing NPC from a hidden one.
#include "GameClient/GameObject/World/CNpc.h"

#include "GameClient/Core/CGeneral.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/EntityVisibility.h"
#include "GameClient/Manager/CQuestMgr.h"
#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/System/ProcessObjects.h"
#include "GameClient/Table/Records/MakeToModeRecords.h"
#include "GameClient/Table/Records/MonsterToRandomChangeRecords.h"
#include "Platform/OS/WinFormat.h"

#include <array>

namespace
{
constexpr uint8_t kVisibilityReportKind = 8;
constexpr std::array<uint8_t, 2> kUnreportedMazeKinds = {5, 11};
constexpr int32_t kQuestReadyToReport = 5;
constexpr int32_t kQuestDone = 7;
constexpr float kShowFadeSeconds = 0.5f;

// The row's episode conditions: an episode id (0: none) and whether only a finished quest counts.
struct EpisodeCondition
{
    uint32_t episodeId;
    uint8_t onlyDone;
};

std::array<EpisodeCondition, 2> EpisodeConditionsOf(const tb_NPC& row)
{
    return {EpisodeCondition{row.f14, row.f15}, EpisodeCondition{row.f16, row.f17}};
}

// 0 when the condition does not hold, else why: 1 the episode is complete, 2 its quest is ready to report or
// done, 3 its quest is done (the condition that takes only a finished quest).
int32_t ConditionCause(const EpisodeCondition& condition)
{
    const CQuestMgr& quests = CQuestMgr::GetInstance();
    if (quests.IsCompleteEpisode(condition.episodeId)) return 1;
    const EpisodeInfo* episode = quests.FindQuest(condition.episodeId);
    if (!episode) return 0;
    const int32_t state = episode->status;
    if (condition.onlyDone == 0) return state == kQuestReadyToReport || state == kQuestDone ? 2 : 0;
    return condition.onlyDone == 1 && state == kQuestDone ? 3 : 0;
}

bool IsVisibilityFrozen()
{
    const CGeneral* general = CGeneral::GetInstance();
    if (general && general->m_iTestClient != 0) return true;
    if (g_Process.IsCutScenePlaying()) return true;
    const CMyPlayer* me = CObjectMng::FindMyPlayer();
    return me && me->IsPlayingWinPose();
}

bool IsReportedMaze()
{
    const tb_Maze_Info* maze = WorldResourceHandler::GetInstance().GetCurrentMazeRow();
    if (!maze) return false;
    for (const uint8_t kind : kUnreportedMazeKinds)
        if (maze->kind == kind) return false;
    return true;
}
} // namespace

void CNpc::RefreshQuestMark()
{
    uint32_t episode = 0;
    const int32_t status = CQuestMgr::GetInstance().GetEpisodeStatusByNPCID(static_cast<uint32_t>(GetResourceIndex()), episode);
    SetQuestIcon(status, episode);
}

void CNpc::UpdateQuestIcon(int32_t)
{
    if (!IsShown() || g_Process.IsCutScenePlaying()) return;
    RefreshQuestMark();
}

void CNpc::UpdateQuestVisibility(int32_t reason)
{
    if (!m_pNpcRow || IsVisibilityFrozen()) return;
    bool shown = InitiallyShown();
    const bool visibleNow = GetVisibleBitmask() == EntityVisibility::kAllContexts;
    std::array<int32_t, 2> causes{};
    const std::array<EpisodeCondition, 2> conditions = EpisodeConditionsOf(*m_pNpcRow);
    for (size_t k = 0; k < conditions.size(); ++k)
    {
        if (conditions[k].episodeId == 0) continue;
        causes[k] = ConditionCause(conditions[k]);
        if (causes[k] != 0) shown = !shown;
    }
    if (m_iQuestState == CQuestMgr::kNpcTalkCondition || m_iQuestState == kQuestDone) shown = true;
    SetShow(shown);
    const float alpha = shown ? 1.0f : 0.0f;
    if (GetAlpha() != alpha) Fade().SetAlphaFade(GetAlpha(), alpha, kShowFadeSeconds, 0);
    if (visibleNow == shown || !IsReportedMaze()) return;
    const hkvVec3 position = GetPosition();
    const std::string text =
        OS::Format("%d:%d %d/%d/%d %d/%d %0.2f/%0.2f/%0.2f", WorldResourceHandler::GetInstance().m_currentWorldId,
                   GetResourceIndex(), reason, causes[0], causes[1], visibleNow ? 1 : 0, shown ? 1 : 0, position.x,
                   position.y, position.z);
    CPacketParser::GetInstance().GetSocket().SendClientReport(kVisibilityReportKind, text);
}

bool CNpc::InitiallyShown() const
{
    return m_pNpcRow && m_pNpcRow->f12_13[0] != 0;
}

bool CNpc::HasNoCollision() const
{
    return m_pNpcRow && m_pNpcRow->f12_13[1] == kNoCollision;
}
