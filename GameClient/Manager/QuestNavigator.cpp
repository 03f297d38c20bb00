/*
 * Turns the warp table into a graph and finds the route with the fewest warps in it. Build must
 * run first; FindStartPoint then resolves both ends to nodes and lets Search walk the links, with
 * the route under trial in m_currentPath and the best one so far in m_bestPath. Nodes and links
 * are owned by the two maps and everything else holds plain pointers to them, so a route handed
 * out is valid only until the next Build.
 */
#include "GameClient/Manager/QuestNavigator.h"
#include "GameClient/Manager/WorldResourceHandler.h"

#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/MakeToModeRecords.h"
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

// A maze group decides the kind of place: {5, 3, 12, 1} becomes {0, 3, 12, 1}, while {5, 0, 12, 1}
// becomes {5, 0, 0, 0}. Without this, one place could end up as several nodes.
NaviLocation NaviLocation::Normalised() const
{
    if (mazeGroup != 0) return {0, mazeGroup, mazeId, sector};
    return {district, 0, 0, 0};
}

// Not an ordering or an equality: sectors 1 and 2 both match sector 0 but not each other. The node
// map therefore compares keys exactly and leaves this test to the search.
bool NaviLocation::Matches(const NaviLocation& a, const NaviLocation& b)
{
    return a.district == b.district && a.mazeGroup == b.mazeGroup &&
           (a.mazeId == b.mazeId || a.mazeId == 0 || b.mazeId == 0) &&
           (a.sector == b.sector || a.sector == 0 || b.sector == 0);
}

// Gives the same node for equal locations, which is what joins one warp's destination to the next
// warp's source.
NaviNode& QuestNavigator::NodeOf(const NaviLocation& location)
{
    std::unique_ptr<NaviNode>& node = m_nodes[location];
    if (!node)
    {
        node = std::make_unique<NaviNode>();
        node->location = location;
    }
    return *node;
}

void QuestNavigator::Build()
{
    // The paths go first, since they point into the nodes and links freed below.
    m_bestPath.clear();
    m_currentPath.clear();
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
    }
}

NaviNode* QuestNavigator::FindDestPoint(const NaviLocation& current, const NaviLocation& destination) const
{
    NaviLocation wanted = destination;
    if (wanted.mazeGroup != 0)
    {
        wanted.district = 0;
        // An open maze id within the player's own group means the maze the player is in: from
        // group 3, maze 12, a destination of group 3, maze 0 becomes maze 12.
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
        // With a part left open, the first fitting node in key order is taken, so the lowest maze
        // id and then the lowest sector win. The search then aims at that node's own location.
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
    m_currentPath.clear();
    m_bestPath.clear();
    m_visits = 0;
    NaviLocation start = current;
    if (start.mazeGroup != 0) start.district = 0;
    NaviNode* startNode = nullptr;
    if (const auto found = m_nodes.find(start); found != m_nodes.end())
        startNode = found->second.get();
    else
        LogMissingNaviPlace("QuestNavi>> Not exist start point (District:%d / MazeGroup:%d / MazeID:%d / Sector:%d)", current);
    // Looked up even when the start is missing, so that each missing end gets its log line.
    NaviNode* destinationNode = FindDestPoint(current, destination);
    if (startNode && destinationNode) Search(startNode, destinationNode);
    // When the start already matches the destination, the route is one pair with a null link, not
    // an empty route.
    return m_bestPath;
}

bool QuestNavigator::IsOnCurrentPath(const NaviLocation& location) const
{
    return std::any_of(m_currentPath.begin(), m_currentPath.end(), [&](const std::pair<NaviNode*, NaviLink*>& step)
                       { return NaviLocation::Matches(step.first->location, location); });
}

// Depth first over the simple routes, each link in table order, a route kept only when it has fewer warps than the
// best one found so far (so the first of equal length wins). The bound is read once on entry: a route found deeper
// does not tighten the siblings that follow. The visits are counted and a route's length is bounded so that a warp
// table of many crossing or very long routes cannot hold the frame or exhaust the stack.
void QuestNavigator::Search(NaviNode* node, const NaviNode* destination)
{
    // Once the limit is passed, each further call returns here, so the recursion unwinds quickly,
    // the message appears once and the best route found until then stands.
    if (++m_visits > kMaxSearchVisits)
    {
        if (m_visits == kMaxSearchVisits + 1)
            CDebugLog::GetInstance()->ShowLog(0, "QuestNavigator::Search>> stopped after %u places", kMaxSearchVisits);
        return;
    }
    // A stored route has one more pair than it has warps: A to B to C is three pairs and two
    // warps, so best is 2. Zero means that no route has been found yet.
    const size_t best = m_bestPath.empty() ? 0 : m_bestPath.size() - 1;
    if (NaviLocation::Matches(node->location, destination->location))
    {
        if (best == 0 || m_currentPath.size() < best)
        {
            m_bestPath = m_currentPath;
            m_bestPath.emplace_back(node, nullptr);
        }
        return;
    }
    // Checked after the destination test, so a destination reached by the 256th warp still counts.
    if (m_currentPath.size() >= kMaxRouteWarps) return;
    for (NaviLink* link : node->links)
    {
        // The test is by match, so a place with sector 0 on the path also shuts out the other
        // sectors of that maze.
        if (!link->destination || IsOnCurrentPath(link->destination->location)) continue;
        m_currentPath.emplace_back(node, link);
        // The size already includes the warp just added. With a best of 3, a path of 3 warps is
        // still entered, but the stricter test at the destination drops it.
        if (best == 0 || m_currentPath.size() <= best) Search(link->destination, destination);
        m_currentPath.pop_back();
    }
}

NaviLocation QuestNavigator::PlayerPlace(int32_t currentSector)
{
    constexpr int32_t kDistrictZone = 0;
    constexpr int32_t kMazeZone = 1;
    const WorldResourceHandler& world = WorldResourceHandler::GetInstance();
    NaviLocation place;
    if (world.m_zoneKind == kDistrictZone)
    {
        place.district = static_cast<uint16_t>(world.m_currentWorldId);
        return place;
    }
    const tb_Maze_Info* maze = world.m_zoneKind == kMazeZone ? world.GetCurrentMazeRow() : nullptr;
    if (!maze) return place;
    // The district stays 0, so the place is already in the normalised form that the node map uses.
    place.mazeGroup = maze->f3;
    place.mazeId = maze->id;
    place.sector = static_cast<uint16_t>(currentSector);
    return place;
}
