// Public transport of the players: a fresh ride waits half a second at its stop and one joined under way moves
// at once, a reverse line starts at the path's end, a line without a path only flies the player without
// collision until it gets off at its destination, and at the path's end other players get off by themselves
// while the local player waits for the server. A ride monster is mounted and dismounted and turns at once; every
// change of the rider's invincibility recomputes its defence type.
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/ObjectIdentity.h"
#include "GameClient/GameObject/Character/VLocationSnapshot_cl.h"
#include "GameClient/Table/GameTableManager.h"
#include "Platform/Engine/VisFile.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/GamePlugin/VEventBox.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"
#include "Platform/GamePlugin/VPublicTransport_cl.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/LocalPlayer.h"
#include "tests/Support/LogCapture.h"
#include "tests/Support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
// Four lines that differ in one thing each: the plain one, the same path in reverse, one without a
// path, and one whose vehicle has no monster row.
constexpr uint16_t kLine = 1;
constexpr uint16_t kReverseLine = 2;
constexpr uint16_t kPathless = 3;
constexpr uint16_t kNoVehicleRow = 4;
constexpr uint32_t kVehicle = 5001;
constexpr uint32_t kMount = 5002;
constexpr uint16_t kDestinationBox = 31;
// With the path of 1000 units written by the fixture this makes 100 units a second, the figure
// behind the positions expected below.
constexpr float kPlaySeconds = 10.0f;

// Builds one line's row. Every line shares the destination box and the playing time; the path name
// "0" stands for a line without a path, and vehicle 0 for one without a vehicle.
tb_Transport_Info Line(uint16_t id, const std::u16string& path, uint8_t reverse, uint32_t vehicle)
{
    tb_Transport_Info row;
    row.id = id;
    row.pathName = path.c_str();
    row.reverse = reverse;
    row.vehicleMonsterId = vehicle;
    row.destinationBoxId = kDestinationBox;
    row.playTime = static_cast<int16_t>(kPlaySeconds);
    return row;
}

Testing::CharacterTableRows TransportRows()
{
    Testing::CharacterTableRows rows;
    tb_Character_Info warrior;
    warrior.id = Testing::kWarriorRow;
    warrior.baseSpeed = 300;
    // The three speeds differ, so a test can tell from the result which of them was used; a
    // running player on foot gets this one.
    warrior.walkSpeed = 310;
    warrior.battleWalkSpeed = 330;
    rows.characters = {warrior};
    rows.monsters = {Testing::MonsterRow(kVehicle), Testing::MonsterRow(kMount)};
    rows.transports = {Line(kLine, u"Routes\\Line", 0, kVehicle), Line(kReverseLine, u"Routes\\Line", 1, kVehicle),
                       Line(kPathless, u"0", 0, 0), Line(kNoVehicleRow, u"Routes\\Line", 0, 9999)};
    return rows;
}

class PlayerTransportTest : public ::testing::Test
{
protected:
    // Runs after the members below are built, so the temporary directory is there to write to.
    PlayerTransportTest()
    {
        // A straight path along x from 0 to 1000, so a rider's x is the distance travelled.
        files.Write("Routes/Line.xml", "<Paths><Path name=\"Path0\"><Point x=\"0\" y=\"0\" z=\"0\"/>"
                                       "<Point x=\"1000\" y=\"0\" z=\"0\"/></Path></Paths>");
        Vision::File.AddDataDirectory(files.Path());
        auto box = std::make_unique<VEventBox>();
        box->m_id = kDestinationBox;
        box->m_type = VEventBox::kCommonPosition;
        // Lies off the path, so a rider found here has been set down at the destination and has
        // not merely ridden there.
        box->m_position = hkvVec3(50.0f, 60.0f, 0.0f);
        box->m_rotation = hkvVec3(90.0f, 0.0f, 0.0f);
        VGamePlugInSceneManager::GetInstance().AddEventBox(std::move(box));
    }
    // The event boxes, the data directory, the timer and the engine's entities are shared between
    // tests and are put back here. The body runs before the members are destroyed, so the
    // directory still exists when it is taken off the list; removed entities are freed last, after
    // the object manager has given them up.
    ~PlayerTransportTest() override
    {
        VGamePlugInSceneManager::GetInstance().ClearEventBoxes();
        Vision::File.RemoveDataDirectory(files.Path());
        Vision::GetTimer()->SetTimeDifference(0.0f);
        objects.DeleteAll();
        objects.DestroyMyPlayer();
        Vision::Game.FreeRemovedEntities();
    }
    // UpdateTransport reads its step from the engine's timer, so the step has to be set before the
    // call. Only the transport part of the player's frame runs.
    static void Frame(CPlayer& rider, float dt)
    {
        Vision::GetTimer()->SetTimeDifference(dt);
        rider.UpdateTransport();
    }
    // The reference stays valid after the local smart pointer is gone because the object manager
    // keeps the player. The check is an EXPECT because gtest's ASSERT cannot be used in a function
    // that returns a value.
    CPlayer& OtherPlayer()
    {
        VSmartPtr<CPlayer> other = objects.CreatePlayer(hkvVec3(), "other", 1, 20, false, 0);
        EXPECT_NE(other, nullptr);
        return *other;
    }

