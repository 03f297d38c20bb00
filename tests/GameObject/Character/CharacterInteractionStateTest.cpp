// A character's interaction state on its own: the manager's kind, and a timed interaction that runs down to 0 once
// and then stays ended; its start marks the part running for the character's frame.
#include "GameClient/GameObject/Character/CharacterInteraction.h"

#include <gtest/gtest.h>

// Starts, runs down and clears a CharacterInteraction by hand, passing the elapsed time to RunDown
// in place of a frame. The interaction is built on a CharacterRunningParts, declared first so that
// it outlives it, and Start sets the mark there. RunDown reports the end, while Clear is what lets
// go of the object.
TEST(CharacterInteractionStateTest, ANewCharacterIsNotFiledAndInteractsWithNothing)
{
    CharacterRunningParts running;
    const CharacterInteraction interaction{running};
    EXPECT_EQ(interaction.GetManagerKind(), CharacterInteraction::kNoManagerKind);
    EXPECT_FALSE(interaction.IsFiledWithManager());
    EXPECT_FALSE(interaction.HasObject());
    EXPECT_EQ(interaction.GetInteractionObjectID(), 0u);
    EXPECT_FALSE(interaction.IsRunning());
}

TEST(CharacterInteractionStateTest, AnyKindFromZeroOnFilesTheCharacter)
{
    struct Case
    {
        int32_t kind;
        bool filed;
    };
    // The sign decides: every negative kind here counts as not filed, not just -1, and 0 is
    // already a valid kind.
    for (const Case c : {Case{-1, false}, Case{-5, false}, Case{0, true}, Case{3, true}})
    {
        SCOPED_TRACE(c.kind);
        CharacterRunningParts running;
        CharacterInteraction interaction{running};
        interaction.SetManagerKind(c.kind);
        EXPECT_EQ(interaction.IsFiledWithManager(), c.filed);
    }
}

TEST(CharacterInteractionStateTest, TheTimeRunsOutOnceAndTheObjectStaysUntilCleared)
{
    CharacterRunningParts running;
    CharacterInteraction interaction{running};
    interaction.Start(1.5f, 9);
    EXPECT_TRUE(interaction.IsRunning());
    EXPECT_TRUE(running.IsRunning(CharacterRunningParts::kInteraction)) << "marked for the character's frame";
    EXPECT_EQ(interaction.GetInteractionObjectID(), 9u);
    EXPECT_FALSE(interaction.RunDown(1.0f));
    EXPECT_FLOAT_EQ(interaction.GetTime(), 0.5f);
    // Only 0.5 is left of the 1.5, so a step of 1.0 overshoots; the time is held at 0 and this one
    // call returns true.
    EXPECT_TRUE(interaction.RunDown(1.0f)) << "run out";
    EXPECT_EQ(interaction.GetTime(), 0.0f) << "held at 0, not below";
    EXPECT_FALSE(interaction.RunDown(1.0f)) << "an ended time runs out only once";
    EXPECT_TRUE(interaction.HasObject()) << "the character finishes the interaction with its object";
    interaction.Clear();
    EXPECT_FALSE(interaction.HasObject());
    EXPECT_FALSE(interaction.IsRunning());
}

TEST(CharacterInteractionStateTest, AClearEndsTheTimeBeforeItRunsOut)
{
    CharacterRunningParts running;
    CharacterInteraction interaction{running};
    interaction.Start(2.0f, 4);
    interaction.Clear();
    EXPECT_EQ(interaction.GetTime(), 0.0f);
    // The cleared time is already 0, so RunDown does not report an end and a cancelled interaction
    // is not taken for a finished one.
    EXPECT_FALSE(interaction.RunDown(0.5f));
}
