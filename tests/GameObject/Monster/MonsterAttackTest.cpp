// A monster's attacks: an action that breaks under the damage it takes, the chain that drops its follow-up, the
// change into another monster that a queued action asks for, the think's ground snap and its one-second timer, and
// the ground that the plug-in's word on standing records.
// The attack itself and its reaction skills play action data: SkillActionTest.
#include "GameClient/Action/ActionTriggerKinds.h"
#include "GameClient/Action/eActionBufferKind.h"
#include "GameClient/Core/CGeneral.h"
#include "GameClient/Core/Testing.h"
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/HitResult.h"
#include "GameClient/GameObject/Character/MotionType.h"
#include "GameClient/System/GameWorldManager.h"
#include "GameClient/Table/GameTableManager.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/GamePlugin/tagACTION_BUFFER.h"
#include "Platform/OS/Random.h"
#include "Platform/Physics/VisCollisionToolkit.h"
#include "Platform/Physics/vHavokCharacterController.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/GroundFloor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
// Both ids get a monster row in AttackRows. They have to differ, because the change test tells the
// new monster from the old one by its table id.
constexpr uint32_t kAttackerTable = 400;
constexpr uint32_t kChangedTable = 401;
constexpr uint32_t kSkill = 7100;
constexpr uint32_t kFollowUp = 7101;
// These are values of a skill row's actionKind. Kind 6 adds damage up until the threshold is
// reached, and kind 7 counts the threshold down until nothing is left.
constexpr uint8_t kBreakWhenReached = 6;
constexpr uint8_t kBreakWhenUsedUp = 7;

// Fields not set here keep the defaults of tb_Skill, so a test that needs an action kind or a
// break threshold sets it on the returned copy.
tb_Skill AttackSkillRow(uint32_t id, uint32_t followUp = 0, uint8_t chance = 0)
{
    tb_Skill row;
    row.id = id;
    row.linkSkillValue = followUp;
    row.linkChance = chance;
    return row;
}

// The follow-up has a row of its own, so the link from kSkill points at a skill that the table can
// find.
Testing::CharacterTableRows AttackRows()
{
    Testing::CharacterTableRows rows;
    rows.monsters = {Testing::MonsterRow(kAttackerTable), Testing::MonsterRow(kChangedTable)};
    rows.skills = {AttackSkillRow(kSkill, kFollowUp, 0), AttackSkillRow(kFollowUp)};
    return rows;
}

class MonsterAttackTest : public ::testing::Test
{
protected:
    // The members already exist when this body runs, so the general instance can be installed
    // here. The fixed clock and the fixed seed give each test the same starting state.
    MonsterAttackTest()
    {
        Vision::GetTimer()->SetTime(100.0f);
        GeneralTesting::UseInstance(&general);
        OS::SeedRand(1);
    }
    // The body runs before the members are destroyed, so the monsters are deleted while their
    // tables still exist. DeleteAll comes before FreeRemovedEntities, which clears out what was
    // removed. The timer is shared by the whole process and goes back to zero for the tests that
    // follow.
    ~MonsterAttackTest() override
    {
        GeneralTesting::UseInstance(nullptr);
        objects.DeleteAll();
        Vision::Game.FreeRemovedEntities();
        Vision::GetTimer()->SetTime(0.0f);
    }
    // Each monster starts at the origin with the attacker's row. Local control is on unless the
    // caller says otherwise, which makes this client the one that runs its AI. The reference is
    // good only until objects.DeleteAll, and an id may be used again after that.
    CMonster& Monster(uint32_t id, bool local = true)
    {
        CMonster* monster = objects.CreateMonster(hkvVec3(), id, kAttackerTable, nullptr, nullptr);
        EXPECT_NE(monster, nullptr);
        monster->Identity().SetLocalControl(local ? 1 : 0);
        return *monster;
    }

    // The tables are declared first, so they are built before the object manager and destroyed
    // after it.
    Testing::CharacterTables tables{AttackRows()};
    CGeneral general{""};
    CObjectMng objects;
};

