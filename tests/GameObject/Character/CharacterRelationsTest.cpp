// What a character may do and how it stands to others, the action area that sweeps light enemies along, the
// body-contact queries, the forced movements of the local player, and the removal of an NPC from the skill list.
#include "GameClient/Action/CMySkillList.h"
#include "GameClient/Action/SkillListRecords.h"
#include "GameClient/Camera/CutSceneManager_cl.h"
#include "GameClient/Core/CGeneral.h"
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/Character/CMoverEx.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/World/CNpc.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/GameObject/ObjectIdentity.h"
#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/System/ProcessObjects.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableRecords.h"
#include "Platform/Engine/VisGame_cl.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/TableFiles.h"
#include "tests/Support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
constexpr uint8_t kNationA = 1;
constexpr uint8_t kNationB = 2;
// The two ids name monster rows written in SetUp, one with its own nation and one with its
// targetable flag off.
constexpr uint32_t kMonsterOfNationA = 101;
constexpr uint32_t kUntargetableMonster = 102;

// The character is built directly and belongs to the caller, not to the object manager. It gets no
// id here, so a test that compares ids has to set one.
std::unique_ptr<CMoverEx> CharacterOfNation(uint8_t type, uint8_t nation, const hkvVec3& position = hkvVec3())
{
    std::unique_ptr<CMoverEx> mover;
    // Only the player type gets a CPlayer. Any other type is a plain CMoverEx that merely carries
    // the type value.
    if (type == TYPE_OBJ_PLAYER)
        mover = std::make_unique<CPlayer>();
    else
        mover = std::make_unique<CMoverEx>();
    mover->SetType(type);
    mover->SetNation(nation);
    mover->SetPosition(position);
    mover->SetupPhysicsAndBound(20.0f, 100.0f, 0.0f);
    return mover;
}

class RelationsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Empty tables are written first so that LoadAll finds each file it reads; the ones with
        // rows then replace their empty versions.
        Testing::WriteEmptyTables(root);
        tb_Faction hostile;
        hostile.id = 1;
        // Hostility is written from nation A to nation B only. There is no row the other way
        // round, and the monster relation test depends on that.
        hostile.f2_4 = {kNationA, kNationB, 1};
        Testing::WriteTable(root, "tb_Faction", std::vector<tb_Faction>{hostile});
        Testing::WriteTable(root, "tb_NPC", std::vector<tb_NPC>{Testing::NpcRow(500)});
        tb_Monster ofNationA = Testing::MonsterRow(kMonsterOfNationA);
        ofNationA.nation = kNationA;
        tb_Monster untargetable = Testing::MonsterRow(kUntargetableMonster);
        untargetable.targetable = 0;
        Testing::WriteTable(root, "tb_Monster",
                            std::vector<tb_Monster>{Testing::MonsterRow(100), ofNationA, untargetable});
        Testing::WriteCharacterParts(root);
        // If loading fails here, the test framework skips the test body but still runs TearDown.
        ASSERT_TRUE(GameTableManager::GetInstance()->LoadAll(Testing::TableRoot(root)));
        // The relations are read from the loaded faction table, so this has to follow LoadAll.
        objects.LoadNationRelations();
    }
    void TearDown() override
    {
        objects.DeleteAll();
        objects.DestroyMyPlayer();
        Vision::Game.FreeRemovedEntities();
        // The world id, the test client flag and the cut scene manager belong to the process and
        // not to the fixture. Left set, a world id with player combat would make players of one
        // nation enemies in the next test.
        WorldResourceHandler::GetInstance().m_currentWorldId = 0;
        CGeneral::GetInstance()->m_iTestClient = 0;
        g_Process.cutSceneManager.reset();
    }
    // The nation is set after creation, because a monster takes the one of its table row when it
    // is made.
    CMonster* Monster(uint32_t id, uint8_t nation, const hkvVec3& position)
    {
        CMonster* monster = objects.CreateMonster(position, id, 100, 0, 0);
        monster->SetNation(nation);
        monster->SetupPhysicsAndBound(20.0f, 100.0f, 0.0f);
        return monster;
    }

    Testing::TempDir root;
    CObjectMng objects;
};

