/*
 * Calls the socket's movement, battle and social senders and compares what the connected peer
 * receives with the expected command pair and fields. Most senders are rows of three case tables,
 * each holding a call and its expected message, which one test runs in turn. The remaining tests
 * take on what a row cannot show: requests held back by the local player's state, a screen fade or
 * an open social request, moves that are queued, and values worked out from the yaw or the camera.
 * Every test starts from the same placed mover, and tests that need a local player make one,
 * usually with that mover's id.
 */
#include "tests/Network/LocalPlayerSenderTest.h"
#include "tests/Network/SenderRowNames.h"

#include "GameClient/Action/CMySkillList.h"
#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/GameObject/Character/CMoverEx.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/Records/BattleRecords.h"
#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/Scene/PlayScene.h"
#include "GameClient/Scene/ScreenFadeRequest.h"
#include "GameClient/System/SceneManager.h"
#include "Platform/Engine/VColorRef.h"
#include "Platform/Engine/VisContextCamera.h"
#include "Platform/Engine/VisRenderContext.h"
#include "Platform/Engine/hkvEulerUtil.h"
#include "Platform/Engine/hkvMat3.h"
#include "Platform/OS/Random.h"

#include <bit>
#include <numbers>
#include <set>
#include <string>
#include <vector>

using Testing::PeerFields;
using Testing::SenderCase;

