// The daily missions and collections of the online road: the server's mission and collection messages reach the
// mission and collection managers of the shipped program, which the console command "MissionState" prints.
#include "GameClient/Manager/CWeeklyMissionManager.h"
#include "GameClient/Network/Records/CommonRecords.h"
#include "GameClient/Network/Records/FeatureRecords.h"
#include "GameClient/Network/Records/WorldRecords.h"
#include "tests/EndToEnd/OnlineMazeRoad.h"
#include "tests/EndToEnd/SampleClient.h"
#include "tests/Support/PeerRecord.h"
#include "tests/Support/ProtocolPeer.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// The test maze of the sample tables and the Warrior's test weapon.

// The sample daily missions: ordinary ones, the timed one and the event one.
constexpr int32_t kRoadOrdinaryMission = 101;
constexpr int32_t kRoadTimedMission = 102;
constexpr int32_t kRoadEventMission = 107;
constexpr int64_t kRoadWeekStart = 1797000000;

STDailyMissionInfo RoadMission(int32_t id, uint8_t state = 0, int32_t limitSeconds = 0)
{
    STDailyMissionInfo record;
    record.missionId = id;
    record.state = state;
    record.secondDuration = limitSeconds;
    return record;
}

Testing::PeerFields RoadMissionList()
{
    STDailyMissionList list;
    list.groups[2].missions = {RoadMission(kRoadOrdinaryMission), RoadMission(kRoadTimedMission, 0, 3), RoadMission(103), RoadMission(104),
                               RoadMission(105), RoadMission(106), RoadMission(kRoadEventMission)};
    return Testing::PeerFields().U8(1).Raw(Testing::PeerRecord(list).Data());
}

Testing::PeerFields RoadTracked(int32_t id)
{
    return Testing::PeerRecord(STIntByteRequest{id, 1});
}

// The sample collections: 1 of one part, 2 of two parts, 3 of three parts, with the complete bits 5, 6 and 7.
constexpr int32_t kRoadOnePartCollection = 1;
constexpr int32_t kRoadTwoPartCollection = 2;
constexpr int32_t kRoadThreePartCollection = 3;

Testing::PeerFields RoadCompletedCollections()
{
    STSoulMetryCompleteList bitmap;
    bitmap.bits[0] = 1u << 5; // collection 1
    return Testing::PeerRecord(bitmap);
}

// The tracker switch that the player script waits for, after the messages a road is about.
Testing::PeerFields RoadLastMessage()
{
    return Testing::PeerRecord(STIntByteRequest{kRoadOrdinaryMission, 0});
}

// The online road into the test maze with the log's information lines; the server answers the client's report
// that the maze has loaded (main 17, sub 34).
class MissionRoadTest : public Testing::OnlineMazeRoad
{
};

TEST_F(MissionRoadTest, TheDaysMissionsAreSortedAcceptedTrackedUpdatedAndTheTimedOneRunsOut)
{
    // The day's list, the timed mission accepted into the tracker, the ordinary one completed, and three more
    // tracked: a fifth tracked mission asks the server to drop the first one the tracker shows.
    peer.OnMessage(17, 34,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       to.Send(36, 1, RoadMissionList());
                       to.Send(36, 2, RoadTracked(kRoadTimedMission));
                       to.Send(36, 3, Testing::PeerRecord(STDailyMissionUpdate{{RoadMission(kRoadOrdinaryMission, 3)}}));
                       for (const int32_t id : {103, 104, 105, 106})
                           to.Send(36, 4, RoadTracked(id));
                   });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/missions.txt"));
    const Testing::ConsoleOnFailure console{result};
    ExpectExit(result, 0);
    const std::string text = Console(result);
    for (const char* line : {"receive_eSUB_CMD_DAILY_MISSION_LIST", "receive_eSUB_CMD_DAILY_MISSION_ACCEPT",
                             "receive_eSUB_CMD_DAILY_MISSION_UPDATE", "receive_eSUB_CMD_DAILY_MISSION_HELPER",
                             "MissionState>> daily 101 kind(1) state(3) progress(0) tracked(0)",
                             "MissionState>> daily 102 kind(2) state(1) progress(0) tracked(1) wait(0) limit(",
                             "MissionState>> daily 102 kind(2) state(2) progress(0) tracked(0) wait(0) limit(0)",
                             "MissionState>> daily 107 kind(3) state(0)"})
        EXPECT_TRUE(Contains(result, line)) << "missing: " << line;
    EXPECT_LT(text.find("MissionState>> daily 106"), text.find("MissionState>> daily 102"))
        << "the timed mission comes after the ordinary ones of its district";
    EXPECT_LT(text.find("MissionState>> daily 102"), text.find("MissionState>> daily 107")) << "the event one last";
    const auto drops = peer.ReceivedOf(36, 4);
    ASSERT_EQ(drops.size(), 1u) << "only the fifth tracked mission asks";
    Testing::PeerReader drop = drops.front().Reader();
    EXPECT_EQ(static_cast<int32_t>(drop.U32()), 103) << "the first tracked mission in the list";
    EXPECT_EQ(drop.U8(), 0) << "switched off";
}