// Each case feeds its damages one by one to CountActionBreak and notes the first hit that breaks
// the action. The fraction of a threshold does not count: 40 + 59 + 1 = 100 breaks at 100.9, while
// 99 does not. A heal is subtracted: -10 + 55 = 45 stays under 50, although 55 alone would reach
// it.
TEST_F(MonsterAttackTest, AnActionOfKindSixOrSevenBreaksOnceItsDamageReachesTheThreshold)
{
    const struct
    {
        const char* name;
        uint8_t kind;
        uint8_t stage;
        float threshold;
        std::vector<int32_t> damages;
        // The index counts from 0, so 2 means the third damage in the list.
        int32_t breaksOnHit; // -1: never
    } kCases[] = {
        {"kind 6 counts up to the threshold", kBreakWhenReached, 1, 100.9f, {40, 59, 1}, 2},
        {"kind 7 uses the threshold up", kBreakWhenUsedUp, 1, 100.0f, {99, 1}, 1},
        {"a heal keeps the counter from breaking", kBreakWhenReached, 1, 50.0f, {-10, 55}, -1},
        {"another stage never breaks", kBreakWhenReached, 2, 50.0f, {60}, -1},
        {"a threshold below 1 never breaks", kBreakWhenReached, 1, 0.5f, {60}, -1},
        {"another kind never breaks", 5, 1, 50.0f, {60}, -1},
    };
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(c.name);
        CMonster& monster = Monster(1);
        // The monster is given the address of this local row, so the row has to outlive its use as
        // the current action. That is why SetCurAction(nullptr) comes before the end of each pass.
        tb_Skill action = AttackSkillRow(kSkill);
        action.actionKind = c.kind;
        action.breakThreshold = c.threshold;
        monster.CurrentAction().SetCurAction(&action);
        monster.CurrentAction().SetStage(c.stage);
        int32_t brokeOn = -1;
        for (size_t i = 0; i < c.damages.size(); ++i)
        {
            HitResult hit;
            hit.nDamage = c.damages[i];
            // The hit starts with a light reaction, so the knock back found after a break can only
            // come from CountActionBreak, which rewrites the hit it is given.
            hit.byReactionType = HitResult::kReactLight;
            // CountActionBreak stands first in the condition, so each damage is counted whether or
            // not a break was already noted.
            if (monster.CountActionBreak(hit) && brokeOn == -1)
            {
                brokeOn = static_cast<int32_t>(i);
                EXPECT_EQ(static_cast<int32_t>(hit.byReactionType), HitResult::kReactKnockBack);
                EXPECT_EQ(static_cast<int32_t>(hit.byHitGrade), 3);
                EXPECT_EQ(static_cast<int32_t>(hit.byReactionPower), 8);
                EXPECT_EQ(monster.GetDefenseType(), 2) << "super armour after the break";
                // The break empties the sum, so later damage starts a new count and does not add
                // to the old one.
                EXPECT_EQ(monster.CurrentAction().GetDamageSum(), 0);
            }
        }
        EXPECT_EQ(brokeOn, c.breaksOnHit);
        monster.CurrentAction().SetCurAction(nullptr);
        // Each case creates its monster under id 1 again, so the old one has to be gone first. A
        // new monster also carries over no damage sum or super armour from the case before.
        objects.DeleteAll();
        Vision::Game.FreeRemovedEntities();
    }
}

// The same update runs in two stages with the same follow-up set. Stage 2 leaves it alone. Stage 3
// is the one that chains, and there both the next skill and the next action fall to 0 within a
// single update.
TEST_F(MonsterAttackTest, AChainWithoutAnExecutionPointDropsItsFollowUpAtOnce)
{
    CMonster& monster = Monster(1);
    const tb_Skill* action = GameTableManager::GetInstance()->FindSkill(kSkill);
    ASSERT_NE(action, nullptr);
    monster.CurrentAction().SetCurAction(action);
    monster.SetNextSkill(kSkill, kFollowUp);
    monster.CurrentAction().SetStage(2);
    monster.UpdateActionTime(0.1f);
    EXPECT_EQ(monster.GetNextSkillID(), kFollowUp) << "only the chaining stage chains";
    monster.CurrentAction().SetStage(3);
    monster.UpdateActionTime(0.1f);
    EXPECT_EQ(monster.GetNextSkillID(), 0u);
    EXPECT_EQ(monster.GetNextActionID(), 0u);
    monster.CurrentAction().SetCurAction(nullptr);
}