namespace
{
// Local players are made with this id too, and that is how a sender given the separate mover
// object comes to apply the local player's rules to it.
constexpr uint32_t kMoverId = 0x21;
// Set as the mover's target, so it closes the projectile and chain messages although neither call
// passes it.
constexpr uint32_t kTargetId = 0x31;
constexpr uint64_t kWorldKey = 0x0A0B; // as the table fixture primes the socket
constexpr uint32_t kTrapSeed = 5;

// A mover facing yaw 90 with pitch 5, turning to -90, at (1, 2, 3), off the ground above height 7.5.
void PlaceMover(CMoverEx& mover)
{
    // The values differ so that a sender reading the wrong one shows up in its fields. The current
    // yaw 90 and the destination yaw -90 matter most: a row expecting -90 or 270 proves the
    // destination was written, one expecting 90 the current yaw.
    mover.InitialObjectInfo(kMoverId, 1, "Ria");
    mover.SetPosition(hkvVec3(1.0f, 2.0f, 3.0f));
    mover.SetOrientation(90.0f, 5.0f, 0.0f);
    mover.SetDestYawMode(-90.0f, 2);
    mover.SetMoveSpeed(4.5f);
    mover.SetJumpSpeed(10.0f);
    mover.SetTargetID(kTargetId);
    // Read back by the ground state test as a 0 followed by the height 7.5.
    mover.SetGroundState(false, 7.5f);
}

PeerFields Position(PeerFields fields = {})
{
    // The fields come in by value, so the three floats are added to a copy and the caller's own
    // fields stay as they were. Without an argument the message starts with the position.
    return fields.F32(1.0f).F32(2.0f).F32(3.0f);
}

// Id, position and the destination yaw as a skill request carries them (in 0..360).
PeerFields SkillPose(PeerFields fields, uint16_t actionIndex, uint8_t actionFlag, uint8_t attackFlag)
{
    // The mover's destination yaw of -90 is expected as -90 + 360 = 270 here, while the movement
    // rows expect the same yaw as plain -90.
    return Position(fields).F32(270.0f).U16(actionIndex).U8(actionFlag).U8(attackFlag);
}

int32_t TrapIndexAfterSeed()
{
    // The sender draws its trap index from the same generator. Seeding here and again just before
    // the send makes both take the first number after the seed, so the expected value needs no
    // fixed constant and does not depend on which of the two runs first.
    OS::SeedRand(kTrapSeed);
    return OS::Rand();
}

// The expected fields are fixed when the table is built, but the calls hold the mover by reference
// and run later. The mover must therefore outlive the table and keep the pose PlaceMover gave it
// until the cases have run.
std::vector<SenderCase> MovementCases(CMoverEx& m)
{
    // The head shared by several movement messages: id, world key, position and destination yaw.
    // It is a lambda so that each row gets fresh fields to extend.
    const auto pos = [] { return Position(PeerFields().U32(kMoverId).U64(kWorldKey)).F32(-90.0f); };
    // In the move rows the 5 and 4.5 behind the arguments are the mover's pitch and move speed.
    // SendMoveFrom writes the start it is given, (7, 8, 9), in place of the mover's (1, 2, 3).
    // SendBattlePose keeps only the low byte of its two numbers but writes each as 32 bits: 0x101
    // goes out as 1 and 0x1FF as 0xFF.
    return {
        {"SendMove", [&m](CQMSocket& s) { return s.SendMove(m, 10.0f, 20.0f, 1, 2, 1); }, 5, 1,
         pos().F32(10.0f).F32(20.0f).U8(1).F32(5.0f).F32(4.5f).U8(2).U8(1), ""},
        {"SendMoveFrom", [&m](CQMSocket& s) { return s.SendMoveFrom(m, 7.0f, 8.0f, 9.0f, 10.0f, 20.0f, 1, 2, 0); }, 5,
         1,
         PeerFields()
             .U32(kMoverId)
             .U64(kWorldKey)
             .F32(7.0f)
             .F32(8.0f)
             .F32(9.0f)
             .F32(-90.0f)
             .F32(10.0f)
             .F32(20.0f)
             .U8(1)
             .F32(5.0f)
             .F32(4.5f)
             .U8(2)
             .U8(0),
         ""},
        {"SendMovePosition", [&m](CQMSocket& s) { return s.SendMovePosition(m); }, 5, 3, pos().F32(5.0f), ""},
        {"SendMovePositionSync", [&m](CQMSocket& s) { return s.SendMovePositionSync(m); }, 5, 34, pos().F32(5.0f), ""},
        {"MOVE_SUB80", [](CQMSocket& s) { return s.send_eSUB_CMD_MOVE_SUB80(0x44); }, 5, 80, PeerFields().U32(0x44),
         ""},
        {"SendBattlePose", [&m](CQMSocket& s) { return s.SendBattlePose(m, 0x101, 0x1FF); }, 5, 7,
         Position(PeerFields().U32(kMoverId)).F32(-90.0f).U32(1).U32(0xFF), ""},
        {"MOVE_SUB16", [&m](CQMSocket& s) { return s.send_eSUB_CMD_MOVE_SUB16(m, 3, 4); }, 5, 16,
         PeerFields().U32(kMoverId).U16(3).U16(4), ""},
        {"MOVE_TRANSPORT_TAKE", [&m](CQMSocket& s) { return s.send_eSUB_CMD_MOVE_TRANSPORT_TAKE(m, 2, 0x55); }, 5, 22,
         PeerFields().U32(kMoverId).U16(2).U32(0x55).F32(0.0f), ""},
        {"MOVE_LOOP_MOTION_START", [&m](CQMSocket& s) { return s.send_eSUB_CMD_MOVE_LOOP_MOTION_START(m, 1, 2, 3, 4); },
         5, 48, Position(PeerFields().U32(kMoverId)).F32(270.0f).U32(1).U32(2).U32(3).U32(4), ""},
        {"MOVE_LOOP_MOTION_END", [&m](CQMSocket& s) { return s.send_eSUB_CMD_MOVE_LOOP_MOTION_END(m); }, 5, 50,
         PeerFields().U32(kMoverId), ""},
        {"MOVE_IGNORE_MOTION_DELTA", [&m](CQMSocket& s) { return s.send_eSUB_CMD_MOVE_IGNORE_MOTION_DELTA(m); }, 5, 19,
         Position(PeerFields().U32(kMoverId)).F32(90.0f).F32(5.0f).U32(0), ""},
        {"MOVE_SUB54", [&m](CQMSocket& s) { return s.send_eSUB_CMD_MOVE_SUB54(m); }, 5, 54,
         Position(PeerFields().U32(kMoverId)), ""},
        {"SendDefensiveWeaponPick", [](CQMSocket& s) { return s.SendDefensiveWeaponPick(9); }, 23, 65,
         PeerFields().U32(9), ""},
        {"MOVER_SYNC_SUB67", [](CQMSocket& s) { return s.send_eSUB_CMD_MOVER_SYNC_SUB67(10); }, 23, 67,
         PeerFields().U32(10), ""},
        {"MOVER_SYNC_SUB69", [](CQMSocket& s) { return s.send_eSUB_CMD_MOVER_SYNC_SUB69(11, 1); }, 23, 69,
         PeerFields().U32(11).U8(1), ""},
        {"MOVER_SYNC_SUB82", [](CQMSocket& s) { return s.send_eSUB_CMD_MOVER_SYNC_SUB82(12, 0); }, 23, 82,
         PeerFields().U32(12).U8(0), ""},
    };
}

std::vector<SenderCase> CombatCases(CMoverEx& m)
{
    // Rows must copy this before adding to it, as SendMoverStateChange does with PeerFields(head).
    const PeerFields head = PeerFields().U32(kMoverId);
    // Several rows pin a conversion. SendSkillAction cuts 0x1FE to the byte 0xFE and writes its
    // last two arguments in reverse, 2 before 1. SendDeckBonusSelection sends chosen numbers as
    // they are, but replaces a 0 by the first number of its place, so {0, 0, 0} goes out as 1, 11,
    // 21. BATTLE_SUB76 appears twice because its float is optional and is left out of the message
    // entirely when not given.
    return {
        {"BATTLE_SUB6", [&m](CQMSocket& s) { return s.send_eSUB_CMD_BATTLE_SUB6(m, 700); }, 6, 6,
         SkillPose(PeerFields().U32(700).U32(kMoverId), 0xFFFF, 0, 0).U32(0).U32(0).U8(0).U32(0).U8(0), ""},
        {"SendSkillAction",
         [&m](CQMSocket& s)
         {
             // Must come directly before the send: any other draw in between would move the sender
             // on to a later random number than the one expected.
             OS::SeedRand(kTrapSeed);
             return s.SendSkillAction(m, 701, 0x99, 0x1FE, 3, 1, 2);
         },
         6, 8,
         SkillPose(PeerFields().U32(701).U32(kMoverId), 3, 2, 1)
             .U32(0)
             .U32(0x99)
             .U8(0xFE)
             .U32(static_cast<uint32_t>(TrapIndexAfterSeed()))
             .U8(0),
         ""},
        {"BATTLE_SUB32", [](CQMSocket& s) { return s.send_eSUB_CMD_BATTLE_SUB32(1); }, 6, 32,
         PeerFields().U8(1).F32(0).F32(0).F32(0).F32(0).U16(0).U8(0).U8(0), ""},
        {"SendProjectile",
         [&m](CQMSocket& s) {
             // Nine different coordinates, so that swapping two of the vectors or two axes changes
             // the fields.
             return s.SendProjectile(m, 702, 4, hkvVec3(1, 2, 3), hkvVec3(4, 5, 6), hkvVec3(7, 8, 9), 0.5f, 0.25f, 5,
                                     6);
         },
         6, 49,
         PeerFields()
             .U32(702)
             .U16(4)
             .F32(1)
             .F32(2)
             .F32(3)
             .F32(4)
             .F32(5)
             .F32(6)
             .F32(7)
             .F32(8)
             .F32(9)
             .F32(0.5f)
             .F32(0.25f)
             .U16(5)
             .U16(6)
             .U32(0)
             .U32(kTargetId),
         ""},
        {"SendSkillTrigger", [](CQMSocket& s) { return s.SendSkillTrigger(hkvVec3(1, 2, 3)); }, 6, 51,
         Position(PeerFields().U32(0).U16(0)), ""},
        {"BATTLE_SUB54",
         [](CQMSocket& s) {
             // The list is written as a count byte and then its entries, so three numbers give 3,
             // 1, 2, 3.
             return s.send_eSUB_CMD_BATTLE_SUB54({1, 2, 3});
         },
         6, 54, PeerFields().U8(3).U32(1).U32(2).U32(3), ""},
        {"SendChain", [&m](CQMSocket& s) { return s.SendChain(m, 703, 7, hkvVec3(0, 1, 0)); }, 6, 55,
         PeerFields().U32(703).U16(7).F32(0).F32(0).F32(0).F32(0).F32(1).F32(0).U32(0).U32(kTargetId), ""},
        {"SendMoverStateChange", [&m](CQMSocket& s) { return s.SendMoverStateChange(m, 4); }, 6, 65,
         PeerFields(head).U8(4).F32(-90.0f), ""},
        {"SendTargetChange", [](CQMSocket& s) { return s.SendTargetChange(kTargetId); }, 6, 67,
         PeerFields().U32(kTargetId), ""},
        {"BATTLE_SUB69", [](CQMSocket& s) { return s.send_eSUB_CMD_BATTLE_SUB69(hkvVec3(1, 2, 3)); }, 6, 69, Position(),
         ""},
        {"BATTLE_SUB74", [&m](CQMSocket& s) { return s.send_eSUB_CMD_BATTLE_SUB74(m, 8); }, 6, 74,
         PeerFields().U32(8).F32(-90.0f), ""},
        {"BATTLE_SUB76", [](CQMSocket& s) { return s.send_eSUB_CMD_BATTLE_SUB76(); }, 6, 76, PeerFields(), ""},
        {"BATTLE_SUB76", [](CQMSocket& s) { return s.send_eSUB_CMD_BATTLE_SUB76(1.5f); }, 6, 76, PeerFields().F32(1.5f),
         ""},
        {"SendSkillDialogData", [](CQMSocket& s) { return s.SendSkillDialogData(9); }, 6, 113,
         PeerFields().U32(9).U32(0), ""},
        {"BATTLE_SUB114",
         [](CQMSocket& s) {
             // A slot reference takes three bytes, the first member as 8 bits and the second as
             // 16. CASH_SKILL_INITIALIZE writes its reference the same way.
             return s.send_eSUB_CMD_BATTLE_SUB114(STItemSlotRef{2, 5});
         },
         6, 114, PeerFields().U8(2).U16(5), ""},
        {"BATTLE_SUB118", [](CQMSocket& s) { return s.send_eSUB_CMD_BATTLE_SUB118(7); }, 6, 118, PeerFields().U16(7),
         ""},
        {"SendSkillDivergence", [](CQMSocket& s) { return s.SendSkillDivergence(1, 2); }, 6, 119,
         PeerFields().U32(1).U32(2), ""},
        {"SendDeckBonusSelection chosen",
         [](CQMSocket& s) { return s.SendDeckBonusSelection({2, 13, 24}); },
         6, 121, PeerFields().U16(2).U16(13).U16(24).U16(0), ""},
        {"SendDeckBonusSelection none chosen",
         [](CQMSocket& s) { return s.SendDeckBonusSelection({0, 0, 0}); },
         6, 121, PeerFields().U16(1).U16(11).U16(21).U16(0), ""},
        {"CASH_SKILL_INITIALIZE",
         [](CQMSocket& s) {
             return s.send_eSUB_CMD_CASH_SKILL_INITIALIZE(1, 2, STItemSlotRef{3, 4});
         },
         6, 122, PeerFields().U32(1).U32(2).U8(3).U16(4), ""},
        {"BATTLE_SUB25", [](CQMSocket& s) { return s.send_eSUB_CMD_BATTLE_SUB25(3); }, 6, 25, PeerFields().U32(3), ""},
    };
}

// Without a local player the social items go out untested, the use request with a zero position.
std::vector<SenderCase> SocialCases()
{
    // These rows rely on no local player existing. With one, a second request would be refused
    // until the first is answered, and the use request would carry the player's position and yaw
    // instead of four zeros.
    return {
        {"SOCIAL_ITEM_START",
         [](CQMSocket& s) {
             // The use info is spread over fields of 8, 16, 64 and 8 bits, followed by the two
             // numbers, the position and the yaw.
             return s.send_eSUB_CMD_SOCIAL_ITEM_START(STItemUseInfo{1, 2, 3, 0}, 4, 5, hkvVec3(1, 2, 3), 90.0f);
         },
         45, 1, Position(PeerFields().U8(1).U16(2).U64(3).U8(0).U32(4).U16(5)).F32(90.0f),
         "send_eSUB_CMD_SOCIAL_ITEM_START"},
        {"SOCIAL_ITEM_USE", [](CQMSocket& s) { return s.send_eSUB_CMD_SOCIAL_ITEM_USE(6); }, 45, 2,
         PeerFields().U32(6).F32(0).F32(0).F32(0).F32(0), "send_eSUB_CMD_SOCIAL_ITEM_USE"},
        {"SOCIAL_ITEM_STOP", [](CQMSocket& s) { return s.send_eSUB_CMD_SOCIAL_ITEM_STOP(6); }, 45, 3,
         PeerFields().U32(6), "send_eSUB_CMD_SOCIAL_ITEM_STOP"},
    };
}

float ReadFloat(Testing::PeerReader& reader)
{
    // Floats travel as their bit pattern, so the 32 bits are reinterpreted and not converted:
    // 0x3F800000 has to become 1.0, not 1065353216.
    return std::bit_cast<float>(reader.U32());
}
} // namespace

