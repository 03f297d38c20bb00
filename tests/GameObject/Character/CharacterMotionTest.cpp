// A character's motions and facing: the animation a motion plays, the shared animation set, the motion
// change, the action-data set of the world kind, the motion that follows, the two angle functions and the
// per-frame turn.
#include "GameClient/Action/eActionBufferKind.h"
#include "GameClient/GameObject/Character/AngleMath.h"
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/Character/CMoverEx.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/GameObject/Character/CharacterComponents.h"
#include "GameClient/GameObject/Character/MotionType.h"
#include "GameClient/GameObject/ObjectIdentity.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/GamePlugin/AnimationTriggerDetectorComponent.h"
#include "Platform/GamePlugin/VCharacterParticleComponent.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
// Resolves in two steps: the mover's current state picks a key for the motion, and the key gives
// the name. Comparing names keeps the cases free of key numbers, which depend on registration.
std::string AnimOf(CMoverEx& mover, MotionType motion)
{
    return mover.GetAnimName(mover.GetMotionAnimKey(motion));
}

// A character with the shared animations and a few of its own.
std::unique_ptr<CMoverEx> Character(uint8_t type)
{
    // The type has to be set before the animations are registered, because the shared set differs
    // by type: a player gets the upward knock-down phases where a monster gets its own.
    auto mover = std::make_unique<CMoverEx>();
    mover->SetType(type);
    mover->RegisterAnimations();
    return mover;
}

TEST(MotionAnimationTest, TheAnimationOfAMotionFollowsStanceFormDirectionAndPhase)
{
    // The second argument is a sub-index whose meaning depends on the motion: move direction for a
    // walk, form for standing, turn variant for a turn. The last argument is the stance, 1 for
    // battle and 0 for normal.
    auto mover = Character(TYPE_OBJ_MONSTER);
    mover->RegisterAnimInfo(eMotion_Walk, 0, "B_Walk_F", 1);
    mover->RegisterAnimInfo(eMotion_Walk, 2, "B_Walk_R", 1);
    mover->RegisterAnimInfo(eMotion_Stand, 0, "B_Stand", 1);
    mover->RegisterAnimInfo(eMotion_Stand, 0, "N_Stand", 0);
    mover->RegisterAnimInfo(eMotion_Stand, 2, "B_B_Stand", 1);
    mover->RegisterAnimInfo(eMotion_TurnL, 1, "B_Big_Turn_L", 1);
    // Sub-index 10 is the flat death. It is picked only when the current motion is the
    // hammered-back knock-down, as the last two cases show.
    mover->RegisterAnimInfo(eMotion_DeathDown, 10, "B_Death_Flat", 1);
    struct Case
    {
        const char* name;
        uint8_t battle;
        uint8_t upperBody;
        uint8_t direction;
        uint8_t form;
        int16_t phase;
        int16_t turnVariant;
        MotionType current;
        MotionType motion;
        const char* expected;
    };
    // The first three walks differ in one input at a time. Direction 2 without an upper-body
    // action still reads sub-index 0, with one it reads sub-index 2, and direction 1, which has no
    // walk registered, falls back to 0. The knock-down and big-turn cases have battle 0 and still
    // expect a battle animation.
    const Case cases[] = {
        {"a walk without an upper-body action plays the front", 1, 0, 2, 0, 0, 0, 1, eMotion_Walk, "B_Walk_F"},
        {"with one it plays its move direction", 1, 1, 2, 0, 0, 0, 1, eMotion_Walk, "B_Walk_R"},
        {"or the front when that direction is missing", 1, 1, 1, 0, 0, 0, 1, eMotion_Walk, "B_Walk_F"},
        {"a battle form picks its variant", 1, 0, 0, 2, 0, 0, 1, eMotion_Stand, "B_B_Stand"},
        {"the normal stance ignores the form", 0, 0, 0, 2, 0, 0, 1, eMotion_Stand, "N_Stand"},
        {"knock-downs come from the battle stance by phase", 0, 0, 0, 0, 6, 0, 1, eMotion_KnockDownHamF,
         "B_KD_Ham_F_Loop"},
        {"the knock-back end", 1, 0, 0, 0, 1, 0, 1, eMotion_KnockBack, "B_KB_End"},
        {"the big turn", 0, 0, 0, 0, 0, 1, 1, eMotion_TurnL, "B_Big_Turn_L"},
        {"death from the hammered-back fall lies flat", 1, 0, 0, 0, 0, 0, eMotion_KnockDownHamB, eMotion_DeathDown,
         "B_Death_Flat"},
        {"any other death down", 1, 0, 0, 0, 0, 0, eMotion_KnockDownStr, eMotion_DeathDown, "B_Death_Down"},
    };
    // One mover serves all cases, so each pass writes every input of the lookup; a field left out
    // would carry over from the case before. The current motion is assigned directly, so no motion
    // change runs between the cases.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        mover->Stance().SetBattlePose(c.battle);
        mover->m_bUpperBodyBlend = c.upperBody;
        mover->m_byMoveDirType = c.direction;
        mover->Identity().SetFormVariant(c.form);
        mover->m_sKnockDownPhase = c.phase;
        mover->m_sTurnVariant = c.turnVariant;
        mover->m_sMotion = c.current;
        EXPECT_EQ(AnimOf(*mover, c.motion), c.expected);
    }
}