TEST_F(MonsterAttackTest, AMonsterChangeActionCreatesTheNewMonsterWithTheTargetAndFacingOfTheOld)
{
    CMonster& monster = Monster(1);
    monster.SetPosition(hkvVec3(100.0f, 200.0f, 0.0f));
    monster.SetOrientationYaw(90.0f);
    // No object has the id 42 here. The change hands over the bare id, so the target need not
    // exist on this client.
    monster.SetTargetID(42);
    tagACTION_BUFFER entry;
    entry.nKind = ACT_MONSTER_CHANGE;
    // The order of the two values matters: first the id of the monster to create, then its table
    // row. The lookups of monster 7 and of its table id below confirm it.
    ASSERT_TRUE(entry.AppendInt32(7));
    ASSERT_TRUE(entry.AppendInt32(static_cast<int32_t>(kChangedTable)));
    entry.nLength = 0; // read from the start, as an entry taken from the queue is
    EXPECT_EQ(monster.ActionBufferProcess(entry), 1);
    const CMonster* changed = objects.GetMonster(7u);
    ASSERT_NE(changed, nullptr);
    EXPECT_EQ(changed->GetTableID(), static_cast<int32_t>(kChangedTable));
    EXPECT_EQ(changed->GetTargetID(), 42u);
    EXPECT_FLOAT_EQ(changed->GetOrientationYaw(), 90.0f);
    EXPECT_EQ(changed->GetPosition(), hkvVec3(100.0f, 200.0f, 0.0f));
}

TEST_F(MonsterAttackTest, AMovingInputCarriesTheMonsterTowardsItsTargetOnlyInTheLocalSimulation)
{
    CMonster& target = Monster(2);
    target.SetPosition(hkvVec3(0.0f, 500.0f, 0.0f));
    CMonster& monster = Monster(1);
    // Both passes use the same monster and the same input, and only m_iTestClient differs. With 0
    // the monster stays where it is, and with 1 it moves by itself.
    for (const int32_t testClient : {0, 1})
    {
        SCOPED_TRACE(testClient);
        general.m_iTestClient = testClient;
        const tb_Skill* action = GameTableManager::GetInstance()->FindSkill(kSkill);
        ASSERT_NE(action, nullptr);
        monster.CurrentAction().SetCurAction(action);
        monster.SetTargetID(target.GetID());
        // This smart pointer holds the trigger for the whole pass, so the pointer placed in the
        // entry stays valid while the entry is processed.
        VSmartPtr<MovingInputTrigger> move(new MovingInputTrigger);
        move->m_eKind = eTRIGGER_MOVING_INPUT;
        move->m_fValueA = {0.0f, 0.0f, 100.0f}; // an instant move that stops 100 short
        move->m_aValueA[0] = 0;                  // towards the target
        tagACTION_BUFFER entry;
        entry.nKind = ACT_MOVING_INPUT;
        entry.pTrigger = move.GetPtr();
        // The result is 0 in both passes, so it does not tell whether the monster moved; only the
        // position does. The target stands at y 500 and the move stops 100 short, at about 400,
        // which the check for more than 300 allows with room to spare.
        EXPECT_EQ(monster.ActionBufferProcess(entry), 0);
        if (testClient)
            EXPECT_GT(monster.GetPosition().y, 300.0f) << "it went most of the way";
        else
            EXPECT_FLOAT_EQ(monster.GetPosition().y, 0.0f) << "the server moves it online";
        monster.CurrentAction().SetCurAction(nullptr);
        // The next pass has to start from the origin again, or its position check would measure
        // the move of this one.
        monster.SetPosition(hkvVec3());
    }
}

