// A character's movement: the walk to a destination, the stuck snap of a body the server steers, the move
// speed, the vertical curve and its landing, the knock-down air loop, skill moves and the navigation-mesh moves
// of the forced movements.
#include "GameClient/Action/ActionTriggerKinds.h"
#include "GameClient/Action/VActionResourceManager.h"
#include "GameClient/Core/CGeneral.h"
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/Character/CMoverEx.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Character/MotionType.h"
#include "GameClient/GameObject/ObjectIdentity.h"
#include "GameClient/Table/TableRecords.h"
#include "Platform/Engine/VChunkFile.h"
#include "Platform/Engine/VisFile.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/Engine/VisResourceSystem_cl.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/GamePlugin/AnimationTriggerDetectorComponent.h"
#include "Platform/Physics/VisCollisionToolkit.h"
#include "Platform/Physics/vHavokAiModule.h"
#include "Platform/Physics/vHavokPhysicsModule.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/SpawnMotion.h"
#include "tests/Support/GroundFloor.h"
#include "tests/Support/TempDir.h"
#include "tools/ActionData/ActionDataFileWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>

namespace
{
using Testing::Floor;

// Monsters of an object manager on a floor at height 0; frames of 0.1 s.
class MovementTest : public ::testing::Test
{
protected:
    // The collision toolkit and the timer are shared by the whole process, so each test sets both
    // itself. Surfaces left from elsewhere are cleared before the floor is added, or a ground
    // search could find them instead of height 0.
    void SetUp() override
    {
        VisCollisionToolkit_cl::GetInstance().ClearSurfaces();
        VisCollisionToolkit_cl::GetInstance().AddSurface(Floor(0.0f));
        Vision::GetTimer()->SetTimeDifference(0.1f);
    }
    void TearDown() override
    {
        // The objects go while the floor and the physics and navigation modules still hold their
        // data, and those are reset only afterwards. A later test then starts with no mesh and no
        // collider.
        objects.DeleteAll();
        Vision::Game.FreeRemovedEntities();
        VisCollisionToolkit_cl::GetInstance().ClearSurfaces();
        vHavokAiModule::GetInstance().Reset();
        vHavokPhysicsModule::GetInstance().Reset();
        CGeneral::GetInstance()->m_iTestClient = 0;
        Vision::GetTimer()->SetTimeDifference(0.0f);
    }
    // The monster belongs to the object manager, and the pointer is good until DestroyMonster or
    // DeleteAll. The capsule radius of 20 given here is what the wall, skill move and turn tests
    // below count with.
    CMonster* Monster(uint32_t id, const hkvVec3& position)
    {
        CMonster* monster = objects.CreateMonster(position, id, 100, 0, 0);
        Testing::EndSpawnMotion(*monster);
        monster->SetupPhysicsAndBound(20.0f, 100.0f, 0.0f);
        // The move speed is a rate in per cent: at 100 the base speeds hold unscaled, 100 units a
        // second walking and 300 running.
        monster->Stats().Set(CharacterStats::kMoveSpeed, 100.0f);
        return monster;
    }
    // The movement step and the physics step that moves the body by it.
    static void Step(CMoverEx& mover)
    {
        // MoveTick only works out the motion delta, and the body moves when the physics step
        // applies it, so the order matters. The qualified call runs CMover's own step, whatever a
        // derived class does in its place.
        mover.MoveTick();
        mover.CMover::ThinkFunction();
    }

