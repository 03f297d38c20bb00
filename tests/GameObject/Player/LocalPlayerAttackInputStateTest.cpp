// The attack keys' state on its own: the junction's modes choose, keep or branch the next attack, the pending and
// queued attacks are taken once, and the queued skill and the jump mark keep what they were given.
#include "GameClient/GameObject/Player/LocalPlayerAttackInput.h"

#include "GameClient/Action/ActionTriggerKinds.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"

#include <gtest/gtest.h>

namespace
{
// Builds an entry with the layout ApplyJunction reads: the mode and two attack ids in the integer
// list, two thresholds in the float list. The start and end times stay at their defaults, so a
// test that needs a time span sets them itself.
AttackJunctionTrigger Junction(int32_t mode, int32_t first, int32_t second, float low, float high)
{
    AttackJunctionTrigger junction;
    junction.m_aValue = {mode, first, second};
    junction.m_fValue = {low, high};
    return junction;
}
} // namespace

// Mode 0 puts the entry's first id straight into the next attack, with no key press or release
// count needed. The modes tested below hold the id back until something else happens.
TEST(LocalPlayerAttackInputStateTest, ModeZeroNamesTheNextAttack)
{
    CMyPlayer owner;
    LocalPlayerAttackInput input(owner);
    EXPECT_TRUE(input.IsEnabled());
    input.ApplyJunction(Junction(0, 120, 0, 0.0f, 0.0f), true, 0.0f);
    EXPECT_EQ(input.GetMode(), 0);
    EXPECT_EQ(input.GetNextAttackId(), 120);
}

// The four cases cross two junction modes with two press modes, so a match must be exact: a
// pending special attack is not released by a double press, nor the other way round. A refused
// take leaves the next attack at 0.
TEST(LocalPlayerAttackInputStateTest, APendingAttackIsTakenOnlyByItsOwnModeAndOnlyOnce)
{
    struct Case
    {
        int32_t junctionMode;
        int32_t pressMode;
        bool taken;
    };
    const Case cases[] = {
        {LocalPlayerAttackInput::kModeDoublePress, LocalPlayerAttackInput::kModeDoublePress, true},
        {LocalPlayerAttackInput::kModeSpecialAttack, LocalPlayerAttackInput::kModeSpecialAttack, true},
        {LocalPlayerAttackInput::kModeDoublePress, LocalPlayerAttackInput::kModeSpecialAttack, false},
        {LocalPlayerAttackInput::kModeSpecialAttack, LocalPlayerAttackInput::kModeDoublePress, false},
    };
    for (const Case& c : cases)
    {
        // The trace number packs both modes into one value, the junction's in the tens and the
        // press's in the units, so a failure names its pair.
        SCOPED_TRACE(c.junctionMode * 10 + c.pressMode);
        CMyPlayer owner;
        LocalPlayerAttackInput input(owner);
        input.ApplyJunction(Junction(c.junctionMode, 340, 0, 0.0f, 0.0f), true, 0.0f);
        EXPECT_EQ(input.GetNextAttackId(), 0) << "pending, not yet next";
        EXPECT_EQ(input.TakePendingAttack(c.pressMode), c.taken);
        EXPECT_EQ(input.GetNextAttackId(), c.taken ? 340 : 0);
        EXPECT_FALSE(input.TakePendingAttack(c.pressMode)) << "taken once at most";
    }
}

// Starting an attack resets the mode to 0 and drops the pending id, so a press that comes late
// cannot bring in a branch from the attack before.
TEST(LocalPlayerAttackInputStateTest, AStartedAttackEndsThePendingBranchAndTheMode)
{
    CMyPlayer owner;
    LocalPlayerAttackInput input(owner);
    input.ApplyJunction(Junction(LocalPlayerAttackInput::kModeSpecialAttack, 340, 0, 0.0f, 0.0f), true, 0.0f);
    input.OnAttackStarted();
    EXPECT_EQ(input.GetMode(), 0);
    EXPECT_FALSE(input.TakePendingAttack(LocalPlayerAttackInput::kModeSpecialAttack));
}

// The floats 3 and 5 are the release counts that unlock ids 200 and 300. Both are inclusive, and
// the higher one wins once it is reached: 2 releases leave 0, 3 and 4 give 200, 5 gives 300.
TEST(LocalPlayerAttackInputStateTest, ModeThreeBranchesByTheCountOfDefaultAttackReleases)
{
    // Three releases reach the first branch, five the second.
    const int32_t expected[] = {0, 0, 0, 200, 200, 300};
    for (int32_t releases = 0; releases < 6; ++releases)
    {
        SCOPED_TRACE(releases);
        // The input is made anew in each round because the releases add up inside it; a shared one
        // would carry the counts of earlier rounds forward.
        CMyPlayer owner;
        LocalPlayerAttackInput input(owner);
        for (int32_t i = 0; i < releases; ++i) input.CountDefaultAttackRelease();
        input.ApplyJunction(Junction(3, 200, 300, 3.0f, 5.0f), true, 0.0f);
        EXPECT_EQ(input.GetNextAttackId(), expected[releases]);
    }
}

