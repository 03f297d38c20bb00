// The world event's state: an event description replaces everything, and the reports of registrations and
// rewards change it only for that event.
#include <gtest/gtest.h>

#include "GameClient/Manager/CWorldEventManager.h"
#include "GameClient/UI/Quest/WorldEventDialog_cl.h"

namespace
{
// Sends one event description to the world event singleton before each test, then applies reports
// to it and reads the state back. Reports carry an event id and take effect only when it matches
// the current event. The last test stands apart and checks the dialog's percentage calculation,
// which needs no event.
constexpr int32_t kEvent = 5;
constexpr int32_t kOtherEvent = 6;

class WorldEventManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        STWorldEventInfo info;
        info.eventId = kEvent;
        // The first value is the world's amount and the second the player's own.
        info.values = {100, 3};
        info.state = 1;
        // Reward 31 is listed twice: later reports change only the first.
        info.rewards = {{31, 0, 0}, {32, 0, 0}, {31, 0, 0}};
        events.SetEventInfo(info);
    }
    // The manager is shared by the whole process, so the event must not stay behind for the next
    // test.
    void TearDown() override { events.Reset(); }

    CWorldEventManager& events = CWorldEventManager::GetInstance();
};

TEST_F(WorldEventManagerTest, AnEventDescriptionReplacesTheWholeState)
{
    // Makes the last registered amount 20, so the 0 expected later shows that the new description
    // cleared it.
    events.UpdateRegistration(kEvent, 120, 23, 20, 0);
    STWorldEventInfo next;
    next.eventId = kOtherEvent;
    next.rewards = {{40, 1, 2}};
    events.SetEventInfo(next);
    EXPECT_EQ(events.GetEventId(), kOtherEvent);
    EXPECT_EQ(events.GetWorldAmount(), 0);
    EXPECT_EQ(events.GetLastRegisteredAmount(), 0);
    ASSERT_EQ(events.GetRewards().size(), 1u);
    EXPECT_EQ(events.GetRewards()[0], (STWorldEventReward{40, 1, 2}));
}

TEST_F(WorldEventManagerTest, ReportsOfAnotherEventChangeNothing)
{
    // The values all differ from the stored ones, so a report let through by mistake would show.
    events.UpdateRegistration(kOtherEvent, 900, 9, 9, 2);
    events.SetRewardReceived(kOtherEvent, 4, 99);
    events.SetDailyRewardReceived(kOtherEvent);
    EXPECT_EQ(events.GetWorldAmount(), 100);
    EXPECT_EQ(events.GetMyAmount(), 3);
    EXPECT_EQ(events.GetLastRegisteredAmount(), 0);
    EXPECT_EQ(events.GetDailyRewardState(), 1);
    EXPECT_EQ(events.GetRewards().size(), 3u);
}

TEST_F(WorldEventManagerTest, ARegistrationStoresTheAmountsAndTheDailyState)
{
    // The amounts are new totals and replace the old ones. Adding them would give 220 and 26
    // instead of 120 and 23.
    events.UpdateRegistration(kEvent, 120, 23, 20, 2);
    EXPECT_EQ(events.GetWorldAmount(), 120);
    EXPECT_EQ(events.GetMyAmount(), 23);
    EXPECT_EQ(events.GetLastRegisteredAmount(), 20);
    EXPECT_EQ(events.GetDailyRewardState(), 2);
}

TEST_F(WorldEventManagerTest, AReceivedRewardMarksTheFirstOfItsIdOrIsAdded)
{
    // Id 31 is in the list, so its first entry is changed in place and the second stays untouched.
    // Id 33 is not, so it is appended with its value 8.
    events.SetRewardReceived(kEvent, 7, 31);
    events.SetRewardReceived(kEvent, 8, 33);
    const std::vector<STWorldEventReward> expected = {
        {31, 7, STWorldEventReward::kReceived}, {32, 0, 0}, {31, 0, 0}, {33, 8, STWorldEventReward::kReceived}};
    EXPECT_EQ(events.GetRewards(), expected) << "the list keeps its order and length for a listed reward";
    events.SetDailyRewardReceived(kEvent);
    EXPECT_EQ(events.GetDailyRewardState(), CWorldEventManager::kDailyRewardReceived);
}

TEST_F(WorldEventManagerTest, AResetLeavesNoEvent)
{
    events.Reset();
    EXPECT_EQ(events.GetEventId(), 0);
    EXPECT_TRUE(events.GetRewards().empty());
    EXPECT_EQ(events.GetDailyRewardState(), 0);
}
} // namespace

TEST(WorldEventDialogPercentTest, HalfTheGoalIsFiftyAndMoreThanTheGoalIsAHundred)
{
    struct Case { uint32_t amount; uint32_t goal; int32_t percent; };
    // The share is capped at 100, and a goal of 0 gives 0 instead of a division by zero. For
    // 50,000,000 of 100,000,000, the amount times 100 is 5,000,000,000, which does not fit in 32
    // bits. An amount of 4,000,000,000 does not fit in a signed 32-bit number either.
    const Case cases[] = {{500, 1000, 50},   {1500, 1000, 100},
                          {0, 1000, 0},      {7, 0, 0},
                          {50'000'000, 100'000'000, 50}, {4'000'000'000u, 4'000'000'000u, 100}};
    for (const Case& c : cases)
        EXPECT_EQ(WorldEventDialog_cl::WorldPercent(c.amount, c.goal), c.percent) << c.amount << "/" << c.goal;
}
