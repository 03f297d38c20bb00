// The state of a character's action triggers on its own: the hold until its end, the link-skill window and its
// hit, and the sight trigger's distance band and angle.
#include "GameClient/GameObject/Character/CharacterActionTriggers.h"

#include "GameClient/Action/ActionTriggerKinds.h"
#include "GameClient/GameObject/Character/CMoverEx.h"

#include <gtest/gtest.h>

TEST(CharacterActionTriggersStateTest, AHoldLastsUntilTheAnimationHasPassedItsEnd)
{
    CMoverEx owner;
    CharacterActionTriggers triggers(owner);
    EXPECT_FALSE(triggers.IsHolding());
    triggers.Hold(1.5f);
    // The hold ends only when the time is greater than its end. At exactly 1.5 it goes on, and at
    // 1.51 it is released and the end goes back to 0.
    triggers.UpdateTriggerHold(1.5f);
    EXPECT_TRUE(triggers.IsHolding()) << "still held at its end";
    triggers.UpdateTriggerHold(1.51f);
    EXPECT_FALSE(triggers.IsHolding());
    EXPECT_EQ(triggers.GetHoldEnd(), 0.0f);

    // A negative end means there is none. Compared like a normal end, -1 would be passed by any
    // time and the hold would be released at the first update.
    triggers.Hold(-1.0f);
    triggers.UpdateTriggerHold(100.0f);
    EXPECT_TRUE(triggers.IsHolding()) << "a hold without an end waits for its release";
    triggers.ReleaseHold();
    EXPECT_FALSE(triggers.IsHolding());
}

TEST(CharacterActionTriggersStateTest, AHitCountsForTheLinkSkillOnlyWhileItsWindowIsOpen)
{
    struct Case
    {
        const char* name;
        float window;
        int32_t firstValue;
        bool hitAtOnce;
        bool hitAfterLanding;
    };
    // A window of 0.5 is open and one of 0 is closed, so the same landing counts in the first row
    // and not in the second. In the third row the first value 0 already counts as a hit, whatever
    // the window.
    const Case kCases[] = {
        {"open window", 0.5f, 1, false, true},
        {"closed window", 0.0f, 1, false, false},
        {"a first value of 0 is a hit at once", 0.0f, 0, true, true},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        // The trigger is kept by address, as the check below shows, so it is declared before the
        // object that points to it and outlives it.
        LinkSkillTrigger trigger;
        trigger.m_fValue = c.window;
        trigger.m_aValue[0] = c.firstValue;
        CMoverEx owner;
        CharacterActionTriggers triggers(owner);
        EXPECT_FALSE(triggers.HasLinkSkillHit());
        triggers.OpenLinkSkillWindow(trigger);
        EXPECT_EQ(triggers.GetLinkSkillTrigger(), &trigger);
        EXPECT_EQ(triggers.HasLinkSkillHit(), c.hitAtOnce);
        triggers.LandLinkSkillHit();
        EXPECT_EQ(triggers.HasLinkSkillHit(), c.hitAfterLanding);
    }
}

TEST(CharacterActionTriggersStateTest, ASightTriggerFiresInItsBandOutsideItsAngleOnce)
{
    struct Case
    {
        const char* name;
        int32_t angle;
        int32_t distance;
        float yawDifference;
        bool fires;
    };
    // With the angle 90 a target at exactly 90 is not yet outside, while 180 is. Turns of -270 and
    // 350 are 90 and -10 taken the long way round, and neither fires. The angles 0 and 180 fire
    // even straight ahead. The last row stands at 100, so the near edge belongs to the band.
    const Case kCases[] = {
        {"in front", 90, 300, 0.0f, false},
        {"at the angle", 90, 300, 90.0f, false},
        {"behind", 90, 300, 180.0f, true},
        {"behind, the other way round", 90, 300, -270.0f, false},
        {"past the half turn", 90, 300, 350.0f, false},
        {"too close", 90, 50, 180.0f, false},
        {"too far", 90, 600, 180.0f, false},
        {"the angle 0 fires anywhere in the band", 0, 300, 0.0f, true},
        {"the angle 180 too", 180, 100, 0.0f, true},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        CheckAttackSkillTrigger trigger;
        // The first value is the angle, the next two are the near and far ends of the band, so 50
        // and 600 fall outside 100 to 500.
        trigger.m_aValue = {c.angle, 100, 500, 0, 0};
        // The trigger needs a time above 0 to watch at all.
        trigger.m_fValue = 1.0f;
        CMoverEx owner;
        CharacterActionTriggers triggers(owner);
        EXPECT_FALSE(triggers.IsWatching()) << "not armed yet";
        triggers.ArmSightTrigger(trigger);
        EXPECT_TRUE(triggers.IsWatching());
        triggers.SeeTarget(c.distance, c.yawDifference);
        EXPECT_EQ(triggers.IsSightTriggered(), c.fires);
        // A target that does not fire the trigger leaves it armed for the next look.
        EXPECT_EQ(triggers.IsWatching(), !c.fires) << "a fired trigger watches no more";
    }
}

TEST(CharacterActionTriggersStateTest, ASightTriggerWithoutTimeWatchesNothing)
{
    CheckAttackSkillTrigger trigger;
    // The angle 0 and a band from 0 to 1000 would let the target at 10 fire it. Only the time is
    // not set here, so it alone keeps the trigger quiet.
    trigger.m_aValue = {0, 0, 1000, 0, 0};
    CMoverEx owner;
    CharacterActionTriggers triggers(owner);
    triggers.ArmSightTrigger(trigger);
    triggers.SeeTarget(10, 0.0f);
    EXPECT_FALSE(triggers.IsSightTriggered());
}