// Gives each test a freshly placed mover. No local player exists at the start, so tests for the
// held requests have to make one first.
class MovementSendersTest : public Testing::LocalPlayerSenderTest
{
protected:
    void SetUp() override
    {
        LocalPlayerSenderTest::SetUp();
        PlaceMover(mover);
    }
    void TearDown() override
    {
        // The skill list is a singleton that outlives the test, so slots still marked changed
        // would be sent by the next test that asks for deck changes.
        CMySkillList::GetInstance().GetPendingSkillSlots() = {};
        LocalPlayerSenderTest::TearDown();
    }

    // Nothing reaches the server: a request sent afterwards arrives first.
    void ExpectNothingSent()
    {
        // Messages on one connection arrive in order, so once this marker is in, anything sent
        // earlier would be in the list as well. The peer's list must be empty when this is called,
        // because the marker has to be the only entry. The target change serves as the marker
        // because it also goes out without a local player.
        socket->SendTargetChange(0);
        ASSERT_TRUE(peer.WaitFor(6, 67));
        EXPECT_EQ(peer.Received().size(), 1u);
    }

    // Not the local player object itself, even when a test gives the player the same id. Changes
    // made to this mover do not reach the player.
    CMoverEx mover;
};

TEST_F(MovementSendersTest, EachMovementBattleAndSocialSenderSendsItsCommandAndFields)
{
    // With no local player made, none of the holds tested below apply, so every row is expected to
    // go out.
    ExpectEachSends(MovementCases(mover));
    ExpectEachSends(CombatCases(mover));
    ExpectEachSends(SocialCases());
}