TEST(MotionAnimationTest, EveryCharacterRegistersFortyOneAnimationsAndPlayersShareTheUpwardPhases)
{
    // The count is the same for all three types, so the player's upward phases take the place of
    // other entries and do not add to them.
    for (const uint8_t type : {TYPE_OBJ_PLAYER, TYPE_OBJ_MONSTER, TYPE_OBJ_NPC})
    {
        // The cast makes the trace print a number; a uint8_t would be streamed as a character.
        SCOPED_TRACE(int(type));
        EXPECT_EQ(Character(type)->GetRegistrationCount(), 41);
    }
    auto player = Character(TYPE_OBJ_PLAYER);
    auto monster = Character(TYPE_OBJ_MONSTER);
    // Asks for an exact motion, sub-index and stance, so unlike AnimOf the result does not depend
    // on the mover's state.
    const auto name = [](CMoverEx& mover, MotionType motion, int32_t sub, int32_t stance)
    { return mover.GetAnimName(mover.GetAnimIndex(motion, sub, stance)); };
    EXPECT_EQ(name(*player, eMotion_KnockDownStr, 0, 1), "B_KD_Str_Start");
    // Phase 0 of this knock-down is the player's own start, but from phase 1 on the upward
    // animations step in. The monster keeps B_KD_Str_End for the same phase.
    EXPECT_EQ(name(*player, eMotion_KnockDownStr, 1, 1), "B_KD_Upp_End");
    EXPECT_EQ(name(*player, eMotion_KnockDownHamB, 6, 1), "B_KD_Upp_Loop");
    EXPECT_EQ(name(*monster, eMotion_KnockDownStr, 1, 1), "B_KD_Str_End");
    EXPECT_EQ(name(*monster, eMotion_KnockDownHamB, 5, 1), "B_KD_Ham_B_Raise");
    EXPECT_EQ(name(*monster, eMotion_Idle, 0, 0), "N_Idle_01");
    EXPECT_EQ(name(*monster, eMotion_Idle, 0, 1), "B_Idle_01");
    EXPECT_EQ(name(*monster, eMotion_Spawn, 0, 1), "N_Spawn") << "both stances spawn alike";
    // An exact lookup does not fall back to sub-index 0: a missing entry gives kNoAnimation.
    EXPECT_EQ(monster->GetAnimIndex(eMotion_KnockBack, 2, 1), VAnimationEntity_cl::kNoAnimation);
    EXPECT_EQ(monster->GetAnimIndex(eMotion_Stun, 1, 1), VAnimationEntity_cl::kNoAnimation);
}