    // Created monsters need their table row.
    Testing::CharacterTables tables{{.monsters = {Testing::MonsterRow(100)}}};
    // Declared after the tables, so it is destroyed before them and no monster outlives the row it
    // was made from.
    CObjectMng objects;
};

// The offset of 2 on both axes is about 2.83 units, less than the 10 units a walk covers in a
// frame of 0.1 s. One step puts the body on the destination and clears it.
TEST_F(MovementTest, ADestinationTwoUnitsAwayCountsAsReachedAtOnce)
{
    CMonster* monster = Monster(1, hkvVec3(10, 10, 0));
    monster->SetMovePosition(12, 12);
    Step(*monster);
    EXPECT_NEAR(monster->GetPosition().x, 12.0f, 0.001f);
    EXPECT_NEAR(monster->GetPosition().y, 12.0f, 0.001f);
    EXPECT_FALSE(monster->GetMovePosition().IsSet());
}

TEST_F(MovementTest, AWalkStopsAtItsDestinationWithoutOvershootingOrWalkingBack)
{
    CMonster* monster = Monster(1, hkvVec3(0, 0, 0));
    monster->SetStatus(OBJ_STATUS_RUN);
    monster->SetMovePosition(100, 0);
    Step(*monster);
    EXPECT_NEAR(monster->GetPosition().x, 30.0f, 0.01f) << "300 a second";
    // Put past the destination, the body goes to it instead of walking back.
    monster->SetPosition(hkvVec3(130, 0, 0));
    // The destination now lies 30 units behind the body, which is just what a run covers in one
    // frame (300 * 0.1). The body lands on it and the destination is cleared, so nothing is left
    // to steer towards.
    Step(*monster);
    EXPECT_NEAR(monster->GetPosition().x, 100.0f, 0.01f);
    EXPECT_FALSE(monster->GetMovePosition().IsSet());
    // Further frames without a destination must leave the body at rest; a leftover motion delta
    // would show up here as drift.
    for (int i = 0; i < 5; ++i) Step(*monster);
    EXPECT_NEAR(monster->GetPosition().x, 100.0f, 0.01f);
}

// A check is due once 1.4 s have passed. Eleven frames of 0.125 s make 1.375 s and the twelfth
// makes 1.5 s. The time starts again from 0 after a check; if the surplus were carried over, the
// second one would already come at frame 23.
TEST_F(MovementTest, AStuckRemoteBodyIsPlacedOnItsDestinationAfterTheSecondCheck)
{
    // Frames of 1/8 s: the checks come at frames 12 and 24.
    Vision::GetTimer()->SetTimeDifference(0.125f);
    // The body starts 50 units up, so the final height of 0 shows that the snap looks for the
    // ground at the destination and does not keep the old height.
    CMonster* monster = Monster(1, hkvVec3(10, 10, 50));
    monster->SetStatus(OBJ_STATUS_RUN);
    monster->SetMovePosition(2000, 10);
    monster->SetMoveSpeed(300.0f);
    // The body is held where it is: its motion delta never moves it.
    const auto stuckFrames = [&](int frames)
    {
        for (int i = 0; i < frames; ++i)
        {
            // Only the movement step runs here, not the physics step. Resetting the delta each
            // frame keeps it from reaching the body, which stays in place although the character
            // goes on trying to run.
            monster->MoveTick();
            monster->ResetMotionDelta();
        }
    };
    stuckFrames(12);
    EXPECT_NEAR(monster->GetPosition().x, 10.0f, 0.01f) << "the first check only notes the position";
    stuckFrames(11);
    EXPECT_NEAR(monster->GetPosition().x, 10.0f, 0.01f);
    // Frame 24 brings the second check. It compares the position with the one noted at frame 12,
    // finds less than 3 units between them and places the body on the destination.
    stuckFrames(1);
    EXPECT_NEAR(monster->GetPosition().x, 2000.0f, 0.01f) << "1.4 s later it had not moved 3 units";
    EXPECT_NEAR(monster->GetPosition().z, 0.0f, 0.01f) << "on the ground under the destination";
}

// The base speed is 100 walking and 300 running, scaled by the rate: 300 * 50 / 100 = 150. Running
// with direction 3 takes 60 per cent, 180. A speed from a message replaces the result only while
// the rate is exactly 100, so at 120 the message's 222 is passed over for 300 * 1.2 = 360.
TEST_F(MovementTest, TheMoveSpeedFollowsRunWalkDirectionRateAndMessage)
{
    CMonster* monster = Monster(1, hkvVec3());
    struct Case
    {
        const char* name;
        bool run;
        uint8_t direction;
        float rate;
        // A value of 0 stands for no speed given by a message.
        float messageSpeed;
        float expected;
    };
    const Case cases[] = {
        {"walk", false, 0, 100.0f, 0.0f, 100.0f},
        {"run", true, 0, 100.0f, 0.0f, 300.0f},
        {"run backwards", true, 3, 100.0f, 0.0f, 180.0f},
        {"half rate", true, 0, 50.0f, 0.0f, 150.0f},
        {"the message's speed", true, 0, 100.0f, 222.0f, 222.0f},
        {"a rate other than 100 ignores the message", true, 0, 120.0f, 222.0f, 360.0f},
    };
    monster->SetMovePosition(500, 0);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The cases share one monster, so each writes every input and sets or clears the run
        // status. No result then depends on the case before it.
        if (c.run)
            monster->SetStatus(OBJ_STATUS_RUN);
        else
            monster->ClearStatus(OBJ_STATUS_RUN);
        monster->SetMoveDirType(c.direction);
        monster->Stats().Set(CharacterStats::kMoveSpeed, c.rate);
        monster->m_fMsgMoveSpeed = c.messageSpeed;
        EXPECT_FLOAT_EQ(monster->CalcMoveSpeed(), c.expected);
    }
}

