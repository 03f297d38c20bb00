// A character's current action on its own: what a start and a layered start reset, the stages and their layout,
// the end time and its resume, the stages a row's animation names lay out, the target tracking, the damage taken, the
// one upper-body animation a skill takes and the upper-body motion laid only over a running skill, the offline
// trigger lock and another mover's skill use.
#include "GameClient/GameObject/Character/CharacterAction.h"

#include "GameClient/GameObject/Character/CMoverEx.h"
#include "GameClient/Table/TableRecords.h"

#include <gtest/gtest.h>

TEST(CharacterActionStateTest, ANewActionHasNoRowAndOnlyAnEndStageLayout)
{
    CMoverEx owner;
    const CharacterAction action(owner);
    EXPECT_EQ(action.GetCurAction(), nullptr);
    EXPECT_EQ(action.GetStage(), CharacterAction::kStageStart);
    EXPECT_EQ(action.GetStageLayout(), 1);
    EXPECT_FALSE(action.HasEndTime());
    // The bit starts set, so a new action follows no target until the bit is cleared.
    EXPECT_EQ(action.GetNoTracking(), 1);
    EXPECT_FALSE(action.IsActionTracking());
    EXPECT_EQ(action.GetDamageSum(), 0);
    EXPECT_EQ(action.GetUpperBodyActionCount(), 0);
    EXPECT_FALSE(action.IsTriggerPlayLocked());
    EXPECT_EQ(action.GetSkillID(), 0u);
    EXPECT_EQ(action.GetSkillUseAction(), 0);
    EXPECT_EQ(action.GetLastSkillTime(), 0.0f);
}

TEST(CharacterActionStateTest, AStartTakesTheRowAndForgetsTheDamageAndTheUpperBodyAnimation)
{
    // The action keeps the address of its row and makes no copy, as the pointer comparisons below
    // show. A row therefore has to live as long as the action may use it.
    const tb_Skill first;
    const tb_Skill second;
    CMoverEx owner;
    CharacterAction action(owner);
    action.Start(first);
    EXPECT_EQ(action.AddDamage(30), 30);
    // AddDamage returns the new sum, 30 - 50 = -20. It is not held at 0, so healing can take it
    // below.
    EXPECT_EQ(action.AddDamage(-50), -20) << "a heal lowers the sum";
    EXPECT_TRUE(action.LayUpperBodyAction());

    // A layered start changes the row and frees the upper-body place but leaves the damage sum.
    // The start further down clears the sum as well.
    action.StartLayered(second);
    EXPECT_EQ(action.GetCurAction(), &second);
    EXPECT_EQ(action.GetUpperBodyActionCount(), 0) << "a layered skill takes its own upper-body animation";
    EXPECT_EQ(action.GetDamageSum(), -20) << "only a whole skill action forgets the damage";

    action.Start(first);
    EXPECT_EQ(action.GetCurAction(), &first);
    EXPECT_EQ(action.GetDamageSum(), 0);
    action.AddDamage(5);
    action.ResetDamageSum();
    EXPECT_EQ(action.GetDamageSum(), 0);
}

TEST(CharacterActionStateTest, ASkillTakesOneUpperBodyAnimation)
{
    const tb_Skill skill;
    CMoverEx owner;
    CharacterAction action(owner);
    action.Start(skill);
    // The first call takes the only place. The refused second call leaves the count where it was.
    EXPECT_TRUE(action.LayUpperBodyAction());
    EXPECT_FALSE(action.LayUpperBodyAction()) << "the second is refused";
    EXPECT_EQ(action.GetUpperBodyActionCount(), CharacterAction::kUpperBodyActionsPerSkill);
}