TEST(MotionChangeTest, AFrozenCharacterIgnoresMotionChangesAndAMissingAnimationKeepsTheMotion)
{
    // The stun is the known starting motion, so each refused change below can be told from one
    // that went through.
    auto mover = Character(TYPE_OBJ_MONSTER);
    mover->ChangeMotion(eMotion_Stun, 1, 1);
    EXPECT_EQ(mover->m_sMotion, eMotion_Stun);
    EXPECT_EQ(mover->GetAnimName(mover->GetCurrentAnimKey()), "B_Stun");

    mover->SetStatus(OBJ_STATUS_FREEZE);
    mover->ChangeMotion(eMotion_DamageL, 1, 1);
    EXPECT_EQ(mover->m_sMotion, eMotion_Stun);
    // The freeze has to go before the next change; otherwise the looting case would be refused for
    // the freeze and would prove nothing about the missing animation.
    mover->ClearStatus(OBJ_STATUS_FREEZE);

    mover->ChangeMotion(eMotion_Looting, 1, 1);
    EXPECT_EQ(mover->m_sMotion, eMotion_Stun) << "no looting animation";
    // The same change that the freeze refused now goes through, so the status was what held it
    // back.
    mover->ChangeMotion(eMotion_DamageL, 1, 1);
    EXPECT_EQ(mover->m_sMotion, eMotion_DamageL);
}

// A character knocked out of an action no longer delivers what the action still had queued, and the air-hit
// resume of one slam is not the next motion's.
TEST(MotionChangeTest, AMotionChangeDropsTheOldMotionsQueuedActionsAndTheAirHitResume)
{
    auto mover = Character(TYPE_OBJ_MONSTER);
    ActionBufferQueue& queue = mover->GetActionBuffer();
    for (const uint8_t kind : {ACT_DAMAGE, ACT_DELAY_EFFECT, ACT_HIT_SOUND})
    {
        // The delay of one second leaves the entries waiting in the queue; no time passes in this
        // test, so only the motion change can remove them.
        tagACTION_BUFFER entry;
        entry.nKind = kind;
        entry.fDelay = 1.0f;
        ASSERT_TRUE(queue.Append(entry));
    }
    mover->HitState().SetAirHitPending(true);
    mover->ChangeMotion(eMotion_DamageL, 1, 1);
    // Asserted first, because the checks on the queue and the air hit mean something only if the
    // motion really changed.
    ASSERT_EQ(mover->m_sMotion, eMotion_DamageL);
    ASSERT_EQ(queue.GetCount(), 1) << "only the hit sound stays";
    // GetEntry takes a position in the queue's storage, so the index 0 of the oldest entry is
    // first translated by GetPosition.
    EXPECT_EQ(queue.GetEntry(queue.GetPosition(0)).nKind, ACT_HIT_SOUND);
    EXPECT_EQ(mover->HitState().IsAirHitPending(), 0);
}

TEST(MotionChangeTest, PlayingAKeyWithoutSequenceFallsBackToStanding)
{
    auto mover = Character(TYPE_OBJ_MONSTER);
    // The fallback needs a standing animation for the mover's stance, so one is registered before
    // the unknown key is played.
    mover->RegisterAnimInfo(eMotion_Stand, 0, "N_Stand", 0);
    EXPECT_TRUE(mover->PlaySequence(999, 1));
    EXPECT_EQ(mover->GetAnimName(mover->GetCurrentAnimKey()), "N_Stand");
    EXPECT_EQ(mover->m_sMotion, eMotion_Stand);
    // kNoAnimation is refused with false, while an unknown key such as 999 reports true because
    // standing is played in its place.
    EXPECT_FALSE(mover->PlaySequence(VAnimationEntity_cl::kNoAnimation, 1));
}