    Testing::TempDir files;
    Testing::LogCapture log;
    Testing::CharacterTables tables{TransportRows()};
    // Must come after the tables and before the player, which is made in it; members are built in
    // the order they are declared.
    CObjectMng objects;
    CMyPlayer& player = Testing::MakeLocalPlayer(objects, 7, "me");
};

TEST_F(PlayerTransportTest, AFreshRideWaitsHalfASecondAtTheStopAndALateOneMovesAtOnce)
{
    player.TakeTransport(kLine, 0.0f);
    ASSERT_TRUE(player.Transport().IsOnTransport());
    EXPECT_FLOAT_EQ(player.Transport().GetPauseTime(), 0.5f);
    EXPECT_TRUE(player.IsStatus(OBJ_STATUS_INVISIBLE));
    EXPECT_FALSE(player.IsCollisionEnabled());
    ASSERT_NE(player.GetVehicle(), nullptr);
    Frame(player, 0.3f);
    EXPECT_FLOAT_EQ(player.GetPosition().x, 0.0f) << "still at the stop";
    // The first 0.3 s left 0.2 s of the pause. This step ends it and then counts in full for the
    // movement: 0.3 s at 100 units a second gives 30, not the 10 that the remaining 0.1 s would
    // give.
    Frame(player, 0.3f);
    EXPECT_FLOAT_EQ(player.GetPosition().x, 30.0f) << "0.3 s of the 10 s line";
    EXPECT_FLOAT_EQ(player.GetVehicle()->GetPosition().x, 30.0f);

    CPlayer& other = OtherPlayer();
    // With 2 s already gone there is no pause, and the 0.5 s frame brings the ride to 2.5 s, or
    // 250 units.
    other.TakeTransport(kLine, 2.0f);
    EXPECT_FLOAT_EQ(other.Transport().GetPauseTime(), 0.0f);
    Frame(other, 0.5f);
    EXPECT_FLOAT_EQ(other.GetPosition().x, 250.0f) << "2.5 s into the line";
}

TEST_F(PlayerTransportTest, AReverseLineStartsAtThePathsEnd)
{
    // Uses the same path file as the plain line; only the reverse flag moves the start from 0 to
    // 1000.
    player.TakeTransport(kReverseLine, 0.0f);
    EXPECT_FLOAT_EQ(player.GetPosition().x, 1000.0f);
}

TEST_F(PlayerTransportTest, ALineWithoutAPathFliesWithoutCollisionUntilTheRiderGetsOffAtItsDestination)
{
    CPlayer& rider = OtherPlayer();
    // Gives the rider a body with collision, so that the ride has something to switch off and
    // getting off something to restore.
    rider.SetupPhysicsAndBound(20.0f, 100.0f, 0.0f);
    rider.SetLocationState(VLocationSnapshot_cl::LOCATION_PLACED);
    rider.TakeTransport(kPathless, 0.0f);
    EXPECT_TRUE(rider.Transport().IsOnTransport());
    EXPECT_TRUE(rider.IsFlying());
    EXPECT_FALSE(rider.IsCollisionEnabled());
    EXPECT_EQ(rider.GetVehicle(), nullptr);
    // This line has a vehicle, so the rider would have one now if the second take had counted.
    rider.TakeTransport(kLine, 0.0f);
    EXPECT_EQ(rider.GetVehicle(), nullptr) << "a second take is ignored";
    rider.GetOffTransport();
    EXPECT_FALSE(rider.Transport().IsOnTransport());
    EXPECT_FALSE(rider.IsFlying());
    EXPECT_TRUE(rider.IsCollisionEnabled());
    EXPECT_EQ(rider.GetPosition(), hkvVec3(50.0f, 60.0f, 0.0f));
    EXPECT_FLOAT_EQ(rider.GetYaw(), 90.0f);
    EXPECT_EQ(rider.GetPublicTransportPath(), nullptr);
}

