// A monster's own frame steps and queries: the outline that follows its defence, its effects shown only near
// the local player, hiding them, a wrong position sent back to the server, a follower at its owner's place,
// what it may attack, the buff immunity and type of its row and a taunt that makes it take the caster.
#include "GameClient/Core/CGeneral.h"
#include "GameClient/Core/Testing.h"
#include "GameClient/GameObject/World/CDefensiveWeaponObject.h"
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/GameObject/Character/MotionType.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "Platform/Engine/VisContextCamera.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/Engine/VisRenderContext.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/Engine/hkvEulerUtil.h"
#include "Platform/GamePlugin/SystemOption.h"
#include "Platform/GamePlugin/VCharacterParticleComponent.h"
#include "Platform/Physics/vHavokCharacterController.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/LocalPlayer.h"
#include "tests/Support/PeerSocket.h"
#include "tests/Support/SocketPump.h"
#include "tests/Support/SpawnMotion.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
// Each id names one row built in MonsterFrameRows, and most of the tests pick the row whose
// special field they are about. kPlainRow is the one to compare with.
constexpr uint32_t kOutlined = 320;
constexpr uint32_t kPlainRow = 321;
constexpr uint32_t kFollower = 322;
constexpr uint32_t kImmune = 323;
constexpr uint32_t kClass1 = 324;
constexpr uint32_t kClass2 = 325;
constexpr uint32_t kClass3 = 326;
constexpr uint32_t kKind12 = 327;
constexpr uint32_t kUndyingClass1 = 328;
constexpr uint32_t kFixedInPlace = 329;
constexpr uint32_t kNeverTurns = 330;
constexpr uint32_t kTurnsOnItsOwn = 331;

// Each row changes just the fields that its test reads, and the rest stays as MonsterRow sets it.
// A new row needs its own id above and a place in the list at the end, or CreateMonster has no row
// to use.
Testing::CharacterTableRows MonsterFrameRows()
{
    Testing::CharacterTableRows rows;
    tb_Monster outlined = Testing::MonsterRow(kOutlined);
    outlined.outlineAllowed = 1;
    tb_Monster immune = Testing::MonsterRow(kImmune);
    immune.monsterType = 4;
    immune.buffImmunity = 1;
    // Kind and collision class are set together because the layer depends on both: the rows of
    // kind 12 and kind 8 share class 1 with a plain row and still get other layers.
    const auto collision = [](uint32_t id, uint8_t kind, uint8_t collisionClass)
    {
        tb_Monster row = Testing::MonsterRow(id, kind);
        row.collisionClass = collisionClass;
        return row;
    };
    tb_Monster fixed = Testing::MonsterRow(kFixedInPlace);
    fixed.movementType = 3;
    tb_Monster neverTurns = Testing::MonsterRow(kNeverTurns);
    neverTurns.movementType = 2;
    tb_Monster ownTurn = Testing::MonsterRow(kTurnsOnItsOwn);
    ownTurn.movementType = 4;
    rows.monsters = {outlined, Testing::MonsterRow(kPlainRow), Testing::MonsterRow(kFollower, 13), immune,
                     collision(kClass1, 0, 1), collision(kClass2, 0, 2), collision(kClass3, 0, 3),
                     collision(kKind12, 12, 1), collision(kUndyingClass1, 8, 1), fixed, neverTurns, ownTurn};
    return rows;
}

class MonsterFrameTest : public ::testing::Test
{
protected:
    MonsterFrameTest() { GeneralTesting::UseInstance(&general); }
    // Monsters and the local player go while the tables still exist, and the removed entities are
    // freed after both. The particle option lives in a process-wide singleton, so the value from
    // before the test is put back.
    ~MonsterFrameTest() override
    {
        GeneralTesting::UseInstance(nullptr);
        objects.DeleteAll();
        objects.DestroyMyPlayer();
        Vision::Game.FreeRemovedEntities();
        SystemOption::GetInstance().SetParticleVisibility(previousParticleOption);
    }
    CMonster& Monster(uint32_t id, uint32_t table, const hkvVec3& at = hkvVec3())
    {
        CMonster* monster = objects.CreateMonster(at, id, table, nullptr, nullptr);
        EXPECT_NE(monster, nullptr);
        return *monster;
    }