TEST_F(RelationsTest, HitsReachByDieTypeEvadeAndWhetherTheCharacterLies)
{
    auto mover = CharacterOfNation(TYPE_OBJ_MONSTER, kNationA);
    mover->SetStatus(OBJ_STATUS_DIE);
    EXPECT_FALSE(mover->IsCanHit(1, 0)) << "dead";
    // A dead body is normally out of reach; with die type 1 it can still be hit while the dead
    // status is set.
    mover->Death().SetDieType(1);
    EXPECT_TRUE(mover->IsCanHit(1, 0)) << "die type 1 dies after the reaction";
    mover->ClearStatus(OBJ_STATUS_DIE);
    struct Case
    {
        bool lying;
        int32_t reach;
        bool hit;
    };
    // Reach 1 hits only standing characters, 3 only lying ones, and 2 hits both.
    const Case cases[] = {{false, 1, true}, {false, 2, true}, {false, 3, false},
                          {true, 1, false}, {true, 2, true},  {true, 3, true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "lying " << c.lying << " reach " << c.reach);
        mover->SetHitDown(c.lying);
        EXPECT_EQ(mover->IsCanHit(c.reach, 0), c.hit);
    }
    mover->SetHitDown(false);
    mover->SetStatus(OBJ_STATUS_EVADE);
    EXPECT_FALSE(mover->IsCanHit(1, 0));
    mover->ClearStatus(OBJ_STATUS_EVADE);
    mover->SetStatus(OBJ_STATUS_INVISIBLE);
    EXPECT_FALSE(mover->IsCanHit(1, 0));
    // The invisible status is not cleared here. This end mode is what lets a hit through, so the
    // status alone does not decide.
    mover->Fade().BeginInvisibility(1, CharacterFade::kEndModeHitPoints, 0);
    EXPECT_TRUE(mover->IsCanHit(1, 0));
}

TEST_F(RelationsTest, ACutSceneLockStopsMovingAndAttacking)
{
    auto mover = CharacterOfNation(TYPE_OBJ_PLAYER, kNationA);
    EXPECT_TRUE(mover->IsCanMove());
    EXPECT_TRUE(mover->IsCanAttack());
    // The checks above ran without any cut scene manager, and its absence counts as not locked.
    g_Process.cutSceneManager = std::make_unique<CutSceneManager_cl>();
    g_Process.cutSceneManager->SetUserLock(true);
    EXPECT_FALSE(mover->IsCanMove());
    EXPECT_FALSE(mover->IsCanAttack());
    g_Process.cutSceneManager->SetUserLock(false);
    // The first effect takes away moving but leaves skills, so the loss of skills further down
    // comes from the second effect alone, though both are set by then.
    mover->SetStatus(OBJ_STATUS_BUFF_121);
    EXPECT_FALSE(mover->IsCanMove()) << "a control-loss effect";
    EXPECT_TRUE(mover->IsCanUseSkill());
    mover->SetStatus(OBJ_STATUS_BUFF_131);
    EXPECT_FALSE(mover->IsCanUseSkill());
}

TEST_F(RelationsTest, NationsDecideEnemiesAndAlliesAndPvPMakesEveryPlayerAnEnemy)
{
    auto a = CharacterOfNation(TYPE_OBJ_PLAYER, kNationA);
    auto b = CharacterOfNation(TYPE_OBJ_PLAYER, kNationA);
    auto c = CharacterOfNation(TYPE_OBJ_PLAYER, kNationB);
    EXPECT_FALSE(a->IsEnemy(b.get()));
    EXPECT_TRUE(a->IsAlly(b.get()));
    EXPECT_TRUE(a->IsEnemy(c.get()));
    EXPECT_FALSE(a->IsAlly(c.get()));
    EXPECT_FALSE(a->IsEnemy(nullptr));
    // This world id makes the map one for player combat. Nation no longer matters there: the two
    // players of nation A turn from allies into enemies.
    WorldResourceHandler::GetInstance().m_currentWorldId = 20005;
    ASSERT_TRUE(objects.IsPvPMap());
    EXPECT_TRUE(a->IsEnemy(b.get()));
    EXPECT_FALSE(a->IsAlly(b.get()));
    EXPECT_TRUE(a->IsEnemy(c.get()));
}

