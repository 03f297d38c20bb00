// The maze entrances on the online road, in the gate district (district 4). The armed player stands in the maze gate far to the west
// (portal 51), whose entrance opens with the gate's list (the test maze in slot 0 of the first difficulty) and its
// progress line (step 1 of 5 without share points), and locks the player's input; its keys W, A, S, D and space move
// its selection while the other keys still work (the skill window opens by its key); the enter button asks the
// server to make the maze (main 4, sub 65) with the gate's box, and the entrance closes and gives the input back.
// North of it lies the casual raid gate (portal 52): the server tells its time with its heartbeats, the player stands in it,
// the raid entrance loads its movie, plays the maze's entrance sound and shows the raid of the game day, and its
// enter button asks for the day's base maze; its matching button asks for a party for the day's maze instead.
// Asked for automatic party matching in the maze gate, the server's answer opens the party's wait window: Escape
// cancels a waiting one; a matched party's window marks its leader and closes itself, without leaving, 15 seconds
// after its ten-second count.
#include "GameClient/Network/Records/PartyRecords.h"
#include "tests/EndToEnd/OnlineMazeRoad.h"
#include "tests/Support/LoginRoadServer.h"
#include "tests/Support/PeerRecord.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{
constexpr int16_t kGateDistrict = 4;
constexpr uint32_t kGateBox = 23;
constexpr uint32_t kTestMaze = 10001;

constexpr uint32_t kRaidGateBox = 24;
constexpr uint32_t kRaidMaze = 10101;
// Monday, 28 December 2026, 10:00 UTC; the raid is the same every day.
constexpr uint64_t kServerTime = 1798452000;

// The server's answer to the automatic party matching: a party of the character alone, 60 seconds to wait.
void AnswerMatchingWithThePlayerAlone(Testing::ProtocolPeer& peer)
{
    peer.OnMessage(18, 48,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       STPartyMatchingEnterInfo matching;
                       matching.members[0].charId = Testing::LoginRoad::kCharacterId;
                       matching.members[0].name = Testing::LoginRoad::kCharacterName;
                       matching.value2 = 60;
                       to.Send(18, 48, Testing::PeerRecord(matching));
                   });
}

// The matching was asked for once, for the maze through its gate's box.
void ExpectMatchingAskedFor(Testing::ProtocolPeer& peer, uint32_t maze, uint32_t box)
{
    const auto asked = peer.ReceivedOf(18, 48);
    ASSERT_EQ(asked.size(), 1u) << "the matching is asked for once";
    Testing::PeerReader fields = asked[0].Reader();
    EXPECT_EQ(fields.U32(), maze);
    EXPECT_EQ(fields.U32(), box);
}

class MazeEntranceRoadTest : public Testing::OnlineRoad
{
protected:
    void SetUp() override
    {
        server.weaponItemId = Testing::kSampleWarriorWeapon;
        // Inside the west gate of the district.
        server.startPosition = {-2000.0f, 0.0f, 3.0f};
        Serve(kGateDistrict);
    }
};

class RaidEntranceRoadTest : public Testing::OnlineRoad
{
protected:
    void SetUp() override
    {
        server.weaponItemId = Testing::kSampleWarriorWeapon;
        // Inside the raid gate.
        server.startPosition = {-2000.0f, 410.0f, 3.0f};
        Serve(kGateDistrict);
    }
};

TEST_F(MazeEntranceRoadTest, TheGateOpensItsEntranceWhoseEnterButtonAsksForTheMazeAndClosesIt)
{
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/maze-entrance.txt"));
    const Testing::ConsoleOnFailure console{result};
    Testing::ExpectExit(result, 0);
    Testing::ExpectLog(
        result,
        {{"[player] waited GameContainer: MazeOnOff(true, 0)", "the entrance opens"},
         {"[player] calls GameContainer SetMazeList 1"},
         {"[player] GameContainer: SetMazeList(0, 0, false, u\"\", u\"Test Field\", u\"Lv.1\", true, true, 0, true)",
          "the test maze, open to the player, who has its level 1"},
         {"[player] GameContainer: SetTotalProgressText(u\"West Maze Gate\", u\"Step 1/5 0%\")"},
         {"bOpen:true", "the player's input is locked while the entrance is open"},
         {"[player] waited GameContainer: LeftKey()", "the key A moves the selection left"},
         {"[player] waited GameContainer: SetSkillKeyText(", "the skill key is not swallowed"}});
    const auto asked = peer.ReceivedOf(4, 65);
    ASSERT_EQ(asked.size(), 1u) << "the enter button asks for the maze once";
    EXPECT_TRUE(Testing::Contains(result, "send_eSUB_CMD_MAZE_CREATE_REQ : " + std::to_string(kTestMaze) + ", " +
                                std::to_string(kGateBox)));
    Testing::ExpectLog(
        result, {{"[player] waited GameContainer: MazeOnOff(false, 0)", "and the entrance closes"}, {"bOpen:false"}});
}