    // The option is read while the members are built, before any test body can change it, so the
    // destructor has the right value to restore.
    const int32_t previousParticleOption = SystemOption::GetInstance().GetParticleVisibility();
    Testing::CharacterTables tables{MonsterFrameRows()};
    CGeneral general{""};
    CObjectMng objects;
};

// Defence 2 and 5 share the red outline of level 1, and 3 gives yellow and level 2. Defence 0
// comes last on purpose of the order: it has to bring a monster that was outlined a moment ago
// back to level 0, black and the thin line.
TEST_F(MonsterFrameTest, TheOutlineFollowsTheDefenceAndARowWithoutOutlinesNeverShowsOne)
{
    struct Case
    {
        uint8_t defense;
        uint8_t level;
        hkvVec3 colour;
        float thickness;
    };
    const Case cases[] = {{2, 1, hkvVec3(1, 0, 0), 0.035f},
                          {3, 2, hkvVec3(1, 1, 0), 0.035f},
                          {5, 1, hkvVec3(1, 0, 0), 0.035f},
                          {0, 0, hkvVec3(0, 0, 0), 0.012f}};
    CMonster& outlined = Monster(1, kOutlined);
    CMonster& plain = Monster(2, kPlainRow);
    for (const Case& c : cases)
    {
        outlined.SetDefenseType(c.defense);
        plain.SetDefenseType(c.defense);
        outlined.UpdateOutline();
        plain.UpdateOutline();
        EXPECT_EQ(outlined.GetAppliedOutlineLevel(), c.level) << int(c.defense);
        EXPECT_EQ(outlined.GetOutlineColour(), c.colour) << int(c.defense);
        EXPECT_FLOAT_EQ(outlined.GetOutlineThickness(), c.thickness) << int(c.defense);
        // The plain monster goes through the same defences and updates, so only its row can be
        // what keeps the level at 0.
        EXPECT_EQ(plain.GetAppliedOutlineLevel(), 0) << int(c.defense);
    }
}

// The monsters stand one unit on either side of 5000, the distance of option 0, with the local
// player at the origin. The first check has to come before that player is created, since without
// one no distance applies.
TEST_F(MonsterFrameTest, EffectsShowOnlyWithinTheParticleOptionsDistanceOfTheLocalPlayer)
{
    CMonster& near = Monster(1, kPlainRow, hkvVec3(4999, 0, 0));
    CMonster& far = Monster(2, kPlainRow, hkvVec3(5001, 0, 0));
    EXPECT_TRUE(far.AreParticlesShown()) << "without a local player every effect shows";
    ASSERT_NE(objects.CreatePlayer(hkvVec3(), "Me", 1, 5, true, 0), nullptr);
    SystemOption::GetInstance().SetParticleVisibility(0);
    // AreParticlesShown only answers the question; this call carries the answer over to the
    // particle component.
    near.UpdateParticleVisibility();
    far.UpdateParticleVisibility();
    EXPECT_TRUE(near.GetComponentOfType<VCharacterParticleComponent>()->IsVisible());
    EXPECT_FALSE(far.GetComponentOfType<VCharacterParticleComponent>()->IsVisible());
    SystemOption::GetInstance().SetParticleVisibility(1);
    EXPECT_TRUE(far.AreParticlesShown()) << "the middle option shows them to 10000";
    // At 5001 the monster is inside both the forced 5001.5 and the option's 10000, so this step
    // alone does not tell them apart. The forced 5000 below does: it hides effects that the option
    // would still show.
    far.SetForcedMoverFarClipDist(5001.5f);
    EXPECT_TRUE(far.AreParticlesShown());
    far.SetForcedMoverFarClipDist(5000.0f);
    EXPECT_FALSE(far.AreParticlesShown()) << "a forced far clip replaces the option's distance";
}

