// The monster's own motion rules: a breakable part worn down in the local simulation turns the monster into its
// broken body once the break motion ends, the changes a super-armour break refuses, what follows a phase
// transition, and how it stops and aims its skill.
#include "GameClient/Core/CGeneral.h"
#include "GameClient/Core/Testing.h"
#include "GameClient/GameObject/Monster/CAi.h"
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/Engine/VisTimer.h"
#include "tests/Support/CharacterTables.h"

#include <gtest/gtest.h>

namespace
{
constexpr uint32_t kPlain = 300;
constexpr uint32_t kWithParts = 310;
constexpr uint32_t kOnePartBroken = 311;
constexpr uint32_t kBothPartsBroken = 312;
constexpr uint32_t kPartsRow = 1;
constexpr uint32_t kSecondPartsRow = 2;
// Names the body part in two places: the parts row carries it, and DamageProcessHP takes it as its
// last argument to say which part was hit.
constexpr uint8_t kPartFlag = 2;
// The parts rows name their motion by the text B_Break. Only GiveMotions ties that name to this
// number.
constexpr int16_t kBreakMotion = 60;

Testing::CharacterTableRows MotionRows()
{
    Testing::CharacterTableRows rows;
    // The second argument is the kind. Kind 11 is needed for the monster to arm its breakable
    // parts.
    tb_Monster withParts = Testing::MonsterRow(kWithParts, 11);
    // Only index 1 is set here. Index 0 keeps the value MonsterRow gives it, which the first test
    // reads back as kPartsRow.
    withParts.defaultPartIds[1] = kSecondPartsRow;
    rows.monsters = {Testing::MonsterRow(kPlain), withParts, Testing::MonsterRow(kOnePartBroken),
                     Testing::MonsterRow(kBothPartsBroken)};
    tb_Monster_Broken_Parts part;
    part.id = kPartsRow;
    // The body part comes first, then the value that gives the part its share of the monster's hit
    // points.
    part.f4_5 = {kPartFlag, 5000};
    part.onePartMonsterId = kOnePartBroken; // the part holds half the hit points
    part.onePartMotion = u"B_Break";
    part.bothPartsMonsterId = kBothPartsBroken;
    part.bothPartsMotion = u"B_Break";
    // Copied once the first part is filled in, so the two differ only in id and body part. A hit
    // on kPartFlag therefore wears down the first part and not the second.
    tb_Monster_Broken_Parts second = part;
    second.id = kSecondPartsRow;
    second.f4_5[0] = kPartFlag + 1;
    rows.brokenParts = {part, second};
    return rows;
}

class MonsterMotionTest : public ::testing::Test
{
protected:
    MonsterMotionTest()
    {
        // The engine timer is shared by the whole test program, so the destructor sets it back to
        // 0.
        Vision::GetTimer()->SetTime(100.0f);
        GeneralTesting::UseInstance(&general);
    }
    ~MonsterMotionTest() override
    {
        // The instance is a plain pointer to a member of this fixture, so it has to be withdrawn
        // before that member is destroyed.
        GeneralTesting::UseInstance(nullptr);
        objects.DeleteAll();
        Vision::Game.FreeRemovedEntities();
        Vision::GetTimer()->SetTime(0.0f);
    }
    CMonster& Monster(uint32_t id, uint32_t table)
    {
        CMonster* monster = objects.CreateMonster(hkvVec3(), id, table, nullptr, nullptr);
        EXPECT_NE(monster, nullptr);
        return *monster;
    }
    // Animations of the motions the cases play, the break motion among them.
    static void GiveMotions(CMonster& monster)
    {
        // Earlier registrations are dropped first, so the motions below are the only ones a case
        // can land on.
        monster.ClearAnimInfo();
        monster.SetModelAnimations({});
        // The last argument is the pose: 1 for the battle animations named B_, 0 for the normal
        // ones named N_.
        monster.RegisterAnimInfo(eMotion_Stand, 0, "B_Stand", 1);
        monster.RegisterAnimInfo(eMotion_Stand, 0, "N_Stand", 0);
        monster.RegisterAnimInfo(eMotion_DamageL, 0, "B_Damage_L", 1);
        monster.RegisterAnimInfo(eMotion_Run, 0, "B_Run", 1);
        monster.RegisterAnimInfo(eMotion_SABreakLoop, 0, "B_SABreak_Loop", 1);
        monster.RegisterAnimInfo(eMotion_SABreakEnd, 0, "B_SABreak_End", 1);
        monster.RegisterAnimInfo(kBreakMotion, 0, "B_Break", 1);
        monster.RegisterAnimInfo(eMotion_NormalToBattle, 0, "B_Login", 1);
        // Set before the motion change so that standing resolves to B_Stand, not N_Stand.
        monster.Stance().SetBattlePose(1);
        monster.ChangeMotion(eMotion_Stand, 1, 1);
    }