TEST_F(PlayerTransportTest, AtThePathsEndOtherPlayersGetOffAndTheLocalPlayerWaits)
{
    CPlayer& other = OtherPlayer();
    // 9.9 s plus a frame of 0.5 s passes the 10 s of the line, and a ride joined that late has no
    // pause to use up the frame.
    other.TakeTransport(kLine, 9.9f);
    player.TakeTransport(kLine, 9.9f);
    Frame(other, 0.5f);
    Frame(player, 0.5f);
    EXPECT_FALSE(other.Transport().IsOnTransport());
    EXPECT_EQ(other.GetPosition(), hkvVec3(50.0f, 60.0f, 0.0f));
    EXPECT_EQ(other.GetVehicle(), nullptr);
    EXPECT_TRUE(player.Transport().IsOnTransport()) << "the server ends the local player's ride";
}

TEST_F(PlayerTransportTest, AMissingRowDoesNothingAndAMissingVehicleRowIsLogged)
{
    // Leaves the player off any transport. The next call depends on that, since a rider already
    // under way ignores a second take.
    player.TakeTransport(999, 0.0f);
    EXPECT_FALSE(player.Transport().IsOnTransport());
    player.TakeTransport(kNoVehicleRow, 0.0f);
    EXPECT_TRUE(player.Transport().IsOnTransport()) << "riding without a vehicle";
    EXPECT_EQ(player.GetVehicle(), nullptr);
    EXPECT_TRUE(log.Contains("Can't create monster>> 9999."));
}

TEST_F(PlayerTransportTest, ARideMonsterIsMountedAndDismounted)
{
    // 600 is the object id the mount gets and kMount its row in the monster table; the last
    // argument asks for the fade of the player.
    player.RideMonster(hkvVec3(), 600, kMount, 1.0f, 0.5f, nullptr, true);
    CMonster* mount = player.GetRideMonster();
    ASSERT_NE(mount, nullptr);
    EXPECT_TRUE(mount->IsStatus(OBJ_STATUS_RUN));
    EXPECT_EQ(mount->Identity().IsLocalControl(), 1) << "the local player steers it";
    EXPECT_EQ(mount->Turn().IsInstantTurn(), 1);
    EXPECT_TRUE(player.Transport().IsRideFadePlayer());
    EXPECT_FALSE(player.IsCollisionEnabled());
    EXPECT_TRUE(player.IsInvincibleActor());
    // The same call with zeros dismounts. It also takes the mount out of the object manager, so
    // the pointer from above must not be used after it.
    player.RideMonster(hkvVec3(), 0, 0, 0.0f, 0.0f, nullptr, false);
    EXPECT_EQ(player.GetRideMonster(), nullptr);
    EXPECT_EQ(objects.GetMonster(600), nullptr);
    EXPECT_FALSE(player.Transport().IsRideFadePlayer());
    EXPECT_TRUE(player.IsCollisionEnabled());
    EXPECT_FALSE(player.IsInvincibleActor());
}
TEST_F(PlayerTransportTest, ARiderMovesAtItsMountsSpeedAndATurnTowardsAPointTurnsTheMountOnly)
{
    // The speed on foot comes from the class row, so the player needs it before the first check.
    player.SetCharacterInfo(GameTableManager::GetInstance()->FindCharacterInfo(Testing::kWarriorRow));
    player.SetStatus(OBJ_STATUS_RUN);
    ASSERT_FLOAT_EQ(player.CalcMoveSpeed(), 310.0f) << "on foot: the class row's speed";
    player.RideMonster(hkvVec3(), 600, kMount, 1.0f, 0.5f, nullptr, false);
    CMonster* mount = player.GetRideMonster();
    ASSERT_NE(mount, nullptr);
    mount->Movement().SetRunSpeed(720.0f);
    // At 100 percent the mount's run speed passes unscaled, so 720 is expected; it is far from the
    // 310 on foot, which shows whose speed is used.
    mount->Stats().Set(CharacterStats::kMoveSpeed, 100.0f);
    EXPECT_FLOAT_EQ(player.CalcMoveSpeed(), mount->CalcMoveSpeed());
    EXPECT_FLOAT_EQ(player.CalcMoveSpeed(), 720.0f);
    // Noted after mounting, so that only the turn towards the point could change it.
    const float riderYaw = player.Turn().GetDestYaw();
    player.SetDirectionTo(hkvVec3(0.0f, 100.0f, 0.0f));
    EXPECT_FLOAT_EQ(mount->Turn().GetDestYaw(), CMover::GetYawFromVector(hkvVec3(0.0f, 100.0f, 0.0f)));
    EXPECT_FLOAT_EQ(player.Turn().GetDestYaw(), riderYaw) << "the rider itself does not turn";
}