// A sender added as a row of a family's list has a case in one of the tables, so that its pair, fields and log
// line are checked like every other one.
TEST_F(MovementSendersTest, EverySenderThatIsARowHasACaseInTheTables)
{
    // A set, because one sender can have several rows, such as BATTLE_SUB76 with and without its
    // float.
    std::set<std::string> covered;
    // The tables are built only for their names; none of the calls in them is run here.
    for (const std::vector<SenderCase>& table :
         {Testing::AccountAndSocialSenderCases(), Testing::ItemAndShopSenderCases(),
          Testing::WorldAndQuestSenderCases(), MovementCases(mover), CombatCases(mover), SocialCases()})
        for (const SenderCase& c : table)
            covered.insert(Testing::OwnName(c.name));
    // Checked by tests of their own, on the bytes a table row cannot show (the character record, the camera).
    covered.insert("send_eSUB_CMD_CREATE_CHARACTER_REQ");
    // Covered by TheAimRequestCarriesTheMainCamerasOrientation. A name added by hand here switches
    // this check off for that sender, so it needs a test of its own.
    covered.insert("send_eSUB_CMD_BATTLE_SUB71");
    const std::vector<std::string> rows = Testing::RowSenderNames();
    // Guards the loop below, which would pass without checking anything if the list of rows came
    // back empty.
    EXPECT_GT(rows.size(), 250u);
    for (const std::string& name : rows)
        EXPECT_TRUE(covered.count(name)) << name << " has no case";
}