TEST(CharacterActionStateTest, TheHoldAndTheReleaseAreTheStagesThatCountTheirTimeDown)
{
    struct Case
    {
        uint8_t stage;
        bool holdOrRelease;
    };
    const Case kCases[] = {
        {CharacterAction::kStageStart, false},
        {CharacterAction::kStageHold, true},
        {CharacterAction::kStageRelease, true},
        {CharacterAction::kStageEnd, false},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(static_cast<int>(c.stage));
        CMoverEx owner;
        CharacterAction action(owner);
        // The layout is set once and SetStage moves only the stage, so the layout is still 4 after
        // each move.
        action.BeginStages(4, CharacterAction::kStageStart);
        action.SetStage(c.stage);
        EXPECT_EQ(action.IsHoldOrRelease(), c.holdOrRelease);
        EXPECT_TRUE(action.IsInStage(c.stage));
        EXPECT_EQ(action.GetStageLayout(), 4);
    }
}

TEST(CharacterActionStateTest, TheStagesBeginAsTheRowsStageAnimationNamesLayThemOut)
{
    struct Case
    {
        const char16_t* start;
        const char16_t* hold;
        const char16_t* release;
        uint8_t layout;
        uint8_t first;
    };
    // The name "0" stands for a stage the row does not have. The layout is the number of named
    // stages before the end plus the end itself: S and H give 3. With none of the three named, the
    // action begins directly in its end stage.
    const Case kCases[] = {
        {u"S", u"H", u"R", 4, CharacterAction::kStageStart},
        {u"0", u"0", u"0", 1, CharacterAction::kStageEnd},
        {u"S", u"0", u"0", 2, CharacterAction::kStageStart},
        {u"S", u"H", u"0", 3, CharacterAction::kStageStart},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(static_cast<int>(c.layout));
        tb_Skill row;
        row.animationNames = {WText<2047>(c.start), WText<2047>(c.hold), WText<2047>(c.release), WText<2047>(u"E")};
        CMoverEx owner;
        CharacterAction action(owner);
        action.BeginStages(row);
        EXPECT_EQ(action.GetStageLayout(), c.layout);
        EXPECT_EQ(action.GetStage(), c.first);
        // The row has four names, so stage 7 falls back to the last of them and does not read
        // beyond the list.
        EXPECT_EQ(CharacterAction::StageName(row, 7), "E") << "a stage past the end names the end's";
    }
}

TEST(CharacterActionStateTest, TheEndTimeIsDueOnceReachedAndAResumeBringsItForward)
{
    CMoverEx owner;
    CharacterAction action(owner);
    // A missing end time is asked for separately; taken as a time of 0 it would be long past and
    // end the action at once.
    EXPECT_FALSE(action.IsEndDue(100.0f)) << "no end time, never due";
    action.SetEndTime(12.0f);
    EXPECT_FALSE(action.IsEndDue(11.9f));
    EXPECT_TRUE(action.IsEndDue(12.0f));
    // The argument is an amount to take off, not a new time: 12 - 0.5 = 11.5.
    action.AdvanceEndTime(0.5f);
    EXPECT_FLOAT_EQ(action.GetEndTime(), 11.5f);
    EXPECT_TRUE(action.IsEndDue(11.5f));
    action.ClearEndTime();
    EXPECT_FALSE(action.HasEndTime());
    EXPECT_FALSE(action.IsEndDue(100.0f));
}

TEST(CharacterActionStateTest, OnlyARunningActionWithoutTheNoTrackingBitTracksItsTarget)
{
    const tb_Skill skill;
    CMoverEx owner;
    CharacterAction action(owner);
    // The bit is cleared first, so the missing row is the one reason left for not tracking.
    action.SetNoTracking(0);
    EXPECT_FALSE(action.IsActionTracking()) << "no action runs";
    // Starting an action does not set the bit again; the clearing above still holds.
    action.Start(skill);
    EXPECT_TRUE(action.IsActionTracking());
    action.SetNoTracking(1);
    EXPECT_FALSE(action.IsActionTracking());
    // The bit is cleared once more before the row is dropped, so the last check fails on the row
    // alone.
    action.SetNoTracking(0);
    action.SetCurAction(nullptr);
    EXPECT_FALSE(action.IsActionTracking());
}