TEST_F(PlayerTransportTest, ARiderDoesNotJumpAndMovesOnlyWhileItsMountIsFreeToWalk)
{
    // Shows that jumping is possible to begin with, so the later refusal comes from the mount.
    ASSERT_TRUE(player.IsCanJump()) << "on foot";
    player.RideMonster(hkvVec3(), 600, kMount, 1.0f, 0.5f, nullptr, false);
    CMonster* mount = player.GetRideMonster();
    ASSERT_NE(mount, nullptr);
    EXPECT_FALSE(player.IsCanJump());
    EXPECT_TRUE(player.IsCanMove()) << "the mount stands free";
    // The status is set on the mount, not on the rider: the rider's own state stays the same while
    // its freedom to move goes.
    mount->SetStatus(OBJ_STATUS_ATTACK);
    EXPECT_FALSE(player.IsCanMove()) << "the mount acts with its whole body";
    mount->ClearStatus(OBJ_STATUS_ATTACK);
}

// The rider's wanted facing steers its mount: a standing mount turns at once, a running one only heads there.
TEST_F(PlayerTransportTest, TheRidersWantedFacingTurnsAStandingMountAtOnceAndSteersARunningOne)
{
    player.RideMonster(hkvVec3(), 600, kMount, 1.0f, 0.5f, nullptr, false);
    CMonster* mount = player.GetRideMonster();
    ASSERT_NE(mount, nullptr);
    player.SetYaw(90.0f);
    player.MoveInput().SetFacingLock(true); // the wanted yaw is the player's own
    // Hands the rider's yaw on to the mount. The rider is not moving here, so the mount's actual
    // yaw follows in the same call.
    player.AttackInput().UpdateFacing(0, nullptr, 0);
    EXPECT_FLOAT_EQ(mount->GetYaw(), 90.0f) << "standing: turned at once";
    player.SetYaw(120.0f);
    // From here the mount counts as running: the call below changes only the yaw it is to turn to,
    // 120, while its actual yaw stays at 90.
    player.SetMoving(true);
    player.AttackInput().UpdateFacing(0, nullptr, 0);
    EXPECT_FLOAT_EQ(mount->Turn().GetDestYaw(), 120.0f);
    EXPECT_FLOAT_EQ(mount->GetYaw(), 90.0f) << "running: it heads there on its own turn";
    player.SetMoving(false);
    player.RideMonster(hkvVec3(), 0, 0, 0.0f, 0.0f, nullptr, false);
}

TEST_F(PlayerTransportTest, GettingOnAndOffRecomputesTheRidersDefenceType)
{
    // The steps run in this order on one player: each getting off needs the getting on before it,
    // and the mount comes only after the vehicle is gone.
    const struct
    {
        const char* step;
        void (*run)(CMyPlayer&);
    } kSteps[] = {
        {"vehicle on", [](CMyPlayer& p) { p.TakeTransport(kLine, 0.0f); }},
        {"vehicle off", [](CMyPlayer& p) { p.GetOffTransport(); }},
        {"mount on", [](CMyPlayer& p) { p.RideMonster(hkvVec3(), 600, kMount, 1.0f, 0.5f, nullptr, false); }},
        {"mount off", [](CMyPlayer& p) { p.RideMonster(hkvVec3(), 0, 0, 0.0f, 0.0f, nullptr, false); }},
    };
    for (const auto& step : kSteps)
    {
        SCOPED_TRACE(step.step);
        // Called anew before each step, so every change of ride has to lead to the recomputation
        // by itself.
        player.SetRestoreDefenseType();
        step.run(player);
        EXPECT_EQ(player.m_byDefenseTypeState, 4) << "a broken super armour is restored by the recomputation";
    }
}
} // namespace