// SetHide(true) acts on the effects and not on the model: it even sets all the visibility bits
// that SetVisiblePlayer(0) took away before.
TEST_F(MonsterFrameTest, HidingKeepsTheEffectsHiddenAndShowsTheMonster)
{
    CMonster& monster = Monster(1, kPlainRow);
    monster.SetVisiblePlayer(0);
    monster.SetHide(true);
    EXPECT_EQ(monster.GetVisibleBitmask(), 0xFFFFFFFFu);
    auto* particles = monster.GetComponentOfType<VCharacterParticleComponent>();
    EXPECT_FALSE(particles->IsVisible());
    // The regular update must not bring the effects back while the monster is hidden. There is no
    // local player here, so distance could not be what hides them.
    monster.UpdateParticleVisibility();
    EXPECT_FALSE(particles->IsVisible());
    monster.SetHide(false);
    monster.UpdateParticleVisibility();
    EXPECT_TRUE(particles->IsVisible());
}

// Both summoned monsters have the same owner and start at the origin. Only the one of kind 13 is
// moved to the owner and linked to it; for the plain one FollowOwner changes no position.
TEST_F(MonsterFrameTest, AFollowerStandsAtItsOwnersPlace)
{
    CMonster& owner = Monster(1, kPlainRow, hkvVec3(300, 20, 0));
    CMonster& follower = Monster(2, kFollower);
    follower.Summons().SetOwnerID(owner.GetID());
    follower.FollowOwner();
    EXPECT_EQ(follower.GetPosition(), owner.GetPosition());
    EXPECT_EQ(follower.Links().GetLinkedEntityID(), owner.GetID());
    CMonster& plain = Monster(3, kPlainRow);
    plain.Summons().SetOwnerID(owner.GetID());
    plain.FollowOwner();
    EXPECT_EQ(plain.GetPosition(), hkvVec3());
}

TEST_F(MonsterFrameTest, TheCollisionLayerAndGroupFollowTheRowAndAFixedMonsterIsNotMovedByItsController)
{
    struct Case
    {
        uint32_t table;
        int32_t layer;
        int32_t group;
    };
    // For ordinary kinds the class picks the layer: 20 without one, then 21, 24 and 25 for classes
    // 1 to 3. The last two rows have class 1 as well but get 23 and 15, so their kind goes before
    // the class. Only kind 12 also changes the group.
    const Case cases[] = {{kPlainRow, 20, 2}, {kClass1, 21, 2},      {kClass2, 24, 2},
                          {kClass3, 25, 2},   {kKind12, 23, 4},      {kUndyingClass1, 15, 2}};
    uint32_t id = 1;
    for (const Case& c : cases)
    {
        CMonster& monster = Monster(id++, c.table);
        EXPECT_EQ(monster.GetCollisionLayer(), c.layer) << c.table;
        EXPECT_EQ(monster.GetCollisionGroup(), c.group) << c.table;
        EXPECT_TRUE(monster.GetPhysicsControl()->GetUpdateOwner()) << c.table;
    }
    // The id has already moved past the last one used in the loop, so this monster gets a free
    // one.
    EXPECT_FALSE(Monster(id, kFixedInPlace).GetPhysicsControl()->GetUpdateOwner());
}