TEST(CharacterActionStateTest, TheTriggerPlayLockRunsDownToZero)
{
    CMoverEx owner;
    CharacterAction action(owner);
    action.LockTriggerPlay(1.0f);
    EXPECT_TRUE(action.IsTriggerPlayLocked());
    action.RunTriggerPlayLock(0.4f);
    EXPECT_FLOAT_EQ(action.GetTriggerPlayLock(), 0.6f);
    // Only 0.6 is left here, so taking off the full 1.0 would leave -0.4. The result is cut to
    // exactly 0, which allows the exact comparison.
    action.RunTriggerPlayLock(1.0f);
    EXPECT_EQ(action.GetTriggerPlayLock(), 0.0f) << "the lock stops at 0, never below";
    EXPECT_FALSE(action.IsTriggerPlayLocked());
    action.RunTriggerPlayLock(1.0f);
    EXPECT_EQ(action.GetTriggerPlayLock(), 0.0f);
}

TEST(CharacterActionStateTest, AttacksStayLockedUntilUnlocked)
{
    CMoverEx owner;
    CharacterAction action(owner);
    EXPECT_EQ(action.IsAttackLocked(), 0);
    // This lock has no running time, unlike the trigger lock, so only the unlock call ends it.
    action.LockAttacks();
    EXPECT_EQ(action.IsAttackLocked(), 1);
    action.UnlockAttacks();
    EXPECT_EQ(action.IsAttackLocked(), 0);
}

TEST(CharacterActionStateTest, TheActionsEffectIsHeldUntilReleased)
{
    CMoverEx owner;
    CharacterAction action(owner);
    EXPECT_EQ(action.GetEffect(), nullptr);
    VSmartPtr<VRefCounter> effect = new VRefCounter;
    action.HoldEffect(effect.GetPtr());
    EXPECT_EQ(action.GetEffect(), effect.GetPtr());
    // One reference is the test's smart pointer and the other the action's. The action's own
    // reference keeps the effect alive even if its creator lets go.
    EXPECT_EQ(effect->GetRefCount(), 2);
    action.ReleaseEffect();
    EXPECT_EQ(action.GetEffect(), nullptr);
    EXPECT_EQ(effect->GetRefCount(), 1) << "the action lets its reference go";
}

TEST(CharacterActionStateTest, ASkillUseKeepsItsActionByteAndTime)
{
    CMoverEx owner;
    CharacterAction action(owner);
    action.NoteSkillUse(7, 3.25f);
    EXPECT_EQ(action.GetSkillUseAction(), 7);
    EXPECT_EQ(action.GetLastSkillTime(), 3.25f);
}

TEST(CharacterActionStateTest, AnUpperBodyMotionIsLaidOnlyOverARunningSkillThatTakesAnother)
{
    CMoverEx mover;
    const int32_t key = mover.RegisterAnimInfo(70, 0, "Upper01", 0);
    // The action is the mover's own and not one built beside it, because the key was registered
    // with this mover.
    CharacterAction& action = mover.CurrentAction();
    action.PlayUpperBodyMotion(key);
    EXPECT_EQ(action.GetUpperBodyActionCount(), 0) << "no running skill";
    const tb_Skill row;
    action.SetCurAction(&row);
    // A row is running now, so the missing animation is the only reason to refuse. The refusal
    // must not use up the skill's one place, or the real motion below would not get it.
    action.PlayUpperBodyMotion(CMoverEx::kNoAnimation);
    EXPECT_EQ(action.GetUpperBodyActionCount(), 0) << "no animation";
    action.PlayUpperBodyMotion(key);
    action.PlayUpperBodyMotion(key);
    EXPECT_EQ(action.GetUpperBodyActionCount(), 1) << "a skill takes one";
    // The row is declared after the mover and is destroyed before it, so the mover must not keep
    // its address.
    action.SetCurAction(nullptr);
}