TEST_F(RelationsTest, AMonsterTakesItsNationFromItsRowAndReadsTheRelationInItsOwnOrder)
{
    CMonster* monster = objects.CreateMonster(hkvVec3(), 1, kMonsterOfNationA, 0, 0);
    ASSERT_NE(monster, nullptr);
    EXPECT_EQ(monster->GetNation(), kNationA);
    auto enemy = CharacterOfNation(TYPE_OBJ_PLAYER, kNationB);
    auto kin = CharacterOfNation(TYPE_OBJ_PLAYER, kNationA);
    // The relation is looked up with the asker's nation first. The monster of nation A finds the
    // row from A to B, while the player of nation B asks for B to A, finds none and sees no enemy.
    EXPECT_TRUE(monster->IsEnemy(enemy.get()));
    EXPECT_TRUE(monster->IsEnemyTarget(enemy.get()));
    EXPECT_FALSE(enemy->IsEnemy(monster)) << "only the first nation's row is filed";
    EXPECT_FALSE(monster->IsEnemy(kin.get()));
    EXPECT_TRUE(monster->IsAlly(kin.get()));
}

TEST_F(RelationsTest, AMonsterWhoseRowIsNotTargetableIsNoBattleTarget)
{
    auto asker = CharacterOfNation(TYPE_OBJ_MONSTER, kNationA);
    CMonster* targetable = Monster(1, kNationB, hkvVec3());
    CMonster* untargetable = objects.CreateMonster(hkvVec3(), 2, kUntargetableMonster, 0, 0);
    ASSERT_NE(untargetable, nullptr);
    // The nation makes it hostile and the row keeps it from being a target. IsEnemy looks only at
    // the first, while IsEnemyTarget needs both.
    untargetable->SetNation(kNationB);
    EXPECT_FALSE(targetable->IsUntargetable());
    EXPECT_TRUE(untargetable->IsUntargetable());
    EXPECT_TRUE(asker->IsEnemy(untargetable)) << "still of a hostile nation";
    EXPECT_TRUE(asker->IsEnemyTarget(targetable));
    EXPECT_FALSE(asker->IsEnemyTarget(untargetable));
}

TEST_F(RelationsTest, ASummonedMonsterAnswersItsSummonerAndIsPartyRelatedToTheLocalPlayer)
{
    CMyPlayer* player = objects.CreateStandAlonePlayer(hkvVec3(), "me");
    ASSERT_NE(player, nullptr);
    CMonster* summon = Monster(1, kNationA, hkvVec3());
    CMonster* stranger = Monster(2, kNationA, hkvVec3());
    EXPECT_EQ(summon->GetOwnerID(), kNoObjectID) << "nobody summoned it yet";
    summon->Summons().SetOwnerID(player->GetID());
    EXPECT_EQ(summon->GetOwnerID(), player->GetID());
    // The answer depends on who is asked: the summon has the local player as its owner, while the
    // stranger has no owner. Swapping the two characters changes the result.
    EXPECT_TRUE(summon->IsPartyRelated(stranger));
    EXPECT_FALSE(stranger->IsPartyRelated(summon)) << "the stranger is nobody's summon";
}

TEST_F(RelationsTest, AnActionReachesFromItsMinimumToItsMaximumDistance)
{
    tb_Skill skill;
    skill.minRange = 100;
    skill.maxRange = 300;
    auto attacker = CharacterOfNation(TYPE_OBJ_MONSTER, kNationA);
    auto other = CharacterOfNation(TYPE_OBJ_PLAYER, kNationB);
    attacker->CurrentAction().SetCurAction(&skill);
    attacker->SetStatus(OBJ_STATUS_ATTACK);
    struct Case
    {
        float x;
        bool inRange;
    };
    // Both ends of the range count. The distance runs from centre to centre: with the radii of 20
    // taken off, 301 would still be in range.
    const Case cases[] = {{300.0f, true}, {301.0f, false}, {99.0f, false}, {100.0f, true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.x);
        other->SetPosition(hkvVec3(c.x, 0, 0));
        EXPECT_EQ(attacker->IsTargetInActionRange(*other), c.inRange);
    }
    // The angle rule as the game has it: a target at least the angle off the facing counts, one straight ahead
    // does not.
    skill.actionAngle = 30;
    // The attacker keeps a pointer to the skill, so the angle set just now applies without
    // choosing the action again. Characters face along negative y at first, which puts a target on
    // the x axis 90 degrees off.
    other->SetPosition(hkvVec3(200, 0, 0));
    EXPECT_TRUE(attacker->IsTargetInActionRange(*other)) << "90 degrees off the facing";
    other->SetPosition(hkvVec3(0, -200, 0));
    EXPECT_FALSE(attacker->IsTargetInActionRange(*other)) << "straight ahead";
    attacker->ClearStatus(OBJ_STATUS_ATTACK);
    EXPECT_FALSE(attacker->IsTargetInActionRange(*other)) << "no attack runs";
}

