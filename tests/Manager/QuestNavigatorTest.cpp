// The routes of warps the quest navigator finds over a real warp table in a temporary data root.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "GameClient/Manager/QuestNavigator.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableRecords.h"
#include "tests/Support/LogCapture.h"
#include "tests/Support/TableFiles.h"
#include "tests/Support/TempDir.h"

namespace
{
NaviLocation NaviDistrict(uint16_t id)
{
    return {id, 0, 0, 0};
}

// A maze place has district 0. A maze id or sector of 0 stands for any, as the matching test at
// the end shows.
NaviLocation NaviMaze(uint16_t group, int32_t maze, uint16_t sector)
{
    return {0, group, maze, sector};
}

tb_Navigation_Warpmap NaviWarp(uint32_t id, uint16_t portal, const NaviLocation& from, const NaviLocation& to)
{
    // The row starts zeroed, so a column not set below is 0 in the written table.
    tb_Navigation_Warpmap row{};
    row.id = id;
    row.portalId = portal;
    row.sourceDistrict = from.district;
    row.sourceMazeGroup = from.mazeGroup;
    row.sourceMazeId = static_cast<uint32_t>(from.mazeId);
    row.sourceSector = from.sector;
    row.destDistrict = to.district;
    row.destMazeGroup = to.mazeGroup;
    row.destMazeId = static_cast<uint32_t>(to.mazeId);
    row.destSector = to.sector;
    return row;
}

// The portals of a route's warps, in order; the destination's pair adds a 0.
std::vector<uint32_t> RoutePortals(const NaviRoute& route)
{
    std::vector<uint32_t> portals;
    // The link is null in the destination's pair, as no warp is taken from there. Two warps
    // therefore give three numbers, such as {11, 14, 0}; standing at the destination gives {0},
    // while no route gives an empty list.
    for (const auto& [node, link] : route)
        portals.push_back(link ? link->portalId : 0);
    return portals;
}

class QuestNavigatorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The empty tables come first, so that the warp table written next takes the place of its
        // empty one.
        Testing::WriteEmptyTables(root);
        // NaviDistrict 1 leads to district 2 by two routes of two warps (through 3 first in table order, then
        // through 4), to district 5 through a cycle 2 -> 6 -> 2, and into maze group 30.
        Testing::WriteTable(root, "tb_Navigation_Warpmap",
                            std::vector<tb_Navigation_Warpmap>{
                                NaviWarp(1, 11, NaviDistrict(1), NaviDistrict(4)),
                                NaviWarp(2, 12, NaviDistrict(1), NaviDistrict(3)),
                                NaviWarp(3, 13, NaviDistrict(3), NaviDistrict(2)),
                                NaviWarp(4, 14, NaviDistrict(4), NaviDistrict(2)),
                                NaviWarp(5, 15, NaviDistrict(2), NaviDistrict(6)),
                                NaviWarp(6, 16, NaviDistrict(6), NaviDistrict(2)),
                                NaviWarp(7, 17, NaviDistrict(6), NaviDistrict(5)),
                                NaviWarp(8, 18, NaviDistrict(1), NaviMaze(30, 301, 2)),
                                NaviWarp(9, 19, NaviMaze(30, 301, 2), NaviMaze(30, 301, 3)),
                                NaviWarp(10, 20, NaviMaze(30, 301, 3), NaviMaze(30, 302, 1)),
                                NaviWarp(11, 21, NaviDistrict(5), NaviDistrict(1)),
                            });
        ASSERT_TRUE(GameTableManager::GetInstance()->LoadAll(Testing::TableRoot(root)));
        // The graph is made from the loaded rows, so Build has to follow LoadAll.
        navigator.Build();
    }

    Testing::TempDir root;
    QuestNavigator navigator;
};

TEST_F(QuestNavigatorTest, TheGraphHasOneNodePerPlaceAndOneLinkPerWarp)
{
    EXPECT_EQ(navigator.GetLinkCount(), 11u);
    // Districts 1 to 6 and the maze places 301/2, 301/3 and 302/1 make 9. A place named by several
    // warps counts once.
    EXPECT_EQ(navigator.GetNodeCount(), 9u);
}

