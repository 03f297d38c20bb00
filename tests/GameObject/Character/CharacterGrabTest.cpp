// A grab: the local player held at a monster's bone, thrown to a landing point and landed, and what frees the
// two partners (a death, a release of either, the destruction of either).
#include "GameClient/Action/ActionTriggerKinds.h"
#include "GameClient/Action/eActionBufferKind.h"
#include "GameClient/Core/CGeneral.h"
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/GameObject/HitResult.h"
#include "GameClient/GameObject/ObjectIdentity.h"
#include "Platform/Engine/VDynamicMesh.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/Engine/VisTimer.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/VectorExpect.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace
{
constexpr uint32_t kMonsterTable = 140;
constexpr uint32_t kMonsterId = 141;

// Gives a mesh its one bone, under the name that the fixture puts in grab.bone; the hold finds its
// place through that name.
VDynamicMesh* MeshWithBone(const char* name, const hkvVec3& bone)
{
    auto* mesh = new VDynamicMesh(name);
    mesh->SetBone("Grab_Bone", {bone, hkvQuat()});
    return mesh;
}

using Testing::ExpectNear;

// The skill the attacker goes on with once its thrown victim has landed.
constexpr int32_t kFollowUpSkill = 3400;

// Sets up a monster at the origin as the attacker and the local player 50 units away as the
// victim. The helpers carry the grab through its states: 0 is free, 1 held, 2 thrown and 3 landed.
// The frame time is fixed at 0.1 seconds, so a flight of half a second takes about five frames.
class CharacterGrabTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Switches the local simulation on, under which a thrown victim lands by itself. The
        // setting is in a singleton, so TearDown puts it back to 0.
        CGeneral::GetInstance()->m_iTestClient = 1;
        Vision::GetTimer()->SetTimeDifference(0.1f);
        monster = objects.CreateMonster(hkvVec3(0, 0, 0), kMonsterId, kMonsterTable, "", "");
        ASSERT_NE(monster, nullptr);
        monster->SetMesh(MeshWithBone("Monster.model", hkvVec3(0, 0, 100)));
        monster->Turn().SetDestYaw(90.0f);
        me = objects.CreateStandAlonePlayer(hkvVec3(), "me");
        player = objects.GetMyPlayer();
        ASSERT_NE(player, nullptr);
        player->SetMesh(MeshWithBone("Player.model", hkvVec3()));
        player->SetPosition(hkvVec3(0, -50, 0));
        grab.bone = "Grab_Bone";
        // Together with the bone at (0, 0, 100) on a monster at the origin, this offset puts the
        // held victim at (10, 0, 100).
        grab.holdOffset = hkvVec3(10, 0, 0);
        // 100 units ahead of a monster facing 90 degrees.
        grab.landingOffset = hkvVec3(0, -100, 0);
    }
    void TearDown() override
    {
        // The monsters and the local player go first, then the entities they removed are freed, so
        // that nothing of this test is left in the engine for the next one.
        objects.DeleteAll();
        objects.DestroyMyPlayer();
        Vision::Game.FreeRemovedEntities();
        CGeneral::GetInstance()->m_iTestClient = 0;
    }

    // A failed ASSERT leaves just this helper, and the calling test goes on; the state check is
    // there to name the cause early.
    void Grab()
    {
        player->Grab().AttachToAttacker(monster, &grab);
        ASSERT_EQ(player->Grab().GetState(), 1);
    }
    void Throw()
    {
        CharacterGrab::ThrowInfo info;
        info.flightTime = 0.5f;
        info.followUpSkillIndex = kFollowUpSkill;
        // The flight time is passed twice: the record carries it for the follow-up data, and the
        // argument sets the speed.
        player->Grab().ReleaseFromAttacker(&info, info.flightTime);
    }
    // The victim's flight step of a frame, moved as the physics would move it.
    void FlyFrame()
    {
        // The motion of the last frame has to be dropped first, or it would be added to the
        // position a second time.
        player->ResetMotionDelta();
        player->Grab().UpdateAttachToAttacker();
        player->SetPosition(player->GetPosition() + player->GetMotionDelta());
    }

    // Declared before the object manager, so the table rows exist before a monster is created from
    // them and are destroyed after it.
    const Testing::CharacterTables tables{{.monsters = {Testing::MonsterRow(kMonsterTable)}}};
    CObjectMng objects;
    CMonster* monster = nullptr;
    CMyPlayer* me = nullptr;
    CPlayer* player = nullptr;
    CharacterGrab::GrabInfo grab;
};