TEST(ActionDataSetTest, TheCharactersComponentsAreMadeAgainForTheSetOfTheWorldKind)
{
    CMoverEx mover;
    // The action-data name is given without an extension; the names read back carry .adf.
    AddCharacterComponents(mover, {"FXs\\X_Lobby.XML", "Character\\ActionData\\X_Lobby"});
    ASSERT_EQ(mover.ActionData().GetActionDataNames(),
              (ActionDataNames{"FXs\\X_Lobby.XML", "Character\\ActionData\\X_Lobby.adf"}));
    // World kind 1 selects the district set. Both names change together, the effect file and the
    // action data.
    mover.ChangeActionDataSet(1);
    EXPECT_EQ(mover.ActionData().GetActionDataNames(),
              (ActionDataNames{"FXs\\X_District.xml", "Character\\ActionData\\X_District.adf"}));
    const auto* particles = mover.GetComponentOfType<VCharacterParticleComponent>();
    ASSERT_NE(particles, nullptr);
    EXPECT_TRUE(particles->IsInitialized());
    const auto* triggers = mover.GetComponentOfType<AnimationTriggerDetectorComponent>();
    ASSERT_NE(triggers, nullptr);
    EXPECT_EQ(triggers->GetJumpData(), std::vector<std::string>{"Character\\ActionData\\PC_Jump.jdf"});
    // GetComponentOfType hands back a single component and would not show a leftover of the same
    // type, so the whole list is counted: one particle component and one trigger detector make 2.
    int32_t components = 0;
    for (int32_t i = 0; i < mover.GetComponentCount(); ++i)
        if (dynamic_cast<VCharacterParticleComponent*>(mover.GetComponent(i)) ||
            dynamic_cast<AnimationTriggerDetectorComponent*>(mover.GetComponent(i)))
            ++components;
    EXPECT_EQ(components, 2) << "the old components are gone";
    // The same pointer as before shows that a repeated change to the same kind leaves the
    // components in place, so pointers held to them stay usable in that case.
    mover.ChangeActionDataSet(1);
    EXPECT_EQ(mover.GetComponentOfType<AnimationTriggerDetectorComponent>(), triggers)
        << "a district set is not changed for a district";
    // World kind 2 selects the set without a suffix, so leaving the district does make a change.
    mover.ChangeActionDataSet(2);
    EXPECT_EQ(mover.ActionData().GetActionDataNames(), (ActionDataNames{"FXs\\X.xml", "Character\\ActionData\\X.adf"}));
}

TEST(MotionSequenceTest, AKnockBackRunsStartThenEndThenStands)
{
    auto mover = Character(TYPE_OBJ_MONSTER);
    mover->RegisterAnimInfo(eMotion_Stand, 0, "B_Stand", 1);
    mover->Stance().SetBattlePose(1);
    // The phase is set before the motion change because it chooses the animation: start gives
    // B_KB_Start, the next phase B_KB_End.
    mover->m_sKnockDownPhase = eKnockDown_Start;
    mover->ChangeMotion(eMotion_KnockBack, 1, 1);
    EXPECT_EQ(mover->GetAnimName(mover->GetCurrentAnimKey()), "B_KB_Start");
    // Clearing a motion does not always end it. The first call moves the knock-back to its end
    // phase under the same motion, and only the second goes on to standing.
    mover->ClearMotion();
    EXPECT_EQ(mover->m_sMotion, eMotion_KnockBack);
    EXPECT_EQ(mover->GetAnimName(mover->GetCurrentAnimKey()), "B_KB_End");
    mover->ClearMotion();
    EXPECT_EQ(mover->m_sMotion, eMotion_Stand);
    EXPECT_EQ(mover->m_sKnockDownPhase, eKnockBack_Finished);
}

