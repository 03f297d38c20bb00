/*
 * Checks when a sound started for a character is stopped, faded out, left running or forgotten by
 * the character's effect handler. AddSound takes an entry with animation names and a stop mode;
 * Update then compares these with the animation the player is in and moves fades and check windows
 * on. Sounds that end by themselves are taken off the list through the sound manager. The fixture
 * drives a separate handler over the local player, while one test goes through the player's own
 * handler and frame.
 */
#include <gtest/gtest.h>

#include <memory>

#include "GameClient/GameObject/Character/CMoverEffectHandler_cl.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/System/GameSoundSystem.h"
#include "Platform/Engine/VisCallbackManager.h"
#include "Platform/Sound/VFmodEvent.h"
#include "Platform/Sound/VFmodManager.h"
#include "tests/Scene/SceneTestFixture.h"

namespace
{
// A handler of the local player's sounds, beside the one the player keeps for itself.
class MoverEffectHandlerTest : public Testing::SceneTestFixture
{
protected:
    // The sound system is released first, so that a test does not inherit sounds. The player is
    // put into Attack_01 at the end, which is the animation that the entries below name.
    void SetUp() override
    {
        SceneTestFixture::SetUp();
        sound.Release();
        sound.RegisterCallbacks();
        own = std::make_unique<CMoverEffectHandler_cl>(&LocalPlayer());
        own->RegisterCallbacks();
        PlayAnimation("Attack_01");
    }
    // The handler points to the local player, so it goes before the base fixture takes the player
    // down.
    void TearDown() override
    {
        own.reset();
        sound.Release();
        SceneTestFixture::TearDown();
    }
    void PlayAnimation(const char* name)
    {
        CMyPlayer& player = LocalPlayer();
        const int32_t key = player.RegisterAnimInfo(900, 0, name, 0);
        player.ChangeSequence(player.GetCurrentAnimKey(), key, 1, 0);
    }
    // Fills one name slot and leaves fade, check window and uniqueness at their defaults; tests
    // that need those set them on the result. An empty name counts as no name.
    MoverSoundEntry Entry(const char* event, int32_t mode, const char* firstName)
    {
        MoverSoundEntry entry;
        entry.eventName = event;
        entry.stopMode = mode;
        entry.animationNames[0] = firstName;
        return entry;
    }
    // The pointer is taken from the list's first sound and is null when the list is empty. A test
    // that looks at the event after the handler dropped it holds it in a VSmartPtr.
    VFmodEvent* FirstEvent()
    {
        return own->GetSounds().empty() ? nullptr : own->GetSounds().front()->event.GetPtr();
    }