TEST(LocalPlayerAttackInputStateTest, AHoldWindowOpensForTheEntrysLengthOnlyWithAClock)
{
    AttackJunctionTrigger junction = Junction(HoldAttackWindow::kWatchSpecialAttack, 0, 0, 0.1f, 0.5f);
    junction.m_fStart = 0.2f;
    junction.m_fEnd = 1.0f;
    CMyPlayer owner;
    LocalPlayerAttackInput input(owner);
    // The same entry is applied first with the flag false, which must leave the window closed, so
    // the opening below comes from the flag alone.
    input.ApplyJunction(junction, false, 10.0f);
    EXPECT_FALSE(input.HoldAttack().IsOpen());
    input.ApplyJunction(junction, true, 10.0f);
    ASSERT_TRUE(input.HoldAttack().IsOpen());
    EXPECT_EQ(input.HoldAttack().GetKind(), HoldAttackWindow::kWatchSpecialAttack);
    EXPECT_FLOAT_EQ(input.HoldAttack().GetEndTime(), 10.8f);
}

// Taking a queued attack moves its id into the next attack and empties the queue, so the queue and
// the next attack do not both hold it as waiting.
TEST(LocalPlayerAttackInputStateTest, AQueuedAttackBecomesTheNextOnceAndAQueuedSkillIsTakenOnce)
{
    CMyPlayer owner;
    LocalPlayerAttackInput input(owner);
    EXPECT_FALSE(input.TakeQueuedAttack());
    input.QueueAttack(77);
    EXPECT_TRUE(input.HasQueuedAttack());
    EXPECT_TRUE(input.TakeQueuedAttack());
    EXPECT_EQ(input.GetNextAttackId(), 77);
    EXPECT_FALSE(input.HasQueuedAttack());

    EXPECT_EQ(input.TakeQueuedSkill(), 0);
    input.QueueSkill(5001, 3);
    // The value has to be read before the skill is taken, because TakeQueuedSkill clears the id
    // and the value together and returns only the id.
    EXPECT_EQ(input.GetQueuedSkillValue(), 3);
    EXPECT_EQ(input.TakeQueuedSkill(), 5001);
    EXPECT_EQ(input.GetQueuedSkillId(), 0);
    EXPECT_EQ(input.GetQueuedSkillValue(), 0);
    EXPECT_EQ(input.TakeQueuedSkill(), 0);
}

// The block covers the mark's own time up to, but not including, half a second later: from 10.0 it
// holds at 10.49 and is over at 10.5. An unset mark blocks nothing, not even at time 0.
TEST(LocalPlayerAttackInputStateTest, TheJumpMarkBlocksJumpsForHalfASecond)
{
    CMyPlayer owner;
    LocalPlayerAttackInput input(owner);
    EXPECT_FALSE(input.BlocksJumpAt(0.0f)) << "no mark yet";
    EXPECT_FALSE(input.IsJumpAttackBlocked());
    input.SetJumpBlockMark(10.0f);
    EXPECT_TRUE(input.BlocksJumpAt(10.0f));
    EXPECT_TRUE(input.BlocksJumpAt(10.49f));
    EXPECT_FALSE(input.BlocksJumpAt(10.5f));
}

// These values are only stored here: the step, the kind and the deadline come back as given, while
// the in-air flag is turned into variant 1 or 0.
TEST(LocalPlayerAttackInputStateTest, TheComboKeepsItsStepItsLastAttackAndItsChainDeadline)
{
    CMyPlayer owner;
    LocalPlayerAttackInput input(owner);
    EXPECT_EQ(input.GetComboStep(), 0);
    EXPECT_EQ(input.GetLastAttackKind(), 0);
    EXPECT_EQ(input.GetLastAirVariant(), 0);
    EXPECT_EQ(input.GetChainDeadline(), 0.0f);
    input.SetComboStep(2);
    input.SetLastAttack(LocalPlayerAttackInput::kAttackKindSpecial, true);
    input.SetChainDeadline(4.5f);
    EXPECT_EQ(input.GetComboStep(), 2);
    EXPECT_EQ(input.GetLastAttackKind(), LocalPlayerAttackInput::kAttackKindSpecial);
    EXPECT_EQ(input.GetLastAirVariant(), 1) << "in the air";
    EXPECT_EQ(input.GetChainDeadline(), 4.5f);
    input.SetLastAttack(LocalPlayerAttackInput::kAttackKindDefault, false);
    EXPECT_EQ(input.GetLastAirVariant(), 0) << "on the ground";
}
