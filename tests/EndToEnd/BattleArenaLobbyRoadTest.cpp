// The battle arena's windows on the online road. In the gate district the level-60 player opens the lobby with the
// quick menu's arena button: the lobby lists the arena with its entries, asks for its ranking, and its match
// button's confirmation queues the player; the server's answer opens the matching wait, whose cancel asks to
// leave the queue, and the server's answer ends the wait. In the arena maze a found match loads the score board
// and the kill feed: the first kill loads the feed and shows no line, the match's state fills the board, the
// shortcut key collapses it; the end of the match opens the result, and closing it leaves the arena.
#include "GameClient/Network/Records/ArenaRecords.h"
#include "GameClient/Network/Records/CharacterRecords.h"
#include "GameClient/Network/Records/CommonRecords.h"
#include "GameClient/Network/Records/PartyRecords.h"
#include "GameClient/Network/Records/WorldRecords.h"
#include "tests/EndToEnd/OnlineMazeRoad.h"
#include "tests/Support/LoginRoadServer.h"
#include "tests/Support/PeerRecord.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace BattleArenaLobbyRoadTests
{
// Scripts the server's half of two arena roads as message handlers, then plays the client once per
// test and judges it by its log and by the messages the server received. Each fixture prepares the
// served character before calling Serve, and each test registers its handlers before Play and
// checks after Play has returned its result. The handlers reply to a client message instead of
// waiting a fixed time, so the client's own requests set the pace of the exchange.
constexpr int16_t kGateDistrict = 4;
constexpr int16_t kArenaMaze = 20021;
constexpr uint16_t kArena = 1;
constexpr uint32_t kArenaOperation = 28203;
constexpr uint8_t kArenaLevel = 60;
// Signed copies of the ids, as the arena records hold them; the death record takes them cast back
// to unsigned. At namespace scope the handlers can use them without a capture.
const int32_t kMe = static_cast<int32_t>(Testing::LoginRoad::kCharacterId);
const int32_t kWren = static_cast<int32_t>(Testing::LoginRoad::kOtherPlayerId);

class BattleArenaLobbyRoadTest : public Testing::OnlineRoad
{
protected:
    void SetUp() override
    {
        server.weaponItemId = Testing::kSampleWarriorWeapon;
        server.ownRecord = [](STMyCharInfoEx& own) { own.level = kArenaLevel; };
        Serve(kGateDistrict);
    }
};

class BattleArenaMatchRoadTest : public Testing::OnlineRoad
{
protected:
    void SetUp() override
    {
        // Set for the maze only; the district fixture leaves the server's default.
        server.worldKind = 1;
        server.weaponItemId = Testing::kSampleWarriorWeapon;
        server.ownRecord = [](STMyCharInfoEx& own) { own.level = kArenaLevel; };
        Serve(kArenaMaze);
    }
};

TEST_F(BattleArenaLobbyRoadTest, TheLobbyQueuesThePlayerAfterItsConfirmationAndTheWaitsCancelLeavesTheQueue)
{
    // A zero in the first field accepts the request; a refusal carries the id of its text there.
    peer.OnMessage(51, 1,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   { to.Send(51, 1, Testing::PeerRecord(ArenaMatchingEnterInfo{0, 0, 0})); });
    // The leave names the own character, so it ends this player's wait and not just another
    // participant's place.
    peer.OnMessage(51, 3,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   { to.Send(51, 3, Testing::PeerRecord(STLeaveInfo{0, kMe, 0})); });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/arena-lobby.txt"));
    const Testing::ConsoleOnFailure console{result};
    Testing::ExpectExit(result, 0);
    Testing::ExpectLog(result,
                       {{"[player] GameContainer: SetBattleArenaList([array])", "the lobby lists the contents"},
                        {"[player] GameContainer: SetEnabledMatchBtn(", "the matchable arena sets the button"}});
    const auto ranking = peer.ReceivedOf(51, 33);
    // Stops the test here when the count is wrong, because the next lines index the first message.
    ASSERT_EQ(ranking.size(), 1u);
    STIntPairFlagInfo rankingRequest;
    ASSERT_TRUE(Testing::ReadPeerRecord(ranking[0], rankingRequest));
    EXPECT_EQ(rankingRequest.valueA, kMe);
    EXPECT_EQ(static_cast<uint32_t>(rankingRequest.valueB), kArenaOperation);
    const auto queued = peer.ReceivedOf(51, 1);
    ASSERT_EQ(queued.size(), 1u) << "the confirmation's first button queues the player once";
    Testing::PeerReader fields = queued[0].Reader();
    EXPECT_EQ(fields.U16(), kArena);
    // This message carries the operation in 16 bits, while the ranking request above holds it in a
    // 32-bit field. 28203 fits in 16 bits, so the mask leaves it unchanged.
    EXPECT_EQ(fields.U16(), kArenaOperation & 0xFFFF);
    // The search text ends at the opening quote, so the wording of the waiting text is free to
    // change.
    EXPECT_TRUE(Testing::Contains(result, "SetMatchingState(1, u\"")) << "the wait opens waiting";
    EXPECT_EQ(peer.ReceivedOf(51, 3).size(), 1u) << "the cancel's first button leaves the queue";
    EXPECT_TRUE(Testing::Contains(result, "SetMatchingState(4, u\"The matching ended.\")"));
}

TEST_F(BattleArenaMatchRoadTest, TheMatchsBoardAndFeedShowTheFightAndClosingTheResultLeavesTheArena)
{
    peer.OnMessage(17, 34,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       ArenaMatchCompleteInfo match;
                       match.mazeId = static_cast<uint16_t>(kArenaMaze);
                       // Four members are matched, but only Wren also gets a player record below;
                       // 53 and 54 exist just as entries of the match.
                       for (int32_t id : {kMe, kWren, 53, 54})
                       {
                           ArenaMemberInfo member;
                           member.memberId = id;
                           member.name = u"Member";
                           match.members.push_back(member);
                       }
                       to.Send(51, 5, Testing::PeerRecord(match));
                       to.Send(4, 17, Testing::PeerRecord(Testing::LoginRoad::OtherPlayer()));
                   });
    // The client's own 51/33 request is the cue for the fight: state, death and result leave in
    // this order, on one connection.
    peer.OnMessage(51, 33,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       // The third and fourth values are the scores, here 1 to 0. The last two are
                       // times: 160 - 100 leaves 60 seconds.
                       OperationInfo state{{0, 0, 1, 0, 100, 160}, {}};
                       // The tags in her name test that the board shows them as written. Her count
                       // of 1 is the score expected in her row.
                       state.members.push_back(OperationMemberInfo{.memberId = kWren, .name = u"<b>Wren</b>", .count = 1});
                       state.members.push_back(OperationMemberInfo{.memberId = kMe, .name = u"Rowan"});
                       to.Send(51, 17, Testing::PeerRecord(state));
                       // The one who died comes first and the killer second, the reverse of the
                       // feed's line, which starts with Wren.
                       to.Send(3, 65, Testing::PeerRecord(STPlayerDeathInfo{static_cast<uint32_t>(kMe),
                                                                            static_cast<uint32_t>(kWren), 0}));
                       OperationResultInfo wren;
                       wren.memberId = kWren;
                       wren.value16 = 1;
                       wren.name = u"Wren";
                       OperationResultInfo mine;
                       mine.memberId = kMe;
                       // This value is the rank: the 2 here is what SetMyRank(2) expects below.
                       mine.value16 = 2;
                       mine.name = u"Rowan";
                       to.Send(51, 19, Testing::PeerRecord(OperationKillList{{wren, mine}, 1}));
                   });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/arena-battle.txt"));
    const Testing::ConsoleOnFailure console{result};
    Testing::ExpectExit(result, 0);
    Testing::ExpectLog(result, {{"SetBattleScore(0, 0, ", "the board's first row"},
                                {"u\"<b>Wren</b>\", 1, false)", "her name as plain text, her score"},
                                {"SetExtendMode(false, 0)", "the shortcut collapses the board"},
                                {"SetExtendMode(true, 2)", "the match's first state extends it with its members"},
                                {"AddKillAlarm(u\"Wren\", 1, u\"Rowan\", 1)", "the killer first"},
                                {"SetMyRank(2)"},
                                {"SetHottime(true)"}});
    const auto left = peer.ReceivedOf(17, 35);
    ASSERT_EQ(left.size(), 1u) << "closing the result leaves the arena";
    STExitMazeRequest exitRequest;
    // Starts at 1 so that the expected 0 can only come from the message itself.
    uint8_t exitFlag = 1;
    ASSERT_TRUE(Testing::ReadPeerRecord(left[0], exitRequest, exitFlag));
    EXPECT_EQ(exitRequest.values, (std::array<int32_t, 3>{0, 0, 0}));
    EXPECT_EQ(exitFlag, 0u);
    EXPECT_TRUE(Testing::Contains(result, "u\"You leave the arena.\"")) << "the way-out box";
}
} // namespace BattleArenaLobbyRoadTests