// The floor is searched from the height after the fall, normally within 50 units, and within the
// step plus 10 once the step is longer than 40. From 125 a fall of 60 leaves 65, inside 70. From
// 95 a fall of 40 leaves 55, outside 50, and from 85 it leaves 45, inside.
TEST_F(MovementTest, AFastFallSearchesTheGroundTenUnitsBeyondItsStep)
{
    struct Case
    {
        float height;
        float fallPerSecond;
        bool lands;
    };
    // Frames of 0.1 s: -600 falls 60 units, -400 falls 40 (not faster than 40: the range stays 50).
    const Case cases[] = {{125.0f, -600.0f, true}, {95.0f, -400.0f, false}, {85.0f, -400.0f, true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.height);
        CMonster* monster = Monster(1, hkvVec3(0, 0, c.height));
        // The monster is put in the air by hand, and the power then serves as its vertical speed,
        // negative for downwards. One update is enough to decide between falling on and landing.
        monster->m_bGrounded = 0;
        monster->Jump().SetPower(c.fallPerSecond);
        monster->Jump().UpdateVerticalMove();
        EXPECT_EQ(monster->m_bGrounded != 0, c.lands);
        // A landing puts the body on the floor itself; otherwise it stands exactly one step lower,
        // as 95 - 40 = 55.
        EXPECT_NEAR(monster->GetPosition().z, c.lands ? 0.0f : c.height + c.fallPerSecond * 0.1f, 0.01f);
        // Each case creates its monster with id 1 again, so the old one has to go first.
        objects.DestroyMonster(1);
    }
}

