// The world mode on the online road into maze 30031, where the world modes place their prefabs: the server starts
// the marsh siege (main 48, sub 1): its notice shows and the marsh gate stands; the player's chat line "result" is
// the server's cue for the mode's result naming Wren (sub 3): her notice shows and the banner replaces the gate;
// "ranking" is the cue for the raid ranking result (sub 4): the chat shows the heading and a line per rank, and the
// result window opens with the two ranked players.
#include "GameClient/Network/Records/WorldRecords.h"
#include "tests/EndToEnd/OnlineMazeRoad.h"
#include "tests/Support/PeerRecord.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
constexpr int16_t kWorldModeMaze = 30031;
constexpr int32_t kMarshSiege = 71;

class WorldModeRoadTest : public Testing::OnlineRoad
{
protected:
    void SetUp() override
    {
        server.worldKind = 1;
        server.weaponItemId = Testing::kSampleWarriorWeapon;
        Serve(kWorldModeMaze);
    }
};

TEST_F(WorldModeRoadTest, TheSiegesNoticesAndPrefabsFollowTheServerAndItsRankingOpensTheResultWindow)
{
    peer.OnMessage(17, 34,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       // The server's clock 10 minutes and 59 seconds before the siege ends.
                       to.Send(4, 3, Testing::PeerRecord(STServerTimeInfo{4000000000 - 659}));
                       to.Send(48, 1,
                               Testing::PeerRecord(WorldModeStateInfo{kMarshSiege, 0, 4000000000, 0, u""}));
                   });
    peer.OnMessage(7, 1,
                   [](const Testing::PeerMessage& message, Testing::ProtocolPeer& to)
                   {
                       STByteWTextInfo line;
                       Testing::ReadPeerRecord(message, line);
                       const std::u16string& cue = line.text;
                       if (cue == u"result")
                           to.Send(48, 3, Testing::PeerRecord(WorldModeResultInfo{kMarshSiege, 0, u"Wren", 0, 1}));
                       if (cue == u"ranking")
                           to.Send(48, 4,
                                   Testing::PeerRecord(RaidRankerList{
                                       {District6RankerInfo{u"Wren", 1, 1234567, {3, 0, 42}},
                                        District6RankerInfo{u"Rowan", 2, 5000000000, {1, 0, 40}}}}));
                   });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/world-mode.txt"));
    const Testing::ConsoleOnFailure console{result};
    Testing::ExpectExit(result, 0);
    const std::string text = Testing::Console(result);
    for (const char* handled : {"receive_eSUB_CMD_WORLD_MODE_BEGIN", "receive_eSUB_CMD_WORLD_MODE_FINISH",
                                "receive_eSUB_CMD_RAID_RANKING_RESULT"})
        EXPECT_NE(text.find(handled), std::string::npos) << handled;

    // The start: its notice, the minimap's district alarm and the gate (two entities) in the special maze.
    const size_t start = text.find("[player] waited GameContainer: SetCasualraidNotics(u\"The marsh siege has begun!\"");
    EXPECT_NE(start, std::string::npos);
    EXPECT_NE(text.find("WorldModeState>> mode(71) state(0) applied(1) slot(0) prefab(World/Prefabs/WM_MarshGate) "
                        "objects(2)"),
              std::string::npos);
    // The result names Wren; its notice's schedule replaces the gate by the banner.
    EXPECT_NE(text.find("[player] waited GameContainer: SetCasualraidNotics(u\"Wren struck the final blow!\"", start),
              std::string::npos);
    EXPECT_NE(text.find("WorldModeState>> mode(71) state(0) applied(1) slot(0) prefab(World/Prefabs/WM_MarshBanner) "
                        "objects(1)"),
              std::string::npos);

    // The minimap's district alarm: hidden when the minimap came, shown by the start, hidden by the result.
    const size_t alarms = text.find("[player] calls GameContainer SetVisibleDistrictAlarm 3\n"
                                    "[player] GameContainer: SetVisibleDistrictAlarm(false)\n"
                                    "[player] GameContainer: SetVisibleDistrictAlarm(true)\n"
                                    "[player] GameContainer: SetVisibleDistrictAlarm(false)\n");
    EXPECT_NE(alarms, std::string::npos);
    // Its text: its own when shown, the minutes left under the pointer, its own again at rest.
    const std::string rest = "[player] GameContainer: SetDistrictAlarm(u\"The marsh siege\")\n";
    EXPECT_TRUE(Testing::Contains(result, "[player] calls GameContainer SetDistrictAlarm 3\n" + rest +
                                              "[player] GameContainer: SetDistrictAlarm(u\"The marsh siege: 10 min "
                                              "left\")\n" + rest));

    // The ranking: the chat's heading and rank lines with the grouped scores; the result window (a child movie of
    // the container) loaded, its static texts, and its two lines, drawn when it opens and again once its opening
    // is done.
    const size_t heading = text.find("[chat] Raid ranking\n");
    ASSERT_NE(heading, std::string::npos);
    const size_t first = text.find("[chat] 1st [Wren] 1,234,567\n", heading);
    EXPECT_NE(first, std::string::npos);
    EXPECT_NE(text.find("[chat] 2nd [Rowan] 5,000,000,000\n", first), std::string::npos);
    EXPECT_TRUE(Testing::Contains(result, "GameContainer: SetText(u\"District 6 Ranking\", u\"Rank\", u\"Class\", "
                                          "u\"Name\", u\"Level\", u\"Score\", u\"Raid ranking\")"));
    const std::string lines = "[player] GameContainer: SetDisctict6Ranking(0, 3, 42, u\"Wren\", u\"1234567\")\n"
                              "[player] GameContainer: SetDisctict6Ranking(1, 1, 40, u\"Rowan\", u\"5000000000\")\n";
    EXPECT_TRUE(Testing::Contains(result, "[player] calls GameContainer SetDisctict6Ranking 4\n" + lines + lines));
}
} // namespace
