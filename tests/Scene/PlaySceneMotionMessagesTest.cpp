// The server's motions of the characters in sight: evades, rolls and dashes of a move, jumps and falls, battle
// poses and gazes, motion stops one at a time and in lists, the invincible and invisible states, played motions,
// held movers let go, and loop motions; the local player's own echo dropped where the server does not override it.
#include "GameClient/Action/CMySkillList.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/Network/Records/MovementRecords.h"
#include "tests/Scene/DeliverReceived.h"
#include "tests/Scene/PlaySceneFixture.h"
#include "tests/Support/GroundFloor.h"
#include "tests/Support/LogCapture.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

namespace
{
using Testing::Payload;
// The id under which the second character is created; the message helpers and most records of
// these tests name her by it.
constexpr uint32_t kMotionWrenId = 77;

// Each test has two characters: the local player of the base fixture and Wren, another player in
// sight. Messages of group 5 are delivered with a mover's id, and the tests read the motion,
// position, yaw and flags of that character. The server's word counts at once for Wren, while for
// the local player some messages are dropped, which is why several tests send the same kind of
// message to both.
class PlaySceneMotionMessagesTest : public Testing::PlaySceneFixture
{
protected:
    void SetUp() override
    {
        PlaySceneFixture::SetUp();
        // The server stops characters over the world's ground.
        VisCollisionToolkit_cl::GetInstance().AddSurface(Testing::Floor(0.0f));
        // The object manager owns the character and wren is a plain pointer to her, valid until
        // TearDown destroys her by id.
        wren = CObjectMng::GetInstance()->CreatePlayer(hkvVec3(), "Wren", 1, kMotionWrenId, false, 0).GetPtr();
        ASSERT_NE(wren, nullptr);
    }
    // The floor lives in a shared collision toolkit and Wren in the shared object manager. Both
    // are removed while the base fixture still stands.
    void TearDown() override
    {
        VisCollisionToolkit_cl::GetInstance().ClearSurfaces();
        CObjectMng::GetInstance()->DestroyPlayer(kMotionWrenId);
        PlaySceneFixture::TearDown();
    }
    // The target lies 200 units along x from the start, whatever yaw is passed, and has no height
    // of its own. A test that needs another heading replaces the target afterwards.
    static STMoveInfo Move(uint8_t kind, hkvVec3 at, float yaw)
    {
        STMoveInfo move;
        move.moverId = kMotionWrenId;
        move.position = {at.x, at.y, at.z};
        move.destYaw = yaw;
        move.target = {at.x + 200.0f, at.y};
        move.moveState = kind;
        move.moveSpeed = 450.0f;
        return move;
    }
    // A key of an animation the character plays for the motion.
    static int32_t KeyOf(CMoverEx& mover, MotionType motion, const char* name)
    {
        return mover.RegisterAnimInfo(motion, 0, name, 0);
    }
    CPlayer* wren = nullptr;
};

// The kind holds both the motion and its direction. An evade counts from 2, a roll from 10 and a
// special evade from 20: kind 9 is evade direction 7, 12 is roll direction 2, 25 is special evade
// direction 5 and 101 is direction 81. Kind 100 is kept out of this scheme and starts a dash.
TEST_F(PlaySceneMotionMessagesTest, AMoveKindFromTwoOnStartsTheEvadeRollOrSpecialEvadeWhereTheServerPutsHer)
{
    struct Case
    {
        uint8_t kind;
        MotionType motion;
        int32_t direction;
    };
    const Case cases[] = {{2, eMotion_Evade, 0},        {9, eMotion_Evade, 7},        {10, eMotion_Roll, 0},
                          {12, eMotion_Roll, 2},        {25, eMotion_SpecialEvade, 5}, {101, eMotion_SpecialEvade, 81}};
    for (const Case& test : cases)
    {
        // Position, evade status and motion are put back before each case, so that what is read
        // afterwards comes from this message and not from the case before.
        wren->SetPosition_ForLua(hkvVec3());
        wren->ClearStatus(OBJ_STATUS_EVADE);
        wren->m_sMotion = eMotion_Stand;
        Payload(5, 2, Move(test.kind, hkvVec3(40.0f, 5.0f, 0.0f), 30.0f)).Deliver();
        EXPECT_EQ(wren->GetMotionType(), test.motion) << int(test.kind);
        EXPECT_EQ(wren->MotionState().GetEvadeDirection(), test.direction) << int(test.kind);
        EXPECT_TRUE(wren->IsStatus(OBJ_STATUS_EVADE)) << int(test.kind);
        EXPECT_FLOAT_EQ(wren->GetPosition().x, 40.0f) << "put at the message position";
        EXPECT_FLOAT_EQ(wren->GetYaw(), 30.0f) << "turned to the message yaw at once";
    }
}

TEST_F(PlaySceneMotionMessagesTest, ADashStartsOnceWithTheMoveSpeedAndAStopEndsIt)
{
    wren->m_sMotion = eMotion_Stand;
    Payload(5, 2, Move(100, hkvVec3(40.0f, 0.0f, 0.0f), 90.0f)).Deliver();
    EXPECT_TRUE(wren->IsDashing());
    EXPECT_EQ(wren->GetMotionType(), eMotion_DashStart);
    EXPECT_FLOAT_EQ(wren->GetPosition().x, 0.0f) << "a dash is steered, not put";

    // The loop motion is set by hand to stand for a dash under way. Starting the dash again would
    // bring eMotion_DashStart back.
    wren->m_sMotion = eMotion_DashLoop;
    Payload(5, 2, Move(100, hkvVec3(40.0f, 0.0f, 0.0f), 90.0f)).Deliver();
    EXPECT_EQ(wren->GetMotionType(), eMotion_DashLoop) << "an ongoing dash is not started again";

    // The stop carries no word about dashing. That the character was dashing is what turns it into
    // the end motion.
    STMovePositionInfo stop;
    stop.moverId = kMotionWrenId;
    stop.destYaw = 90.0f;
    Payload(5, 4, stop).Deliver();
    EXPECT_FALSE(wren->IsDashing()) << "the stop ends the dash";
    EXPECT_EQ(wren->GetMotionType(), eMotion_DashEnd);
}

TEST_F(PlaySceneMotionMessagesTest, AJumpPutsHerAtItsStartAndAFallingJumpLoopsWhileTheOwnEchoIsDropped)
{
    struct Case
    {
        int32_t falling;
        // A jump with the falling value 0 begins with its start motion. With 1 she is already in
        // the air, so the loop is played at once.
        MotionType motion;
        // A location she waited for moves to the jump's start; a fall drops it and she counts as placed.
        bool pendingAfter;
    };
    const Case cases[] = {{0, eMotion_JumpStart, true}, {1, eMotion_JumpLoop, false}};
    for (const Case& test : cases)
    {
        wren->SetPosition_ForLua(hkvVec3());
        wren->m_sMotion = eMotion_Stand;
        // Gives her a location she still waits for, 10 units away, so that each case can show
        // whether the jump keeps or drops it.
        wren->SetLocationPos(hkvVec3(10.0f, 0.0f, 0.0f));
        const float facing = wren->GetDestYaw();
        Payload(5, 6, STMoveJumpInfo{kMotionWrenId, 0, {50.0f, 0.0f, 0.0f}, 120.0f, {200.0f, 0.0f}, 0, test.falling})
            .Deliver();
        EXPECT_FLOAT_EQ(wren->GetPosition().x, 50.0f) << "forced to the jump's start, nearer than 300 units";
        EXPECT_EQ(wren->GetMotionType(), test.motion) << test.falling;
        // Two yaws are compared: the destination yaw has taken the message's 120 degrees, while
        // the current yaw has not reached it yet.
        EXPECT_FLOAT_EQ(wren->GetDestYaw(), 120.0f) << "the message yaw is the one she turns to";
        EXPECT_NE(wren->GetYaw(), 120.0f) << "stored, not taken at once (she faced " << facing << ")";
        EXPECT_EQ(wren->HasPendingPos(), test.pendingAfter) << test.falling;
        EXPECT_EQ(wren->HasLocationState(VLocationSnapshot_cl::LOCATION_NEED_PLACE), test.pendingAfter)
            << test.falling;
    }
    // The same message for the local player must change nothing. The offered start is 50 units
    // away, so a jump that was applied would show in the position as well as in the motion.
    const hkvVec3 mine = player->GetPosition();
    player->m_sMotion = eMotion_Stand;
    Payload(5, 6, STMoveJumpInfo{player->GetID(), 0, {mine.x + 50.0f, mine.y, mine.z}, 0.0f, {0.0f, 0.0f}, 0, 0})
        .Deliver();
    EXPECT_FLOAT_EQ(player->GetPosition().x, mine.x) << "the own jump's echo";
    EXPECT_EQ(player->m_sMotion, eMotion_Stand);
}

TEST_F(PlaySceneMotionMessagesTest, OnlyAFlyingPlayerStartsDownOnAFall)
{
    struct Case
    {
        bool flying;
        // Compared with the jump's curve time, which is set to 0 before the message: 0.5 means
        // that the way down has begun, and 0 that the message left her alone.
        float fallSpeed;
    };
    const Case cases[] = {{true, 0.5f}, {false, 0.0f}};
    for (const Case& test : cases)
    {
        wren->SetFlying(test.flying);
        wren->Jump().SetCurveTime(0.0f);
        Payload(5, 80, STMoverIdInfo{kMotionWrenId}).Deliver();
        EXPECT_FLOAT_EQ(wren->Jump().GetCurveTime(), test.fallSpeed) << test.flying;
    }
    // She is set back to walking, since a flying character is treated differently by stops and
    // falls.
    wren->SetFlying(false);
}

TEST_F(PlaySceneMotionMessagesTest, TheBattlePoseFollowsTheServerAndItsSecondFlagPlaysTheChange)
{
    struct Case
    {
        int32_t pose;
        int32_t withMotion;
        bool battle;
        MotionType motion;
    };
    // The cases build on each other. The second one leaves her out of the battle pose, so the
    // third is a real change from normal to battle for which the motion can play.
    const Case cases[] = {{1, 0, true, eMotion_Stand}, {0, 0, false, eMotion_Stand}, {1, 1, true, eMotion_NormalToBattle}};
    for (const Case& test : cases)
    {
        wren->m_sMotion = eMotion_Stand;
        Payload(5, 8, STBattlePoseInfo{kMotionWrenId, {}, 0.0f, test.pose, test.withMotion}).Deliver();
        EXPECT_EQ(wren->Stance().GetBattlePose() != 0, test.battle) << test.pose << test.withMotion;
        EXPECT_EQ(wren->GetMotionType(), test.motion) << test.pose << test.withMotion;
    }
}

TEST_F(PlaySceneMotionMessagesTest, AGazeIsKeptAndItsEndTurnsHerToTheServersYaw)
{
    const float facing = wren->GetDestYaw();
    // The message carries a yaw of 75 here too, but while the gaze is on it is not taken over. The
    // same yaw counts when the mode goes back to 0.
    Payload(5, 10, STMoveGazeInfo{kMotionWrenId, {}, 75.0f, 1}).Deliver();
    EXPECT_EQ(wren->Stance().GetGazeMode(), 1);
    EXPECT_FLOAT_EQ(wren->GetDestYaw(), facing) << "a gaze keeps facing the target";
    Payload(5, 10, STMoveGazeInfo{kMotionWrenId, {}, 75.0f, 0}).Deliver();
    EXPECT_EQ(wren->Stance().GetGazeMode(), 0);
    EXPECT_FLOAT_EQ(wren->GetDestYaw(), 75.0f);
}

TEST_F(PlaySceneMotionMessagesTest, AMotionStopsHoldTimeDecidesBetweenInvincibleDownTurnWithoutCollisionAndMotionOnly)
{
    struct Case
    {
        float holdTime;
        bool invincible;
        bool collision;
    };
    // The hold time doubles as a code: -2 makes her invincible and leaves collision on, -1
    // switches collision off, and 0 changes neither. The animation plays and the destination yaw
    // becomes 60 in each of the three.
    const Case cases[] = {{-2.0f, true, true}, {-1.0f, false, false}, {0.0f, false, true}};
    const int32_t down = KeyOf(*wren, eMotion_KnockDownStr, "KnockDown_Str");
    for (const Case& test : cases)
    {
        // The first case leaves her invincible and the second without collision. Both are reset so
        // that a case shows its own effect alone.
        wren->SetInvincibleActor(0);
        wren->SetCollisionEnable(1);
        wren->SetDestYawMode(0.0f, 1);
        wren->m_sMotion = eMotion_Stand;
        Payload(5, 12, STMotionStopInfo{kMotionWrenId, {1.0f, 1.0f, 0.0f}, 60.0f, down, 0, test.holdTime}).Deliver();
        EXPECT_EQ(wren->GetMotionType(), eMotion_KnockDownStr) << test.holdTime;
        EXPECT_EQ(wren->IsInvincibleActor(), test.invincible) << test.holdTime;
        EXPECT_EQ(wren->IsCollisionEnabled(), test.collision) << test.holdTime;
        EXPECT_FLOAT_EQ(wren->GetDestYaw(), 60.0f) << test.holdTime;
    }
}

TEST_F(PlaySceneMotionMessagesTest, AHoldOrATurnKeepsTheMotionUnlessLockedAndTheLocalPlayerIsStoppedToo)
{
    struct Case
    {
        const char* name;
        MotionType motion;
        float holdTime;
        uint8_t locked;
        MotionType expected;
    };
    // A turn keeps its motion even with a hold time of 0, and a damage motion keeps it with a
    // positive one. When the motion is locked, the character stays in the stand it had, but the
    // position is still taken.
    const Case cases[] = {{"turn", eMotion_TurnL, 0.0f, 0, eMotion_TurnL},
                          {"timed hold", eMotion_DamageL, 1.5f, 0, eMotion_DamageL},
                          {"locked", eMotion_DamageL, 1.5f, 1, eMotion_Stand}};
    // The server controls the local player, as from a warp on.
    player->Status().WorldState().SetServerControl(1);
    for (const Case& test : cases)
    {
        player->m_sMotion = eMotion_Stand;
        player->m_bMotionLocked = test.locked;
        const int32_t key = KeyOf(*player, test.motion, test.name);
        const hkvVec3 at = player->GetPosition();
        // The stop lies one unit from where the player is now, so each case moves it a step
        // further and a stop that was ignored would show.
        Payload(5, 12, STMotionStopInfo{player->GetID(), {at.x + 1.0f, at.y, at.z}, 10.0f, key, 0, test.holdTime})
            .Deliver();
        EXPECT_EQ(player->m_sMotion, test.expected) << test.name;
        EXPECT_FLOAT_EQ(player->GetPosition().x, at.x + 1.0f) << test.name << ": the local player is stopped";
    }
    // Lock and server control belong to the local player, so both are switched off again after the
    // cases.
    player->m_bMotionLocked = 0;
    player->Status().WorldState().SetServerControl(0);
}

TEST_F(PlaySceneMotionMessagesTest, AStopListStopsEachMoverAndAnEmptyCountCarriesNone)
{
    const int32_t stand = KeyOf(*wren, eMotion_Stand, "Stand");
    STMotionStopList list;
    // Mover 999 does not exist. Its entry is passed over and does not keep Wren's entry from being
    // applied.
    list.entries = {{kMotionWrenId, {2.0f, 2.0f, 0.0f}, 45.0f, stand, -1.0f}, {999, {5.0f, 5.0f, 0.0f}, 0.0f, stand, 0.0f}};
    wren->SetPosition_ForLua(hkvVec3());
    Payload(5, 15, list).Deliver();
    EXPECT_FLOAT_EQ(wren->GetPosition().x, 2.0f);
    EXPECT_FLOAT_EQ(wren->GetDestYaw(), 45.0f) << "a negative hold turns her";

    wren->SetPosition_ForLua(hkvVec3());
    // The count is a signed byte. Read as unsigned, -1 would be 255 and the reader would look for
    // entries that are not in the message.
    Payload(5, 15).Put<int8_t>(-1).Deliver();
    EXPECT_FLOAT_EQ(wren->GetPosition().x, 0.0f) << "a negative count has no entries";
}

TEST_F(PlaySceneMotionMessagesTest, TheServerSwitchesInvincibilityAndInvisibilityAlsoOnTheLocalPlayer)
{
    struct Case
    {
        int32_t kind;
        int32_t value;
        bool invincible;
        bool invisible;
    };
    // Kind 0 switches invincibility and kind 2 invisibility, each on with 1 and off with 0. Kind 7
    // must touch neither, which can be seen because the cases before it have switched both off.
    const Case cases[] = {{0, 1, true, false}, {0, 0, false, false}, {2, 1, false, true}, {2, 0, false, false},
                          {7, 1, false, false}};
    // The two pointers have different types, so both are cast to their common base to stand in one
    // list.
    for (CMoverEx* mover : {static_cast<CMoverEx*>(wren), static_cast<CMoverEx*>(player)})
        for (const Case& test : cases)
        {
            Payload(5, 13, STMoverStateInfo{mover->GetID(), test.kind, test.value}).Deliver();
            EXPECT_EQ(mover->IsInvincibleActor(), test.invincible) << test.kind << "," << test.value;
            EXPECT_EQ(mover->IsStatus(OBJ_STATUS_INVISIBLE) != 0, test.invisible) << test.kind << "," << test.value;
        }
}

// Mover state 1 names the local player's cool-times: while it is on none starts and a running one reads ready;
// the same state for another player changes nothing of the own skill list.
TEST_F(PlaySceneMotionMessagesTest, TheServerSwitchesTheLocalPlayersCoolTimesOff)
{
    CMySkillList& skills = CMySkillList::GetInstance();
    tb_Skill row{};
    row.id = 7701;
    row.cooldownId = 7701;
    // A minute is long enough that the cool-time is still running at the last check.
    row.coolTimeMs = 60000;
    skills.StartSkillCoolTime(&row, 0);
    ASSERT_GT(skills.GetRemainSkillCoolTime(7701), 0.0f);
    Payload(5, 13, STMoverStateInfo{wren->GetID(), 1, 1}).Deliver();
    EXPECT_GT(skills.GetRemainSkillCoolTime(7701), 0.0f) << "another player's state";
    Payload(5, 13, STMoverStateInfo{player->GetID(), 1, 1}).Deliver();
    EXPECT_FLOAT_EQ(skills.GetRemainSkillCoolTime(7701), 0.0f);
    // A second cool-time is tried while the state is on. It gets an id of its own, so the first
    // one, which is only hidden, can be told from one that was not started.
    row.cooldownId = 7702;
    skills.StartSkillCoolTime(&row, 0);
    EXPECT_FLOAT_EQ(skills.GetRemainCoolTime(0, 7702, 0), 0.0f) << "no cool-time starts";
    Payload(5, 13, STMoverStateInfo{player->GetID(), 1, 0}).Deliver();
    // Switching the state off brings the first cool-time back with time left, so it was not
    // deleted in between. Nothing comes back for 7702, because its start was refused.
    EXPECT_GT(skills.GetRemainSkillCoolTime(7701), 0.0f) << "the running one counts on";
    EXPECT_FLOAT_EQ(skills.GetRemainSkillCoolTime(7702), 0.0f);
    // The skill list is a singleton, and a cool-time of 60 seconds would otherwise still run in
    // the tests that follow.
    skills.m_mapSkillCoolTime.clear();
    skills.m_afSharedCoolEnd = {};
}

TEST_F(PlaySceneMotionMessagesTest, APlayedMotionEndsHerGestureAndPlaysTheVariant)
{
    // The animation is registered as variant 2, and its key is compared after the message, so
    // playing another variant of the same motion would not pass.
    const int32_t key = wren->RegisterAnimInfo(eMotion_KnockDownUpp, 2, "KnockDown_Upp02", 0);
    wren->m_sMotion = eMotion_Stand;
    Payload(5, 17, STMoveActionInfo{kMotionWrenId, eMotion_KnockDownUpp, 2}).Deliver();
    EXPECT_EQ(wren->GetMotionType(), eMotion_KnockDownUpp);
    EXPECT_EQ(wren->GetCurrentAnimKey(), key);
    EXPECT_EQ(wren->Gesture().GetMotion(), eMotion_None);
}

TEST_F(PlaySceneMotionMessagesTest, AReleasedMoverIsPutDownOnlyWithThePlaceFlagAndTheHeldPointIsKept)
{
    struct Case
    {
        uint8_t place;
        float x;
    };
    // With the flag set, the player is put at x 30. Without it the message's position is ignored
    // and the player stays at the origin.
    const Case cases[] = {{1, 30.0f}, {0, 0.0f}};
    for (const Case& test : cases)
    {
        player->SetPosition_ForLua(hkvVec3());
        Payload(5, 21, STReleaseAttachInfo{player->GetID(), {30.0f, 0.0f, 0.0f}, 15.0f, test.place}).Deliver();
        EXPECT_FLOAT_EQ(player->GetPosition().x, test.x) << int(test.place);
    }
    // Message 5/32 stores the point to which she is held. It is read from her grab state and not
    // from her position.
    Payload(5, 32, STMoverPositionInfo{kMotionWrenId, {7.0f, 8.0f, 9.0f}}).Deliver();
    EXPECT_EQ(wren->Grab().GetDest(), hkvVec3(7.0f, 8.0f, 9.0f));
}

TEST_F(PlaySceneMotionMessagesTest, ALoopMotionPutsHerAndTurnsHerAtOnceAndBothEndsAreLogged)
{
    wren->RegisterAnimInfo(eMotion_InteractionStart, 0, "Sit_Start", 0);
    // The loop-motion message names animations by index. The index is looked up by name, which
    // needs the registration above. The slots that are not used carry -1.
    const int32_t start = wren->GetAnimIndex("Sit_Start");
    Testing::LogCapture& log = CaptureLog();
    Payload(5, 49, STLoopMotionInfo{kMotionWrenId, {12.0f, 3.0f, 0.0f}, 80.0f, {start, -1, -1, -1}}).Deliver();
    EXPECT_FLOAT_EQ(wren->GetPosition().x, 12.0f);
    EXPECT_FLOAT_EQ(wren->GetYaw(), 80.0f);
    EXPECT_TRUE(log.Contains("receive_eSUB_CMD_MOVE_LOOP_MOTION_START_BT"));
    Payload(5, 51, STMoverIdInfo{kMotionWrenId}).Deliver();
    EXPECT_FALSE(wren->LoopMotion().IsActive());
    EXPECT_TRUE(log.Contains("receive_eSUB_CMD_MOVE_LOOP_MOTION_END_BT"));
}
// Nearly all fields get different values, so two that were swapped on the way would be noticed.
// The trace ends up in two places: start and single values in the mover's trace info, points,
// lists and pairs in its route.
TEST_F(PlaySceneMotionMessagesTest, ATraceIsKeptWholeAndANewOneReplacesItsLists)
{
    STTraceInfo trace;
    trace.moverId = kMotionWrenId;
    trace.start = {1.0f, 2.0f, 3.0f};
    trace.valueA = 0.5f;
    trace.valueB = 1.5f;
    trace.valueC = 7;
    trace.valueD = 9;
    trace.points = {{10.0f, 0.0f, 0.0f}, {20.0f, 5.0f, 1.0f}};
    trace.mode = 4;
    trace.firstValues = {1, 2, 3, 4};
    trace.secondValues = {5, 6, 7, 8, 9, 10, 11};
    trace.targetX = 40.0f;
    trace.targetY = 50.0f;
    trace.value = 600;
    trace.pairs = {{31, 0.25f}, {32, 0.75f}};
    Payload(5, 11, trace).Deliver();
    const CMover::TraceInfo& start = wren->GetTraceInfo();
    EXPECT_EQ(start.start, hkvVec3(1.0f, 2.0f, 3.0f));
    EXPECT_FLOAT_EQ(start.valueA, 0.5f);
    EXPECT_FLOAT_EQ(start.valueB, 1.5f);
    EXPECT_EQ(start.valueC, 7u);
    EXPECT_EQ(start.valueD, 9);
    const CharacterTrace::Route& data = wren->Trace().GetRoute();
    ASSERT_EQ(data.points.size(), 2u);
    EXPECT_EQ(data.points[1], hkvVec3(20.0f, 5.0f, 1.0f));
    EXPECT_EQ(data.mode, 4);
    EXPECT_EQ(data.firstValues, (std::array<int32_t, 4>{1, 2, 3, 4}));
    EXPECT_EQ(data.secondValues, (std::array<int32_t, 7>{5, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(data.value, 600);
    // The message gives the target without a height, so z 3 is taken from the start point.
    EXPECT_EQ(wren->Trace().GetTarget(), hkvVec3(40.0f, 50.0f, 3.0f)) << "the target lies at the start's height";
    // The pairs are split into two lists that belong together by index: key 31 has amount 0.25 and
    // key 32 has 0.75.
    EXPECT_EQ(data.keys, (std::vector<uint32_t>{31, 32}));
    EXPECT_EQ(data.amounts, (std::vector<float>{0.25f, 0.75f}));

    // The second trace has no points and one pair. If its lists were appended, the old points
    // would remain and the keys would read 31, 32, 33.
    trace.points.clear();
    trace.pairs = {{33, 1.0f}};
    Payload(5, 11, trace).Deliver();
    EXPECT_TRUE(wren->Trace().GetRoute().points.empty());
    EXPECT_EQ(wren->Trace().GetRoute().keys, (std::vector<uint32_t>{33}));
}

// For a character marked as a trace user, moves and stops also write the trace's target. A move
// stores its destination, here x 0 + 200 at the message's height 7, and a stop stores its own
// position.
TEST_F(PlaySceneMotionMessagesTest, ATraceUserKeepsTheTargetOfItsMovesAndStops)
{
    wren->SetTraceUser(true);
    Payload(5, 2, Move(0, hkvVec3(0.0f, 0.0f, 7.0f), 90.0f)).Deliver();
    EXPECT_EQ(wren->Trace().GetTarget(), hkvVec3(200.0f, 0.0f, 7.0f)) << "the destination at the message height";
    STMovePositionInfo stop;
    stop.moverId = kMotionWrenId;
    stop.position = {5.0f, 6.0f, 7.0f};
    Payload(5, 4, stop).Deliver();
    EXPECT_EQ(wren->Trace().GetTarget(), hkvVec3(5.0f, 6.0f, 7.0f));
    wren->SetTraceUser(false);
}

TEST_F(PlaySceneMotionMessagesTest, AStopInAMazeKeepsTheHeightOfACharacterTheServerHasNeverMoved)
{
    // The maze flag sits in the shared packet parser, so it is set back to 0 after the cases.
    CPacketParser::GetInstance().SetInMaze(1);
    // She stands below a ledge 40 up, where the server stops her once it has moved her.
    VisCollisionToolkit_cl::GetInstance().ClearSurfaces();
    VisCollisionToolkit_cl::GetInstance().AddSurface(Testing::Floor(40.0f));
    struct Case
    {
        uint8_t receivedMove;
        float z;
    };
    // Both cases send the same stop at height 40. While the received-move mark is 0 she stays at
    // height 0, and with the mark at 1 she is put on the ledge.
    const Case cases[] = {{0, 0.0f}, {1, 40.0f}};
    for (const Case& test : cases)
    {
        wren->SetPosition_ForLua(hkvVec3());
        wren->Movement().SetReceivedMove(test.receivedMove);
        STMovePositionInfo stop;
        stop.moverId = kMotionWrenId;
        stop.position = {1.0f, 1.0f, 40.0f};
        Payload(5, 4, stop).Deliver();
        EXPECT_FLOAT_EQ(wren->GetPosition().z, test.z) << int(test.receivedMove);
    }
    CPacketParser::GetInstance().SetInMaze(0);
    // The mark is cleared first, so the 1 read below can come only from the move message.
    wren->Movement().SetReceivedMove(0);
    Payload(5, 2, Move(0, hkvVec3(), 0.0f)).Deliver();
    EXPECT_EQ(wren->Movement().HasReceivedMove(), 1) << "a move marks her as moved by the server";
}

TEST_F(PlaySceneMotionMessagesTest, TheMovementObserverHasTheMovesStartAndHeadingAndAStopsPlaceWithoutOne)
{
    STMoveInfo move = Move(0, hkvVec3(10.0f, 0.0f, 0.0f), 0.0f);
    // The helper would aim along x. This target lies 100 units along y from the start (10, 0), so
    // the expected heading is (0, 1, 0), a unit vector.
    move.target = {10.0f, 100.0f};
    Payload(5, 2, move).Deliver();
    EXPECT_EQ(wren->GetMoveOpserverPos(), hkvVec3(10.0f, 0.0f, 0.0f));
    EXPECT_EQ(wren->GetMoveOpserverDir(), hkvVec3(0.0f, 1.0f, 0.0f));
    STMovePositionInfo stop;
    stop.moverId = kMotionWrenId;
    stop.position = {10.0f, 50.0f, 0.0f};
    Payload(5, 4, stop).Deliver();
    EXPECT_EQ(wren->GetMoveOpserverPos(), hkvVec3(10.0f, 50.0f, 0.0f));
    EXPECT_TRUE(wren->GetMoveOpserverDir().isZero());
}

// The single stop carries an animation set and a hold time, while a list entry has a hold time but
// no set. The -1 of the list replaces the 2.5 of the single stop.
TEST_F(PlaySceneMotionMessagesTest, AMotionStopKeepsItsAnimationSetAndHoldTime)
{
    Payload(5, 12, STMotionStopInfo{kMotionWrenId, {}, 0.0f, KeyOf(*wren, eMotion_Stand, "Stand"), 3, 2.5f}).Deliver();
    EXPECT_EQ(wren->MotionStop().GetAnimSet(), 3);
    EXPECT_FLOAT_EQ(wren->MotionStop().GetHoldTime(), 2.5f);
    STMotionStopList list;
    list.entries = {{kMotionWrenId, {}, 0.0f, KeyOf(*wren, eMotion_Stand, "Stand"), -1.0f}};
    Payload(5, 15, list).Deliver();
    EXPECT_FLOAT_EQ(wren->MotionStop().GetHoldTime(), -1.0f);
}
// The local player takes the server's stops only while the server controls it: a world change takes that control
// away and a warp gives it back.
TEST_F(PlaySceneMotionMessagesTest, TheLocalPlayerTakesAServerStopOnlyWhileTheServerControlsIt)
{
    const int32_t stand = KeyOf(*player, eMotion_Stand, "Stand");
    for (const uint8_t control : {uint8_t{0}, uint8_t{1}})
    {
        player->Status().WorldState().SetServerControl(control);
        player->SetPosition_ForLua(hkvVec3());
        STMotionStopList list;
        list.entries = {{player->GetID(), {2.0f, 2.0f, 0.0f}, 45.0f, stand, 0.0f}};
        Payload(5, 15, list).Deliver();
        // One expectation covers both rounds: the position must equal the stop's when control is
        // 1, and must differ from it when control is 0.
        EXPECT_EQ(player->GetPosition() == hkvVec3(2.0f, 2.0f, 0.0f), control == 1) << int32_t{control};
    }
    player->Status().WorldState().SetServerControl(0);
}

// A world without ground under the server's stop.
class PlaySceneStopOverNoGroundTest : public PlaySceneMotionMessagesTest
{
protected:
    // The base SetUp adds a floor, so the surfaces are cleared after it and not before.
    void SetUp() override
    {
        PlaySceneMotionMessagesTest::SetUp();
        VisCollisionToolkit_cl::GetInstance().ClearSurfaces();
    }
};

// A stop where neither the ground query nor the drop to the floor finds ground leaves a walking character where it
// is, with the stop's position waiting as its pending location, turned to the stop's yaw and stopped; a flying one
// is stopped where the server says, and so is a walking one once there is ground.
TEST_F(PlaySceneStopOverNoGroundTest, AWalkingCharacterWaitsForTheStopsPositionUntilThereIsGround)
{
    struct Case
    {
        const char* name;
        bool flying;
        bool ground;
        bool placed;
    };
    // The case with ground comes last, because the floor it adds stays until TearDown and would
    // give the other two cases ground as well.
    const Case cases[] = {{"walking over nothing", false, false, false},
                          {"flying", true, false, true},
                          {"walking over ground", false, true, true}};
    const int32_t stand = KeyOf(*wren, eMotion_Stand, "Stand");
    const hkvVec3 stopAt(2.0f, 2.0f, 0.0f);
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        if (test.ground) VisCollisionToolkit_cl::GetInstance().AddSurface(Testing::Floor(0.0f));
        wren->SetFlying(test.flying);
        wren->SetPosition_ForLua(hkvVec3());
        wren->SetDestYawMode(0.0f, 1);
        // She is made to move before the stop, since the end of the movement is expected in all
        // three cases, including the one where she is not placed.
        wren->SetMoving(true);
        ASSERT_TRUE(wren->IsMoving());
        STMotionStopList list;
        list.entries = {{kMotionWrenId, {stopAt.x, stopAt.y, stopAt.z}, 45.0f, stand, 0.0f}};
        Payload(5, 15, list).Deliver();
        EXPECT_EQ(wren->GetPosition() == stopAt, test.placed);
        if (!test.placed)
        {
            // She has not moved at all, not even partly towards the stop. The position she could
            // not take is kept as the pending one.
            EXPECT_EQ(wren->GetPosition(), hkvVec3());
            EXPECT_TRUE(wren->HasPendingPos());
            EXPECT_EQ(wren->GetPendingPos(), stopAt);
        }
        EXPECT_FLOAT_EQ(wren->GetDestYaw(), 45.0f);
        EXPECT_FALSE(wren->IsMoving());
    }
    wren->SetFlying(false);
}

} // namespace