TEST_F(MovementTest, ALaunchHangsOnceAtItsApex)
{
    // Short frames keep the highest sampled point close to the true apex and let the hang of 0.3 s
    // be counted as about 30 frames.
    Vision::GetTimer()->SetTimeDifference(0.01f);
    CMonster* monster = Monster(1, hkvVec3(0, 0, 0));
    monster->Jump().StartVerticalMove(100.0f, 0, monster->IsFlying());
    monster->Jump().SetApexHangTime(0.3f);
    int stillFrames = 0;
    int hangs = 0;
    bool hanging = false;
    float top = 0.0f;
    monster->m_bGrounded = 0;
    // The limit of 200 frames, 2 s, only keeps the loop from running on if the body never lands.
    // Rising 100 units and falling back takes about 0.64 s at a gravity of 1960, and the hang adds
    // 0.3 s.
    for (int frame = 0; frame < 200 && !monster->m_bGrounded; ++frame)
    {
        const float before = monster->GetPosition().z;
        monster->Jump().UpdateVerticalMove();
        top = std::max(top, monster->GetPosition().z);
        // The heights are compared exactly, since a hanging body does not move at all. Counting
        // the starts of still runs as well as the frames tells one long hang from several short
        // ones.
        const bool still = monster->GetPosition().z == before;
        if (still) ++stillFrames;
        if (still && !hanging) ++hangs;
        hanging = still;
    }
    EXPECT_EQ(hangs, 1);
    EXPECT_NEAR(stillFrames, 30, 1) << "0.3 s of frames of 0.01 s";
    EXPECT_NEAR(top, 100.0f, 2.0f);
    // The hang time is used up to 0, so nothing is left for a second hang on the way down.
    EXPECT_FLOAT_EQ(monster->Jump().GetApexHangTime(), 0.0f);
}

TEST_F(MovementTest, AFallWithoutHeightContinuesTheCurveFromHalfASecond)
{
    CMonster* monster = Monster(1, hkvVec3(0, 0, 0));
    monster->Jump().SetPower(600.0f);
    monster->Jump().StartVerticalMove(0.0f, 0, monster->IsFlying());
    EXPECT_FLOAT_EQ(monster->Jump().GetCurveTime(), 0.5f);
    // The curve height at half a second is 600 * 0.5 = 300 less 1960 * 0.5 * 0.25 = 245, so 55. A
    // move without a height thus joins the curve in its middle instead of starting a new rise.
    EXPECT_FLOAT_EQ(monster->Jump().GetCurveHeight(), 600.0f * 0.5f - 1960.0f * 0.5f * 0.25f);
    EXPECT_FLOAT_EQ(monster->Jump().GetVelocity(), 0.0f);
    // A second jump 280 units up with the limit 300 rises 20 more.
    monster->SetFlying(true);
    monster->Jump().SetGained(280.0f);
    float height = 100.0f;
    // The height is passed by reference and cut to what the limit leaves: 100 are asked for, 280
    // of 300 are used up, 20 remain. The speed belongs to the cut height, the square root of 20 *
    // 2 * 1960, which is 280.
    EXPECT_FLOAT_EQ(monster->Jump().ComputeJumpStartSpeed(height, monster->IsFlying()),
                    std::sqrt(20.0f * 2.0f * 1960.0f));
    EXPECT_FLOAT_EQ(height, 20.0f);
}

TEST_F(MovementTest, AKnockDownAirLoopIsGroundedAfterFiveSeconds)
{
    // Frames of 1/8 s: 40 make the five seconds.
    Vision::GetTimer()->SetTimeDifference(0.125f);
    CMonster* monster = Monster(1, hkvVec3(0, 0, 300));
    // With vertical movement off the body stays at 300, so only the time limit can end the loop
    // and the landing cannot come from falling.
    monster->m_bNoVerticalMove = 1;
    monster->Stance().SetBattlePose(1);
    // Both sequences are made known before the motion starts, because the end of the loop changes
    // to the second one, which is checked by name below.
    monster->SetAnimSequence("B_KD_Str_Loop", 1.0f, true);
    monster->SetAnimSequence("B_KD_Str_End", 1.0f, false);
    monster->m_sKnockDownPhase = eKnockDown_Loop;
    monster->ChangeMotion(eMotion_KnockDownStr, 1, 1);
    monster->SetFlying(true);
    // 39 frames of 0.125 s make 4.875 s, still short of the limit. The next update reaches 5 s
    // exactly, as 1/8 has no rounding error in binary.
    for (int frame = 0; frame < 39; ++frame) monster->UpdateAirMotion();
    EXPECT_EQ(monster->m_sKnockDownPhase, eKnockDown_Loop);
    EXPECT_NEAR(monster->GetPosition().z, 300.0f, 0.01f);
    monster->UpdateAirMotion();
    EXPECT_EQ(monster->m_sKnockDownPhase, eKnockDown_End);
    EXPECT_EQ(monster->GetAnimName(monster->GetCurrentAnimKey()), "B_KD_Str_End");
    EXPECT_NEAR(monster->GetPosition().z, 0.0f, 0.01f) << "put on the ground though it never fell";
}

