#include "GameClient/Manager/QuestNavigator.h"

#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/MonsterToRandomChangeRecords.h"
#include "GameClient/Table/TableView.h"
#include "Platform/GamePlugin/CDebugLog.h"

#include <algorithm>
#include <cstdint>

namespace
{
void LogMissingNaviPlace(const char* format, const NaviLocation& place)
{
    CDebugLog::GetInstance()->ShowLog(2, format, int32_t{place.district}, int32_t{place.mazeGroup}, place.mazeId,
                                      int32_t{place.sector});
}
} // namespace

NaviLocation NaviLocation::Normalised() const
{
    if (mazeGroup != 0) return {0, mazeGroup, mazeId, sector};
    return {district, 0, 0, 0};
}

bool NaviLocation::Matches(const NaviLocation& a, const NaviLocation& b)
{
    return a.district == b.district && a.mazeGroup == b.mazeGroup &&
           (a.mazeId == b.mazeId || a.mazeId == 0 || b.mazeId == 0) &&
           (a.sector == b.sector || a.sector == 0 || b.sector == 0);
}

NaviNode& QuestNavigator::NodeOf(const NaviLocation& location)
{
    std::unique_ptr<NaviNode>& node = m_nodes[location];
    if (!node)
    {
        node = std::make_unique<NaviNode>();
        node->location = location;
        node->index = m_nodes.size() - 1;
    }
    return *node;
}

void QuestNavigator::Build()
{
    m_bestPath.clear();
    m_hops.clear();
    m_nodes.clear();
    m_links.clear();
    const GameTableManager* tables = GameTableManager::GetInstance();
    if (!tables) return;
    for (const tb_Navigation_Warpmap& row : tables->GetTable<tb_Navigation_Warpmap>())
    {
        auto link = std::make_unique<NaviLink>();
        link->warpId = row.id;
        link->record = &row;
        link->portalId = row.portalId;
        const NaviLocation destination{row.destDistrict, row.destMazeGroup, static_cast<int32_t>(row.destMazeId),
                                       row.destSector};
        link->destination = &NodeOf(destination.Normalised());
        NaviLink* stored = link.get();
        m_links[row.id] = std::move(link);
        const NaviLocation source{row.sourceDistrict, row.sourceMazeGroup, static_cast<int32_t>(row.sourceMazeId),
                                  row.sourceSector};
        NaviNode& from = NodeOf(source.Normalised());
        from.links.push_back(stored);
        stored->destination->sources.push_back(&from);
    }
}

NaviNode* QuestNavigator::FindDestPoint(const NaviLocation& current, const NaviLocation& destination) const
{
    NaviLocation wanted = destination;
    if (wanted.mazeGroup != 0)
    {
        wanted.district = 0;
        if (wanted.mazeId == 0 && wanted.mazeGroup == current.mazeGroup) wanted.mazeId = current.mazeId;
    }
    if (wanted.district != 0)
    {
        const auto found = m_nodes.find(wanted);
        if (found != m_nodes.end()) return found->second.get();
        LogMissingNaviPlace("QuestNavi>> Not exist dest point (District:%d / MazeGroup:%d / MazeID:%d / Sector:%d)",
                   destination);
        return nullptr;
    }
    if (wanted.mazeGroup == 0 || wanted.mazeId == 0 || wanted.sector == 0)
    {
        for (const auto& [location, node] : m_nodes)
        {
            if (location.mazeGroup != wanted.mazeGroup) continue;
            if (wanted.mazeId != 0 && location.mazeId != wanted.mazeId) continue;
            if (wanted.sector != 0 && location.sector != wanted.sector) continue;
            return node.get();
        }
        LogMissingNaviPlace("QuestNavi>> Not exist dest point(3) (District:%d / MazeGroup:%d / MazeID:%d / Sector:%d)",
                   destination);
        return nullptr;
    }
    const auto found = m_nodes.find(wanted);
    if (found != m_nodes.end()) return found->second.get();
    LogMissingNaviPlace("QuestNavi>> Not exist dest point(2) (District:%d / MazeGroup:%d / MazeID:%d / Sector:%d)",
               destination);
    return nullptr;
}

NaviRoute QuestNavigator::FindStartPoint(const NaviLocation& current, const NaviLocation& destination)
{
    m_bestPath.clear();
    NaviLocation start = current;
    if (start.mazeGroup != 0) start.district = 0;
    NaviNode* startNode = nullptr;
    if (const auto found = m_nodes.find(start); found != m_nodes.end())
        startNode = found->second.get();
    else
        LogMissingNaviPlace("QuestNavi>> Not exist start point (District:%d / MazeGroup:%d / MazeID:%d / Sector:%d)", current);
    NaviNode* destinationNode = FindDestPoint(current, destination);
    if (startNode && destinationNode) Search(startNode, destinationNode);
    return m_bestPath;
}

void QuestNavigator::Search(NaviNode* node, const NaviNode* destination)
{
    // Every place's distance to the destination, walking the warps backwards from each place that matches it.
    // A shortest route never comes back to a place, so the walk needs no guard against cycles of warps.
    constexpr uint32_t kUnreached = UINT32_MAX;
    m_hops.assign(m_nodes.size(), kUnreached);
    std::vector<NaviNode*> frontier;
    for (const auto& [location, candidate] : m_nodes)
    {
        if (!NaviLocation::Matches(location, destination->location)) continue;
        m_hops[candidate->index] = 0;
        frontier.push_back(candidate.get());
    }
    for (size_t next = 0; next < frontier.size(); ++next)
    {
        const NaviNode* reached = frontier[next];
        for (NaviNode* source : reached->sources)
        {
            if (m_hops[source->index] != kUnreached) continue;
            m_hops[source->index] = m_hops[reached->index] + 1;
            frontier.push_back(source);
        }
    }
    if (m_hops[node->index] == kUnreached) return;
    // Forward, each step takes the first warp in table order that brings the route one warp closer.
    while (m_hops[node->index] != 0)
    {
        const uint32_t remaining = m_hops[node->index];
        const auto step = std::find_if(node->links.begin(), node->links.end(),
                                       [&](const NaviLink* link)
                                       { return link->destination && m_hops[link->destination->index] + 1 == remaining; });
        m_bestPath.emplace_back(node, *step);
        node = (*step)->destination;
    }
    m_bestPath.emplace_back(node, nullptr);
}