TEST_F(MovementSendersTest, TheLocalPlayerSendsNoMovementAfterAWorldMoveUntilItsSyncIsBack)
{
    CMyPlayer& player = MakeLocalPlayer(kMoverId);
    // Making the player allowed its movement reports; this request withdraws that until it is
    // given again.
    socket->SendWorldMoveReq(10003, 0, 1);
    ASSERT_TRUE(peer.WaitFor(4, 1));
    // Drops the world move request, so that the count further down covers only what is sent from
    // here on.
    peer.ClearReceived();
    EXPECT_FALSE(socket->SendMove(mover, 0, 0, 0, 0, 0));
    EXPECT_FALSE(socket->SendMovePosition(mover));
    EXPECT_FALSE(socket->SendMovePositionSync(mover));
    EXPECT_FALSE(socket->SendJump(mover, 1, 0));
    // Its id differs from the local player's, which keeps it outside the hold.
    CMoverEx monster;
    monster.InitialObjectInfo(0x99, 2, "Boar");
    EXPECT_TRUE(socket->SendMove(monster, 0, 0, 0, 0, 0)) << "a monster is not held";
    ASSERT_TRUE(peer.WaitFor(5, 1));
    // The refused calls came before the monster's move on the same connection, so a single message
    // proves that they sent nothing as well as returning false.
    EXPECT_EQ(peer.Received().size(), 1u);
    // Stands in for the sync's arrival by giving the permission back directly.
    player.MoveReport().SetAllowed(true);
    EXPECT_TRUE(socket->SendMovePosition(mover));
}