TEST_F(MovementTest, AJumpFollowsTheJumpLineOfTheJumpDataItsActionDataLists)
{
    Testing::TempDir root;
    VActionResourceManager manager;
    Vision::File.AddDataDirectory(root.Path());
    Vision::ResourceSystem.RegisterResourceManager(&manager, VColorRef());
    std::filesystem::create_directories(root.File("Character/ActionData"));
    ActionDataFile data;
    data.actions.resize(1);
    std::strncpy(data.actions[0].m_szName, "B_Stand", sizeof data.actions[0].m_szName - 1);
    VChunkFile actions;
    actions.BeginWriting();
    WriteActionDataFile(actions, data);
    ASSERT_TRUE(actions.SaveAs(root.File("Character/ActionData/Jumper.adf")));
    JumpDataCurve line;
    std::strcpy(line.m_szName, "JumpLine");
    // Each key is a time in seconds and a height. Between keys the height runs in a straight line,
    // so a frame of 0.1 s on the way to 100 at 0.5 s gives 20.
    line.m_aKeys = {{0.0f, 0.0f}, {0.5f, 100.0f}, {1.0f, 0.0f}};
    VChunkFile jump;
    jump.BeginWriting();
    WriteJumpDataFile(jump, line);
    ASSERT_TRUE(jump.SaveAs(root.File("Character/ActionData/PC_Jump.jdf")));

    CMonster* monster = Monster(1, hkvVec3(0, 0, 0));
    // The component the monster was created with is replaced by one that reads the files written
    // above.
    monster->RemoveComponent(monster->GetComponentOfType<AnimationTriggerDetectorComponent>());
    // The name is given with backslashes and without an extension, while the file was saved as
    // Jumper.adf, so the lookup has to bring the two together.
    auto* triggers = new AnimationTriggerDetectorComponent("Character\\ActionData\\Jumper");
    triggers->LoadJumpData("Character\\ActionData\\PC_Jump.jdf");
    monster->AddComponent(triggers);
    // From this power alone the curve would reach 60 - 9.8 = 50.2 after the first frame. The 20
    // expected below shows that the jump line takes its place.
    monster->Jump().SetPower(600.0f);
    monster->Jump().SetJumping(1);
    monster->m_bGrounded = 0;
    // Frames of 0.1 s: up the line's first half, then down it until the floor lies within the landing range.
    const float heights[] = {20.0f, 40.0f, 60.0f, 80.0f, 100.0f, 80.0f, 60.0f};
    for (const float height : heights)
    {
        monster->Jump().UpdateVerticalMove();
        EXPECT_NEAR(monster->GetPosition().z, height, 0.01f);
    }
    EXPECT_EQ(monster->m_bGrounded, 0);
    // The line now gives 40, which is within the landing range of 50, so the body is put on the
    // floor. At 60, one frame earlier, the floor was still too far away.
    monster->Jump().UpdateVerticalMove();
    EXPECT_NEAR(monster->GetPosition().z, 0.0f, 0.01f);
    EXPECT_EQ(monster->m_bGrounded, 1);
    EXPECT_EQ(monster->Jump().GetJumping(), 0);

    // The manager and the directory are locals and die before TearDown runs. The monster that uses
    // their data is therefore destroyed here first, and then the manager is unregistered and
    // unloaded.
    objects.DestroyMonster(1);
    Vision::Game.FreeRemovedEntities();
    Vision::ResourceSystem.UnregisterResourceManager(&manager);
    manager.UnloadAll();
    Vision::File.RemoveDataDirectory(root.Path());
}

