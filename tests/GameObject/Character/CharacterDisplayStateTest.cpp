// A character's display state on its own: its start values, the shadow chosen again only once the interval is
// passed, the field-of-view change refused until one return has reset it, and the skill video stopped once.
#include "GameClient/GameObject/Character/CMoverEx.h"
#include "GameClient/GameObject/Character/CharacterDisplay.h"

#include <gtest/gtest.h>

TEST(CharacterDisplayStateTest, ANewCharacterStartsFromItsDefinedValues)
{
    CMoverEx owner;
    const CharacterDisplay display(owner);
    EXPECT_FLOAT_EQ(display.GetDistanceToCamera(), 0.0f);
    // The handle -1 stands for no particle, and HasStatusParticle goes by it.
    EXPECT_EQ(display.GetStatusParticle(), -1);
    EXPECT_FALSE(display.HasStatusParticle());
    EXPECT_FLOAT_EQ(display.GetShadowCheckTime(), 0.0f);
    EXPECT_EQ(display.IsPreviewModel(), 0);
    // The zoom counts as applied from the beginning, unlike the other flags. The first StartZoom
    // is therefore refused until an EndZoom has been made.
    EXPECT_EQ(display.IsZoomApplied(), 1);
    EXPECT_EQ(display.IsSkillVideoPlaying(), 0);
    EXPECT_FALSE(display.GetHighlightStatus());
}

TEST(CharacterDisplayStateTest, TheShadowIsChosenOnceTheHalfSecondIsPassed)
{
    struct Case
    {
        const char* name;
        float dt;
        bool due;
        float timeAfter;
    };
    // The interval must be passed, not just reached: at exactly 0.5 the check isn't due and the
    // time stays. At 0.6 it is due and the time goes back to 0, so the 0.1 beyond the interval is
    // dropped.
    const Case kCases[] = {
        {"within the interval", 0.3f, false, 0.3f},
        {"exactly the interval", 0.5f, false, 0.5f},
        {"past the interval", 0.6f, true, 0.0f},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        CMoverEx owner;
        CharacterDisplay display(owner);
        EXPECT_EQ(display.RunShadowCheck(c.dt), c.due);
        EXPECT_FLOAT_EQ(display.GetShadowCheckTime(), c.timeAfter);
    }
    // A fresh display is used here, because the time kept from an earlier call would count towards
    // the interval. 0.3 + 0.3 = 0.6 passes it in the second frame.
    CMoverEx owner;
    CharacterDisplay display(owner);
    EXPECT_FALSE(display.RunShadowCheck(0.3f));
    EXPECT_TRUE(display.RunShadowCheck(0.3f)) << "the time adds up over frames";
}

TEST(CharacterDisplayStateTest, TheFirstZoomWaitsForOneReturn)
{
    CMoverEx owner;
    CharacterDisplay display(owner);
    EXPECT_FALSE(display.StartZoom()) << "the change starts as in force";
    // EndZoom succeeds once and then refuses, since the flag is already cleared. That one success
    // is what lets the next StartZoom through.
    EXPECT_TRUE(display.EndZoom());
    EXPECT_FALSE(display.EndZoom());
    EXPECT_TRUE(display.StartZoom());
    EXPECT_EQ(display.IsZoomApplied(), 1);
    EXPECT_FALSE(display.StartZoom());
}

TEST(CharacterDisplayStateTest, TheSkillVideoStopsOnce)
{
    CMoverEx owner;
    CharacterDisplay display(owner);
    // The result tells whether a video was playing. A caller can thus call this at any time and do
    // its clean-up only on true.
    EXPECT_FALSE(display.StopSkillVideo());
    display.SetSkillVideoPlaying();
    EXPECT_EQ(display.IsSkillVideoPlaying(), 1);
    EXPECT_TRUE(display.StopSkillVideo());
    EXPECT_EQ(display.IsSkillVideoPlaying(), 0);
    EXPECT_FALSE(display.StopSkillVideo());
}

TEST(CharacterDisplayStateTest, TheStatusParticleIsKeptByItsHandle)
{
    CMoverEx owner;
    CharacterDisplay display(owner);
    display.SetStatusParticle(12);
    EXPECT_TRUE(display.HasStatusParticle());
    EXPECT_EQ(display.GetStatusParticle(), 12);
    // Clearing forgets the handle, so a caller that still needs it must read it first.
    display.ClearStatusParticle();
    EXPECT_FALSE(display.HasStatusParticle());
}
