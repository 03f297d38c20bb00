#pragma once
// The routes of warps between places: a graph whose nodes are places (a district, or a sector of a maze) and
// whose edges are the one-way warps of the warp table, searched for the route with the fewest warps from where
// the player stands to where a quest leads. The quest tracker and the compass keep one each.
#include <compare>
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

struct tb_Navigation_Warpmap;
struct NaviNode;

// A place. Normalised before it is stored or looked up: a maze place has no district, a district place no maze.
struct NaviLocation
{
    uint16_t district = 0;
    uint16_t mazeGroup = 0;
    // 0: any maze of the group.
    int32_t mazeId = 0;
    // 0: any sector.
    uint16_t sector = 0;

    NaviLocation Normalised() const;
    // Equal districts and maze groups; maze ids and sectors equal wherever neither is 0.
    static bool Matches(const NaviLocation& a, const NaviLocation& b);
    auto operator<=>(const NaviLocation&) const = default;
};

struct NaviLink
{
    uint32_t warpId = 0;
    const tb_Navigation_Warpmap* record = nullptr;
    uint32_t portalId = 0;
    uint32_t hopCost = 1;
    NaviNode* destination = nullptr;
};

struct NaviNode
{
    NaviLocation location;
    // In table order.
    std::vector<NaviLink*> links;
};

// A route: each link leaves its node; the last pair is the destination node without a link.
using NaviRoute = std::vector<std::pair<NaviNode*, NaviLink*>>;

class QuestNavigator
{
public:
    QuestNavigator() = default;
    QuestNavigator(const QuestNavigator&) = delete;
    QuestNavigator& operator=(const QuestNavigator&) = delete;

    // (Re)builds the places and warps from the warp table.
    void Build();
    // Where the player stands: the district in a district; in a maze its group, the maze and the current sector
    // (all zero without the maze's row); nowhere in other zones.
    static NaviLocation PlayerPlace(int32_t currentSector);
    NaviNode* FindDestPoint(const NaviLocation& current, const NaviLocation& destination) const;
    // The route from the current place's node to the destination's; empty when either is missing or no route
    // leads there.
    NaviRoute FindStartPoint(const NaviLocation& current, const NaviLocation& destination);

    size_t GetNodeCount() const { return m_nodes.size(); }
    size_t GetLinkCount() const { return m_links.size(); }

private:
    // The places a search visits at most for one route, and the warps a route holds at most (the recursion's
    // depth).
    static constexpr uint32_t kMaxSearchVisits = 1000000;
    static constexpr size_t kMaxRouteWarps = 256;

    // The route with the fewest warps from the node to a place matching the destination that never comes back
    // to a place matching one already on it; among routes of equal length, the first found in table order.
    void Search(NaviNode* node, const NaviNode* destination);
    bool IsOnCurrentPath(const NaviLocation& location) const;
    NaviNode& NodeOf(const NaviLocation& location);

    std::map<NaviLocation, std::unique_ptr<NaviNode>> m_nodes;
    std::map<uint32_t, std::unique_ptr<NaviLink>> m_links;
    NaviRoute m_currentPath;
    NaviRoute m_bestPath;
    uint32_t m_visits = 0;
};