TEST_F(MovementTest, AStepThroughAWallEndsInFrontOfItButCharactersDoNotStopIt)
{
    CMonster* monster = Monster(1, hkvVec3(0, 0, 0));
    CMonster* other = Monster(2, hkvVec3(100, 0, 0));
    vHavokPhysicsModule& physics = vHavokPhysicsModule::GetInstance();
    // This box lies right across the path from 0 to 400, so an unchanged destination means that it
    // was passed over and not missed.
    physics.AddEntityCollider(other, hkvAlignedBBox(hkvVec3(90, -10, 0), hkvVec3(110, 10, 100)), 0xFFFFFFFFu);
    hkvVec3 destination(400, 0, 50);
    EXPECT_FALSE(monster->Movement().ClipMoveByCollision(destination)) << "another character is skipped";
    EXPECT_FLOAT_EQ(destination.x, 400.0f);

    VisBaseEntity_cl wall;
    physics.AddEntityCollider(&wall, hkvAlignedBBox(hkvVec3(200, -50, 0), hkvVec3(220, 50, 200)), 0xFFFFFFFFu,
                              2);
    EXPECT_TRUE(monster->Movement().ClipMoveByCollision(destination));
    // The near face at 200 less the radius of 20 and a gap of 10 gives 170.
    EXPECT_NEAR(destination.x, 200.0f - 30.0f, 0.01f) << "the capsule radius and 10 before the wall";
    // The wall is a local, and TearDown resets the physics module only after it is gone. The
    // collider is taken out here so that the module does not keep a pointer to a dead entity.
    physics.RemoveEntityCollider(&wall);
}

TEST_F(MovementTest, PushesAndPullsMoveTheVictimByGapReachAndWeight)
{
    CMonster* attacker = Monster(1, hkvVec3(0, 0, 0));
    CMonster* victim = Monster(2, hkvVec3(100, 0, 0));
    MovingInputTrigger push;
    push.m_fValueA = {300.0f, 0.5f, 300.0f}; // speed, time, gap: reach 150
    push.m_aValueA = {1, 0, 0};
    // The reach is speed times time, 300 * 0.5 = 150. The victim stands at 100, inside the gap of
    // 300, and is sent away from the attacker to 100 + 150 = 250.
    attacker->Movement().MoveMoverBySkill(push, *victim);
    ASSERT_TRUE(victim->IsExtraMoving());
    EXPECT_FLOAT_EQ(victim->GetExtraMoveDest().x, 250.0f) << "150 further away";
    EXPECT_FLOAT_EQ(victim->GetExtraMoveSpeed(), 300.0f);

    // The earlier movement is cleared so that the next check can only be true if the second push
    // starts a new one.
    victim->ClearExtraMoving();
    victim->SetPosition(hkvVec3(300, 0, 0));
    attacker->Movement().MoveMoverBySkill(push, *victim);
    EXPECT_FALSE(victim->IsExtraMoving()) << "300 or more away is not touched";

    MovingInputTrigger pull;
    pull.m_fValueA = {300.0f, 0.5f, 50.0f};
    pull.m_aValueA = {2, 255, 1};
    attacker->SetWeightRank(1);
    victim->SetWeightRank(5);
    // The pull may come as near as 50, but from 300 away its reach of 150 ends first. The weight
    // then scales the distance and not the speed: 4 ranks heavier leaves nothing of the 150.
    attacker->Movement().MoveMoverBySkill(pull, *victim);
    ASSERT_TRUE(victim->IsExtraMoving()) << "it still reacts";
    EXPECT_FLOAT_EQ(victim->GetExtraMoveDest().x, 300.0f) << "4 ranks heavier: it stays where it is";
    EXPECT_FLOAT_EQ(victim->GetExtraMoveSpeed(), 150.0f / 0.5f) << "the speed before the weight";
    victim->SetWeightRank(3);
    attacker->Movement().MoveMoverBySkill(pull, *victim);
    // 2 ranks heavier leaves 65 per cent of the pull, so the victim moves 97.5 units and ends at
    // 202.5.
    EXPECT_FLOAT_EQ(victim->GetExtraMoveDest().x, 300.0f - 150.0f * 0.65f);
}