TEST_F(RaidEntranceRoadTest, TheRaidGateShowsTheRaidOfTheDayAndItsEnterButtonAsksForTheDaysBaseMaze)
{
    peer.EchoHeartbeats([](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                        { to.Send(4, 3, Testing::PeerFields().U64(kServerTime)); });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/raid-entrance.txt"));
    const Testing::ConsoleOnFailure console{result};
    Testing::ExpectExit(result, 0);
    Testing::ExpectLog(
        result, {{"[player] waited GameContainer: SetMazeInfo(1, 0, u\"Reed Raid\", ", "the raid's information panel"},
                 {"[player] GameContainer: SetMazeList(1, 0, u\"Normal\", false, u\"Reed Raid\", u\"Lv.0\", true, "
                  "true, 0, true, u\"Reed\")",
                  "the portal's maze of the day with its element's name"},
                 {"[player] GameContainer: SetVisible(true)"},
                 {"GameSoundSystem::PlayEvent2D>> UI/Maze/Raid_Gate", "the maze's entrance sound"}});
    ASSERT_EQ(peer.ReceivedOf(4, 65).size(), 1u) << "the enter button asks for the maze once";
    EXPECT_TRUE(Testing::Contains(result, "send_eSUB_CMD_MAZE_CREATE_REQ : " + std::to_string(kRaidMaze) + ", " +
                                std::to_string(kRaidGateBox)));
    EXPECT_TRUE(Testing::Contains(result, "[player] GameContainer: SetVisible(false)")) << "and the entrance closes";
}

TEST_F(RaidEntranceRoadTest, TheRaidsMatchingButtonAsksForAPartyForTheDaysMazeAndTheEnterButtonWaits)
{
    peer.EchoHeartbeats([](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                        { to.Send(4, 3, Testing::PeerFields().U64(kServerTime)); });
    AnswerMatchingWithThePlayerAlone(peer);
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/raid-matching.txt"));
    const Testing::ConsoleOnFailure console{result};
    Testing::ExpectExit(result, 0);
    ExpectMatchingAskedFor(peer, kRaidMaze, kRaidGateBox);
    EXPECT_TRUE(Testing::Contains(result, "[player] waited GameContainer: MazeKeyDisable(false)")) << "the wait window opened";
    EXPECT_TRUE(peer.ReceivedOf(4, 65).empty()) << "the enter button waits for the matching";
}

TEST_F(MazeEntranceRoadTest, MatchingFromTheEntranceOpensTheWaitWindowAndEscapeCancelsIt)
{
    AnswerMatchingWithThePlayerAlone(peer);
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/maze-matching.txt"));
    const Testing::ConsoleOnFailure console{result};
    Testing::ExpectExit(result, 0);
    ExpectMatchingAskedFor(peer, kTestMaze, kGateBox);
    EXPECT_TRUE(Testing::Contains(result, "[player] waited GameContainer: MazeKeyDisable(false)")) << "the wait window took the keys";
    EXPECT_TRUE(peer.ReceivedOf(4, 65).empty()) << "the enter button waits for the matching";
    EXPECT_EQ(peer.ReceivedOf(18, 49).size(), 1u) << "Escape cancelled the matching through the wait window";
    EXPECT_TRUE(Testing::Contains(result, "[player] waited GameContainer: MazeKeyDisable(true)")) << "and the keys came back";
}

TEST_F(MazeEntranceRoadTest, AMatchedPartyMarksItsLeaderDisablesTheCancelAndItsWindowClosesItselfWithoutLeaving)
{
    constexpr uint32_t kWren = 77;
    // -1 until the matching is asked for; then the heartbeats since.
    const auto heartbeats = std::make_shared<int>(-1);
    peer.OnMessage(18, 48,
                   [heartbeats](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       STPartyMatchingEnterInfo matching;
                       matching.members[0].charId = Testing::LoginRoad::kCharacterId;
                       matching.members[0].name = Testing::LoginRoad::kCharacterName;
                       matching.members[1].charId = kWren;
                       matching.members[1].name = u"Wren";
                       matching.value2 = 60;
                       to.Send(18, 48, Testing::PeerRecord(matching));
                       *heartbeats = 0;
                   });
    peer.EchoHeartbeats(
        [heartbeats](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
        {
            if (*heartbeats < 0 || ++*heartbeats != 2) return;
            to.Send(18, 52, Testing::PeerFields().U32(kWren));
        });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/maze-matching-wait.txt"));
    const Testing::ConsoleOnFailure console{result};
    Testing::ExpectExit(result, 0);
    ASSERT_EQ(peer.ReceivedOf(18, 48).size(), 1u);
    Testing::ExpectLog(result, {{"[player] waited GameContainer: SetLeader(1, true)", "Wren's row leads"},
                                {"[player] waited GameContainer: cancelBtnEnable(false)", "the matched party stays"},
                                {"[player] waited GameContainer: SetTime(u\"0:10 s\")", "ten seconds to go"},
                                {"[player] waited GameContainer: MazeKeyDisable(true)", "the window closed itself"}});
    EXPECT_TRUE(peer.ReceivedOf(18, 49).empty()) << "closing the matched window leaves nothing";
}
} // namespace