TEST_F(RelationsTest, AHeavyEnemyStopsTheSweepBeforeTheOnesAfterIt)
{
    CGeneral::GetInstance()->m_iTestClient = 1;
    auto attacker = CharacterOfNation(TYPE_OBJ_PLAYER, kNationA, hkvVec3(0, 0, 0));
    // A follow target of 0 means that nobody is followed, so the owner of an area needs an id of
    // its own.
    attacker->SetID(900);
    attacker->ActionArea().SetActionArea(true, 1.0f, 0.0f, 0.0f, hkvVec3(), 3);
    CMonster* heavy = Monster(1, kNationB, hkvVec3(30, 0, 0));
    CMonster* light = Monster(2, kNationB, hkvVec3(-30, 0, 0));
    // The area was set with a weight limit of 3. Rank 3 is already too heavy, and it ends the
    // sweep instead of being skipped, so the light monster is not taken although it is just as
    // near.
    heavy->SetWeightRank(3);
    attacker->ActionArea().UpdateActionArea();
    EXPECT_EQ(light->ActionArea().GetFollowTargetID(), 0u) << "the sweep ended at the heavy one";
    EXPECT_EQ(attacker->Movement().GetAnimMotionDelta(), 0);

    // Rank 2 is below the limit, so the sweep goes on through both monsters. A monster that is
    // taken loses its collision and keeps the distance it had at that moment.
    heavy->SetWeightRank(2);
    attacker->ActionArea().UpdateActionArea();
    EXPECT_EQ(heavy->ActionArea().GetFollowTargetID(), attacker->GetID());
    EXPECT_EQ(light->ActionArea().GetFollowTargetID(), attacker->GetID());
    EXPECT_FALSE(heavy->IsCollisionEnabled());
    EXPECT_NEAR(heavy->ActionArea().GetFollowDistance(), 30.0f, 0.001f) << "its distance when it was taken";
}

// The characters an action area took follow its owner until the area's time runs out; then they are let go, and
// one that another character's area holds stays with that one.
TEST_F(RelationsTest, TheEndOfAnActionAreaLetsGoOfTheCharactersItTook)
{
    CGeneral::GetInstance()->m_iTestClient = 1;
    auto attacker = CharacterOfNation(TYPE_OBJ_PLAYER, kNationA, hkvVec3(0, 0, 0));
    attacker->SetID(900);
    attacker->ActionArea().SetActionArea(true, 1.0f, 0.0f, 0.0f, hkvVec3(), 3);
    CMonster* taken = Monster(1, kNationB, hkvVec3(30, 0, 0));
    CMonster* elsewhere = Monster(2, kNationB, hkvVec3(900, 0, 0));
    // The second leader stands 30 units from the far monster and 900 from the first area, so each
    // sweep finds just one monster.
    auto otherLeader = CharacterOfNation(TYPE_OBJ_PLAYER, kNationA, hkvVec3(900, 30, 0));
    otherLeader->SetID(901);
    otherLeader->ActionArea().SetActionArea(true, 1.0f, 0.0f, 0.0f, hkvVec3(), 3);
    attacker->ActionArea().UpdateActionArea();
    otherLeader->ActionArea().UpdateActionArea();
    ASSERT_EQ(taken->ActionArea().GetFollowTargetID(), attacker->GetID());
    ASSERT_EQ(elsewhere->ActionArea().GetFollowTargetID(), otherLeader->GetID());

    attacker->ActionArea().SetActionArea(false, 0.0f, 0.0f, 0.0f, hkvVec3(), 0);
    // The area is switched off first and then ended. Only characters whose follow target is this
    // owner are let go and get their collision back.
    attacker->ActionArea().EndActionArea();
    EXPECT_EQ(taken->ActionArea().GetFollowTargetID(), 0u) << "let go when the area ends";
    EXPECT_TRUE(taken->IsCollisionEnabled());
    EXPECT_EQ(elsewhere->ActionArea().GetFollowTargetID(), otherLeader->GetID()) << "another area's character stays";
}