TEST_F(CharacterGrabTest, TheVictimIsHeldAtTheBoneWithItsInputOff)
{
    Grab();
    EXPECT_EQ(monster->Grab().GetState(), 1);
    EXPECT_EQ(monster->Grab().GetAttachVictim(), player);
    EXPECT_EQ(player->Grab().GetAttachAttacker(), monster);
    EXPECT_FALSE(me->InputLock().IsInputEnabled());
    EXPECT_FALSE(player->Grab().IsAttachFree());
    // The landing point lies ahead of the monster's facing, and the victim was put at the bone at once.
    ExpectNear(player->Grab().GetDest(), hkvVec3(100, 0, 0));
    ExpectNear(player->GetPosition(), hkvVec3(10, 0, 100));
    // The victim does not move along by itself; the update of its own grab reads the bone again
    // and carries it the same 20 units in y.
    monster->SetPosition(hkvVec3(0, 20, 0));
    player->Grab().UpdateAttachToAttacker();
    ExpectNear(player->GetPosition(), hkvVec3(10, 20, 100));

    // A second grab of the held victim is ignored.
    CMonster* other = objects.CreateMonster(hkvVec3(), kMonsterId + 10, kMonsterTable, "", "");
    // The refused attacker must stay untouched as well, or it would wait for a victim that it does
    // not hold.
    player->Grab().AttachToAttacker(other, &grab);
    EXPECT_EQ(player->Grab().GetAttachAttacker(), monster);
    EXPECT_EQ(other->Grab().GetState(), 0);
}

TEST_F(CharacterGrabTest, AGrabbedVictimAndAHitCharacterFadeTheirSummonsOut)
{
    CMonster* summon = objects.CreateMonster(hkvVec3(), kMonsterId + 20, kMonsterTable, "", "");
    ASSERT_NE(summon, nullptr);
    // The summon is listed with its owner by id; the grab marks it through that list and not
    // through any link in the summon.
    player->Summons().AddSummon(1, summon->GetID());
    Grab();
    EXPECT_EQ(summon->m_summon.fadeAway, 1) << "the grab";

    CMonster* other = objects.CreateMonster(hkvVec3(), kMonsterId + 21, kMonsterTable, "", "");
    ASSERT_NE(other, nullptr);
    monster->Summons().AddSummon(1, other->GetID());
    HitResult hit;
    hit.byReactionType = HitResult::kReactLight;
    hit.byHitGrade = 1;
    monster->DamageReaction(hit);
    // Makes sure that the hit really played a damage motion, left or right, before the mark on the
    // summon is read as its result.
    ASSERT_EQ(monster->m_sMotion == eMotion_DamageL || monster->m_sMotion == eMotion_DamageR, true)
        << "the hit is played";
    EXPECT_EQ(other->m_summon.fadeAway, 1) << "the hit reaction";
}

// A sequence the owner plays by name plays on its summons too, at the owner's animation speed.
TEST_F(CharacterGrabTest, ASummonPlaysItsOwnersSequenceAtTheOwnersAnimationSpeed)
{
    CMonster* summon = objects.CreateMonster(hkvVec3(), kMonsterId + 30, kMonsterTable, "", "");
    ASSERT_NE(summon, nullptr);
    // The link is made in both directions: the owner lists its summon, and the summon keeps the id
    // of its owner.
    monster->Summons().AddSummon(1, summon->GetID());
    summon->Summons().SetOwnerID(monster->GetID());
    monster->SetAnimSpeed(1.5f);
    monster->PlaySequenceByName("Stand", 1);
    EXPECT_FLOAT_EQ(summon->GetAnimSpeed(), 1.5f);
    EXPECT_FLOAT_EQ(summon->GetTimeScale(), 1.0f) << "its own clock is its own";
}

TEST_F(CharacterGrabTest, AHeldVictimThatDiesIsReleasedAndItsAttackerFreed)
{
    Grab();
    // The status alone releases nothing. The victim's next grab update notices the death, frees
    // both partners and gives the input back.
    player->SetStatus(OBJ_STATUS_DEATH);
    player->Grab().UpdateAttachToAttacker();
    EXPECT_TRUE(player->Grab().IsAttachFree());
    EXPECT_EQ(player->Grab().GetAttachAttacker(), nullptr);
    EXPECT_EQ(monster->Grab().GetState(), 0);
    EXPECT_EQ(monster->Grab().GetAttachVictim(), nullptr);
    EXPECT_TRUE(me->InputLock().IsInputEnabled());
}

