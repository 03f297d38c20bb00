// Other players' name plates on the online road of the shipped program: once Wren is in sight she gets her name
// plate, which the overhead renderer draws into its texture with her name as a stranger's, under her object id;
// in a league she shows its name and its two marks.
#include "GameClient/Network/Records/CharacterRecords.h"
#include "tests/EndToEnd/OnlineRoad.h"
#include "tests/Support/LoginRoadServer.h"
#include "tests/Support/PeerRecord.h"
#include "tests/Support/ProtocolPeer.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
constexpr int16_t kWrensDistrict = 2;

class HudPlayerPlatesRoadTest : public Testing::OnlineRoad
{
protected:
    void SetUp() override
    {
        Serve(kWrensDistrict);
    }
};

TEST_F(HudPlayerPlatesRoadTest, AnotherPlayerInSightGetsHerNamePlateDrawnWithHerName)
{
    peer.OnMessage(4, 6, [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   { to.Send(4, 17, Testing::PeerRecord(Testing::LoginRoad::OtherPlayer())); });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/hud-player-plates.txt"));
    const Testing::ConsoleOnFailure console{result};
    Testing::ExpectExit(result, 0);
    ASSERT_TRUE(Testing::Contains(result, "CreatePlayer>> 77(Wren)"));
    EXPECT_FALSE(Testing::Contains(result, "no plate for")) << "every plate's texture and quad are made";
    EXPECT_EQ(Testing::Count(result, "[player] HeadUpStat: SetStatText(u\"\", u\"\", u\"\", u\"Wren\", u\"\", 1, u\"\", "
                                     "u\"\", 77)"),
              1u)
        << "her plate, drawn once, with her name and the stranger's relation";
}

TEST_F(HudPlayerPlatesRoadTest, AnotherPlayersLeagueShowsOnHerPlateWithItsNameAndItsTwoMarks)
{
    STCharInfoEx wren = Testing::LoginRoad::OtherPlayer();
    // The sample's league marks 51 (symbol) and 52 (background), low half first.
    wren.league = {12, u"Oaks", 51u | (52u << 16)};
    peer.OnMessage(4, 6, [wren](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   { to.Send(4, 17, Testing::PeerRecord(wren)); });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/hud-player-plates.txt"));
    const Testing::ConsoleOnFailure console{result};
    Testing::ExpectExit(result, 0);
    ASSERT_TRUE(Testing::Contains(result, "CreatePlayer>> 77(Wren)"));
    EXPECT_EQ(Testing::Count(result, "[player] HeadUpStat: SetStatText(u\"OakSun.png\", u\"\", u\"\", u\"Wren\", "
                                     "u\"Oaks\", 1, u\"\", u\"OakField.png\", 77)"),
              1u)
        << "her league's symbol first and its background after the echelon icon, and its name";
}

// The local player's own plate shows the display titles it equipped (the last two of the equip answer), not the
// effect titles worn with them: the sample title 7001 as the first display title.
TEST_F(HudPlayerPlatesRoadTest, TheOwnPlateShowsTheEquippedDisplayTitle)
{
    peer.OnMessage(3, 35,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       to.Send(3, 35, Testing::PeerRecord(STTitleListInfo{0, {7001}, {}}));
                       to.Send(3, 37, Testing::PeerRecord(STTitleUpdateInfo{{0, 0, 7001, 0}, 1}));
                   });
    peer.OnMessage(4, 6, [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   { to.Send(4, 17, Testing::PeerRecord(Testing::LoginRoad::OtherPlayer())); });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/hud-player-plates.txt"));
    const Testing::ConsoleOnFailure console{result};
    Testing::ExpectExit(result, 0);
    const std::string me = std::to_string(Testing::LoginRoad::kCharacterId);
    EXPECT_TRUE(Testing::Contains(result, "[player] HeadUpStat: SetStatText(u\"\", u\"Marsh Walker\", u\"\", "
                                          "u\"Rowan\", u\"\", 0, u\"\", u\"\", " +
                                              me + ")"))
        << "the own plate, with the display title and the own relation";
}

// The own character is built from the record the server sends for it, as another player is from hers: its league
// shows on its own plate, and its echelon, shop, hit points and promotion are the record's.
TEST_F(HudPlayerPlatesRoadTest, TheOwnCharacterTakesItsLeagueEchelonShopAndVitalsFromItsRecord)
{
    server.ownRecord = [](STMyCharInfoEx& own)
    {
        own.league = {12, u"Oaks", 51u | (52u << 16)};
        own.echelonId = 4;
        own.echelonValue = 450;
        // A shop that is not open keeps the player's own plate.
        own.privateShop = {0, u"Fine wares"};
        own.stats.gauge[0] = 640;
        own.stats.gaugeMax[0] = 900;
        own.base.grade = 1;
        own.level = 9;
    };
    // The own plate is drawn once the titles arrive; their update leaves no title worn.
    peer.OnMessage(3, 35,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       to.Send(3, 35, Testing::PeerRecord(STTitleListInfo{0, {7001}, {}}));
                       to.Send(3, 37, Testing::PeerRecord(STTitleUpdateInfo{{0, 0, 7001, 0}, 1}));
                   });
    peer.OnMessage(4, 6,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   { to.Send(4, 17, Testing::PeerRecord(Testing::LoginRoad::OtherPlayer())); });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/hud-player-plates.txt"));
    const Testing::ConsoleOnFailure console{result};
    Testing::ExpectExit(result, 0);
    const std::string me = std::to_string(Testing::LoginRoad::kCharacterId);
    EXPECT_TRUE(Testing::Contains(result, "CreatePlayer>> " + me + "(Rowan)")) << "built from its record";
    EXPECT_TRUE(Testing::Contains(result, "[player] HeadUpStat: SetStatText(u\"OakSun.png\", u\"Marsh Walker\", u\"\", "
                                          "u\"Rowan\", u\"Oaks\", 0, u\"\", u\"OakField.png\", " +
                                              me + ")"))
        << "the own plate shows the league's marks and name";
    const std::string line = Testing::LineStartingWith(Testing::Console(result), "MyCharacter>> ");
    EXPECT_NE(line.find("name(Rowan) level(9) promotion(1) hp(640/900) title(0, 0) league(12, Oaks) "
                        "echelon(4, 450) shop(0, Fine wares) authority(0)"),
              std::string::npos)
        << line;
    EXPECT_NE(line.find("built(1)"), std::string::npos) << line;
}
} // namespace
