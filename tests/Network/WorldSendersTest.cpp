/*
 * Checks what CQMSocket's world, maze, quest and mission senders put on the wire, and the client
 * state that some of them change on the way. Two tables pair a call on the socket with the main
 * command, sub command, field bytes and log text expected of it, and one test runs through both
 * joined together. The remaining tests call senders directly and look at the local player's
 * movement reports, the user lock in CGeneral, the arena match state, the player id in a request
 * or the cut of a long report. CGeneral and BattleArenaMatchState are singletons, so a value left
 * by an earlier call stays until something sets it again.
 */
#include "tests/Network/LocalPlayerSenderTest.h"

#include "GameClient/Manager/BattleArenaMatchState.h"
#include "GameClient/Network/Records/CommonRecords.h"
#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/Network/Records/PartyRecords.h"
#include "GameClient/Network/Records/ShopRecords.h"

#include <string>
#include <vector>

using Testing::PeerFields;
using Testing::SenderCase;
using Bytes = std::vector<uint8_t>;

namespace
{
// A world-move record with only its destination id and value set, as the server reads it.
PeerFields WorldMove(uint16_t destination, uint32_t moveInt2, uint32_t value)
{
    // Thirteen zero bytes come first (4 + 4 + 1 + 4), so the destination sits at offset 13,
    // moveInt2 at 17 and value at 21, and the whole record is 36 bytes long. The order and width
    // of these calls are the layout itself: a U16 in place of a U32 would shift the fields behind
    // it and fail the rows built on this helper.
    return PeerFields().U32(0).U32(0).U8(0).U32(0).U16(destination).U16(0).U32(moveInt2).U32(value).U64(0).U16(0).U8(0);
}

// A row holds a label, the call, the main command, the sub command, the expected fields and the
// expected log text, in that order. The call is a lambda taking the socket, so building the table
// sends nothing; the sending happens when a test runs the row.
std::vector<SenderCase> WorldCases()
{
    // The fields follow the wire, not the parameter list. WORLD_DISTRICT_TRANSPORT_REQ is called
    // with 10004, 5, 6, 0x77, 8, but 5 goes into the value of the move record and 0x77 comes
    // before 6 behind it. EXIT_MAZE_REQ puts twelve zero bytes in front of its four arguments. The
    // closing 0xFFFFFFFF of EVENT_SCENE_DIRECTING stands where the local player's id goes once
    // there is a player, as RequestsNamingTheLocalPlayerSendItsId shows.
    return {
        {"SendClientReport", [](CQMSocket& s) { return s.SendClientReport(2, "relocate"); }, 1, 8,
         PeerFields().U8(2).Str("relocate"), ""},
        {"WORLD_SUB25", [](CQMSocket& s) { return s.send_eSUB_CMD_WORLD_SUB25(); }, 4, 25, PeerFields(), ""},
        {"SendWorldMoveReq", [](CQMSocket& s) { return s.SendWorldMoveReq(10003, 4, 11); }, 4, 1,
         WorldMove(10003, 4, 11), ""},
        {"SendWorldLoadingComplete", [](CQMSocket& s) { return s.SendWorldLoadingComplete(); }, 4, 6, PeerFields(), ""},
        {"SendWorldWarpReq", [](CQMSocket& s) { return s.SendWorldWarpReq(2, 3, 4); }, 4, 7,
         PeerFields().U32(2).U32(3).U32(4), ""},
        {"SendWorldBoxEnterReq", [](CQMSocket& s) { return s.SendWorldBoxEnterReq(2, 12); }, 4, 11,
         PeerFields().U32(2).U32(12), ""},
        {"SendWorldWarpMazeReq", [](CQMSocket& s) { return s.SendWorldWarpMazeReq(); }, 4, 13, PeerFields(), ""},
        {"WORLD_SUB51", [](CQMSocket& s) { return s.send_eSUB_CMD_WORLD_SUB51(); }, 4, 51, PeerFields(), ""},
        {"SendSkipTutorial", [](CQMSocket& s) { return s.SendSkipTutorial(9); }, 4, 97, PeerFields().U32(9), ""},
        {"WORLD_DISTRICT_TRANSPORT_REQ",
         [](CQMSocket& s) { return s.send_eSUB_CMD_WORLD_DISTRICT_TRANSPORT_REQ(10004, 5, 6, 0x77, 8); }, 4, 64,
         WorldMove(10004, 0, 5).U32(0x77).U16(6).U32(8), "eSUB_CMD_WORLD_DISTRICT_TRANSPORT_REQ"},
        {"MAZE_CREATE_REQ", [](CQMSocket& s) { return s.send_eSUB_CMD_MAZE_CREATE_REQ(20001, 13); }, 4, 65,
         WorldMove(20001, 0, 13), "send_eSUB_CMD_MAZE_CREATE_REQ : 20001, 13"},
        {"COMPLETE_MAZE_REQ", [](CQMSocket& s) { return s.send_eSUB_CMD_COMPLETE_MAZE_REQ(); }, 17, 34, PeerFields(),
         "send_eSUB_CMD_COMPLETE_MAZE_REQ"},
        {"EXIT_MAZE_REQ", [](CQMSocket& s) { return s.send_eSUB_CMD_EXIT_MAZE_REQ(1, 2, 3, 4); }, 17, 35,
         PeerFields().U32(0).U64(0).U32(1).U32(2).U32(3).U8(4), "eSUB_CMD_EXIT_MAZE_REQ"},
        {"COMPLETE_MAZE_START_GAME", [](CQMSocket& s) { return s.send_eSUB_CMD_COMPLETE_MAZE_START_GAME(); }, 17, 37,
         PeerFields(), "send_eSUB_CMD_COMPLETE_MAZE_START_GAME"},
        {"EVENT_SPAWN_BOX", [](CQMSocket& s) { return s.send_eSUB_CMD_EVENT_SPAWN_BOX(31); }, 17, 49,
         PeerFields().U32(31), "send_eSUB_CMD_EVENT_SPAWN_BOX 31"},
        {"EVENT_SCENE_DIRECTING", [](CQMSocket& s) { return s.send_eSUB_CMD_EVENT_SCENE_DIRECTING(32); }, 17, 51,
         PeerFields().U32(32).U32(0xFFFFFFFF), "send_eSUB_CMD_EVENT_SCENE_DIRECTING 32"},
        {"CHECK_EVENT_SPAWN_BOX_REQ", [](CQMSocket& s) { return s.send_eSUB_CMD_CHECK_EVENT_SPAWN_BOX_REQ(33); }, 17,
         53, PeerFields().U32(33), "send_eSUB_CMD_CHECK_EVENT_SPAWN_BOX_REQ"},
        {"MAZE_ENTER_PARTY_RES", [](CQMSocket& s) { return s.send_eSUB_CMD_MAZE_ENTER_PARTY_RES(34, 1); }, 17, 72,
         PeerFields().U32(34).U8(1), "send_eSUB_CMD_MAZE_ENTER_PARTY_RES"},
        {"CHECK_EVENT_SPAWN_BOX_REQ_76",
         [](CQMSocket& s) { return s.send_eSUB_CMD_CHECK_EVENT_SPAWN_BOX_REQ_76(35, 0); }, 17, 76,
         PeerFields().U32(35).U8(0), "send_eSUB_CMD_CHECK_EVENT_SPAWN_BOX_REQ"},
        {"OPERATION_END_REQ", [](CQMSocket& s) { return s.send_eSUB_CMD_OPERATION_END_REQ(36); }, 17, 98,
         PeerFields().U32(36), "send_eSUB_CMD_OPERATION_END_REQ"},
        {"QUEST_MOVE_CHECK_REQ", [](CQMSocket& s) { return s.send_eSUB_CMD_QUEST_MOVE_CHECK_REQ(37); }, 17, 101,
         PeerFields().U32(37), "send_eSUB_CMD_QUEST_MOVE_CHECK_REQ"},
        {"MONSTER_CLIENT_SPAWN",
         [](CQMSocket& s) { return s.send_eSUB_CMD_MONSTER_CLIENT_SPAWN(1.0f, 2.0f, 3.0f, 0.5f, 38); }, 17, 113,
         PeerFields().F32(1.0f).F32(2.0f).F32(3.0f).F32(0.5f).U32(38).U32(0xFFFFFFFF),
         "send_eSUB_CMD_MONSTER_CLIENT_SPAWN"},
        {"MAZE_INTERACTION_CLICK_REQ", [](CQMSocket& s) { return s.send_eSUB_CMD_MAZE_INTERACTION_CLICK_REQ(39); }, 17,
         119, PeerFields().U32(39), "eSUB_CMD_MAZE_INTERACTION_CLICK_REQ"},
        {"MAZE_INTERACTION_MOTION", [](CQMSocket& s) { return s.send_eSUB_CMD_MAZE_INTERACTION_MOTION(1, 40); }, 17,
         121, PeerFields().U8(1).U32(40), "eSUB_CMD_MAZE_INTERACTION_MOTION"},
        {"MAZE_SWITCH_NPC_CLICK_REQ", [](CQMSocket& s) { return s.send_eSUB_CMD_MAZE_SWITCH_NPC_CLICK_REQ(41); }, 17,
         124, PeerFields().U32(41), "send_eSUB_CMD_MAZE_SWITCH_NPC_CLICK_REQ"},
        {"MAZE_LUA_FUNCTION_REQ", [](CQMSocket& s) { return s.send_eSUB_CMD_MAZE_LUA_FUNCTION_REQ(42); }, 17, 126,
         PeerFields().U32(42), "send_eSUB_CMD_MAZE_LUA_FUNCTION_REQ"},
        {"MONSTER_WRONG_POSITION",
         [](CQMSocket& s) {
             // The third value, 0, is expected as two bytes between the second id and the three
             // floats, so the record takes 4 + 4 + 2 + 12 = 22 bytes with no padding before the
             // floats.
             return s.send_eSUB_CMD_MONSTER_WRONG_POSITION(STWrongPositionInfo{43, 44, 0, {1.0f, 2.0f, 3.0f}});
         },
         23, 85, PeerFields().U32(43).U32(44).U16(0).F32(1.0f).F32(2.0f).F32(3.0f), ""},
    };
}

std::vector<SenderCase> QuestCases()
{
    // Two helper requests take an id and a flag but order them differently on the wire:
    // QUEST_HELPER sends the flag byte first and then 505, DAILY_MISSION_HELPER sends 602 first
    // and then the flag. Sharing one layout between them would break one of the two rows.
    return {
        {"QUEST_ACCEPT", [](CQMSocket& s) { return s.send_eSUB_CMD_QUEST_ACCEPT(501); }, 21, 3, PeerFields().U32(501),
         "send_eSUB_CMD_QUEST_ACCEPT : 501"},
        {"QUEST_EPISODE_COMPLETE", [](CQMSocket& s) { return s.send_eSUB_CMD_QUEST_EPISODE_COMPLETE(502, 2); }, 21, 5,
         PeerFields().U32(502).U32(2), "send_eSUB_CMD_QUEST_EPISODE_COMPLETE : 502"},
        {"QUEST_GIVE_UP", [](CQMSocket& s) { return s.send_eSUB_CMD_QUEST_GIVE_UP(503); }, 21, 6, PeerFields().U32(503),
         "send_eSUB_CMD_QUEST_GIVE_UP : 503"},
        {"QUEST_EVENT_UPDATE",
         [](CQMSocket& s) {
             // The two trailing ones are expected as a single 64-bit field, 1 in the low half and
             // 1 in the high half, which gives 0x100000001.
             return s.send_eSUB_CMD_QUEST_EVENT_UPDATE(STQuestEventInfo{504, 7, 1, 1});
         },
         21, 8, PeerFields().U32(504).U32(7).U64(0x100000001), "send_eSUB_CMD_QUEST_EVENT_UPDATE : 504 7"},
        {"QUEST_HELPER", [](CQMSocket& s) { return s.send_eSUB_CMD_QUEST_HELPER(505, 1); }, 21, 9,
         PeerFields().U8(1).U32(505), "send_eSUB_CMD_QUEST_HELPER : 505 1"},
        {"QUEST_FAIL", [](CQMSocket& s) { return s.send_eSUB_CMD_QUEST_FAIL(506); }, 21, 17, PeerFields().U32(506),
         "send_eSUB_CMD_QUEST_FAIL : 506"},
        {"DAILY_MISSION_ACCEPT", [](CQMSocket& s) { return s.send_eSUB_CMD_DAILY_MISSION_ACCEPT(601); }, 36, 2,
         PeerFields().U32(601), "send_eSUB_CMD_DAILY_MISSION_ACCEPT : 601"},
        {"DAILY_MISSION_HELPER", [](CQMSocket& s) { return s.send_eSUB_CMD_DAILY_MISSION_HELPER(602, 1); }, 36, 4,
         PeerFields().U32(602).U8(1), "send_eSUB_CMD_DAILY_MISSION_HELPER : 602 1"},
        {"WEEKLY_MISSION_REWARD", [](CQMSocket& s) { return s.send_eSUB_CMD_WEEKLY_MISSION_REWARD(3, 701); }, 50, 3,
         PeerFields().U16(3).U32(701), "send_eSUB_CMD_WEEKLY_MISSION_REWARD : 3 701"},
        {"WEEKLY_MISSION_REWARD_WEEK", [](CQMSocket& s) { return s.send_eSUB_CMD_WEEKLY_MISSION_REWARD_WEEK(2); }, 50,
         4, PeerFields().U8(2), "send_eSUB_CMD_WEEKLY_MISSION_REWARD_WEEK : 2"},
        {"INFINITE_TOWER_ENTER_CHAPTER", [](CQMSocket& s) { return s.send_eSUB_CMD_INFINITE_TOWER_ENTER_CHAPTER(4); },
         40, 2, PeerFields().U32(4), "send_eSUB_CMD_INFINITE_TOWER_ENTER_CHAPTER"},
        {"INFINITE_TOWER_ENTER_NEXT_STAGE",
         [](CQMSocket& s) { return s.send_eSUB_CMD_INFINITE_TOWER_ENTER_NEXT_STAGE(); }, 40, 3, PeerFields(),
         "send_eSUB_CMD_INFINITE_TOWER_ENTER_NEXT_STAGE"},
        {"MODE_MAZE_MATCHING_ENTER", [](CQMSocket& s) { return s.send_eSUB_CMD_MODE_MAZE_MATCHING_ENTER(5, 6); }, 51, 1,
         PeerFields().U16(5).U16(6), "send_eSUB_CMD_MODE_MAZE_MATCHING_ENTER"},
        {"MODE_MAZE_MATCHING_EXIT", [](CQMSocket& s) { return s.send_eSUB_CMD_MODE_MAZE_MATCHING_EXIT(); }, 51, 3,
         PeerFields(), "send_eSUB_CMD_MODE_MAZE_MATCHING_EXIT"},
        {"MODE_MAZE_RANKING_LIST",
         [](CQMSocket& s) {
             return s.send_eSUB_CMD_MODE_MAZE_RANKING_LIST(STIntPairFlagInfo{7, 8, 1});
         },
         51, 33, PeerFields().U32(7).U32(8).U8(1), "send_eSUB_CMD_MODE_MAZE_RANKING_LIST : 7, 8, 1"},
        {"MODE_MAZE_RANKING_REWARD",
         [](CQMSocket& s) {
             return s.send_eSUB_CMD_MODE_MAZE_RANKING_REWARD(STThreeIntInfo{{9, 10, 11}});
         },
         51, 34, PeerFields().U32(9).U32(10).U32(11), "send_eSUB_CMD_MODE_MAZE_RANKING_REWARD"},
        {"LEAGUE_INVENTORY_MOVE",
         [](CQMSocket& s)
         {
             // The numbers run from 1 to 10 in wire order, so two exchanged members would show up
             // as exchanged numbers. The widths differ along the way: four 32-bit values, two type
             // bytes, two 16-bit slots, two 64-bit serials and the flag byte, 39 bytes in all.
             STLeagueInventoryMoveInfo move;
             move.values = {1, 2};
             move.moveValueA = 3;
             move.moveValueB = 4;
             move.srcType = 5;
             move.desType = 6;
             move.srcSlot = 7;
             move.destSlot = 8;
             move.serials = {9, 10};
             move.flag = 1;
             return s.send_eSUB_CMD_LEAGUE_INVENTORY_MOVE(move);
         },
         34, 84, PeerFields().U32(1).U32(2).U32(3).U32(4).U8(5).U8(6).U16(7).U16(8).U64(9).U64(10).U8(1),
         "send_eSUB_CMD_LEAGUE_INVENTORY_MOVE"},
    };
}
} // namespace