TEST_F(MonsterFrameTest, AWrongPositionAndTheLocallyDecidedPoseGoBackToTheServer)
{
    Testing::ProtocolPeer peer;
    CQMSocket& socket = CPacketParser::GetInstance().GetSocket();
    ASSERT_TRUE(Testing::ConnectToPeer(socket, peer));

    CMonster& monster = Monster(77, kPlainRow);
    // No corrected position has been stored yet, so this report must send nothing. The count of
    // messages at the end would show it if it did.
    monster.ReportWrongPosition();
    monster.PushWrongPosInfo(hkvVec3(1.0f, 2.0f, 3.0f));
    monster.ReportWrongPosition();
    // The report before this one used up the stored position, so a second call has nothing left to
    // send.
    monster.ReportWrongPosition();
    const auto sent = peer.WaitFor(23, 85);
    ASSERT_TRUE(sent.has_value());
    const std::vector<uint8_t> fields = sent->Fields();
    // The payload is 4 + 4 + 2 + 12 = 22 bytes. The id comes first and the position takes the last
    // 12, starting at byte 10, so its z is at 10 + 8 = 18.
    ASSERT_EQ(fields.size(), 4u + 4u + 2u + 12u);
    int32_t id = 0;
    std::memcpy(&id, fields.data(), 4);
    EXPECT_EQ(id, 77);
    float z = 0.0f;
    std::memcpy(&z, fields.data() + 18, 4);
    EXPECT_EQ(z, 3.0f);
    // A message sent by mistake needs time to arrive, so the socket is pumped a little longer
    // before the messages are counted.
    Testing::PumpSocketFor(socket, std::chrono::milliseconds(50));
    EXPECT_EQ(peer.ReceivedOf(23, 85).size(), 1u) << "one corrected position, one report";

    // The pose of a monster whose AI runs here reaches the server; another's does not.
    monster.ChangeBattlePose(1, 0);
    // The pose change just before this ran without local control and must stay on this client. The
    // next one goes from 1 back to 0, so it is a real change, and it is the only one the peer may
    // receive.
    monster.Identity().SetLocalControl(1);
    monster.ChangeBattlePose(0, 0);
    ASSERT_TRUE(peer.WaitFor(5, 7).has_value());
    Testing::PumpSocketFor(socket, std::chrono::milliseconds(50));
    EXPECT_EQ(peer.ReceivedOf(5, 7).size(), 1u);
    // The shared socket goes back to its placeholder for the tests after this one.
    Testing::GiveBackSocket(socket);
}

TEST_F(MonsterFrameTest, AMonsterInAGeneralHitOrItsPhaseTransitionCannotAttack)
{
    CMonster& monster = Monster(1, kPlainRow);
    // The motion is set by hand because a new monster is still spawning and could not attack for
    // that reason alone.
    monster.m_sMotion = eMotion_Stand;
    EXPECT_TRUE(monster.IsCanAttack());
    monster.m_sMotion = eMotion_DamageL;
    EXPECT_FALSE(monster.IsCanAttack());
    monster.m_sMotion = eMotion_TurnR;
    EXPECT_FALSE(monster.IsCanAttack());
    EXPECT_FALSE(monster.IsPhaseTransitionMotion(eMotion_Stand)) << "no transition animation is set";
}

TEST_F(MonsterFrameTest, OnlyAMonsterThatTurnsIsTurnedToAPoint)
{
    struct Case
    {
        uint32_t table;
        bool turns;
    };
    // Being fixed in place does not stop a monster from turning. Movement types 2 and 4 are the
    // ones that ignore the point.
    const Case cases[] = {{kPlainRow, true}, {kFixedInPlace, true}, {kNeverTurns, false}, {kTurnsOnItsOwn, false}};
    uint32_t id = 1;
    for (const Case& c : cases)
    {
        CMonster& monster = Monster(id++, c.table);
        const float before = monster.Turn().GetDestYaw();
        // The point lies straight along y from the monster, a direction that differs from its
        // starting yaw, so a monster that turns has to change its wanted yaw.
        monster.SetDirectionTo(monster.GetPosition() + hkvVec3(0, 100, 0));
        EXPECT_EQ(monster.Turn().GetDestYaw() != before, c.turns) << c.table;
    }
}

