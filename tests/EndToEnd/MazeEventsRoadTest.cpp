// The maze's messages on the online road: a party member without a weapon answers the entry vote with no, the
// client refuses a battle zone outside the configured servers, goes into the maze that the server's map and start
// name, hands the maze's events to the scene script and shows the refusal of a busy party in its error box.
#include "GameClient/Network/Records/CommonRecords.h"
#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/Network/Records/WorldRecords.h"
#include "tests/EndToEnd/OnlineRoad.h"
#include "tests/Support/LoginRoadServer.h"
#include "tests/Support/PeerRecord.h"
#include "tests/Support/ProtocolPeer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace
{
// The test maze of the sample tables, its boss sector box and its gate (a portal box of the test world).
constexpr uint16_t kEventsMaze = 10001;
constexpr int32_t kEventsBossSector = 20;
constexpr int32_t kEventsPortal = 21;
// The interaction box beside the start, whose interactive object the maze makes.
constexpr uint32_t kEventsInteraction = 2;
constexpr int32_t kPartyBusy = 55054;

STEnterBattleZoneInfo BattleZone(const std::string& host, uint16_t port, int32_t result)
{
    STEnterBattleZoneInfo zone;
    zone.head.serverAddress = host;
    zone.head.serverPort = port;
    zone.result = result;
    return zone;
}

class MazeEventsRoadTest : public Testing::OnlineRoad
{
protected:
    void SetUp() override
    {
        Serve(2);
    }
};

TEST_F(MazeEventsRoadTest, TheClientEntersTheMazeTheServerNamesAndHandsItsEventsToTheSceneScript)
{
    // Once the district has loaded the party votes on the maze; the answer brings a battle zone on a host the
    // configuration does not name, then the maze's map and start.
    auto asked = std::make_shared<std::atomic<bool>>(false);
    peer.OnMessage(4, 6,
                   [asked](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       if (!asked->exchange(true)) to.Send(17, 71, Testing::PeerRecord(STIntByteResult{kEventsMaze, 0}));
                   });
    peer.OnMessage(17, 72,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       to.Send(17, 66, Testing::PeerRecord(BattleZone("10.9.9.9", 25001, 0)));
                       STObjectInOutInfo start;
                       start.mapId = kEventsMaze;
                       start.position = {1.0f, 2.0f, 3.0f};
                       start.yaw = 90.0f;
                       to.Send(17, 68, Testing::PeerRecord(start));
                   });
    peer.OnMessage(17, 34,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       to.Send(17, 84, Testing::PeerRecord(STMazeGateOpenInfo{1, {}}));
                       to.Send(17, 83, Testing::PeerRecord(STIntListInfo{{kEventsBossSector, 999}}));
                       to.Send(17, 85, Testing::PeerFields().U32(1).U32(0).U32(kEventsPortal));
                       to.Send(17, 81, Testing::PeerRecord(STMazeModeNotice{2, 1, 0.0f}));
                       to.Send(17, 81, Testing::PeerRecord(STMazeModeNotice{71, 0, 0.5f}));
                       to.Send(17, 87, Testing::PeerRecord(STInteractionInfo{1, 0, kEventsInteraction, 0}));
                       to.Send(17, 88, Testing::PeerRecord(STTwoIntInfo{3, 4}));
                       // A moment later, once the player script has looked at the notices and the gauge.
                       std::this_thread::sleep_for(std::chrono::milliseconds(1500));
                       to.Send(17, 66, Testing::PeerRecord(BattleZone("127.0.0.1", 25001, kPartyBusy)));
                   });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/mazeevents.txt"));
    const Testing::ConsoleOnFailure console{result};
    Testing::ExpectExit(result, 0);

    EXPECT_TRUE(Contains(result, "u\"Enter Test Field (Lv.0, Normal) with the party?\""))
        << "a member's vote names the maze, its level and its difficulty";
    const auto answers = peer.ReceivedOf(17, 72);
    ASSERT_EQ(answers.size(), 1u);
    Testing::PeerReader answer = answers.front().Reader();
    EXPECT_EQ(answer.U32(), kEventsMaze);
    EXPECT_EQ(answer.U8(), 0) << "a member without a weapon cannot agree";
    Testing::ExpectLog(result, {{"[chat] You need a weapon to enter the maze."},
                                {"receive_eSUB_CMD_MAZE_ENTER_BATTLE_ZONE>> refused peer(10.9.9.9:25001): host not "
                                 "configured",
                                 ""}});
    EXPECT_FALSE(Contains(result, "ConnectGame>> 10.9.9.9")) << "no connection to a server outside the set";
    EXPECT_TRUE(Contains(result, "GetMyPlayer()->SetEnableInputProcess(FALSE) => from "
                                 "'receive_eSUB_CMD_MAZE_ENTER_RES( XPacket& xPacket )' "));
    EXPECT_EQ(peer.ReceivedOf(17, 34).size(), 1u) << "the maze of the server's map has loaded";
    for (const char* line : {"[script] OnEnterAgain true", "[script] OnSectorClearInfoFromServer 20",
                             "[script] OnPortalEnableFromServer 21", "[script] OnDefenceMode 2", "[script] OnInteractionEnable 2 false",
                             "[script] OnMonsterProcessHP 3 4"})
        EXPECT_TRUE(Contains(result, line)) << "missing: " << line;
    EXPECT_FALSE(Contains(result, "OnSectorClearInfoFromServer 999")) << "an id that names no sector";
    Testing::ExpectLog(result, {{"SetNotics(u\"\", u\"Defend the gate!\")"},
                                {"ShowMonsterSkillGauge(0, 0, 0.500000, u\"The boss gathers its strength: 50%\")"},
                                {"ERROR", "the busy party's refusal in its error box"},
                                {"Your party is already in a maze.", "the text of another code than its own"}});
}
} // namespace