    GameSoundSystem& sound = GameSoundSystem::GetInstance();
    std::unique_ptr<CMoverEffectHandler_cl> own;
    CMoverEffectHandler_cl& handler() { return *own; }
};

TEST_F(MoverEffectHandlerTest, LeavingTheAnimationStopsTheSoundAtOnce)
{
    // The mode stops a sound while one of its first names is playing. The player is in Attack_01
    // since SetUp, so the first Update already ends it.
    handler().AddSound(Entry("Skill/Swing", MoverSoundEntry::kStopInFirstNames, "Attack_01"));
    const VSmartPtr<VFmodEvent> event = FirstEvent();
    ASSERT_TRUE(event && event->IsPlaying());
    handler().Update(0.016f);
    EXPECT_TRUE(handler().GetSounds().empty());
    EXPECT_FALSE(event->IsPlaying());
}

TEST_F(MoverEffectHandlerTest, AFadeLowersTheVolumeLinearlyAndThenStops)
{
    MoverSoundEntry entry = Entry("Skill/Swing", MoverSoundEntry::kStopInFirstNames, "Attack_01");
    entry.fadeOutTime = 0.5f;
    handler().AddSound(entry);
    const VSmartPtr<VFmodEvent> event = FirstEvent();
    ASSERT_TRUE(event);
    const float start = event->GetVolume();
    handler().Update(0.01f);
    ASSERT_EQ(handler().GetSounds().size(), 1u) << "the fade has begun";
    struct Step
    {
        float dt;
        float share; // of the volume the sound had when its fade began
    };
    // The 0.01 s above already count towards the fade of 0.5 s. 0.01 + 0.24 = 0.25 leaves half the
    // volume and 0.375 a quarter; the last 0.2 s pass the end, which stops the sound and takes it
    // off the list.
    for (const Step& step : {Step{0.24f, 0.5f}, Step{0.125f, 0.25f}})
    {
        handler().Update(step.dt);
        EXPECT_NEAR(event->GetVolume(), start * step.share, 1e-4f);
    }
    handler().Update(0.2f);
    EXPECT_TRUE(handler().GetSounds().empty());
    EXPECT_FALSE(event->IsPlaying());
}

TEST_F(MoverEffectHandlerTest, ASoundWithoutAnimationNamesIsNeverStoppedByAnimation)
{
    handler().AddSound(Entry("Skill/Voice", MoverSoundEntry::kStopOutsideNames, ""));
    ASSERT_EQ(handler().GetSounds().size(), 1u);
    // Without names, every animation would lie outside them and stop the sound at once, so
    // AddSound replaces the mode by kUntested.
    EXPECT_EQ(handler().GetSounds().front()->stopMode, MoverSoundEntry::kUntested);
    PlayAnimation("Idle");
    handler().Update(0.016f);
    EXPECT_EQ(handler().GetSounds().size(), 1u);
}

TEST_F(MoverEffectHandlerTest, AUniqueSoundStartsOnce)
{
    MoverSoundEntry entry = Entry("Skill/Loop", MoverSoundEntry::kStopNever, "Attack_01");
    entry.unique = 1;
    handler().AddSound(entry);
    // The same event in capitals counts as the same sound, so the list stays at one. With the flag
    // cleared a duplicate is allowed and the list grows to two.
    entry.eventName = "SKILL/LOOP";
    handler().AddSound(entry);
    EXPECT_EQ(handler().GetSounds().size(), 1u);
    entry.unique = 0;
    handler().AddSound(entry);
    EXPECT_EQ(handler().GetSounds().size(), 2u);
}

TEST_F(MoverEffectHandlerTest, TheCheckWindowEndsTheTesting)
{
    MoverSoundEntry entry = Entry("Skill/Swing", MoverSoundEntry::kStopNever, "Attack_01");
    entry.checkWindow = 0.3f;
    handler().AddSound(entry);
    handler().Update(0.2f);
    EXPECT_EQ(handler().GetSounds().front()->stopMode, MoverSoundEntry::kStopNever);
    // 0.2 + 0.15 = 0.35 s is past the window of 0.3. Only the testing ends; the sound stays on the
    // list.
    handler().Update(0.15f);
    EXPECT_EQ(handler().GetSounds().front()->stopMode, MoverSoundEntry::kUntested);
}

TEST_F(MoverEffectHandlerTest, ASceneLoadForgetsTheSoundsWithoutStoppingThem)
{
    handler().AddSound(Entry("Skill/Voice", MoverSoundEntry::kStopOutsideNames, ""));
    const VSmartPtr<VFmodEvent> event = FirstEvent();
    IVisCallbackDataObject_cl loading(&Vision::Callbacks.OnBeforeSceneLoaded);
    handler().OnHandleCallback(&loading);
    EXPECT_TRUE(handler().GetSounds().empty());
    EXPECT_TRUE(event->IsPlaying());
}

TEST_F(MoverEffectHandlerTest, ASoundThatEndsByItselfIsForgotten)
{
    handler().AddSound(Entry("Skill/Voice", MoverSoundEntry::kStopOutsideNames, ""));
    handler().AddSound(Entry("Skill/Other", MoverSoundEntry::kStopOutsideNames, ""));
    // An event can end outside the handler by finishing or by being stolen. Once the first is
    // gone, FirstEvent gives Skill/Other, so the second call meets the remaining sound.
    VFmodManager::GlobalManager().FinishEvent(*FirstEvent());
    ASSERT_EQ(handler().GetSounds().size(), 1u);
    EXPECT_EQ(handler().GetSounds().front()->eventName, "Skill/Other");
    VFmodManager::GlobalManager().StealEvent(*FirstEvent());
    EXPECT_TRUE(handler().GetSounds().empty());
}

// The player's own handler is stepped by the player's frame: a sound that stops in the animation playing stops at
// the next frame, and so does one started after the first had gone.
TEST_F(MoverEffectHandlerTest, ThePlayersFrameStopsItsOwnSoundInTheAnimationItStopsIn)
{
    CMyPlayer& player = LocalPlayer();
    CMoverEffectHandler_cl* ownOfPlayer = player.GetEffectHandler();
    ASSERT_NE(ownOfPlayer, nullptr);
    for (int round = 0; round < 2; ++round)
    {
        SCOPED_TRACE(round);
        // The qualified name runs CMoverEx's own step, without virtual dispatch to a derived
        // class.
        player.CMoverEx::ThinkFunction();
        PlayAnimation("Attack_01");
        ownOfPlayer->AddSound(Entry("Skill/Swing", MoverSoundEntry::kStopInFirstNames, "Attack_01"));
        ASSERT_EQ(ownOfPlayer->GetSounds().size(), 1u);
        const VSmartPtr<VFmodEvent> event = ownOfPlayer->GetSounds().front()->event;
        ASSERT_TRUE(event && event->IsPlaying());
        player.CMoverEx::ThinkFunction();
        EXPECT_TRUE(ownOfPlayer->GetSounds().empty());
        EXPECT_FALSE(event->IsPlaying());
    }
}

TEST_F(MoverEffectHandlerTest, AShortNameOrAMissingCharacterPlaysNothing)
{
    // A one-letter event name is too short, and a handler without a character has nobody to play
    // for; in both cases AddSound leaves the list empty.
    handler().AddSound(Entry("S", MoverSoundEntry::kStopOutsideNames, ""));
    CMoverEffectHandler_cl orphan(nullptr);
    orphan.AddSound(Entry("Skill/Voice", MoverSoundEntry::kStopOutsideNames, ""));
    EXPECT_TRUE(handler().GetSounds().empty());
    EXPECT_TRUE(orphan.GetSounds().empty());
}
} // namespace