TEST_F(MovementSendersTest, AJumpLandsItsSpeedAheadAlongTheYawOrWhereItStarted)
{
    // Needed because a jump is refused for any mover that is not the local player.
    MakeLocalPlayer(kMoverId);
    struct Case
    {
        uint8_t moves;
        float landingX, landingY;
    };
    // Yaw 90 turns (0, -1, 0) onto (1, 0, 0): a moving jump of speed 10 from (1, 2) lands at (11, 2).
    for (const Case c : {Case{1, 11.0f, 2.0f}, Case{0, 1.0f, 2.0f}})
    {
        SCOPED_TRACE(int{c.moves});
        // Without this the second round would find the first round's jump, which has the same
        // command pair.
        peer.ClearReceived();
        ASSERT_TRUE(socket->SendJump(mover, c.moves, 3));
        const auto jump = peer.WaitFor(5, 5);
        ASSERT_TRUE(jump);
        Testing::PeerReader reader = jump->Reader();
        EXPECT_EQ(reader.U32(), kMoverId);
        EXPECT_EQ(reader.U64(), kWorldKey);
        // Reads past the four floats before the landing point; the reader only moves forward, so
        // they cannot simply be left out.
        for (int i = 0; i < 4; ++i)
            ReadFloat(reader);
        // Compared with a tolerance because turning the direction by 90 degrees goes through sine
        // and cosine, which leaves a small rounding error.
        EXPECT_NEAR(ReadFloat(reader), c.landingX, 1e-4f);
        EXPECT_NEAR(ReadFloat(reader), c.landingY, 1e-4f);
        // Passed as a byte but written as 32 bits, like the number after it.
        EXPECT_EQ(reader.U32(), c.moves);
        EXPECT_EQ(reader.U32(), 3u);
    }
}

TEST_F(MovementSendersTest, JumpsAndTheGroundStateAreTheLocalPlayersOnly)
{
    // The same two calls differ only in whether a local player with the mover's id exists, so the
    // refusal here comes from that alone.
    EXPECT_FALSE(socket->SendJump(mover, 1, 0));
    EXPECT_FALSE(socket->SendGroundState(mover));
    ExpectNothingSent();
    MakeLocalPlayer(kMoverId);
    ASSERT_TRUE(socket->SendGroundState(mover));
    const auto ground = peer.WaitFor(5, 64);
    ASSERT_TRUE(ground);
    // The ground flag goes out as 32 bits, 0 for a mover off the ground, ahead of the height.
    EXPECT_EQ(ground->Fields(), PeerFields().U32(kMoverId).U32(0).F32(7.5f).Data());
}

