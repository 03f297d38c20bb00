#include "GameClient/UI/Quest/QuestAlram.h"

#include <utility>

#include "GameClient/Manager/CQuestMgr.h"
#include "GameClient/System/GameWorldManager.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"

namespace
{
VEventBox* FindBox(int32_t id)
{
    return id != 0 ? VGamePlugInSceneManager::GetInstance().FindEventBox(id) : nullptr;
}
} // namespace

void QuestAlram::SetPath(std::vector<QuestNaviStep> path)
{
    m_path = std::move(path);
    m_stepIndex = 0;
    AimAtCurrentStep();
}

bool QuestAlram::OnWarp(int32_t portalId)
{
    // Routes advance only inside a maze; in a district the route is found again once the zone has loaded.
    if (m_stepIndex >= m_path.size() || !m_path[m_stepIndex].hasWarp) return false;
    if (GameWorldManager::s_currentWorldKind != GameWorldManager::kMaze) return false;
    if (m_path[m_stepIndex].warp.portalId != portalId) return false;
    if (!CQuestMgr::GetInstance().HasEpisode(m_episodeId)) return false;
    // The last step never has a warp, so the next index is inside the route.
    ++m_stepIndex;
    AimAtCurrentStep();
    return true;
}

void QuestAlram::ClearNavigation()
{
    m_target = nullptr;
    m_path.clear();
    m_stepIndex = 0;
}

void QuestAlram::AimAtCurrentStep()
{
    if (m_stepIndex >= m_path.size())
    {
        m_target = nullptr;
        return;
    }
    const QuestNaviStep& step = m_path[m_stepIndex];
    m_target = FindBox(step.hasWarp ? step.warp.portalId : m_finalTargetBoxId);
}