TEST_F(MonsterFrameTest, TheRowGivesBuffImmunityAndTypeAndATauntTakesTheCaster)
{
    CMonster& immune = Monster(1, kImmune);
    EXPECT_EQ(immune.GetBuffImmunity(), 1);
    EXPECT_EQ(immune.GetMonsterType(), 4);
    CMonster& plain = Monster(2, kPlainRow);
    EXPECT_EQ(plain.GetBuffImmunity(), 0);
    EXPECT_EQ(plain.GetMonsterType(), 0);
    // A monster made without a table row answers -1, which keeps it apart from type 0, the answer
    // of a plain row.
    CMonster bare;
    EXPECT_EQ(bare.GetMonsterType(), -1);
    plain.ForceTarget(1);
    EXPECT_EQ(plain.GetTargetID(), 1u);
}
TEST_F(MonsterFrameTest, ARiddenWeaponTurnsWithItsRiderAimsAheadAndDropsTheRiderOnceNoLongerRidden)
{
    CDefensiveWeaponObject* weapon = objects.CreateDefensiveWeapon(hkvVec3(0, 0, 0), 400, 0);
    ASSERT_NE(weapon, nullptr);
    EXPECT_TRUE(weapon->IsInvincibleActor());
    // The flash is set while nobody rides, so that UpdateRider has something to take away: it
    // returns false and puts the kind back to -1.
    weapon->SetDamageEffect(2);
    EXPECT_FALSE(weapon->UpdateRider());
    EXPECT_EQ(weapon->GetDamageEffectKind(), -1) << "a free weapon shows no damage flash";
    // The vector starts with values that no aim would give here, to show that a failed GetAimPoint
    // leaves its argument as it was.
    hkvVec3 aim(7, 7, 7);
    EXPECT_FALSE(weapon->GetAimPoint(aim));
    EXPECT_EQ(aim, hkvVec3(7, 7, 7));

    VSmartPtr<CPlayer> rider = objects.CreatePlayer(hkvVec3(10, 0, 0), "Rider", 1, 5, false, 0);
    ASSERT_NE(rider, nullptr);
    rider->SetOrientationYaw(90.0f);
    // The rider's id and the ridden status are set separately here. UpdateRider then finds the
    // player by that id and takes over its yaw.
    weapon->SetRiderID(5);
    weapon->SetStatus(1);
    EXPECT_TRUE(weapon->UpdateRider());
    EXPECT_FLOAT_EQ(weapon->GetAimYaw(), 90.0f);
    EXPECT_FLOAT_EQ(weapon->GetYaw(), 90.0f);
    // With the rider's yaw at 90 the view is turned by 90 - 90 = 0 degrees, so the aim lies 1000
    // units along x from a weapon at the origin.
    ASSERT_TRUE(weapon->GetAimPoint(aim));
    EXPECT_NEAR(aim.x, 1000.0f, 0.01f) << "the first axis of a turn by yaw - 90";
    EXPECT_NEAR(aim.y, 0.0f, 0.01f);
    EXPECT_NEAR(aim.z, 0.0f, 0.01f) << "no weapon row: the aim starts at the weapon's own height";

    weapon->ClearStatus(1);
    // Clearing the status left the rider's id in place. It is this update that notices the
    // difference and drops the rider.
    EXPECT_FALSE(weapon->UpdateRider());
    EXPECT_EQ(weapon->GetRiderID(), -1) << "no get-off answer came, but the server no longer marks it ridden";
}
TEST_F(MonsterFrameTest, AWeaponLooksWhereItsRiderLooksAndKeepsStillWithoutOne)
{
    CDefensiveWeaponObject* weapon = objects.CreateDefensiveWeapon(hkvVec3(0, 0, 0), 402, 0);
    ASSERT_NE(weapon, nullptr);
    // Instant turning is switched off so that the yaw could only change through UpdateTurn. A
    // whole second with a wanted yaw of 40 then has to leave it at 0.
    weapon->Turn().SetInstantTurn(0);
    weapon->SetOrientationYaw(0.0f);
    weapon->SetDestYawMode(40.0f, 3);
    weapon->UpdateTurn(1.0f);
    EXPECT_FLOAT_EQ(weapon->GetOrientationYaw(), 0.0f) << "nobody rides: no turn toward its wanted yaw";
    VSmartPtr<CPlayer> rider = objects.CreatePlayer(hkvVec3(10, 0, 0), "Rider", 1, 7, false, 0);
    ASSERT_NE(rider, nullptr);
    rider->SetOrientationYaw(-60.0f);
    weapon->TakeRider(7);
    // One short frame is enough to reach -60: a ridden weapon takes its rider's yaw at once and
    // does not turn toward it step by step.
    weapon->UpdateTurn(0.016f);
    EXPECT_FLOAT_EQ(weapon->GetOrientationYaw(), -60.0f);
    EXPECT_FLOAT_EQ(weapon->GetAimYaw(), -60.0f);
    weapon->ClearRider();
}

