// A character's reaction-skill windows on their own: what a window holds, the windows past the last, and a delay
// running out once, emptying the window.
#include "GameClient/GameObject/Character/CMoverEx.h"
#include "GameClient/GameObject/Character/CharacterReactionSkills.h"

#include <gtest/gtest.h>

namespace
{
using ReactionSkill = CharacterReactionSkills::ReactionSkill;
}

TEST(CharacterReactionSkillsStateTest, BothWindowsStartEmptyAndHoldWhatIsSetApart)
{
    CMoverEx owner;
    CharacterReactionSkills reactions(owner);
    EXPECT_EQ(reactions.Get(0).skillId, 0u);
    EXPECT_EQ(reactions.Get(1).skillId, 0u);
    reactions.Set(1, {.remaining = 0.5f, .skillId = 7, .chance = 40, .armed = true});
    EXPECT_EQ(reactions.Get(0).skillId, 0u) << "the first window keeps its own";
    EXPECT_EQ(reactions.Get(1).skillId, 7u);
    EXPECT_FLOAT_EQ(reactions.Get(1).remaining, 0.5f);
    EXPECT_EQ(reactions.Get(1).chance, 40);
    EXPECT_TRUE(reactions.Get(1).armed);
}

TEST(CharacterReactionSkillsStateTest, AWindowPastTheLastIsIgnoredWhenSetAndReadsTheLast)
{
    CMoverEx owner;
    CharacterReactionSkills reactions(owner);
    // The windows are 0 and 1. A write to index 2 is dropped and not moved to window 1, which
    // would overwrite a skill that is waiting there.
    reactions.Set(2, {.remaining = 0.5f, .skillId = 9, .chance = 100, .armed = true});
    EXPECT_EQ(reactions.Get(0).skillId, 0u);
    EXPECT_EQ(reactions.Get(1).skillId, 0u);
    reactions.Set(1, {.remaining = 0.5f, .skillId = 8, .chance = 100, .armed = false});
    // Reading differs from writing: an index past the end is cut to the last window, so 5 reads
    // window 1.
    EXPECT_EQ(reactions.Get(5).skillId, 8u);
}

TEST(CharacterReactionSkillsStateTest, TheDelayRunsOutOnceAtZeroGivingTheSkillAndEmptyingTheWindow)
{
    CMoverEx owner;
    CharacterReactionSkills reactions(owner);
    reactions.Set(0, {.remaining = 0.5f, .skillId = 7, .chance = 30, .armed = true});
    ReactionSkill due;
    // 0.5 less 0.3 leaves 0.2 in the window, and the output is not touched while the delay still
    // runs.
    EXPECT_FALSE(reactions.RunDown(0, 0.3f, due));
    EXPECT_FLOAT_EQ(reactions.Get(0).remaining, 0.2f);
    EXPECT_EQ(due.skillId, 0u) << "nothing is due yet";
    // In float the rest is a little under 0.2, so this step ends just below 0. The window is
    // emptied as a whole, and its delay therefore reads exactly 0 afterwards.
    EXPECT_TRUE(reactions.RunDown(0, 0.2f, due)) << "reaching 0 runs out";
    EXPECT_EQ(due.skillId, 7u);
    EXPECT_EQ(due.chance, 30);
    EXPECT_TRUE(due.armed);
    EXPECT_EQ(reactions.Get(0).skillId, 0u);
    EXPECT_EQ(reactions.Get(0).remaining, 0.0f);
    EXPECT_FALSE(reactions.Get(0).armed);
    EXPECT_FALSE(reactions.RunDown(0, 1.0f, due)) << "an empty window does not run";
}

TEST(CharacterReactionSkillsStateTest, AWindowWithoutASkillOrWithoutADelayDoesNotRun)
{
    // Each case lacks one of the two things a window needs to run, a skill or a delay. A step of 1
    // s would be long enough to end either.
    const ReactionSkill kCases[] = {
        {.remaining = 0.5f, .skillId = 0, .chance = 100, .armed = true},
        {.remaining = 0.0f, .skillId = 7, .chance = 100, .armed = true},
    };
    for (const ReactionSkill& c : kCases)
    {
        SCOPED_TRACE(c.skillId);
        CMoverEx owner;
        CharacterReactionSkills reactions(owner);
        reactions.Set(0, c);
        ReactionSkill due;
        EXPECT_FALSE(reactions.RunDown(0, 1.0f, due));
        // A window that does not run is not counted down either, so the 0.5 s without a skill stay
        // as they are.
        EXPECT_FLOAT_EQ(reactions.Get(0).remaining, c.remaining) << "left as it was";
    }
}