TEST(MotionSequenceTest, TheNextMotionChainsKnockDownsJumpsAndBuffMotions)
{
    auto mover = Character(TYPE_OBJ_MONSTER);
    // A dead character knocked down dies on the ground after the start, standing with the stand-up immunity.
    mover->m_sMotion = eMotion_KnockDownStr;
    // Motion, phase and status are set by hand to put the mover at one point of the chain, without
    // playing the motions that lead there.
    mover->m_sKnockDownPhase = eKnockDown_Start;
    mover->SetStatus(OBJ_STATUS_DIE);
    EXPECT_EQ(mover->GetNextMotion(), eMotion_DeathDown);
    // The death carried out plays its motion; the knock-down is put back for the next case.
    mover->ClearStatus(OBJ_STATUS_DEATH);
    mover->m_sMotion = eMotion_KnockDownStr;
    mover->m_sKnockDownPhase = eKnockDown_Start;
    // Bit 0x2 of the reaction immunity turns the same death into the standing one; everything else
    // matches the case before.
    mover->m_byReactionImmunity = 0x2;
    EXPECT_EQ(mover->GetNextMotion(), eMotion_DeathStand);
    // Both death statuses are cleared, since a character still marked as dying would get a death
    // motion in the cases that follow too.
    mover->ClearStatus(OBJ_STATUS_DIE | OBJ_STATUS_DEATH);
    mover->m_sMotion = eMotion_KnockDownStr;
    mover->m_byReactionImmunity = 0;

    // In the air the start turns into the air loop; kind 2 stays where it is.
    mover->m_sKnockDownPhase = eKnockDown_Start;
    mover->SetFlying(true);
    // GetNextMotion is more than a query: the motion stays the same, but the call moves the phase
    // from start to loop. That is why the phase is set back to start before the next call.
    EXPECT_EQ(mover->GetNextMotion(), eMotion_KnockDownStr);
    EXPECT_EQ(mover->m_sKnockDownPhase, eKnockDown_Loop);
    mover->m_sKnockDownPhase = eKnockDown_Start;
    mover->m_sKnockDownKind = 2;
    EXPECT_EQ(mover->GetNextMotion(), eMotion_None);
    mover->m_sKnockDownKind = 0;

    // Flying decides what follows the jump start: the loop in the air, the landing on the ground.
    mover->m_sMotion = eMotion_JumpStart;
    EXPECT_EQ(mover->GetNextMotion(), eMotion_JumpLoop);
    mover->SetFlying(false);
    EXPECT_EQ(mover->GetNextMotion(), eMotion_JumpLand);

    // A damage motion would otherwise lead back to standing, which makes it a fitting start for
    // the buff motion.
    mover->m_sMotion = eMotion_DamageL;
    mover->Buffs().SetBuffMotion(eMotion_Stun);
    EXPECT_EQ(mover->GetNextMotion(), eMotion_Stun) << "a buff motion replaces standing";
}

TEST(MotionSequenceTest, ClearMotionWaitsOutTheProtectedTimeOfAnAction)
{
    auto mover = Character(TYPE_OBJ_MONSTER);
    mover->RegisterAnimInfo(eMotion_Stand, 0, "B_Stand", 1);
    mover->ChangeMotion(eMotion_DamageR, 1, 1);
    Vision::GetTimer()->SetTime(10.0f);
    // The end time is a point on the timer, not a length. At 10.0 the action is protected until
    // 11.0, so the first clear leaves the motion alone; at 11.5 the second one goes through.
    mover->CurrentAction().SetEndTime(11.0f);
    mover->ClearMotion();
    EXPECT_EQ(mover->m_sMotion, eMotion_DamageR);
    Vision::GetTimer()->SetTime(11.5f);
    mover->ClearMotion();
    EXPECT_EQ(mover->m_sMotion, eMotion_Stand);
    // The timer is shared by the tests in this process, so its time is put back to 0.
    Vision::GetTimer()->SetTime(0.0f);
}

TEST(AngleTest, TurnsTakeTheShorterWayAndLerpsCrossZero)
{
    // From 170 to -170 is 20 degrees through 180, not 340 back through 0. A step of 30 covers that
    // and stops on the target; a step of 5 gives 175.
    EXPECT_FLOAT_EQ(RotateTowardsAngle(170.0f, -170.0f, 30.0f), -170.0f);
    EXPECT_FLOAT_EQ(RotateTowardsAngle(170.0f, -170.0f, 5.0f), 175.0f);
    EXPECT_FLOAT_EQ(RotateTowardsAngle(-170.0f, 170.0f, 5.0f), -175.0f);
    EXPECT_FLOAT_EQ(RotateTowardsAngle(10.0f, 50.0f, 100.0f), 50.0f);
    EXPECT_FLOAT_EQ(RotateTowardsAngle(10.0f, -20.0f, 5.0f), 5.0f);
    // The results are not brought back within 180 degrees. From 350 to 10 is 20 degrees, and half
    // of it gives 360, not 0. From -90 to 90 both ways are equally long: the lerp goes down by a
    // quarter of 180, and -135 comes out as 225.
    EXPECT_FLOAT_EQ(LerpAngleDegrees(350.0f, 10.0f, 0.5f), 360.0f);
    EXPECT_FLOAT_EQ(LerpAngleDegrees(-90.0f, 90.0f, 0.25f), 225.0f);
}