TEST_F(MonsterAttackTest, AMonsterWhoseAiRunsHereStopsWhenItMayNotMoveAndItsControllerStepsOnlyWhileItMoves)
{
    CMonster& monster = Monster(1);
    monster.SetupPhysicsAndBound(30.0f, 100.0f, 1.0f);
    vHavokCharacterController* controller = monster.GetPhysicsControl();
    ASSERT_NE(controller, nullptr);
    // A new monster is still in its spawn motion and may not move, so the standing motion is set
    // by hand.
    monster.m_sMotion = eMotion_Stand;
    monster.SetMovePosition(0.0f, 300.0f);
    EXPECT_TRUE(monster.UpdateMoveMotion());
    EXPECT_TRUE(monster.IsMoving());
    // Stepping follows the moving state that UpdateMoveMotion has just set, so it is updated after
    // that call both here and below.
    monster.UpdatePhysicsStepping();
    EXPECT_TRUE(controller->IsStepEnabled());

    monster.Movement().SetType(3); // fixed in place
    EXPECT_FALSE(monster.UpdateMoveMotion());
    EXPECT_FALSE(monster.IsMoving());
    EXPECT_FALSE(monster.GetMovePosition().IsSet()) << "it stopped";
    monster.UpdatePhysicsStepping();
    EXPECT_FALSE(controller->IsStepEnabled()) << "a body at rest does not step";
}

// The limit itself is still allowed: at exactly 10 above the ground the monster keeps its height,
// and at 50 it is put down to 0. A motion that is not basic keeps even the 50.
TEST_F(MonsterAttackTest, AStandingMonsterMoreThanTenUnitsAboveItsGroundIsPutDownAndCalcAbilityRestartsTheTimer)
{
    const struct
    {
        const char* name;
        float height;
        MotionType motion;
        float expected;
    } kCases[] = {
        {"high above", 50.0f, eMotion_Stand, 0.0f},
        {"within ten units", 10.0f, eMotion_Stand, 10.0f},
        {"in a motion that is not basic", 50.0f, eMotion_DamageL, 50.0f},
    };
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(c.name);
        CMonster& monster = Monster(1);
        monster.SetPosition(hkvVec3(0.0f, 0.0f, c.height));
        // The recorded ground is at 0, so the height in each case is also the distance to the
        // ground.
        monster.SetGroundState(true, 0.0f);
        monster.m_sMotion = c.motion;
        // A tenth of a second does not use up the one-second timer, so the snap does not wait for
        // it.
        monster.UpdateZombieCheck(0.1f);
        EXPECT_FLOAT_EQ(monster.GetPosition().z, c.expected);
        objects.DeleteAll();
        Vision::Game.FreeRemovedEntities();
    }
    CMonster& monster = Monster(2);
    monster.m_fZombieCheckTime = 0.25f;
    monster.CalcAbility();
    EXPECT_FLOAT_EQ(monster.m_fZombieCheckTime, 1.0f);
}

// What the world answers for the ground below the point; the point's own height where it has none.
float WorldGroundBelow(const hkvVec3& point)
{
    // GetGroundHeight writes its answer into the vector it is given. It works on a copy, so the
    // caller's point stays as it was for the fallback.
    hkvVec3 ground = point;
    return GameWorldManager::GetInstance().GetGroundHeight(ground, 2000.0f) ? ground.z : point.z;
}