TEST_F(RelationsTest, BodyContactCountsCapsulesAndSlack)
{
    auto player = CharacterOfNation(TYPE_OBJ_PLAYER, kNationA);
    Monster(1, kNationB, hkvVec3(30, 0, 0));
    EXPECT_FLOAT_EQ(player->ActionArea().GetBodyOverlap(hkvVec3()), 20.0f + 20.0f + 10.0f - 30.0f);
    // From here the distance is 60, more than the 50 that the two radii and the slack of 10 allow.
    // The overlap is held at 0 and does not become -10.
    EXPECT_FLOAT_EQ(player->ActionArea().GetBodyOverlap(hkvVec3(-30, 0, 0)), 0.0f);
    EXPECT_TRUE(player->ActionArea().IsBlockedByEnemy());
    // Height is ignored, so 500 units up changes nothing. The limit itself counts, and the radii
    // do not: 30 reaches the centre at 30, while 29 does not.
    EXPECT_TRUE(CharacterActionArea::IsWithinRange2D(hkvVec3(0, 0, 500), 30.0f, objects.GetMonster(1)));
    EXPECT_FALSE(CharacterActionArea::IsWithinRange2D(hkvVec3(), 29.0f, objects.GetMonster(1)));
}

// A summon that fades out at its end can no longer be hit, and its body stands in nobody's way; an ordinary
// monster and a summon that dies at its end still do.
TEST_F(RelationsTest, ATimedSummonThatFadesOutTakesNoPartInBodyContact)
{
    auto player = CharacterOfNation(TYPE_OBJ_PLAYER, kNationA);
    CMonster* monster = Monster(1, kNationB, hkvVec3(30, 0, 0));
    struct Case
    {
        int32_t mode;
        float overlap;
    };
    // Only the fading summon drops out of body contact. The other two modes give the full overlap
    // of 20 + 20 + 10 - 30 = 20.
    const Case cases[] = {{CMonster::kLifetimeNone, 20.0f}, {CMonster::kLifetimeFade, 0.0f}, {CMonster::kLifetimeDie, 20.0f}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.mode);
        monster->SetLifetime(c.mode, 10.0f, 1.0f);
        EXPECT_EQ(monster->GetHitEnable(), c.mode);
        EXPECT_FLOAT_EQ(player->ActionArea().GetBodyOverlap(hkvVec3()), c.overlap);
    }
}

TEST_F(RelationsTest, ForcedMovementsOnlyHoldTheLocalPlayer)
{
    auto other = CharacterOfNation(TYPE_OBJ_PLAYER, kNationA);
    other->ForcedMove().SetWander(true, 3.0f);
    // The request for a character that is not the local player is dropped without any effect.
    EXPECT_EQ(other->ForcedMove().IsWandering(), 0);
    CMyPlayer* player = objects.CreateStandAlonePlayer(hkvVec3(), "me");
    ASSERT_NE(player, nullptr);
    CPlayer* character = objects.GetMyPlayer();
    // The manager has to exist before the approach starts, as the approach sets its user lock as
    // well as the player's input lock.
    g_Process.cutSceneManager = std::make_unique<CutSceneManager_cl>();
    // No object has this id. The approach still starts and takes both locks, and the first update
    // finds the target missing.
    character->ForcedMove().SetApproach(true, 1.0f, 12345);
    EXPECT_FALSE(player->InputLock().IsInputEnabled());
    EXPECT_TRUE(g_Process.cutSceneManager->IsUserLocked());
    // Giving up has to release both locks in the same update, or the player would be left unable
    // to act.
    character->ForcedMove().UpdateApproach(0.1f);
    EXPECT_EQ(character->ForcedMove().IsApproaching(), 0) << "the target is missing";
    EXPECT_TRUE(player->InputLock().IsInputEnabled());
    EXPECT_FALSE(g_Process.cutSceneManager->IsUserLocked());
}

TEST_F(RelationsTest, ARemovedNpcLeavesNoWorkInTheSkillList)
{
    ASSERT_NE(objects.CreateNpc(hkvVec3(), 77, 500, "npc"), nullptr);
    CMySkillList& skills = CMySkillList::GetInstance();
    // The pending hit names the NPC as its attacker by id only. Removing the NPC has to drop the
    // entry, as the id would no longer lead to an object.
    auto hit = std::make_unique<PendingTrapHit>();
    hit->nAttackerId = 77;
    skills.m_vecPendingTrapHit.push_back(std::move(hit));
    EXPECT_TRUE(objects.DestroyNpc(77));
    EXPECT_TRUE(skills.m_vecPendingTrapHit.empty());
    // The skill list is shared by the whole process and TearDown does not touch it, so the test
    // empties it itself.
    skills.ReleaseAll();
}
} // namespace