// Portals 11 and 14 (over district 4) and portals 12 and 13 (over district 3) both reach district
// 2 in two warps; the row of 11 stands before the row of 12, so 11 wins. To district 5 the route
// goes on through 15 to district 6 and 17 to district 5, without taking 16 back to 2.
TEST_F(QuestNavigatorTest, RoutesHaveTheFewestWarpsAndTakeTheFirstWarpsInTableOrderOnTies)
{
    const struct
    {
        NaviLocation from;
        // A maze destination may be incomplete. From district 1, group 30 alone ends at maze 301
        // sector 2, one warp away by portal 18. From inside maze 301, sector 3 with maze id 0 is
        // taken as sector 3 of maze 301, reached by portal 19.
        NaviLocation to;
        std::vector<uint32_t> portals;
        const char* why;
    } cases[] = {
        {NaviDistrict(1), NaviDistrict(1), {0}, "standing at the destination: one pair"},
        {NaviDistrict(1), NaviDistrict(2), {11, 14, 0}, "equal hops: the route through the first warp in table order"},
        {NaviDistrict(1), NaviDistrict(5), {11, 14, 15, 17, 0}, "the cycle 2 -> 6 -> 2 is not walked round"},
        {NaviDistrict(5), NaviDistrict(2), {21, 11, 14, 0}, ""},
        {NaviDistrict(1), NaviMaze(30, 0, 0), {18, 0}, "a maze group alone: its first node in key order"},
        {NaviMaze(30, 301, 2), NaviMaze(30, 0, 3), {19, 0}, "the current maze group's own maze"},
        {NaviDistrict(1), NaviMaze(30, 302, 1), {18, 19, 20, 0}, ""},
        {NaviDistrict(2), NaviDistrict(3), {15, 17, 21, 12, 0}, ""},
        {NaviMaze(30, 302, 1), NaviDistrict(1), {}, "no warp leads back"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(RoutePortals(navigator.FindStartPoint(c.from, c.to)), c.portals);
    }
}

// From maze 401 sector 1 the shortest route runs through a place of any sector of maze 401, which matches the start
// already on the route: the search leaves that place out and takes the longer route.
TEST_F(QuestNavigatorTest, ARouteNeverComesBackToAPlaceMatchingOneAlreadyOnIt)
{
    // The short way would be 31, 32, 33, but portal 32 leads to maze 401 sector 0, which matches
    // the start's sector 1. Without that place 31, 34, 35, 36 remains: four warps instead of
    // three.
    const NaviLocation start = NaviMaze(40, 401, 1);
    const NaviLocation hall = NaviMaze(41, 411, 1);
    const NaviLocation goal = NaviMaze(42, 421, 1);
    Testing::WriteTable(root, "tb_Navigation_Warpmap",
                        std::vector<tb_Navigation_Warpmap>{
                            NaviWarp(1, 31, start, hall),
                            NaviWarp(2, 32, hall, NaviMaze(40, 401, 0)),
                            NaviWarp(3, 33, NaviMaze(40, 401, 0), goal),
                            NaviWarp(4, 34, hall, NaviMaze(43, 431, 1)),
                            NaviWarp(5, 35, NaviMaze(43, 431, 1), NaviMaze(44, 441, 1)),
                            NaviWarp(6, 36, NaviMaze(44, 441, 1), goal),
                        });
    // The new table replaces the one from SetUp, so both loading and building have to be done
    // again.
    ASSERT_TRUE(GameTableManager::GetInstance()->LoadAll(Testing::TableRoot(root)));
    navigator.Build();
    // The extra parentheses keep the macro from splitting the list at its commas.
    EXPECT_EQ(RoutePortals(navigator.FindStartPoint(start, goal)), (std::vector<uint32_t>{31, 34, 35, 36, 0}));
}

// A warp table of one long chain: the route stops growing at its bound and none is found beyond it.
TEST_F(QuestNavigatorTest, ARouteLongerThanTheBoundIsNotFollowed)
{
    std::vector<tb_Navigation_Warpmap> chain;
    // District n leads by portal n to district n + 1, so the 300 warps join districts 1 to 301 in
    // one line.
    for (uint16_t id = 1; id <= 300; ++id)
        chain.push_back(NaviWarp(id, id, NaviDistrict(id), NaviDistrict(static_cast<uint16_t>(id + 1))));
    Testing::WriteTable(root, "tb_Navigation_Warpmap", chain);
    ASSERT_TRUE(GameTableManager::GetInstance()->LoadAll(Testing::TableRoot(root)));
    navigator.Build();
    // The 100 warps and the destination's pair make 101, still within the bound. The 300 warps to
    // district 301 are beyond it, and the result is then empty, not a route cut short.
    EXPECT_EQ(navigator.FindStartPoint(NaviDistrict(1), NaviDistrict(101)).size(), 101u);
    EXPECT_TRUE(navigator.FindStartPoint(NaviDistrict(1), NaviDistrict(301)).empty());
}

TEST_F(QuestNavigatorTest, MissingPlacesAreLoggedAndGiveNoRoute)
{
    // The capture has to exist before the first search. The expected messages differ in their
    // text, so a line logged by an earlier search cannot satisfy a later check.
    Testing::LogCapture log;
    EXPECT_TRUE(navigator.FindStartPoint(NaviDistrict(9), NaviDistrict(2)).empty());
    EXPECT_TRUE(log.Contains("QuestNavi>> Not exist start point (District:9 / MazeGroup:0 / MazeID:0 / Sector:0)"));
    EXPECT_TRUE(navigator.FindStartPoint(NaviDistrict(1), NaviDistrict(8)).empty());
    EXPECT_TRUE(log.Contains("QuestNavi>> Not exist dest point (District:8 / MazeGroup:0 / MazeID:0 / Sector:0)"));
    // The number in the message tells the kinds of failure apart: (3) for a maze group given
    // without a maze id, (2) for a full maze place whose sector is not in the graph, and no number
    // for a district.
    EXPECT_TRUE(navigator.FindStartPoint(NaviDistrict(1), NaviMaze(40, 0, 0)).empty());
    EXPECT_TRUE(log.Contains("QuestNavi>> Not exist dest point(3) (District:0 / MazeGroup:40 / MazeID:0 / Sector:0)"));
    EXPECT_TRUE(navigator.FindStartPoint(NaviDistrict(1), NaviMaze(30, 301, 9)).empty());
    EXPECT_TRUE(log.Contains("QuestNavi>> Not exist dest point(2) (District:0 / MazeGroup:30 / MazeID:301 / Sector:9)"));
}

// Maze id and sector are compared separately, and both have to pass: mazes 6 and 7 do not match
// although their sector 2 is the same, and sectors 1 and 2 do not match within maze 7.
TEST(NaviLocationTest, PlacesMatchWhereTheirMazeIdsAndSectorsAgreeOrOneIsAny)
{
    EXPECT_TRUE(NaviLocation::Matches(NaviMaze(3, 0, 2), NaviMaze(3, 7, 2)));
    EXPECT_TRUE(NaviLocation::Matches(NaviMaze(3, 7, 0), NaviMaze(3, 7, 2)));
    EXPECT_FALSE(NaviLocation::Matches(NaviMaze(3, 6, 2), NaviMaze(3, 7, 2)));
    EXPECT_FALSE(NaviLocation::Matches(NaviMaze(3, 7, 1), NaviMaze(3, 7, 2)));
    EXPECT_FALSE(NaviLocation::Matches(NaviDistrict(1), NaviDistrict(2)));
    // The maze group decides the kind of place: with group 3 the district 5 is dropped, with group
    // 0 the district stays and maze id 7 and sector 2 are dropped.
    EXPECT_EQ((NaviLocation{5, 3, 7, 2}.Normalised()), NaviMaze(3, 7, 2)) << "a maze place has no district";
    EXPECT_EQ((NaviLocation{5, 0, 7, 2}.Normalised()), NaviDistrict(5)) << "a district place has no maze";
}
} // namespace
