// The weekly mission messages in the play scene: a group's days and missions reach the weekly mission manager,
// and the reward replies mark the mission and the week rewarded, a refusal nothing.
#include "GameClient/Manager/CWeeklyMissionManager.h"
#include "GameClient/Network/Records/FeatureRecords.h"
#include "tests/Scene/DeliverReceived.h"
#include "tests/Scene/PlaySceneFixture.h"

#include <gtest/gtest.h>

namespace
{
using Testing::Payload;
// The fixture and the tests reach one list by these three keys: group 1, its day 101 and that
// day's mission 1000.
constexpr uint8_t kWeekGroup = 1;
constexpr int16_t kDayId = 101;
constexpr int32_t kWeekMission = 1000;

// SetUp delivers a week list as message 50/1, so the tests start from state that came through the
// scene's handler, with the mission claimable and the week unrewarded.
class PlaySceneWeeklyMissionMessagesTest : public Testing::PlaySceneFixture
{
protected:
    void SetUp() override
    {
        PlaySceneFixture::SetUp();
        MakeWeeklyMissionsDue();
        // The manager is a singleton, so lists from an earlier test would otherwise still be
        // there.
        weeks.ClearAll();
        CWeeklyMissionManager::WeekGroupState week;
        // The third byte is the week reward state. Starting at 0 lets the week tests tell a
        // refusal from a reward.
        week.values = {kWeekGroup, 0, 0};
        week.value4 = Testing::WeeklyDialogOpenings::kWeekStart;
        week.value5 = week.value4 + 7 * CWeeklyMissionManager::kSecondsPerDay;
        week.groups[kDayId].entries = {STWeeklyMissionEntry{kWeekMission, 0, CWeeklyMissionManager::kClaimable, 0}};
        Payload(50, 1, week).Deliver();
    }
    // Valid only while day 101 still holds the mission, because the lookup's pointer is
    // dereferenced directly.
    uint8_t MissionState() { return weeks.FindMission(kDayId, kWeekMission)->state; }
    // The group record keeps the week reward state in its third byte.
    uint8_t WeekRewardState() { return weeks.FindWeekGroupState(kWeekGroup)->values[2]; }

    CWeeklyMissionManager& weeks = CWeeklyMissionManager::GetInstance();
};

TEST_F(PlaySceneWeeklyMissionMessagesTest, TheListReachesTheManager)
{
    ASSERT_NE(weeks.FindWeekGroupState(kWeekGroup), nullptr);
    ASSERT_NE(weeks.FindMission(kDayId, kWeekMission), nullptr);
    EXPECT_EQ(MissionState(), CWeeklyMissionManager::kClaimable);
}

TEST_F(PlaySceneWeeklyMissionMessagesTest, ARewardReplyMarksTheMissionAndARefusalNothing)
{
    // The fourth field is the result: 1 refuses, 0 grants. The refusal comes first, while the
    // mission is still claimable, so a wrong marking would show.
    Payload(50, 3, STWeeklyMissionReward{kWeekGroup, kDayId, kWeekMission, 1, {}}).Deliver();
    EXPECT_EQ(MissionState(), CWeeklyMissionManager::kClaimable) << "refused";
    Payload(50, 3, STWeeklyMissionReward{kWeekGroup, kDayId, kWeekMission, 0, {{7, 2}}}).Deliver();
    EXPECT_EQ(MissionState(), CWeeklyMissionManager::kRewarded);
}

TEST_F(PlaySceneWeeklyMissionMessagesTest, AWeekRewardReplyMarksTheWeekAndARefusalNothing)
{
    // Here the result is the second field, and 3 stands for a refusal. The state must still be the
    // 0 from SetUp.
    Payload(50, 4, STWeeklyWeekReward{kWeekGroup, 3, {}}).Deliver();
    EXPECT_EQ(WeekRewardState(), 0) << "refused";
    Payload(50, 4, STWeeklyWeekReward{kWeekGroup, 0, {{7, 2}}}).Deliver();
    EXPECT_EQ(WeekRewardState(), CWeeklyMissionManager::kRewarded);
}

TEST_F(PlaySceneWeeklyMissionMessagesTest, AWeekRewardReplyNamingAnotherGroupMarksTheSelectedGroup)
{
    // Group 2 was never delivered, yet group 1 is marked because it is the selected one.
    Payload(50, 4, STWeeklyWeekReward{kWeekGroup + 1, 0, {}}).Deliver();
    EXPECT_EQ(WeekRewardState(), CWeeklyMissionManager::kRewarded) << "the reply's group is not used";
}
} // namespace

namespace
{
TEST_F(PlaySceneWeeklyMissionMessagesTest, AListWithoutDaysStillReachesTheManagerWhichKeepsItsLowestGroup)
{
    constexpr uint8_t kLaterGroup = 3;
    Payload later(50, 1);
    // Written field by field: the group, two state bytes, two 64-bit values and a 16-bit day count
    // of 0, with no days after it.
    later.Put(kLaterGroup).Put(uint8_t{0}).Put(uint8_t{0}).Put(int64_t{0}).Put(int64_t{0}).Put(int16_t{0});
    later.Deliver();
    ASSERT_NE(weeks.FindWeekGroupState(kLaterGroup), nullptr) << "a count of 0 is still a group's list";
    EXPECT_TRUE(weeks.FindWeekGroupState(kLaterGroup)->groups.empty());
    EXPECT_EQ(weeks.GetSelectedGroup(), kWeekGroup) << "the lowest group stays selected";
    ASSERT_NE(weeks.FindMission(kDayId, kWeekMission), nullptr) << "the other group's list is kept";
}
} // namespace