// Defined outside the unnamed namespace, so other test sources can use the list too, while the two
// table builders stay private to this one. The list is built anew on each call and belongs to the
// caller.
std::vector<SenderCase> Testing::WorldAndQuestSenderCases()
{
    std::vector<SenderCase> cases = WorldCases();
    const std::vector<SenderCase> quests = QuestCases();
    cases.insert(cases.end(), quests.begin(), quests.end());
    return cases;
}

class WorldSendersTest : public Testing::LocalPlayerSenderTest
{
};

TEST_F(WorldSendersTest, EachWorldAndQuestSenderSendsItsCommandAndFieldsAndLogsItsLine)
{
    ExpectEachSends(Testing::WorldAndQuestSenderCases());
}

// Five senders must stop the local player's movement reports, yet only the district transport and
// the maze creation also raise the user lock. A plain move, a maze exit and a server change leave
// it at 0.
TEST_F(WorldSendersTest, WorldMovesStopTheLocalPlayersReportsAndTransportsHoldTheUserLock)
{
    struct Case
    {
        const char* name;
        std::function<bool(CQMSocket&)> send;
        // The value m_iUserLock must have right after the call, before any answer from the peer.
        int32_t userLock;
    };
    const Case kCases[] = {
        {"SendWorldMoveReq", [](CQMSocket& s) { return s.SendWorldMoveReq(10003, 0, 1); }, 0},
        {"WORLD_DISTRICT_TRANSPORT_REQ",
         [](CQMSocket& s) { return s.send_eSUB_CMD_WORLD_DISTRICT_TRANSPORT_REQ(10004, 0, 1, 2, 3); }, 1},
        {"MAZE_CREATE_REQ", [](CQMSocket& s) { return s.send_eSUB_CMD_MAZE_CREATE_REQ(20001, 0); }, 1},
        {"EXIT_MAZE_REQ", [](CQMSocket& s) { return s.send_eSUB_CMD_EXIT_MAZE_REQ(0, 0, 0, 0); }, 0},
        {"CHARATER_CHANGE_SERVER", [](CQMSocket& s) { return s.send_eSUB_CMD_CHARATER_CHANGE_SERVER(1, 2, 0); }, 0},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        // Both the player and the lock are set up again for each row, because the previous send
        // has changed them. Without the reset, the 1 left by MAZE_CREATE_REQ would still be there
        // when EXIT_MAZE_REQ expects 0.
        CMyPlayer& player = MakeLocalPlayer(7);
        CGeneral::GetInstance()->m_iUserLock = 0;
        EXPECT_TRUE(c.send(*socket));
        EXPECT_FALSE(player.MoveReport().IsAllowed());
        EXPECT_EQ(CGeneral::GetInstance()->m_iUserLock, c.userLock);
    }
}