TEST_F(CharacterGrabTest, AThrownVictimPassingTheLandingPointLandsOnIt)
{
    Grab();
    Throw();
    EXPECT_EQ(player->Grab().GetState(), 2);
    EXPECT_EQ(monster->Grab().GetState(), 2);
    // 90 units in x and 100 in z over half a second.
    EXPECT_NEAR(player->Grab().GetSpeed().x, 180.0f, 1e-3f);
    // Five frames of 0.1 cover the half second; the bound of ten leaves room for the frame that
    // notices the landing and keeps a missed landing from looping forever.
    for (int frame = 0; frame < 10 && player->Grab().GetState() == 2; ++frame)
        FlyFrame();
    EXPECT_EQ(player->Grab().GetState(), 3);
    // A step can carry the victim past the landing point, so its position is set onto the point
    // and not left where the motion ended.
    ExpectNear(player->GetPosition(), hkvVec3(100, 0, 0));
    EXPECT_FLOAT_EQ(player->Jump().GetVelocity(), -0.1f);

    // Run on the victim, but it acts on both: the victim becomes free, and the attacker drops to
    // state 0 and starts the follow-up skill.
    player->Grab().RunAttachFollowUp();
    EXPECT_TRUE(player->Grab().IsAttachFree());
    EXPECT_EQ(monster->Grab().GetState(), 0);
    EXPECT_EQ(monster->GetCurSkillTableIdx(), static_cast<uint32_t>(kFollowUpSkill)) << "the attacker goes on with it";
    // The attacker keeps its victim until the release.
    EXPECT_EQ(monster->Grab().GetAttachVictim(), player);
    monster->Grab().ReleaseAttachToAttacker();
    EXPECT_EQ(monster->Grab().GetAttachVictim(), nullptr);
}

// The program never lets a landed victim go by hand: its knock-down frame does, and the attacker goes on.
TEST_F(CharacterGrabTest, TheKnockDownFrameOfALandedVictimLetsItGoAndTheAttackerGoesOnWithTheFollowUp)
{
    Grab();
    Throw();
    // The throw puts the victim into this knock-down motion, and the air motion update in the loop
    // depends on it to let the victim go.
    ASSERT_EQ(player->m_sMotion, eMotion_KnockDownUpp);
    for (int frame = 0; frame < 10 && player->Grab().GetState() == 2; ++frame)
    {
        FlyFrame();
        // The frame of the landing frees it at once.
        player->UpdateAirMotion();
    }
    EXPECT_TRUE(player->Grab().IsAttachFree());
    EXPECT_EQ(player->Grab().GetAttachAttacker(), nullptr);
    EXPECT_EQ(monster->Grab().GetState(), 0);
    EXPECT_EQ(monster->GetCurSkillTableIdx(), static_cast<uint32_t>(kFollowUpSkill));
    EXPECT_TRUE(player->HasLocationState(VLocationSnapshot_cl::LOCATION_LOCKED));
}

// A throw without a flight time (a trigger's 0, or a negative one) cannot divide by it: the victim arrives at the
// landing point in its first frame instead of flying off with an endless speed.
TEST_F(CharacterGrabTest, AThrowWithoutAFlightTimeLandsInItsFirstFrame)
{
    // Dividing the 90 units left in x by 0 would give an endless speed, and by -1 a flight away
    // from the point. Both values must therefore behave as a flight of one frame.
    for (const float flightTime : {0.0f, -1.0f})
    {
        SCOPED_TRACE(flightTime);
        Grab();
        CharacterGrab::ThrowInfo info;
        player->Grab().ReleaseFromAttacker(&info, flightTime);
        ASSERT_TRUE(player->Grab().GetSpeed().isValid());
        // The first frame brings the victim to the point; the second one finds it there and
        // changes the state to landed.
        FlyFrame();
        ExpectNear(player->GetPosition(), hkvVec3(100, 0, 0));
        FlyFrame();
        EXPECT_EQ(player->Grab().GetState(), 3);
        ExpectNear(player->GetPosition(), hkvVec3(100, 0, 0));
        // Frees both and moves the victim back, because a victim that is still held would ignore
        // the grab of the next pass.
        monster->Grab().ReleaseAttachToAttacker();
        player->SetPosition(hkvVec3(0, -50, 0));
    }
}

