// The server's relay of other characters' movement in the play scene: the yaw bounds, the local player's own echo
// dropped while the server's slows and holds on it still apply, far bodies placed and near ones steered, and the
// side-step kind a player's travel takes against its facing.
#include "GameClient/Core/CGeneral.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/Network/Records/MovementRecords.h"
#include "tests/Scene/DeliverReceived.h"
#include "tests/Scene/PlaySceneFixture.h"
#include "tests/Support/GroundFloor.h"
#include "tests/Support/LogCapture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace
{
using Testing::Payload;
constexpr uint32_t kOtherId = 77;
constexpr uint32_t kLeaderId = 78;

class PlaySceneMoveMessagesTest : public Testing::PlaySceneFixture
{
protected:
    // The base fixture runs first, since `player` and the scene it prepares must stand before
    // another player joins. A fatal failure in here makes gtest skip the test body, so the tests
    // use `other` without a null check.
    void SetUp() override
    {
        PlaySceneFixture::SetUp();
        other = CObjectMng::GetInstance()->CreatePlayer(hkvVec3(), "Wren", 1, kOtherId, false, 0).GetPtr();
        ASSERT_NE(other, nullptr);
    }
    // Runs even when SetUp failed, and removes the added players before the base fixture takes its
    // scene down.
    void TearDown() override
    {
        CObjectMng::GetInstance()->DestroyPlayer(kLeaderId);
        CObjectMng::GetInstance()->DestroyPlayer(kOtherId);
        PlaySceneFixture::TearDown();
    }
    // Builds a move record: `at` is where the server has the body, the destination is where it is
    // heading, and the yaw is free to disagree with that direction. The side-step test relies on
    // this.
    static STMoveInfo Move(uint32_t id, hkvVec3 at, float destX, float destY, float yaw)
    {
        STMoveInfo move;
        move.moverId = id;
        move.position = {at.x, at.y, at.z};
        move.destYaw = yaw;
        move.target = {destX, destY};
        move.moveSpeed = 300.0f;
        return move;
    }
    // Borrowed from the object manager, which destroys the player by id in TearDown; don't delete
    // it here.
    CPlayer* other = nullptr;
};

// The bound is inclusive on both sides: 360 and -360 steer the player, while half a degree more
// leaves no destination and writes the log line.
TEST_F(PlaySceneMoveMessagesTest, AYawOfOneFullTurnIsTakenAndBeyondItTheMoveIsDroppedWithALog)
{
    struct Case
    {
        float yaw;
        bool applied;
        const char* logged;
    };
    const Case cases[] = {{360.0f, true, "360.0"}, {-360.0f, true, "-360.0"}, {360.5f, false, "360.5"},
                          {-360.5f, false, "-360.5"}};
    for (const Case& test : cases)
    {
        // Without this the destination taken at 360.0 would still be set when 360.5 is checked,
        // and the dropped move would look applied.
        other->MoveingValueClear();
        Testing::LogCapture& log = CaptureLog();
        Payload(5, 2, Move(kOtherId, hkvVec3(), 100.0f, 0.0f, test.yaw)).Deliver();
        EXPECT_EQ(other->GetMovePosition().IsSet(), test.applied) << test.yaw;
        // The text gives position, destination and yaw in that order. The space before the yaw
        // keeps a search for 360.5 from matching a line that logged -360.5.
        EXPECT_EQ(log.Contains(std::string("receive_eSUB_CMD_MOVE_BT : (0.00,0.00) -> (100.00,0.00) ") + test.logged),
                  !test.applied)
            << test.yaw;
    }
}

TEST_F(PlaySceneMoveMessagesTest, TheOwnEchoIsDroppedButAHitSlowAndAnAttachOnTheLocalPlayerApply)
{
    const uint32_t me = player->GetID();
    const hkvVec3 start = player->GetPosition();
    const float yaw = player->GetDestYaw();
    Payload(5, 2, Move(me, hkvVec3(start.x + 50.0f, start.y, start.z), start.x + 200.0f, start.y, 10.0f)).Deliver();
    // Both turn messages carry a yaw 45 degrees off the stored one, so taking either would show in
    // GetDestYaw.
    Payload(5, 33, STMoveRotationInfo{me, yaw + 45.0f}).Deliver();
    Payload(5, 20, STMoveDirInfo{me, yaw + 45.0f, 0.0f, 1}).Deliver();
    // The echo lies only 50 units off, near enough that a body would be steered rather than
    // placed. The unchanged position alone would therefore prove little; the unset destination
    // shows that the move was dropped.
    EXPECT_FALSE(player->GetMovePosition().IsSet()) << "the own move is not steered";
    EXPECT_FLOAT_EQ(player->GetPosition().x, start.x);
    EXPECT_FLOAT_EQ(player->GetDestYaw(), yaw) << "the own turns are not taken";

    Payload(5, 18, STHitSlowInfo{me, 2, 0.5f}).Deliver();
    EXPECT_GT(player->SlowTime().GetHitSlowTime(), 0.0f) << "the server slows the local player";

    // The first id is the mover to follow and the second the one being held. The release below
    // names only the held mover and clears its follow target.
    Payload(5, 52, STAttachedMoveInfo{kOtherId, me, {1.0f, 0.0f, 0.0f}, 50.0f}).Deliver();
    EXPECT_EQ(player->ActionArea().GetFollowTarget(), other) << "the server holds the local player to another";
    Payload(5, 53, STMoverIdInfo{me}).Deliver();
    EXPECT_EQ(player->ActionArea().GetFollowTarget(), nullptr);
}

// The distance is measured from where the body stands to the position in the message, not to the
// destination. At 301 the body jumps there, at 299 it stays at 0 for now, and both head for 1000.
TEST_F(PlaySceneMoveMessagesTest, ABodyMoreThan300UnitsOffIsPlacedAndANearerOneSteered)
{
    struct Case
    {
        float messageX;
        float expectedX;
    };
    const Case cases[] = {{301.0f, 301.0f}, {299.0f, 0.0f}};
    for (const Case& test : cases)
    {
        other->MoveingValueClear();
        // Back to the origin, or the second case would start at 301, only 2 units from its
        // message, and the expected 0 could not hold.
        other->SetPosition_ForLua(hkvVec3());
        Payload(5, 2, Move(kOtherId, hkvVec3(test.messageX, 0.0f, 0.0f), 1000.0f, 0.0f, 90.0f)).Deliver();
        EXPECT_FLOAT_EQ(other->GetPosition().x, test.expectedX) << test.messageX;
        EXPECT_FLOAT_EQ(other->GetMovePosition().x, 1000.0f) << "steered on towards the destination";
    }
}

TEST_F(PlaySceneMoveMessagesTest, WhileTheUserLockHoldsAMoveLeavesTheBodyWhereItIs)
{
    other->MoveingValueClear();
    other->SetPosition_ForLua(hkvVec3());
    // The lock sits on a singleton that outlives the test, so it is lifted before the checks. The
    // message is 301 units off, which without the lock would place the body at once.
    CGeneral::GetInstance()->m_iUserLock = 1;
    Payload(5, 2, Move(kOtherId, hkvVec3(301.0f, 0.0f, 0.0f), 1000.0f, 0.0f, 90.0f)).Deliver();
    CGeneral::GetInstance()->m_iUserLock = 0;
    EXPECT_FLOAT_EQ(other->GetPosition().x, 0.0f) << "not placed";
    EXPECT_FALSE(other->GetMovePosition().IsSet()) << "not steered";
    Payload(5, 2, Move(kOtherId, hkvVec3(301.0f, 0.0f, 0.0f), 1000.0f, 0.0f, 90.0f)).Deliver();
    EXPECT_FLOAT_EQ(other->GetPosition().x, 301.0f) << "the lock lifted, the move applies";
}

// Kind 0 covers -30 to 30 with both ends included, 31 gives 1, -31 gives 2, and 151 to either side
// gives 3. For 31 the player faces -31 while travelling along yaw 0, so the travel lies 0 - (-31)
// = 31 degrees off its facing.
TEST_F(PlaySceneMoveMessagesTest, APlayersTravelAgainstItsFacingGivesTheSideStepKind)
{
    struct Case
    {
        float angle;
        uint8_t kind;
    };
    const Case cases[] = {{151.0f, 3}, {-151.0f, 3}, {-31.0f, 2}, {31.0f, 1}, {0.0f, 0}, {30.0f, 0}, {-30.0f, 0}};
    // The destination lies straight along yaw 0 from the player, so the travel's angle is minus the facing.
    for (const Case& test : cases)
    {
        // The destination is absolute, so the body must start at the origin for the travel to run
        // along yaw 0.
        other->SetPosition_ForLua(hkvVec3());
        Payload(5, 2, Move(kOtherId, hkvVec3(), 0.0f, -100.0f, -test.angle)).Deliver();
        EXPECT_EQ(other->m_byMoveDirType, test.kind) << test.angle;
        // Asks the rule directly with the same angle, so a failure tells a wrong angle taken from
        // the message apart from a wrong bound in the rule.
        EXPECT_EQ(PlayScene::SideStepKind(test.angle), test.kind) << test.angle;
    }
}

TEST_F(PlaySceneMoveMessagesTest, AMoveForAPlayerNotInViewIsDroppedAndARotationOutOfBoundsLogs)
{
    Testing::LogCapture& log = CaptureLog();
    // No player has id 999; the delivery only has to return without finding a mover.
    Payload(5, 2, Move(999, hkvVec3(5.0f, 5.0f, 0.0f), 10.0f, 10.0f, 0.0f)).Deliver();
    Payload(5, 33, STMoveRotationInfo{kOtherId, 400.0f}).Deliver();
    EXPECT_TRUE(log.Contains("receive_eSUB_CMD_MOVE_ROTATION : 400.0"));
    Payload(5, 33, STMoveRotationInfo{kOtherId, 120.0f}).Deliver();
    EXPECT_FLOAT_EQ(other->GetDestYaw(), 120.0f) << "another player's turn is stored";
}

// Exactly 10 units still counts as being there, and 10.5 starts a walk. The yaw is taken either
// way.
TEST_F(PlaySceneMoveMessagesTest, AStopInADistrictWalksOnlyWhenMoreThanTenUnitsAway)
{
    CPacketParser::GetInstance().SetInMaze(0);
    struct Case
    {
        float stopX;
        bool walks;
    };
    const Case cases[] = {{10.0f, false}, {10.5f, true}};
    for (const Case& test : cases)
    {
        other->MoveingValueClear();
        other->SetPosition_ForLua(hkvVec3());
        STMovePositionInfo stop;
        stop.moverId = kOtherId;
        stop.position = {test.stopX, 0.0f, 0.0f};
        stop.destYaw = 30.0f;
        Payload(5, 4, stop).Deliver();
        EXPECT_EQ(other->GetMovePosition().IsSet(), test.walks) << test.stopX;
        EXPECT_FLOAT_EQ(other->GetYaw(), 30.0f) << "turned to the stop's yaw at once";
    }
}
// Only a gesture whose motion is the one now playing holds the player. The stop is 50 units off,
// well past the ten-unit limit, so distance never explains a player staying put.
TEST_F(PlaySceneMoveMessagesTest, AStopInADistrictLeavesOnlyAPlayerPlayingItsGestureInPlace)
{
    CPacketParser::GetInstance().SetInMaze(0);
    struct Case
    {
        const char* name;
        MotionType gesture;
        int16_t motion;
        bool walks;
    };
    // Without a gesture the player walks to the stop even when it plays no motion at all.
    const Case cases[] = {{"no gesture, no motion", eMotion_None, eMotion_None, true},
                          {"playing its gesture", eMotion_Stand, eMotion_Stand, false},
                          {"a gesture that is not playing", eMotion_Stand, eMotion_Idle, true}};
    // In the first case gesture and motion are both eMotion_None, so merely comparing the two
    // would hold a player who plays no gesture.
    for (const Case& test : cases)
    {
        other->MoveingValueClear();
        other->SetPosition_ForLua(hkvVec3());
        other->Gesture().Forget();
        if (test.gesture != eMotion_None) other->Gesture().StartSingle(1, test.gesture);
        // Set after the gesture starts, so that the message meets the motion of the case whatever
        // the start left behind.
        other->m_sMotion = test.motion;
        STMovePositionInfo stop;
        stop.moverId = kOtherId;
        stop.position = {50.0f, 0.0f, 0.0f};
        stop.destYaw = 30.0f;
        Payload(5, 4, stop).Deliver();
        EXPECT_EQ(other->GetMovePosition().IsSet(), test.walks) << test.name;
    }
    other->Gesture().Forget();
    other->m_sMotion = eMotion_Stand;
}
TEST_F(PlaySceneMoveMessagesTest, ACorrectionPlacesTheLocalPlayerOnlyWhenItIncludesTheOwnCharacter)
{
    struct Case
    {
        int32_t includeOwn;
        bool placed;
    };
    const Case cases[] = {{0, false}, {1, true}};
    // The server controls the player (as from a warp) and stops it over the world's ground.
    player->Status().WorldState().SetServerControl(1);
    // The surface goes into a shared collision toolkit and is cleared after the loop, so later
    // tests don't find this floor.
    VisCollisionToolkit_cl::GetInstance().AddSurface(Testing::Floor(0.0f));
    for (const Case& test : cases)
    {
        // Undoes the placing of an earlier case, so an x of 2 can only come from the message just
        // delivered.
        player->SetPosition_ForLua(hkvVec3());
        Payload(5, 19, STMoveDeltaInfo{player->GetID(), {2.0f, 1.0f, 0.0f}, 45.0f, 0.0f, test.includeOwn}).Deliver();
        EXPECT_EQ(player->GetPosition().x == 2.0f, test.placed) << test.includeOwn;
    }
    VisCollisionToolkit_cl::GetInstance().ClearSurfaces();
    player->Status().WorldState().SetServerControl(0);
    Testing::LogCapture& log = CaptureLog();
    // A yaw of -361 is past the full turn, so the correction is logged; the line gives x and y but
    // not z.
    Payload(5, 19, STMoveDeltaInfo{kOtherId, {2.0f, 1.0f, 0.0f}, -361.0f, 0.0f, 0}).Deliver();
    EXPECT_TRUE(log.Contains("receive_eSUB_CMD_MOVE_IGNORE_MOTION_DELTA : (2.00,1.00) -361.0"));
}
} // namespace