TEST_F(WorldSendersTest, TheUserLockIsTakenEvenWhileThePacketLockHoldsTheRequest)
{
    // With the packet lock on, the request is kept back instead of sent. The user lock must still
    // be 1 straight after the call, so raising it belongs to the call itself and not to the later
    // release of the held request.
    socket->SetPacketLock(1);
    socket->send_eSUB_CMD_MAZE_CREATE_REQ(20001, 0);
    EXPECT_EQ(CGeneral::GetInstance()->m_iUserLock, 1);
    EXPECT_TRUE(socket->HasHeldRequests());
    // The second argument is the answer, and 0 declines. The packet lock is still on here, so the
    // user lock falls without waiting for the held requests to go out.
    socket->send_eSUB_CMD_MAZE_ENTER_PARTY_RES(1, 0);
    EXPECT_EQ(CGeneral::GetInstance()->m_iUserLock, 0) << "a declined entry lifts it at once";
    // Taking the packet lock off comes last, since the checks above need it on. The test then
    // waits until a message with main 0 and sub 0 has reached the peer.
    socket->SetPacketLock(0);
    ASSERT_TRUE(peer.WaitFor(0, 0));
}

TEST_F(WorldSendersTest, AnAcceptedPartyEntryLeavesTheUserLockAlone)
{
    // The lock has to start at 1: from 0, an accepting answer that wrongly cleared it would go
    // unnoticed. This is the counterpart of the declined entry above, which does clear it.
    CGeneral::GetInstance()->m_iUserLock = 1;
    socket->send_eSUB_CMD_MAZE_ENTER_PARTY_RES(1, 1);
    EXPECT_EQ(CGeneral::GetInstance()->m_iUserLock, 1);
}