TEST_F(MovementTest, ASkillMoveStopsShortOfATargetByTheRadiiAndLimitsToTheRange)
{
    tb_Skill skill;
    skill.minRange = 0;
    skill.maxRange = 200;
    CMonster* mover = Monster(1, hkvVec3(0, 0, 0));
    CMonster* target = Monster(2, hkvVec3(0, -10, 0));
    mover->CurrentAction().SetCurAction(&skill);
    mover->SetTargetID(2);
    // The two radii add up to 40, more than the 10 units between the characters, so there is no
    // way left to go.
    mover->Movement().ComputeSkillMovePosition(300.0f, 0.5f, 0.0f, false);
    EXPECT_FALSE(mover->IsExtraMoving()) << "10 away with radii 20 and 20: no move";

    target->SetPosition(hkvVec3(0, -500, 0));
    // With the last argument true the move ends at the skill's range of 200, though the target is
    // farther off. The calls with false below go 400 units in spite of the same range.
    mover->Movement().ComputeSkillMovePosition(300.0f, 0.5f, 0.0f, true);
    ASSERT_TRUE(mover->IsExtraMoving());
    EXPECT_NEAR(mover->GetExtraMoveDest().y, -200.0f, 0.01f) << "straight ahead by the range";

    target->SetPosition(hkvVec3(0, -440, 0));
    mover->Movement().ComputeSkillMovePosition(300.0f, 0.5f, 0.0f, false);
    EXPECT_NEAR(mover->GetExtraMoveDest().y, -400.0f, 0.01f);
    // 440 less the radii of 40 leaves 400 units, and covering them in 0.5 s takes 800 a second.
    // The speed asked for is only a lower bound: 300 is raised to 800, while 1000 is kept.
    EXPECT_FLOAT_EQ(mover->GetExtraMoveSpeed(), 800.0f) << "it must arrive within the time";
    mover->Movement().ComputeSkillMovePosition(1000.0f, 0.5f, 0.0f, false);
    EXPECT_FLOAT_EQ(mover->GetExtraMoveSpeed(), 1000.0f);
    // The skill is a local that the mover points to, and the mover lives until TearDown, so the
    // pointer is taken back before the skill goes.
    mover->CurrentAction().SetCurAction(nullptr);
}

// Two walkable areas that share a border, and a third joined to the second only.
void AddNavAreas()
{
    vHavokAiModule& navigation = vHavokAiModule::GetInstance();
    navigation.AddNavArea({0, 0, 100, 100, 0});
    navigation.AddNavArea({100, 0, 200, 100, 0});
    // This area touches the second one at y = 100 for x from 150 to 200. A path from the first
    // area into it has to cross two borders, which makes four points with its start and end.
    navigation.AddNavArea({150, 100, 200, 1000, 0});
}