TEST_F(MissionRoadTest, TheServersCollectionsAreListedCompletedAddedAndCollectedPartByPart)
{
    // The list (collection 2 with its first part), the completion bitmap (collection 1), collection 3 found
    // without a part and then with all three, and collection 2 completed with a reward.
    peer.OnMessage(17, 34,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       to.Send(36, 1, RoadMissionList());
                       to.Send(33, 1, Testing::PeerRecord(STSoulMetryList{{STSoulMetryInfo{kRoadTwoPartCollection, 0b01}}}));
                       to.Send(33, 2, RoadCompletedCollections());
                       to.Send(33, 3, Testing::PeerRecord(STSoulMetryInfo{kRoadThreePartCollection, 0}));
                       to.Send(33, 4, Testing::PeerRecord(STSoulMetryInfo{kRoadThreePartCollection, 0b111}));
                       to.Send(33, 5, Testing::PeerRecord(STSoulMetryComplete{kRoadTwoPartCollection, {{800000001, 5}}}));
                       to.Send(36, 4, RoadLastMessage());
                   });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/missions.txt"));
    const Testing::ConsoleOnFailure console{result};
    ExpectExit(result, 0);
    for (const char* line :
         {"receive_eSUB_CMD_SOULMETRY_LIST", "receive_eSUB_CMD_SOULMETRY_COMPLETE_LIST", "receive_eSUB_CMD_SOULMETRY_ADD",
          "receive_eSUB_CMD_SOULMETRY_UPDATE", "receive_eSUB_CMD_SOULMETRY_COMPLETE",
          "MissionState>> collection 2 state(1) parts(2 10000) new(0)",
          "MissionState>> collection 1 state(1) parts(1 10000) new(0)",
          "MissionState>> collection 3 state(3) parts(3 11100) new(1)"})
        EXPECT_TRUE(Contains(result, line)) << "missing: " << line;
}

TEST_F(MissionRoadTest, TheServersCollectionResetForgetsEveryCollection)
{
    peer.OnMessage(17, 34,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       to.Send(33, 1, Testing::PeerRecord(STSoulMetryList{{STSoulMetryInfo{kRoadTwoPartCollection, 0b01}}}));
                       to.Send(33, 6);
                       to.Send(36, 4, RoadLastMessage());
                   });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/missions.txt"));
    const Testing::ConsoleOnFailure console{result};
    ExpectExit(result, 0);
    EXPECT_TRUE(Contains(result, "receive_eSUB_CMD_SOULMETRY_RESET"));
    EXPECT_FALSE(Contains(result, "MissionState>> collection")) << "no collection is left";
}
// The week's missions: the server sends two week groups without days yet, in the order 5 then 3, and the week
// reward of group 3; the dialog shows the lowest group with its reward taken.
TEST_F(MissionRoadTest, TheLowestWeekGroupIsShownAndItsWeekRewardIsTaken)
{
    peer.OnMessage(17, 34,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       STWeeklyMissionList later;
                       later.values = {5, 0, 0};
                       to.Send(50, 1, Testing::PeerRecord(later));
                       STWeeklyMissionList first;
                       first.values = {3, 0, 1};
                       to.Send(50, 1, Testing::PeerRecord(first));
                       to.Send(50, 4, Testing::PeerRecord(STWeeklyWeekReward{3, 0, {}}));
                       to.Send(36, 4, RoadLastMessage());
                   });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/missions.txt"));
    const Testing::ConsoleOnFailure console{result};
    ExpectExit(result, 0);
    EXPECT_TRUE(Contains(result, "MissionState>> weekly selected(3) reward(2) days(0)"));
}

// The sample week group 3 with its two days (301: missions 3101 and 3102; 302: mission 3201). The server reports
// progress on 3101, gives the reward of 3102, refuses the reward of 3201 and reports a mission of no group.
TEST_F(MissionRoadTest, AWeekDaysMissionsTakeTheServersProgressAndRewards)
{
    peer.OnMessage(17, 34,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       // The week runs from the server's present day: without the clock there is no day.
                       to.Send(4, 3, Testing::PeerRecord(STServerTimeInfo{kRoadWeekStart}));
                       STWeeklyMissionList week;
                       week.values = {3, 0, 0};
                       week.value4 = kRoadWeekStart;
                       week.value5 = kRoadWeekStart + 7 * CWeeklyMissionManager::kSecondsPerDay;
                       week.groups[301].entries = {STWeeklyMissionEntry{3101, 0, 0, 0}, STWeeklyMissionEntry{3102, 5, 1, 0}};
                       week.groups[302].entries = {STWeeklyMissionEntry{3201, 0, 0, 0}};
                       to.Send(50, 1, Testing::PeerRecord(week));
                       to.Send(50, 2, Testing::PeerRecord(STWeeklyMissionEntry{3101, 4, 1, 0}));
                       to.Send(50, 2, Testing::PeerRecord(STWeeklyMissionEntry{9999, 7, 1, 0}));
                       to.Send(50, 3, Testing::PeerRecord(STWeeklyMissionReward{3, 301, 3102, 0, {}}));
                       to.Send(50, 3, Testing::PeerRecord(STWeeklyMissionReward{3, 302, 3201, 1, {}}));
                       to.Send(36, 4, RoadLastMessage());
                   });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/missions.txt"));
    const Testing::ConsoleOnFailure console{result};
    ExpectExit(result, 0);
    for (const char* line : {"MissionState>> weekly selected(3) reward(0) days(2)",
                             "MissionState>> weekly day 301 mission 3101 state(1) progress(4)",
                             "MissionState>> weekly day 301 mission 3102 state(2) progress(5)",
                             "MissionState>> weekly day 302 mission 3201 state(0) progress(0)"})
        EXPECT_TRUE(Contains(result, line)) << "missing: " << line;
    EXPECT_FALSE(Contains(result, "mission 3101 state(0)")) << "the progress report reached the mission";
    EXPECT_FALSE(Contains(result, "mission 9999")) << "a mission of no group is not added";
    EXPECT_TRUE(Contains(result, "[player] GameContainer: SetWeeklyMissionAlarmCount(3, "))
        << "the minimap's alarm names its week group first";
}
} // namespace