TEST_F(WorldSendersTest, LeavingAMazeEndsTheArenaMatching)
{
    BattleArenaMatchState::GetInstance().SetMatchingState(BattleArenaMatchState::kMatchStarted);
    // The match state is read right after the call with no message from the peer in between, so
    // the exit sender itself must bring it from kMatchStarted to 0.
    socket->send_eSUB_CMD_EXIT_MAZE_REQ(0, 0, 0, 0);
    EXPECT_EQ(BattleArenaMatchState::GetInstance().GetMatchState(), 0);
}

TEST_F(WorldSendersTest, RequestsNamingTheLocalPlayerSendItsId)
{
    // The player must exist before the send, because the id is filled in by the sender and is not
    // an argument. The same request in the world table, made without this step, expects 0xFFFFFFFF
    // in that place.
    MakeLocalPlayer(0x1234);
    socket->send_eSUB_CMD_EVENT_SCENE_DIRECTING(5);
    const auto directing = peer.WaitFor(17, 51);
    ASSERT_TRUE(directing);
    EXPECT_EQ(directing->Fields(), PeerFields().U32(5).U32(0x1234).Data());
}

TEST_F(WorldSendersTest, AClientReportIsCutToItsFirst127Characters)
{
    // The limit applies to the text alone: the leading byte 0 is a field of its own, and 127 of
    // the 200 letters follow it.
    socket->SendClientReport(0, std::string(200, 'r'));
    const auto report = peer.WaitFor(1, 8);
    ASSERT_TRUE(report);
    EXPECT_EQ(report->Fields(), PeerFields().U8(0).Str(std::string(127, 'r')).Data());
    // A cut never leaves half of a character behind: "é" is two bytes, the 127th byte is its first.
    peer.ClearReceived();
    // The text is 126 + 2 + 4 = 132 bytes long, so it has to be cut. A plain cut at 127 would keep
    // the lone byte 0xC3, so the expected text goes back to 126 bytes. The earlier report has the
    // same main 1 and sub 8, which is why it was dropped before this one is sent.
    socket->SendClientReport(0, std::string(126, 'r') + "\xC3\xA9" + "tail");
    const auto cut = peer.WaitFor(1, 8);
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->Fields(), PeerFields().U8(0).Str(std::string(126, 'r')).Data());
}