// A standing monster records the world's ground below it, frame after frame: the new ground when a floor comes
// or goes under a monster that did not move, and the ground below its new place when it moved.
TEST_F(MonsterAttackTest, TheGroundRecordedIsTheWorldsBelowTheMonsterAfterTheGroundChangedOrTheMonsterMoved)
{
    // The surfaces belong to a shared toolkit, so the test clears them before it starts and again
    // at the end.
    VisCollisionToolkit_cl& ground = VisCollisionToolkit_cl::GetInstance();
    ground.ClearSurfaces();
    ground.AddSurface(Testing::Floor(0.0f, -1000.0f, 1000.0f));
    CMonster& monster = Monster(1);
    // The frames build on each other and cannot be reordered. The floor at 20 stays until the
    // clearing frame. The one at 25 is laid while the monster is at x 500, where the ground is
    // still 0, and counts only once it stands at x 50. At x 5000 it is past the large floor, which
    // ends at 1000.
    const struct
    {
        const char* name;
        hkvVec3 position;
        float newFloor; // a floor over x 0 to 100 at this height, added before the frame; NaN for none
        bool clear;     // the ground is cleared (and the floor at 0 laid again) before the frame
    } kFrames[] = {
        {"on the floor", hkvVec3(10.0f, 0.0f, 30.0f), NAN, false},
        {"the same place, the next frame", hkvVec3(10.0f, 0.0f, 30.0f), NAN, false},
        {"a floor came under it", hkvVec3(10.0f, 0.0f, 30.0f), 20.0f, false},
        {"the same, the next frame", hkvVec3(10.0f, 0.0f, 30.0f), NAN, false},
        {"the floor went", hkvVec3(10.0f, 0.0f, 30.0f), NAN, true},
        {"moved beside the floor", hkvVec3(500.0f, 0.0f, 30.0f), 25.0f, false},
        {"moved onto the floor", hkvVec3(50.0f, 0.0f, 30.0f), NAN, false},
        {"moved off all ground", hkvVec3(5000.0f, 0.0f, 30.0f), NAN, false},
    };
    for (const auto& frame : kFrames)
    {
        SCOPED_TRACE(frame.name);
        if (frame.clear)
        {
            ground.ClearSurfaces();
            ground.AddSurface(Testing::Floor(0.0f, -1000.0f, 1000.0f));
        }
        if (!std::isnan(frame.newFloor)) ground.AddSurface(Testing::Floor(frame.newFloor, 0.0f, 100.0f));
        monster.SetPosition(frame.position);
        // The ground has been changed and the monster placed before this call, so a height kept
        // from the frame before would show up as a wrong value.
        monster.OnChangeGroundState(1);
        EXPECT_FLOAT_EQ(monster.GetGroundHeight(), WorldGroundBelow(frame.position));
    }
    EXPECT_FLOAT_EQ(monster.GetGroundHeight(), 30.0f) << "no ground: the monster's own height";
    ground.ClearSurfaces();
}

// The wanted yaw is carried through the whole test. It stays 0 while the action holds it, becomes
// 30 through mode 0, stays 30 while the break holds it and reaches 60 once the break is cleared.
TEST_F(MonsterAttackTest, AnActionOfKindEightHoldsTheFacingAndAStartingSuperArmourBreakHoldsTheTurnModes)
{
    CMonster& monster = Monster(1);
    tb_Skill holding = AttackSkillRow(kSkill);
    holding.actionKind = 8;
    monster.CurrentAction().SetCurAction(&holding);
    monster.SetDirection(45.0f, 3);
    EXPECT_FLOAT_EQ(monster.Turn().GetDestYaw(), 0.0f) << "mode 3 keeps the facing the action holds";
    monster.SetDirectionTo(hkvVec3(0.0f, 100.0f, 0.0f));
    EXPECT_FLOAT_EQ(monster.Turn().GetDestYaw(), 0.0f);
    monster.SetDirection(30.0f, 0);
    EXPECT_FLOAT_EQ(monster.Turn().GetDestYaw(), 30.0f) << "mode 0 always turns";
    // The action is taken away before the break starts, so only the break can hold the next turn.
    // It also drops the pointer to the local row.
    monster.CurrentAction().SetCurAction(nullptr);
    monster.SuperArmorBreak().Start();
    monster.SetDirection(60.0f, 3);
    EXPECT_FLOAT_EQ(monster.Turn().GetDestYaw(), 30.0f) << "a starting break holds every mode but 0 and 1";
    monster.SuperArmorBreak().Clear();
    // This is the same call that was held above. That it now gets through shows that the break,
    // and not the mode or the angle, was the reason.
    monster.SetDirection(60.0f, 3);
    EXPECT_FLOAT_EQ(monster.Turn().GetDestYaw(), 60.0f);
}
} // namespace
