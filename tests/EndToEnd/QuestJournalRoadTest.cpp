// The quest journal, the quest tracker and the weekly missions on the online maze road
// (Scripts/Player/quest-journal.txt): the server accepts "Marsh Errand" (9001) for the tracker and lists the day's
// missions and the week group 3 with the server's time; the tracker shows the episode, the quick menu's quest
// button opens the journal on its page, whose tracker box, mission button and give-up button reach the server,
// whose replies take the episode from the tracker and empty the journal; the minimap's weekly alarm opens the
// week's window on its first day, whose reward buttons ask for the day shown and the group.
#include "GameClient/Network/Records/FeatureRecords.h"
#include "GameClient/Network/Records/PartyRecords.h"
#include "GameClient/Network/Records/WorldRecords.h"
#include "tests/EndToEnd/OnlineMazeRoad.h"
#include "tests/EndToEnd/SampleClient.h"
#include "tests/Support/PeerRecord.h"
#include "tests/Support/ProtocolPeer.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
constexpr int32_t kJournalRoadErrand = 9001;
constexpr int32_t kJournalRoadMission = 101;
constexpr uint8_t kJournalRoadWeek = 3;
constexpr int16_t kJournalRoadFirstDay = 301;
constexpr int32_t kJournalRoadWeekMission = 3101;
constexpr int64_t kJournalRoadWeekStart = 1900000000;
constexpr int64_t kJournalRoadDay = 86400;

class QuestJournalRoadTest : public Testing::OnlineMazeRoad
{
};

Testing::PeerFields JournalRoadMissions()
{
    STDailyMissionList list;
    STDailyMissionInfo mission;
    mission.missionId = kJournalRoadMission;
    list.groups[2].missions = {mission};
    return Testing::PeerFields().U8(1).Raw(Testing::PeerRecord(list).Data());
}

STWeeklyMissionList JournalRoadWeek()
{
    STWeeklyMissionList week;
    week.values = {kJournalRoadWeek, 0, 0};
    week.value4 = kJournalRoadWeekStart;
    week.value5 = kJournalRoadWeekStart + 2 * kJournalRoadDay;
    week.groups[kJournalRoadFirstDay].entries = {STWeeklyMissionEntry{kJournalRoadWeekMission, 2, 0, 0}};
    return week;
}

TEST_F(QuestJournalRoadTest, TheJournalTrackerAndWeeklyWindowShowTheServersQuestsAndSendThePlayersRequests)
{
    peer.OnMessage(17, 34,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       to.Send(4, 3, Testing::PeerRecord(STServerTimeInfo{kJournalRoadWeekStart + 3600}));
                       to.Send(36, 1, JournalRoadMissions());
                       to.Send(50, 1, Testing::PeerRecord(JournalRoadWeek()));
                       to.Send(21, 3, Testing::PeerRecord(STQuestAcceptReply{kJournalRoadErrand, 1, {}}));
                   });
    peer.OnMessage(21, 9,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   { to.Send(21, 9, Testing::PeerRecord(STQuestHelperReply{0, kJournalRoadErrand})); });
    peer.OnMessage(21, 6,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   { to.Send(21, 6, Testing::PeerRecord(STIntResult{kJournalRoadErrand})); });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/quest-journal.txt"));
    const Testing::ConsoleOnFailure onFailure{result};
    Testing::ExpectExit(result, 0);
    for (const char* line : {
             // The tracker: the tracked episode, not temporary, and its quest; the release of the tracker box.
             "GameContainer: AddQuestAlarm(9001, 0, u\"Marsh Errand\", false, ",
             "GameContainer: SetConditionInfo(9001, u\"Reeds\", ",
             "GameContainer: RemoveAlram(9001, 0)",
             // The quick menu's button opened the journal once, on tab 1, with the episode's page; after the
             // give-up an empty page.
             "MissionState>> journal open(1) tab(1)", "GameContainer: SetQuestContents(1, ", "u\"Marsh Errand\"",
             "GameContainer: QuestContentsReset()",
             // The day's mission in the journal's mission tab.
             "GameContainer: AddMissionInfo(1, 101, ",
             // The week's two day tabs, the first of them chosen.
             "GameContainer: SetVisibleTab(1, true)", "GameContainer: SetVisibleTab(2, false)",
             "GameContainer: SetSelectTab(0)"})
        EXPECT_TRUE(Testing::Contains(result, line)) << "missing: " << line;
    const auto helpers = peer.ReceivedOf(21, 9);
    ASSERT_EQ(helpers.size(), 1u);
    Testing::PeerReader helper = helpers.front().Reader();
    EXPECT_EQ(helper.U8(), 0u) << "the box was unchecked";
    EXPECT_EQ(static_cast<int32_t>(helper.U32()), kJournalRoadErrand);
    const auto giveUps = peer.ReceivedOf(21, 6);
    ASSERT_EQ(giveUps.size(), 1u);
    EXPECT_EQ(static_cast<int32_t>(giveUps.front().Reader().U32()), kJournalRoadErrand);
    const auto accepts = peer.ReceivedOf(36, 2);
    ASSERT_EQ(accepts.size(), 1u);
    EXPECT_EQ(static_cast<int32_t>(accepts.front().Reader().U32()), kJournalRoadMission);
    const auto rewards = peer.ReceivedOf(50, 3);
    ASSERT_EQ(rewards.size(), 1u);
    Testing::PeerReader reward = rewards.front().Reader();
    EXPECT_EQ(reward.U16(), static_cast<uint16_t>(kJournalRoadFirstDay)) << "the day shown";
    EXPECT_EQ(static_cast<int32_t>(reward.U32()), kJournalRoadWeekMission);
    const auto weekRewards = peer.ReceivedOf(50, 4);
    ASSERT_EQ(weekRewards.size(), 1u);
    EXPECT_EQ(weekRewards.front().Reader().U8(), kJournalRoadWeek);
}
} // namespace
