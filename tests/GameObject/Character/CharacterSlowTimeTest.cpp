// The weight of a hit on a character: the attacker's freeze, the target's hit slow-downs with their run limit
// and delay, the scale a slow type gives against a defence, and the slow-motion window's charge bonus.
#include "GameClient/GameObject/Character/CMoverEx.h"
#include "GameClient/GameObject/Character/MeshAttachmentManager.h"
#include "Platform/Engine/VisBaseEntity_cl.h"
#include "Platform/Engine/VisTimer.h"

#include <gtest/gtest.h>

namespace
{
// GoogleTest builds a new fixture for each test, so no run count, refusal or bonus carries over
// from one to the next. The engine timer and the mesh attachment manager used below are not part
// of the fixture.
class SlowTimeTest : public ::testing::Test
{
protected:
    // One think's countdowns.
    void Frame(float dt) { mover.SlowTime().UpdateSlowTimes(dt); }

    CMoverEx mover;
};

TEST_F(SlowTimeTest, TheScaleOfASlowTypeAgainstADefence)
{
    struct Case
    {
        const char* name;
        uint8_t slowType;
        uint8_t defence;
        float expected;
    };
    const Case cases[] = {
        {"slow type 3 without defence keeps the time", 3, 0, 2.0f},
        {"slow type 0 gives none", 0, 0, 0.0f},
        {"slow type 6 reads the second row's 0.5", 6, 0, 1.0f},
        {"slow type 14 is the table's last entry", 14, 0, 3.0f},
        {"guard gives none", 3, 1, 0.0f},
        {"super armour gives none", 3, 2, 0.0f},
        {"a slow type past the table gives none", 15, 0, 0.0f},
        {"the largest slow type gives none", 255, 0, 0.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_FLOAT_EQ(CharacterSlowTime::GetSlowTimeScale(2.0f, c.slowType, c.defence, 7), c.expected);
    }
}

TEST_F(SlowTimeTest, FiveHitSlowDownsApplyAndTheSixthIsRefusedForFiveSeconds)
{
    for (int hit = 1; hit <= 5; ++hit)
    {
        mover.SlowTime().AddHitSlow(0.25f, 1.0f, 0.0f);
        EXPECT_EQ(mover.SlowTime().GetHitSlowCount(), hit);
    }
    EXPECT_FLOAT_EQ(mover.SlowTime().GetHitSlowTime(), 5.0f);
    // The state's accumulated time and rate have also reached the mover: five times 1.0 at rate
    // 0.25.
    EXPECT_FLOAT_EQ(mover.GetSlowTime(), 5.0f);
    EXPECT_FLOAT_EQ(mover.GetReactionRate(), 0.25f);
    EXPECT_FLOAT_EQ(mover.SlowTime().GetHitSlowBlockTime(), 5.0f);

    // The rate differs from the one in force, so a refused hit that still changed the rate would
    // show up as 0.5.
    mover.SlowTime().AddHitSlow(0.5f, 1.0f, 0.0f);
    EXPECT_EQ(mover.SlowTime().GetHitSlowCount(), 5);
    EXPECT_FLOAT_EQ(mover.SlowTime().GetHitSlowRate(), 0.25f);

    // A reset of the slow-down leaves the block running.
    mover.SlowTime().ResetHitSlow();
    EXPECT_EQ(mover.SlowTime().GetHitSlowCount(), 0);
    EXPECT_FLOAT_EQ(mover.GetReactionRate(), 1.0f);
    EXPECT_FLOAT_EQ(mover.SlowTime().GetHitSlowBlockTime(), 5.0f);
    // The count is 0 again, yet the hit is refused: the running block time decides, not the count.
    mover.SlowTime().AddHitSlow(0.5f, 1.0f, 0.0f);
    EXPECT_EQ(mover.SlowTime().GetHitSlowCount(), 0);

    // Fifty steps of 0.1 add up to 5.0 only within float rounding. The extra frame makes sure the
    // block has passed zero, where it is stored as exactly 0.
    for (int frame = 0; frame < 51; ++frame)
        Frame(0.1f);
    EXPECT_EQ(mover.SlowTime().GetHitSlowBlockTime(), 0.0f);
    mover.SlowTime().AddHitSlow(0.5f, 1.0f, 0.0f);
    EXPECT_EQ(mover.SlowTime().GetHitSlowCount(), 1);
}

TEST_F(SlowTimeTest, AHitSlowDownRunsOutAndStartsANewRun)
{
    mover.SlowTime().AddHitSlow(0.5f, 0.3f, 0.0f);
    // A time of 0 is refused and does not join the run, so the count stays at 1 and the 0.3 is
    // unchanged.
    mover.SlowTime().AddHitSlow(0.5f, 0.0f, 0.0f);
    EXPECT_EQ(mover.SlowTime().GetHitSlowCount(), 1);
    Frame(0.2f);
    EXPECT_FLOAT_EQ(mover.GetReactionRate(), 0.5f);
    // Only 0.1 was left, so this frame ends the slow-down, clears the run and gives the mover its
    // normal rate back.
    Frame(0.2f);
    EXPECT_EQ(mover.SlowTime().GetHitSlowCount(), 0);
    EXPECT_EQ(mover.SlowTime().GetHitSlowTime(), 0.0f);
    EXPECT_FLOAT_EQ(mover.GetReactionRate(), 1.0f);
}

TEST_F(SlowTimeTest, ADelayedSlowDownWaitsAndThenAppliesTheWholeTimeWithTheLatestRate)
{
    mover.SlowTime().AddHitSlow(0.5f, 1.0f, 0.2f);
    // While the delay is pending the mover is untouched, although the time is already stored in
    // the state.
    EXPECT_FLOAT_EQ(mover.GetReactionRate(), 1.0f);
    EXPECT_EQ(mover.GetSlowTime(), 0.0f);
    // This hit has no delay of its own, so it applies at once, and with the sum of both times: 1.0
    // and 1.0 give 2.0. The delay of the first hit keeps running.
    mover.SlowTime().AddHitSlow(0.25f, 1.0f, 0.0f);
    EXPECT_FLOAT_EQ(mover.GetSlowTime(), 2.0f);
    Frame(0.1f);
    // The pending delay holds the accumulated time.
    EXPECT_FLOAT_EQ(mover.SlowTime().GetHitSlowTime(), 2.0f);
    // The second 0.1 uses up the delay of 0.2, and the slow-down is applied once more. Without
    // that the mover's slow time would be 1.8 after two frames.
    Frame(0.1f);
    EXPECT_EQ(mover.SlowTime().GetHitSlowDelay(), 0.0f);
    EXPECT_FLOAT_EQ(mover.SlowTime().GetHitSlowTime(), 2.0f);
    // Applied again in full, then counted down by the plug-in later in the same frame.
    EXPECT_FLOAT_EQ(mover.GetSlowTime(), 1.9f);
    EXPECT_FLOAT_EQ(mover.GetSlowRate(), 0.25f);
    EXPECT_FLOAT_EQ(mover.GetReactionRate(), 0.25f);
}

TEST_F(SlowTimeTest, TheAttackerFreezesUntilItsSlowTimeRunsOut)
{
    // An animation speed other than 1 shows that the freeze gives back the character's own speed
    // and not a default.
    mover.SetAnimSpeed(1.2f);
    mover.SlowTime().SetSlowTime(0.15f);
    EXPECT_FLOAT_EQ(mover.GetTimeScale(), 0.005f);
    Frame(0.1f);
    EXPECT_FLOAT_EQ(mover.SlowTime().GetFreezeTime(), 0.05f);
    // The 0.05 left is less than the frame, so the freeze ends here and its time is stored as 0
    // rather than -0.05.
    Frame(0.1f);
    EXPECT_EQ(mover.SlowTime().GetFreezeTime(), 0.0f);
    EXPECT_EQ(mover.GetSlowTime(), 0.0f);
    EXPECT_FLOAT_EQ(mover.GetTimeScale(), 1.0f) << "the clock runs at its own pace again";
    EXPECT_FLOAT_EQ(mover.GetAnimSpeed(), 1.2f);

    // A negative time ends the freeze and stays stored; the countdown ignores it.
    mover.SlowTime().SetSlowTime(-1.0f);
    EXPECT_EQ(mover.SlowTime().GetFreezeTime(), -1.0f);
    EXPECT_EQ(mover.GetSlowTime(), 0.0f);
    Frame(0.1f);
    EXPECT_EQ(mover.SlowTime().GetFreezeTime(), -1.0f);
}

TEST_F(SlowTimeTest, AWindowThatRunsOutGivesTheBonusOfTheChargeSoFar)
{
    mover.SlowTime().StartSlowMotion(0.5f, 2.0f, 1.0f);
    // Starting the window sets up the state; the mover's time scale and slow time are checked
    // after this update.
    mover.SlowTime().UpdateSlowMotion();
    EXPECT_FLOAT_EQ(mover.GetTimeScale(), 0.5f);
    EXPECT_FLOAT_EQ(mover.GetSlowTime(), 2.0f);
    mover.SlowTime().AddSlowMotionCharge(0.25f);
    // The window that closes after 1.0 when stepped directly takes 2.0 of frame time here, at its
    // rate of 0.5. Three frames of 0.5 therefore leave it open and the fourth closes it.
    for (int frame = 0; frame < 3; ++frame)
        Frame(0.5f);
    EXPECT_GT(mover.SlowTime().GetSlowMotionTime(), 0.0f);
    Frame(0.5f);
    EXPECT_EQ(mover.SlowTime().GetSlowMotionTime(), 0.0f);
    // The charge of 0.25 out of 1.0 earns a quarter of the maximum of 2.0.
    EXPECT_FLOAT_EQ(mover.SlowTime().GetSlowMotionBonus(), 0.5f);

    // The reset keeps the earned bonus for later use; only the init returns the bonus to 0.
    mover.SlowTime().ResetSlowMotion();
    EXPECT_FLOAT_EQ(mover.SlowTime().GetSlowMotionBonus(), 0.5f);
    mover.SlowTime().InitSlowMotion();
    EXPECT_EQ(mover.SlowTime().GetSlowMotionBonus(), 0.0f);
    EXPECT_FLOAT_EQ(mover.SlowTime().GetSlowMotionRate(), 1.0f);
}

// The bonus a window earned and the meshes the action glued on end with the action.
TEST_F(SlowTimeTest, TheEndOfTheSkillActionClearsTheSlowMotionBonusAndDetachesItsMeshes)
{
    // The attachments hold their owner by reference.
    const VSmartPtr<CMoverEx> owner = new CMoverEx;
    owner->SlowTime().StartSlowMotion(0.5f, 2.0f, 1.0f);
    owner->SlowTime().AddSlowMotionCharge(0.25f);
    owner->SlowTime().FinishSlowMotionCharge();
    ASSERT_FLOAT_EQ(owner->SlowTime().GetSlowMotionBonus(), 0.5f);
    MeshAttachmentManager& meshes = MeshAttachmentManager::GetInstance();
    // This reference keeps the mesh object alive after the manager lets go of it, so its flags can
    // still be read below.
    const VSmartPtr<VisBaseEntity_cl> mesh = new VisBaseEntity_cl;
    ASSERT_TRUE(meshes.AttachMesh(owner.GetPtr(), 1, hkvVec3(), hkvVec3(), "", mesh.GetPtr()));
    owner->EndSkillAction();
    EXPECT_EQ(owner->SlowTime().GetSlowMotionBonus(), 0.0f);
    EXPECT_EQ(owner->SlowTime().GetSlowMotionTime(), 0.0f);
    EXPECT_FLOAT_EQ(owner->SlowTime().GetSlowMotionRate(), 1.0f);
    EXPECT_EQ(meshes.GetAttachedMesh(owner.GetPtr(), 1), nullptr);
    EXPECT_TRUE(mesh->GetObjectFlags() & VisBaseEntity_cl::kDisposedFlag) << "the mesh is disposed of";
    // The manager is a singleton that outlives the test, so it is emptied for the tests that
    // follow.
    meshes.Clear();
}

TEST_F(SlowTimeTest, TheSlowMotionRetimesTheCurrentAction)
{
    // The action's end is an absolute time on the engine's timer, so the timer needs a known
    // value. At 10.0 the action has 1.0 left until 11.0.
    Vision::GetTimer()->SetTime(10.0f);
    mover.RegisterAnimInfo(eMotion_Stand, 0, "B_Stand", 1);
    mover.ChangeSequence(-1, mover.GetAnimIndex("B_Stand"), 1, 0);
    // The animation agrees with the end time: 1.0 of its 2.0 has been played, which leaves 1.0.
    mover.m_fAnimLength = 2.0f;
    mover.m_fAnimTime = 1.0f;
    mover.CurrentAction().SetEndTime(11.0f);
    mover.SlowTime().StartSlowMotion(0.5f, 1.0f, 1.0f);
    mover.SlowTime().UpdateSlowMotion();
    // At half rate the remaining 1.0 takes 2.0, so the end moves from 11.0 to 12.0.
    EXPECT_FLOAT_EQ(mover.CurrentAction().GetEndTime(), 12.0f);
}
} // namespace