// A monster with turn and big-turn animations, standing at yaw 0.
class TurnTest : public ::testing::Test
{
protected:
    // Runs before each test of the fixture and is also called by hand to start a case afresh, so
    // it must build everything anew; assigning the mover frees the one before.
    void SetUp() override
    {
        mover = Character(TYPE_OBJ_MONSTER);
        mover->RegisterAnimInfo(eMotion_Stand, 0, "B_Stand", 1);
        for (const MotionType turn : {eMotion_TurnL, eMotion_TurnR})
        {
            // Sub-index 0 is the plain turn and 1 the big one, the same numbers the turn variant
            // takes.
            mover->RegisterAnimInfo(turn, 0, turn == eMotion_TurnL ? "B_Turn_L" : "B_Turn_R", 1);
            mover->RegisterAnimInfo(turn, 1, turn == eMotion_TurnL ? "B_Big_Turn_L" : "B_Big_Turn_R", 1);
        }
        mover->Turn().SetTurnAnim(1);
        mover->Turn().SetBigTurnAnim(1);
        // Standing is made the current motion last, once its animation is registered; the
        // small-turn case expects to find it still playing.
        mover->ChangeMotion(eMotion_Stand, 1, 1);
        Vision::GetTimer()->SetTimeDifference(0.01f);
    }
    // The frame time belongs to the shared timer and would otherwise reach the tests that run
    // later.
    void TearDown() override { Vision::GetTimer()->SetTimeDifference(0.0f); }

    std::unique_ptr<CMoverEx> mover;
};

TEST_F(TurnTest, SmallTurnsTurnAtOnceLargerOnesPlayTheTurnAnimationAndTheBigTurnAbove90)
{
    struct Case
    {
        float destYaw;
        const char* animation;
        float yawAfterFrame;
    };
    // 720 degrees a second: one frame of 0.01 s turns 7.2 degrees.
    const Case cases[] = {{30.0f, "B_Stand", 7.2f}, {60.0f, "B_Turn_L", 7.2f}, {120.0f, "B_Big_Turn_L", 7.2f},
                          {-60.0f, "B_Turn_R", -7.2f}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.destYaw);
        // A fresh mover at yaw 0 for each case; without it the second case would start at 7.2
        // degrees and in the motion of the first.
        SetUp();
        mover->SetDestYawMode(c.destYaw, 2);
        mover->UpdateTurn(0.01f);
        // A positive yaw turns left, a negative one right. At 30 degrees the mover keeps standing
        // while it turns, at 60 it plays the plain turn and at 120 the big one.
        EXPECT_EQ(mover->GetAnimName(mover->GetCurrentAnimKey()), c.animation);
        EXPECT_NEAR(mover->GetOrientationYaw(), c.yawAfterFrame, 0.001f);
        EXPECT_EQ(mover->m_sTurnVariant, 0) << "the variant goes back after the change";
    }
}

TEST_F(TurnTest, InstantTurnsTakeTheYawAtOnceButModeThreeOnlyStoresIt)
{
    mover->Turn().SetInstantTurn(1);
    mover->SetDestYawMode(40.0f, 2);
    EXPECT_FLOAT_EQ(mover->GetOrientationYaw(), 40.0f);
    // Mode 3 stores 80 as the target and leaves the yaw at 40, even for an instant turner.
    mover->SetDestYawMode(80.0f, 3);
    EXPECT_FLOAT_EQ(mover->GetOrientationYaw(), 40.0f);
    EXPECT_FLOAT_EQ(mover->Turn().GetDestYaw(), 80.0f);
    // A whole second would be ample for the remaining 40 degrees at 720 a second, so the unchanged
    // yaw shows that the frame turn is skipped.
    mover->UpdateTurn(1.0f);
    EXPECT_FLOAT_EQ(mover->GetOrientationYaw(), 40.0f) << "an instant turner does not turn by frames";
}

TEST_F(TurnTest, TurnToYawTurnsAtOnceInModeOneAndByFramesOtherwise)
{
    mover->TurnToYaw(100.0f, 1);
    EXPECT_FLOAT_EQ(mover->GetOrientationYaw(), 100.0f);
    // No frame update follows, so the yaw is still 100 while the target is already 110.
    mover->TurnToYaw(110.0f, 2);
    EXPECT_FLOAT_EQ(mover->GetOrientationYaw(), 100.0f);
    EXPECT_FLOAT_EQ(mover->Turn().GetDestYaw(), 110.0f);
}
} // namespace