    Testing::CharacterTables tables{MotionRows()};
    CGeneral general{""};
    CObjectMng objects;
};

TEST_F(MonsterMotionTest, AWornDownPartBreaksAndTheMonsterTurnsIntoItsBrokenBodyInTheLocalSimulation)
{
    // Turns on the local simulation, in which the client works out damage and the change of body
    // itself. It is set before the monster is created because creation reads it for the hit
    // points.
    general.m_iTestClient = 1;
    CMonster& monster = Monster(1, kWithParts);
    GiveMotions(monster);
    // A reference and not a copy, so the check of part.hp after the blow sees the live state.
    const CharacterBreakableParts::PartState& part = monster.BreakableParts().GetPart(0);
    EXPECT_EQ(part.tableId, kPartsRow);
    EXPECT_EQ(part.bodyPart, kPartFlag);
    EXPECT_EQ(part.maxHp, static_cast<int32_t>(monster.Stats().GetMaxHP() / 2.0f));
    EXPECT_EQ(monster.BreakableParts().GetPart(1).tableId, kSecondPartsRow);
    const float hp = monster.Stats().GetHP();

    // Damage of exactly the part's hit points brings it to 0 with nothing left over, so the
    // monster's own hit points must stay as they were.
    monster.DamageProcessHP(7, part.maxHp, 0, kPartFlag);
    EXPECT_EQ(monster.Stats().GetHP(), hp) << "the part took the damage";
    EXPECT_EQ(part.hp, 0);
    EXPECT_EQ(monster.GetAnimName(monster.GetCurrentAnimKey()), "B_Break");
    EXPECT_EQ(monster.BreakableParts().IsBreakMotionPlaying(), 1);
    EXPECT_EQ(monster.BreakableParts().GetChangeTableID(), static_cast<int32_t>(kOnePartBroken));
    monster.ChangeMotion(eMotion_Stand, 1, 1);
    EXPECT_EQ(monster.GetAnimName(monster.GetCurrentAnimKey()), "B_Break") << "the break motion plays to its end";

    // Stands for the end of the break motion. It only queues the change of body; the monster
    // becomes the new row when ProcessMonsterChanges runs.
    monster.ClearMotion();
    EXPECT_EQ(monster.BreakableParts().IsBreakMotionPlaying(), 0);
    ASSERT_EQ(objects.GetMonsterChangeCount(), 1u);
    objects.ProcessMonsterChanges();
    // The monster is looked up again by its id, which the broken body keeps, instead of through
    // the references taken before the change.
    const CMonster* broken = objects.GetMonster(1u);
    ASSERT_NE(broken, nullptr);
    EXPECT_EQ(broken->GetTableID(), static_cast<int32_t>(kOnePartBroken));
    EXPECT_EQ(broken->Stats().GetHP(), hp);
}

TEST_F(MonsterMotionTest, APartWornDownWithoutItsBrokenPartsRowEndsTheDamageReportBeforeTheHitIsCounted)
{
    general.m_iTestClient = 1;
    CMonster& monster = Monster(1, kWithParts);
    GiveMotions(monster);
    // The first part armed again from a row the tables do not have, the second as it was.
    CharacterBreakableParts& parts = monster.BreakableParts();
    // Copies, because the assignment below empties the object that a reference would point into.
    const CharacterBreakableParts::PartState first = parts.GetPart(0);
    const CharacterBreakableParts::PartState second = parts.GetPart(1);
    parts = CharacterBreakableParts();
    // No parts row has the id 999. The order of the two Arm calls matters: the first fills index 0
    // and the second index 1.
    parts.Arm(999, first.bodyPart, first.maxHp);
    parts.Arm(second.tableId, second.bodyPart, second.maxHp);
    const CharacterBreakableParts::PartState& part = parts.GetPart(0);
    // One point leaves the part standing and the report runs through to the hit count. The next
    // report takes the part to 0, finds no row and ends before counting, so the count stays at 1.
    monster.DamageProcessHP(7, 1, 0, kPartFlag);
    EXPECT_EQ(monster.m_iHitCount, 1) << "the part still stands";
    monster.DamageProcessHP(7, part.maxHp, 0, kPartFlag);
    EXPECT_EQ(part.hp, 0);
    EXPECT_EQ(monster.BreakableParts().IsBreakMotionPlaying(), 0);
    EXPECT_EQ(monster.m_iHitCount, 1) << "the report ended when the broken part had no row";
}

TEST_F(MonsterMotionTest, OutsideTheLocalSimulationTheBreakMotionsEndWaitsForTheServersChange)
{
    CMonster& monster = Monster(1, kWithParts);
    GiveMotions(monster);
    // The break is started directly, without damage, and m_iTestClient is left alone, so
    // ClearMotion must neither end the break nor queue a change.
    monster.BreakableParts().StartBreakMotion();
    monster.ClearMotion();
    EXPECT_EQ(monster.BreakableParts().IsBreakMotionPlaying(), 1);
    EXPECT_EQ(objects.GetMonsterChangeCount(), 0u);
    EXPECT_EQ(Monster(2, kPlain).BreakableParts().GetPart(0).tableId, 0u) << "only kind 11 arms its parts";
}

TEST_F(MonsterMotionTest, ABreakUnderWayAndItsEndRefuseOtherMotionsWhileTheMonsterLives)
{
    struct Case
    {
        // The text names the failing row in the test output. The mode is the last argument of
        // ChangeMotion, and the last field says whether the new motion is expected to take hold.
        const char* what;
        uint8_t breakStarted;
        int16_t from;
        MotionType to;
        int32_t mode;
        float hp;
        bool changes;
    };
    // The rows work in pairs. The first and third differ only in mode: a run is refused with 1 and
    // passes with 0. The fourth and last differ only in hit points: a light hit is refused at 10
    // and passes at 0, because the refusal holds only for a living monster.
    const Case cases[] = {
        {"a run while breaking", 1, eMotion_Stand, eMotion_Run, 1, 10.0f, false},
        {"the break's own loop", 1, eMotion_Stand, eMotion_SABreakLoop, 1, 10.0f, true},
        {"a run while breaking, not as a motion change", 1, eMotion_Stand, eMotion_Run, 0, 10.0f, true},
        {"a light hit on the break's end", 0, eMotion_SABreakEnd, eMotion_DamageL, 1, 10.0f, false},
        {"a run after the break's end", 0, eMotion_SABreakEnd, eMotion_Run, 1, 10.0f, true},
        {"a light hit on a dead monster's break end", 0, eMotion_SABreakEnd, eMotion_DamageL, 1, 0.0f, true},
    };
    for (const Case& c : cases)
    {
        CMonster& monster = Monster(1, kPlain);
        GiveMotions(monster);
        // Written straight into the field, so the starting motion is not itself subject to the
        // rules being tested.
        monster.m_sMotion = c.from;
        if (c.breakStarted) monster.SuperArmorBreak().Start();
        // Has to come before the motion change, which looks at whether the monster is alive.
        monster.SetHP(c.hp);
        monster.ChangeMotion(c.to, 1, c.mode);
        EXPECT_EQ(monster.m_sMotion == c.to, c.changes) << c.what;
        // Clears the monster away so that the next row can create one under id 1 again.
        objects.DeleteAll();
        Vision::Game.FreeRemovedEntities();
    }
}

TEST_F(MonsterMotionTest, ASeeThroughMonsterFadesBackIntoViewWithItsNextMotion)
{
    CMonster& monster = Monster(1, kPlain);
    GiveMotions(monster);
    // Marks the body as see-through. The second monster goes through the same steps without this
    // flag, which shows that the flag is what starts the fade.
    monster.SetShaderFlagValue(8, 1);
    monster.ChangeMotion(eMotion_Run, 1, 1);
    EXPECT_TRUE(monster.Fade().IsBodyFadeRunning());
    EXPECT_EQ(monster.Fade().GetBodyRun().to, 1.0f);
    EXPECT_FLOAT_EQ(monster.Fade().GetBodyRun().duration, 0.1f);

    CMonster& opaque = Monster(2, kPlain);
    GiveMotions(opaque);
    opaque.ChangeMotion(eMotion_Run, 1, 1);
    EXPECT_FALSE(opaque.Fade().IsBodyFadeRunning()) << "no transparency, no fade";
}

TEST_F(MonsterMotionTest, AnEntranceIsNotClearedAndAHeldLockIsReleasedBeforeTheNextMotion)
{
    CMonster& monster = Monster(1, kPlain);
    GiveMotions(monster);
    // GiveMotions registered this motion as B_Login, and ClearMotion has to leave it playing.
    monster.ChangeMotion(eMotion_NormalToBattle, 1, 1);
    monster.ClearMotion();
    EXPECT_EQ(monster.GetAnimName(monster.GetCurrentAnimKey()), "B_Login");

    // Leaves the entrance, which ClearMotion would not touch. The lock and the invincibility are
    // then set by hand, and the clear has to lift both and fall back to standing.
    monster.ChangeMotion(eMotion_DamageL, 1, 1);
    monster.m_bMotionLocked = 1;
    monster.SetInvincibleActor(1);
    monster.ClearMotion();
    EXPECT_EQ(monster.m_bMotionLocked, 0);
    EXPECT_FALSE(monster.IsInvincibleActor());
    EXPECT_EQ(monster.m_sMotion, eMotion_Stand);
}

TEST_F(MonsterMotionTest, AStoppedGazeKeepsItsLookAndTheSkillIsAimedAtTheTarget)
{
    CMonster& monster = Monster(1, kPlain);
    CMonster& target = Monster(2, kPlain);
    target.SetPosition(hkvVec3(300.0f, 40.0f, 0.0f));
    monster.SetTargetID(target.GetID());
    // The aim needs both an AI and a target; with either missing it is the zero vector. The three
    // checks go through no AI, then both, then no target.
    EXPECT_EQ(monster.GetSkillDestPos(), hkvVec3()) << "no AI, no aim";
    monster.CreateAi();
    // The offset is read from the AI, so the check does not depend on its value.
    EXPECT_EQ(monster.GetSkillDestPos(), target.GetPosition() + monster.GetAi()->GetReservedOffset());
    monster.SetTargetID(kNoObjectID);
    EXPECT_EQ(monster.GetSkillDestPos(), hkvVec3()) << "no target, no aim";

    // Collision is switched off first so that the check below proves StopMoving turns it on again.
    monster.SetCollisionEnable(0);
    monster.Stance().SetGazeMode(1);
    monster.StopMoving();
    EXPECT_TRUE(monster.IsCollisionEnabled());
    EXPECT_FLOAT_EQ(monster.GetGazeHoldTime(), 0.2f);
}
} // namespace