TEST_F(MovementSendersTest, TheScreenFadeHoldsTheLocalPlayersPositionReport)
{
    MakeLocalPlayer(kMoverId);
    SceneManager& scenes = SceneManager::GetInstance();
    scenes.Init();
    CLogicCamera_cl::CreateMainCamera();
    // The fade belongs to the play scene, which can be fetched only after the scene manager's
    // Init.
    auto* play = dynamic_cast<PlayScene*>(scenes.GetScene(PlayScene::kName));
    ASSERT_NE(play, nullptr);
    EXPECT_TRUE(socket->SendMovePositionSync(mover)) << "no fade yet";
    const VColorRef black(0, 0, 0, 255);
    play->DoScreenFadeInOut(ScreenFadeRequest{1.0f, ScreenFadeRequest::kFadeOut, &black, false, nullptr});
    // The fade is the only thing that changed since the same call succeeded, and the next line
    // shows the player's movement permission is still there.
    EXPECT_FALSE(socket->SendMovePositionSync(mover));
    EXPECT_TRUE(socket->SendMovePosition(mover)) << "only the (5, 34) report waits for the fade";
    // Takes the play scene away and its fade with it, which is what lets the report through again
    // below.
    scenes.Deinit();
    CLogicCamera_cl::RemoveMainCamera();
    EXPECT_TRUE(socket->SendMovePositionSync(mover)) << "no play scene, no fade";
}

TEST_F(MovementSendersTest, ALocallyDrivenMoveIsQueuedNotSent)
{
    CMyPacketBuffer& buffer = CPacketParser::GetInstance().GetPacketBuffer();
    // The packet buffer belongs to the parser singleton and can hold copies from before, so the
    // test counts from what is there instead of assuming 0.
    const uint8_t held = buffer.GetCount();
    EXPECT_TRUE(socket->QueueLocalMove(mover, 1.0f, 2.0f, 0));
    EXPECT_EQ(buffer.GetCount(), held + 1);
    // Copies are kept in order of delay, so a last entry with delay 0 means that the new copy has
    // no delay either.
    EXPECT_FLOAT_EQ(buffer.GetDelay(buffer.GetCount() - 1u), 0.0f);
    ExpectNothingSent();
    // Empties the shared buffer so that the queued move is not handed out during a later test. Pop
    // returns false once nothing is left.
    while (buffer.Pop())
    {
    }
}

TEST_F(MovementSendersTest, ASkillActionIsKeptAsTheLastSkillSent)
{
    // The arguments other than the skill id play no part here; the id is remembered by the parser,
    // not by the socket.
    socket->SendSkillAction(mover, 777, 0, 0, 0, 0, 0);
    EXPECT_EQ(CPacketParser::GetInstance().GetLastSkillSent(), 777);
}

TEST_F(MovementSendersTest, TheDeckKeysMarkedChangedGoOutCompactedAndUnmarked)
{
    auto& slots = CMySkillList::GetInstance().GetPendingSkillSlots();
    EXPECT_FALSE(socket->SendSkillDeckChanges()) << "nothing marked, nothing sent";
    // Slot 1 has gaps at its first and third place, so {0, 11, -1, 12} must go out as 11, 12, 0,
    // 0. Slot 2 holds a skill but is not marked, which shows that the mark decides and not the
    // content. The message has a count byte, then for each marked slot its index and four ids.
    slots[1] = {{0, 11, -1, 12}, true};
    slots[4] = {{13, 0, 0, 14}, true};
    slots[2] = {{15, 0, 0, 0}, false};
    ASSERT_TRUE(socket->SendSkillDeckChanges());
    const auto changes = peer.WaitFor(6, 117);
    ASSERT_TRUE(changes);
    // Compacting empties every place behind the set ids, the -1 as well.
    EXPECT_EQ(changes->Fields(),
              PeerFields().U8(2).U16(1).U32(11).U32(12).U32(0).U32(0).U16(4).U32(13).U32(14).U32(0).U32(0).Data());
    // Sending clears the marks, which is why the call that follows has nothing to send and returns
    // false.
    EXPECT_FALSE(slots[1].changed);
    EXPECT_FALSE(slots[4].changed);
    EXPECT_FALSE(socket->SendSkillDeckChanges());
}