TEST_F(MonsterFrameTest, TheLocalRiderAimsTheWeaponWithItsCameraPitch)
{
    CDefensiveWeaponObject* weapon = objects.CreateDefensiveWeapon(hkvVec3(0, 0, 0), 400, 0);
    ASSERT_NE(weapon, nullptr);
    Testing::MakeLocalPlayer(objects, 8, "me");
    VisContextCamera_cl* camera = VisRenderContext_cl::GetMainRenderContext()->GetCamera();
    // The matrix is built from radians, so -20 degrees is converted first. The pitch read from the
    // camera has the opposite sign, which gives the 20 expected below for both the camera and the
    // weapon.
    camera->SetRotationMatrix(hkvEulerUtil::ConvertEulerToMat3_Rad(0.0f, -20.0f * 3.14159265f / 180.0f, 0.0f));
    weapon->SetRiderID(8);
    weapon->SetStatus(1);
    EXPECT_TRUE(weapon->UpdateRider());
    EXPECT_NEAR(LocalPlayerLockOn::GetCameraPitch(), 20.0f, 0.01f) << "the camera's middle angle, negated";
    EXPECT_NEAR(weapon->GetAimPitch(), 20.0f, 0.01f);
    // The main camera outlives this test, so the tilt must not stay on it for the tests that
    // follow.
    camera->SetRotationMatrix(hkvMat3());
    weapon->ClearStatus(1);
    objects.DestroyMyPlayer();
}

TEST_F(MonsterFrameTest, TheBarrelTurnsAboutItsBodyBoneTowardTheRidersViewAndBackWhenNobodyRides)
{
    CDefensiveWeaponObject* weapon = objects.CreateDefensiveWeapon(hkvVec3(0, 0, 0), 401, 0);
    ASSERT_NE(weapon, nullptr);
    weapon->AimArm(0.1f);
    EXPECT_FALSE(weapon->GetArm().IsAiming()) << "a model without the bone has no barrel to turn";
    weapon->AddBone("body_bone", hkvVec3(0, 0, 50));
    // The bone has to be added before this call, which looks it up and sets the arm's bone index.
    // Until then AimArm has nothing to turn.
    weapon->RegisterAnimations();
    EXPECT_NE(weapon->GetArm().GetBoneIndex(), LookatArm::kNoBone);
    // The angle 4.712389 is 270 degrees in radians. The matrices are compared with a tolerance
    // because they come from floating-point sines and cosines.
    EXPECT_TRUE(weapon->GetArm().GetRestRotation().isEqual(
        hkvEulerUtil::ConvertEulerToMat3_Rad(4.712389f, 4.712389f, 0.0f), 1e-5f));
    weapon->AimArm(0.1f);
    EXPECT_FALSE(weapon->GetArm().IsAiming()) << "nobody rides: nothing to aim at";

    VSmartPtr<CPlayer> rider = objects.CreatePlayer(hkvVec3(10, 0, 0), "Rider", 1, 6, false, 0);
    ASSERT_NE(rider, nullptr);
    rider->SetOrientationYaw(180.0f);
    // TakeRider is enough by itself here: UpdateRider accepts the rider without a separate
    // SetStatus. It runs before AimArm, so the view is up to date when the barrel is aimed.
    weapon->TakeRider(6);
    ASSERT_TRUE(weapon->UpdateRider());
    weapon->AimArm(0.1f);
    ASSERT_TRUE(weapon->GetArm().IsAiming());
    // The rider's yaw of 180 turns the view by 180 - 90 = 90 degrees, which moves the 1000 units
    // from the x axis to the y axis.
    EXPECT_NEAR(weapon->GetArm().GetLookPoint().x, 0.0f, 0.01f);
    EXPECT_NEAR(weapon->GetArm().GetLookPoint().y, 1000.0f, 0.01f) << "the view turned by yaw - 90";
    weapon->ResetLook(0);
    EXPECT_FALSE(weapon->GetArm().IsAiming()) << "resetting the look turns the barrel back too";
    // The reset does not last while somebody rides: the next AimArm picks up the same rider and
    // aims again.
    weapon->AimArm(0.1f);
    ASSERT_TRUE(weapon->GetArm().IsAiming());

    weapon->ClearRider();
    weapon->AimArm(0.1f);
    EXPECT_FALSE(weapon->GetArm().IsAiming()) << "the barrel turns back once the rider is off";
}
TEST_F(MonsterFrameTest, AStandingMonsterOutOfSightGoesOnTheZombieListOnceASecondIfItsKindAllowsIt)
{
    CMyPlayer& me = Testing::MakeLocalPlayer(objects, 8, "me");
    CMonster& plain = Monster(60, kPlainRow);
    CMonster& follower = Monster(61, kFollower);
    CMonster& spawning = Monster(62, kPlainRow);
    // All three are put on the out-of-view list, so being out of sight cannot explain a difference
    // between them. Only the third keeps its spawn motion; the follower stands like the plain one
    // and is refused for its kind.
    for (CMonster* monster : {&plain, &follower, &spawning})
    {
        if (monster != &spawning) Testing::EndSpawnMotion(*monster);
        me.OutOfView().AddToOutList(monster->GetID());
    }
    ASSERT_EQ(plain.m_sMotion, eMotion_Stand);
    for (CMonster* monster : {&plain, &follower, &spawning})
        monster->UpdateZombieCheck(0.6f);
    // After 0.6 seconds the check is not due yet. The second step brings the total to 1.2, past
    // the one second, and only then can a monster go on the list.
    EXPECT_FALSE(me.OutOfView().IsInZombieList(60)) << "the check runs once a second";
    for (CMonster* monster : {&plain, &follower, &spawning})
        monster->UpdateZombieCheck(0.6f);
    EXPECT_TRUE(me.OutOfView().IsInZombieList(60));
    EXPECT_FALSE(me.OutOfView().IsInZombieList(61)) << "a kind-13 monster is left to its owner";
    EXPECT_FALSE(me.OutOfView().IsInZombieList(62)) << "only a standing monster";
}