TEST_F(MovementTest, ADirectPathHasAtMostThreePointsOrAlmostNoDetour)
{
    CMonster* mover = Monster(1, hkvVec3(10, 10, 0));
    // Asked before the areas are added: without a mesh no path is direct, however short it is.
    EXPECT_FALSE(mover->ForcedMove().IsDirectPath(hkvVec3(10, 10, 0), hkvVec3(150, 50, 0), false)) << "no mesh";
    AddNavAreas();
    EXPECT_TRUE(mover->ForcedMove().IsDirectPath(hkvVec3(10, 10, 0), hkvVec3(10, 10, 0), false));
    EXPECT_TRUE(mover->ForcedMove().IsDirectPath(hkvVec3(10, 10, 0), hkvVec3(90, 90, 0), false)) << "two points";
    EXPECT_TRUE(mover->ForcedMove().IsDirectPath(hkvVec3(10, 10, 0), hkvVec3(190, 10, 0), false))
        << "three points, whatever the detour";
    // Four points through both borders: a detour of more than 5 per cent, and one of less.
    EXPECT_FALSE(mover->ForcedMove().IsDirectPath(hkvVec3(10, 10, 0), hkvVec3(160, 900, 0), false));
    // The same two crossings give about 206.7 units against 205.9, less than half a per cent more,
    // so four points still count as direct.
    EXPECT_TRUE(mover->ForcedMove().IsDirectPath(hkvVec3(10, 10, 0), hkvVec3(190, 110, 0), false));
    EXPECT_FALSE(mover->ForcedMove().IsDirectPath(hkvVec3(10, 10, 0), hkvVec3(500, 500, 0), false)) << "off the mesh";
}

TEST_F(MovementTest, MoveAroundCenterGivesUpWithoutAPathAndMovesOnTheMesh)
{
    CMonster* mover = Monster(1, hkvVec3(150, 500, 0));
    EXPECT_FALSE(mover->ForcedMove().MoveAroundCenter(*mover, 300.0f, 300.0f, 0, 360)) << "no mesh loaded";
    vHavokAiModule::GetInstance().AddNavArea({-2000, -2000, 2000, 2000, 0});
    // Equal smallest and largest distances fix how far the move goes, while the angles from 0 to
    // 360 leave its direction open. The test therefore checks only the distance.
    EXPECT_TRUE(mover->ForcedMove().MoveAroundCenter(*mover, 300.0f, 300.0f, 0, 360));
    ASSERT_TRUE(mover->GetMovePosition().IsSet());
    const hkvVec3 target(mover->GetMovePosition().x, mover->GetMovePosition().y, 0.0f);
    EXPECT_NEAR((target - hkvVec3(150, 500, 0)).getLength(), 300.0f + 20.0f, 0.5f)
        << "300 plus the capsule radius around itself";
    EXPECT_TRUE(mover->IsStatus(OBJ_STATUS_RUN));
}

TEST_F(MovementTest, TheRestOfATurnAroundACentreIsWalkedInLegsFromTheFirstCandidate)
{
    // A turn of 135 degrees at 320 units: the first candidate at 45 degrees lies in the eastern area with the
    // mover, the ones at 90 and 135 degrees in the western one, across the border at x = 100.
    CMonster* center = Monster(1, hkvVec3(0, 0, 0));
    CMonster* mover = Monster(2, hkvVec3(300, 0, 0));
    vHavokAiModule::GetInstance().AddNavArea({100, -2000, 2000, 2000, 0});
    vHavokAiModule::GetInstance().AddNavArea({-2000, -2000, 100, 2000, 0});
    // Both angle bounds are 135, so the turn is fixed, and it is taken in candidates 45 degrees
    // apart. The first becomes the move position and the other two go to the path list.
    ASSERT_TRUE(mover->ForcedMove().MoveAroundCenter(*center, 300.0f, 300.0f, 135, 135));
    const hkvVec3 first(mover->GetMovePosition().x, mover->GetMovePosition().y, 0.0f);
    EXPECT_NEAR(first.x, 320.0f * std::cos(0.25f * 3.14159265f), 0.5f);
    const auto& legs = mover->GetPathList();
    ASSERT_EQ(legs.size(), 2u);
    for (const auto& leg : legs)
    {
        // The shared border runs from y = -2000 to 2000, so its middle is (100, 0). If the second
        // leg started at the 90 degree candidate, which is already in the western area, it would
        // cross no border and have no point here.
        EXPECT_NEAR(leg.x, 100.0f, 0.01f) << "each leg from the first candidate crosses the border first";
        EXPECT_NEAR(leg.y, 0.0f, 0.01f);
    }
}
} // namespace