TEST_F(MovementSendersTest, TheAimRequestCarriesTheMainCamerasOrientation)
{
    VisContextCamera_cl* camera = VisRenderContext_cl::GetMainRenderContext()->GetCamera();
    // The camera is shared with other tests, so its rotation is saved and put back right after the
    // send, before any assertion can end the test early.
    const hkvMat3 before = camera->GetRotationMatrix();
    // The quarter turn is given as the third angle in radians and is expected back as a camera yaw
    // of 90 degrees, with pitch and roll at 0.
    camera->SetRotationMatrix(hkvEulerUtil::ConvertEulerToMat3_Rad(0.0f, 0.0f, std::numbers::pi_v<float> / 2));
    socket->send_eSUB_CMD_BATTLE_SUB71(mover, hkvVec3(1, 2, 3));
    camera->SetRotationMatrix(before);
    const auto aim = peer.WaitFor(6, 71);
    ASSERT_TRUE(aim);
    Testing::PeerReader reader = aim->Reader();
    // The position is the one passed in. It equals the mover's own, so these three lines do not
    // tell the two apart.
    EXPECT_EQ(ReadFloat(reader), 1.0f);
    EXPECT_EQ(ReadFloat(reader), 2.0f);
    EXPECT_EQ(ReadFloat(reader), 3.0f);
    EXPECT_EQ(ReadFloat(reader), -90.0f) << "the player's destination yaw";
    EXPECT_NEAR(ReadFloat(reader), 90.0f, 1e-3f) << "camera yaw";
    EXPECT_NEAR(ReadFloat(reader), 0.0f, 1e-3f) << "camera pitch";
    EXPECT_NEAR(ReadFloat(reader), 0.0f, 1e-3f) << "camera roll";
}

TEST_F(MovementSendersTest, ASocialItemRequestWaitsForTheAnswerToTheLastOne)
{
    // The request carries where the local player stands and the way its character faces.
    CMyPlayer& player = *objects.CreateStandAlonePlayer(hkvVec3(4, 5, 6), "me");
    player.MoveReport().SetAllowed(true);
    ASSERT_NE(objects.GetMyPlayer(), nullptr);
    objects.GetMyPlayer()->SetYaw(45.0f);
    EXPECT_TRUE(socket->send_eSUB_CMD_SOCIAL_ITEM_USE(8));
    // Removes what the accepted request logged, so that any line found afterwards comes from the
    // refused ones.
    log.Clear();
    EXPECT_FALSE(socket->send_eSUB_CMD_SOCIAL_ITEM_USE(8));
    // Use and stop share one gate: the unanswered use request holds back the stop too.
    EXPECT_FALSE(socket->send_eSUB_CMD_SOCIAL_ITEM_STOP(8));
    EXPECT_TRUE(log.Lines().empty()) << "a refused request leaves no trace";
    const auto use = peer.WaitFor(45, 2);
    ASSERT_TRUE(use);
    EXPECT_EQ(use->Fields(), PeerFields().U32(8).F32(4).F32(5).F32(6).F32(45.0f).Data());
    // Gives a second request, had one been sent, time to arrive before the messages are counted.
    PumpFor(std::chrono::milliseconds(20));
    EXPECT_EQ(peer.ReceivedOf(45, 2).size(), 1u);
    player.LocalSocialItem().SetReady(1); // the answer arrived
    EXPECT_TRUE(socket->send_eSUB_CMD_SOCIAL_ITEM_STOP(8));
    // Sending closes the gate again, so each answer lets exactly one request through.
    EXPECT_EQ(player.LocalSocialItem().GetReady(), 0);
}