TEST_F(MonsterFrameTest, ANewMonsterPlaysItsSpawnMotionAndStandsWhenItEnds)
{
    CMonster& monster = Monster(9, kPlainRow);
    EXPECT_EQ(monster.m_sMotion, eMotion_Spawn);
    EXPECT_EQ(monster.GetAnimName(monster.GetCurrentAnimKey()), "N_Spawn");
    EXPECT_FALSE(monster.IsCanMove()) << "not while it spawns";
    EXPECT_FALSE(monster.IsCanAttack());
    // The length is read from the model's own animation, so the test holds for whatever duration
    // it has. It must be above zero, or the half-way check below would mean nothing.
    const float length = monster.GetAnimLength(monster.GetCurrentAnimKey());
    ASSERT_GT(length, 0.0f);
    // One frame sets the shared time step and then runs the two think functions in their order.
    // The step has to be set first, since they take no time argument.
    const auto frame = [&](float dt)
    {
        Vision::GetTimer()->SetTimeDifference(dt);
        monster.PreThinkFunction();
        monster.ThinkFunction();
    };
    frame(length * 0.5f);
    EXPECT_EQ(monster.m_sMotion, eMotion_Spawn);
    // The two halves add up to exactly the length of the animation, so the spawn motion has to end
    // in this frame and not in a later one.
    frame(length * 0.5f);
    // The time step belongs to the shared timer, so it is set back to zero before the last checks,
    // whatever their outcome.
    Vision::GetTimer()->SetTimeDifference(0.0f);
    EXPECT_EQ(monster.m_sMotion, eMotion_Stand);
    EXPECT_EQ(monster.Stance().GetBattlePose(), 0) << "the model has a normal stand";
    EXPECT_TRUE(monster.IsCanMove());
}
} // namespace