TEST_F(CharacterGrabTest, TheAttackersDetachActionThrowsItsVictimWithTheTriggersFollowUp)
{
    DetachTrigger trigger;
    // The trigger's value is the flight time: 90 units in x over 0.5 seconds give the speed of 180
    // checked below. Its first text names the follow-up action.
    trigger.m_fValue = 0.5f;
    std::strncpy(trigger.m_aText[0].sz, "Slam01", sizeof trigger.m_aText[0].sz - 1);
    tagACTION_BUFFER entry;
    entry.nKind = ACT_DETACH;
    entry.pTrigger = &trigger;
    // The action answers 0 with and without a victim, so the return value does not tell whether a
    // throw took place; the victim's state does.
    EXPECT_EQ(monster->ActionBufferProcess(entry), 0) << "without a victim nothing happens";
    Grab();
    EXPECT_EQ(monster->ActionBufferProcess(entry), 0);
    EXPECT_EQ(player->Grab().GetState(), 2);
    EXPECT_NEAR(player->Grab().GetSpeed().x, 180.0f, 1e-3f);
    EXPECT_EQ(player->Grab().GetThrow().followUpAction, "Slam01");
}

TEST_F(CharacterGrabTest, AVictimStuckAtAWallLandsWhereItIs)
{
    Grab();
    Throw();
    const hkvVec3 stuck = player->GetPosition();
    // The stuck check compares with the position stored last, so it is set to the present one and
    // its timer restarted to begin the count here.
    player->m_vLastCheckPos = stuck;
    player->Movement().RestartStuckCheck();
    for (int frame = 0; frame < 15; ++frame)
    {
        // Unlike FlyFrame, the loop never applies the motion, as if a wall held the victim. After
        // 15 frames, 1.5 seconds, it has landed on the spot and its landing point is cleared.
        player->ResetMotionDelta();
        player->Grab().UpdateAttachToAttacker();
    }
    EXPECT_EQ(player->Grab().GetState(), 3);
    EXPECT_EQ(player->GetPosition(), stuck);
    EXPECT_TRUE(player->Grab().GetDest().isZero());
}

TEST_F(CharacterGrabTest, WithoutTheLocalSimulationTheVictimWaitsAtTheLandingPoint)
{
    Grab();
    // Switched off after the grab, so the hold is set up as usual and just the flight runs without
    // the local simulation.
    CGeneral::GetInstance()->m_iTestClient = 0;
    player->Grab().SetAttachDest(hkvVec3(0, -48, 0));
    Throw();
    // One unit from the landing point at (0, -48, 0), close enough to have arrived, yet the state
    // stays thrown. The follow-up needs a landed victim and so does nothing either.
    player->SetPosition(hkvVec3(0, -49, 0));
    player->Grab().UpdateAttachToAttacker();
    EXPECT_EQ(player->Grab().GetState(), 2);
    player->Grab().RunAttachFollowUp();
    EXPECT_EQ(player->Grab().GetState(), 2);
}

TEST_F(CharacterGrabTest, ReleasingOrDestroyingEitherPartnerFreesTheOther)
{
    Grab();
    monster->Grab().ReleaseAttachToAttacker();
    EXPECT_TRUE(player->Grab().IsAttachFree());
    EXPECT_TRUE(me->InputLock().IsInputEnabled());

    // Grabbing again checks that the release was complete, since a victim still held would refuse
    // it and the attacker would keep its old state.
    Grab();
    player->Grab().ReleaseAttachToAttacker();
    EXPECT_EQ(monster->Grab().GetState(), 0);
    EXPECT_EQ(monster->Grab().GetAttachVictim(), nullptr);

    Grab();
    // Destroying the attacker has to free the victim too, or the victim would stay held by an id
    // that no longer has an object.
    objects.DestroyMonster(kMonsterId);
    EXPECT_TRUE(player->Grab().IsAttachFree());
    EXPECT_EQ(player->Grab().GetAttachAttacker(), nullptr);
}

TEST_F(CharacterGrabTest, AVictimWithoutASkeletonOrAGrabIsNotHeld)
{
    // Each call lacks one thing: the grab data, the attacker, then the victim's mesh. The mesh is
    // taken away last, so the first two calls are refused for their null argument alone.
    player->Grab().AttachToAttacker(monster, nullptr);
    player->Grab().AttachToAttacker(nullptr, &grab);
    player->SetMesh(static_cast<VDynamicMesh*>(nullptr));
    player->Grab().AttachToAttacker(monster, &grab);
    EXPECT_TRUE(player->Grab().IsAttachFree());
    EXPECT_EQ(monster->Grab().GetState(), 0);
}
} // namespace
