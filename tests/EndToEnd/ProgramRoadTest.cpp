// The two roads of the shipped program, each played by the sample root's own player script: offline, the
// test-client mode goes from the intro to the test world with the test character; online, against the
// protocol peer, the player logs in, chooses a server, creates and selects a character, enters the world and
// quits from it.
#include "GameClient/Network/Records/BattleRecords.h"
#include "GameClient/Network/Records/CharacterRecords.h"
#include "GameClient/Network/Records/CommonRecords.h"
#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/Network/Records/LeagueRecords.h"
#include "GameClient/Network/Records/MovementRecords.h"
#include "GameClient/Network/Records/ShopRecords.h"
#include "GameClient/Network/Records/WorldRecords.h"
#include "GameClient/System/ProgramHooks.h"
#include "tests/EndToEnd/SampleClient.h"
#include "tests/Support/LoginRoadServer.h"
#include "tests/Support/PeerRecord.h"
#include "tests/Support/ProtocolPeer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <bit>
#include <cmath>
#include <cstdio>
#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace
{
using Names = std::vector<std::string>;

// The music the road starts, in order ("FMOD BGM : <name> Sound Event is Playing.").
Names MusicStarted(const Testing::ProgramResult& result)
{
    const std::string text = Console(result);
    const std::regex playing("FMOD BGM : (\\S+) Sound Event is Playing\\.");
    Names names;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), playing); it != std::sregex_iterator(); ++it)
        names.push_back((*it)[1].str());
    return names;
}

// The hooks the road says are unbound although they do not wait for a subsystem ("<owner>::<hook> is not bound"):
// a hook whose subsystem exists is called directly, so it never says so.
Names UnboundHooksThatDoNotWait(const Testing::ProgramResult& result)
{
    const std::string text = Console(result);
    const std::regex unbound("(\\w+)::(\\w+) is not bound");
    Names names;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), unbound); it != std::sregex_iterator(); ++it)
        if (!FindWaitingHook((*it)[1].str(), (*it)[2].str())) names.push_back((*it)[0].str());
    return names;
}

void ExpectLines(const Testing::ProgramResult& result, std::initializer_list<const char*> lines)
{
    for (const char* line : lines)
        EXPECT_TRUE(Contains(result, line)) << "missing: " << line;
}

TEST(ProgramRoadTest, OfflineTheTestClientGoesFromTheIntroToTheTestWorldWithTheTestCharacter)
{
    Testing::SampleClient client;
    client.WriteGeneralIni(Testing::OfflineIni(1, "TestScenePosX=12.5\r\n"
                                                  "TestScenePosY=-3\r\nTestScenePosZ=110\r\n"));
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/offline.txt"));
    const Testing::ConsoleOnFailure console{result};
    ExpectExit(result, 0);
    ExpectLines(result, {"_SetCurrentPanelStep : Before (VPanelStep_Intro), Current (VPanelStep_TestClient)",
                         "GetMyPlayer()->SetEnableInputProcess(FALSE) => from 'LoginScene::TestLoadScene()' ",
                         "SetLastSettingPosition( 12.50, -3.00, 110.00 )", "GameWorldManager::_OnMazeLoadedComplete>> Done",
                         "GetMyPlayer()->SetEnableInputProcess(TRUE) => from 'PlayScene::ActivateScene()' ",
                         "Play Scene ActivateScene >> End", "[player] panel InGamePanel_cl"});
    EXPECT_TRUE(Contains(result, "NpcState>> id(5001) table(201) name(Ferryman Oren) shown(1) "
                                 "body(Character/NPC/Marsh.model) part4(Character/NPC/Lantern.model) part5(none) "
                                 "plate(Keeper of the Crossing / Ferryman Oren)"))
        << "the ferryman wears his parts and carries his plate";
    // The waits saw the calls; the UI state printed at the end is of the frames after the talk closed.
    Testing::ExpectLog(result, {{"[player] waited GameContainer: onToggleUI()", "the ferryman's talk window opened"},
                                {"[player] waited GameContainer: RemoveDropTarget(\"5001\")",
                                 "his marker plate went while he talks"}});
    const std::string text = Console(result);
    const size_t talkEnds = text.find("[player] waited GameContainer: RemoveDropTarget");
    ASSERT_NE(talkEnds, std::string::npos);
    EXPECT_NE(text.find("[player] waited GameContainer: SetDropTarget", talkEnds), std::string::npos)
        << "his plate came back once his talk closed";
    EXPECT_FALSE(Contains(result, "(null)")) << "every panel step has a name";
    EXPECT_FALSE(Contains(result, "Wrong item ID")) << "the test items are in the item table";
    EXPECT_FALSE(Contains(result, "No local player"));
    EXPECT_FALSE(Contains(result, "No in-game panel"));
    EXPECT_EQ(MusicStarted(result),
              (Names{"BGM/BGM_Loading/Loading", "BGM/BGM_Loading/Loading", "BGM/BGM_Field/TestField"}))
        << "the loading music, started again as the world's scene load begins, then the test world's";
    EXPECT_TRUE(Contains(result, "FMOD BGM : Loading Sound Event is stop."));
    EXPECT_EQ(UnboundHooksThatDoNotWait(result), Names{});
}

// The player waits eight seconds in the revival box, long after the dead body's fade: the local player stays.
TEST(ProgramRoadTest, OfflineWithTestDeathTheLocalPlayerDiesWaitsInTheRevivalBoxAndRevives)
{
    Testing::SampleClient client;
    client.WriteGeneralIni(Testing::OfflineIni(1, "TestDeath=1\r\n"));
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/death.txt"));
    const Testing::ConsoleOnFailure console{result};
    ExpectExit(result, 0);
    ExpectLines(result,
                {"TestDeath>> died", "RevivalDialog>> open type(4) mode(0)", "RevivalDialog>> DoRevival(7) mode(0)",
                 "RevivalDialog>> revived here (kind 2)", "MyPlayer Revive>> ID : "});
    const std::string text = Console(result);
    EXPECT_LT(text.find("TestDeath>> died"), text.find("MyPlayer Revive>>"));
    Testing::ExpectLog(result, {{"[player] GameContainer: RemoveRevivalBox()", "the box went with the revival"},
                                {"SetReviveItem(u\"Icon_Revival_Paid.png\", 0, u\"Get up here for 500\", "
                                 "u\"Pay to get up where you fell\", false)",
                                 "the paid revival, off without cash"}});
}

// The x of the last "Transport>> ..." line that begins with the prefix; -1 without one.
float TransportX(const Testing::ProgramResult& result, const std::string& prefix)
{
    const std::string text = Console(result);
    const size_t line = text.rfind(prefix);
    if (line == std::string::npos) return -1.0f;
    return std::stof(text.substr(line + prefix.size()));
}

class OnlineRoadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        server.district = kSampleDistrict;
        server.Serve(peer);
        client.WriteGeneralIni(Testing::OnlineIni(peer.Port(), 2));
    }

    // District 2 of the sample tables, whose world files the sample root holds.
    static constexpr int16_t kSampleDistrict = 2;
    // The server outlives the peer, whose thread runs the server's handlers until the peer ends.
    Testing::LoginRoad::Server server;
    Testing::ProtocolPeer peer;
    Testing::SampleClient client;
};

TEST_F(OnlineRoadTest, ThePlayerLogsInCreatesAndSelectsACharacterEntersTheWorldAndLeavesIt)
{
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/online.txt"));
    const Testing::ConsoleOnFailure console{result};
    ExpectExit(result, 0);

    const auto login = peer.ReceivedOf(2, 1);
    ASSERT_EQ(login.size(), 1u);
    Testing::PeerReader credentials = login.front().Reader();
    EXPECT_EQ(credentials.WStr(), u"player");
    EXPECT_EQ(credentials.WStr(), u"secret");

    const auto choice = peer.ReceivedOf(2, 5);
    ASSERT_EQ(choice.size(), 1u);
    EXPECT_EQ(choice.front().Fields(), Testing::PeerFields().U16(Testing::LoginRoad::kServerNumber).Data());

    const auto creation = peer.ReceivedOf(3, 1);
    ASSERT_EQ(creation.size(), 1u);
    STCharInfo created;
    created.charId = 0; // not the record's default, so that only the message's own field passes
    ASSERT_TRUE(Testing::ReadPeerRecord(creation.front(), created));
    EXPECT_EQ(created.charId, 0xFFFFFFFFu); // no character id yet
    EXPECT_EQ(created.base.name, Testing::LoginRoad::kCharacterName);
    EXPECT_EQ(created.base.classId, Testing::LoginRoad::kClass);

    const auto selection = peer.ReceivedOf(3, 19);
    ASSERT_EQ(selection.size(), 1u);
    STSelectCharInfo selected;
    ASSERT_TRUE(Testing::ReadPeerRecord(selection.front(), selected));
    EXPECT_EQ(selected.charId, Testing::LoginRoad::kCharacterId);

    EXPECT_EQ(peer.ReceivedOf(3, 49).size(), 1u) << "the own character's information was asked for";
    EXPECT_EQ(MusicStarted(result), (Names{"BGM/BGM_Lobby/Lobby", "BGM/BGM_Loading/Loading", "BGM/BGM_Loading/Loading",
                                           "BGM/BGM_Field/Test1"}))
        << "the lobby's music, the loading music (started again as the district's scene load begins), then the "
           "district's";
    EXPECT_EQ(UnboundHooksThatDoNotWait(result), Names{});
    EXPECT_EQ(peer.ReceivedOf(4, 6).size(), 1u) << "the district's loading completion";
    EXPECT_EQ(peer.ReceivedOf(4, 25).size(), 1u) << "leaving the world";

    // The run's start, 0.7 s after the key went down: the player, where the run began, running.
    const auto moves = peer.ReceivedOf(5, 1);
    ASSERT_FALSE(moves.empty()) << "the run was reported";
    STMoveInfo move;
    ASSERT_TRUE(Testing::ReadPeerRecord(moves.front(), move));
    EXPECT_EQ(move.moverId, Testing::LoginRoad::kCharacterId);
    // The report goes once the batch delay has passed, so the player has run a little way from (1, 2) by then; a
    // slow frame on a loaded machine adds to that way, which stays well short of two units.
    const float x = move.position[0];
    const float y = move.position[1];
    EXPECT_LT(std::hypot(x - 1.0f, y - 2.0f), 2.0f) << "about where the server placed the player: " << x << ", " << y;
    EXPECT_EQ(move.moveState, 1) << "running";
    EXPECT_FALSE(peer.ReceivedOf(5, 3).empty()) << "the stop";
    EXPECT_EQ(peer.ReceivedOf(5, 5).size(), 1u) << "the jump, once the batch delay has passed";
    ExpectLines(result, {"Play Scene ActivateScene >> End", "receive_eSUB_CMD_IN_PC_INFO", "CreatePlayer>> 77(Wren)",
                         "OtherPlayers>> id(77) name(Wren) class(1) level(7) hp(500/800) pose(1) motion(1) "
                         "weapon(111000002) items(3)",
                         "OtherPlayers>> count(1)", "[player] panel InGamePanel_cl"});
    EXPECT_FALSE(Contains(result, "No local player"));
    EXPECT_TRUE(Contains(result, "target(4294967295) pace(1.00) picked items(3)"))
        << "each of her three worn items (her weapon and two pieces of her own model) picks her as she does";
}

// Once the play scene has asked for the titles, the server checks the connection, echoes the heartbeats and
// sends its content switches, an event value, a text message, the character's stats and its experience.
TEST_F(OnlineRoadTest, TheReadyOnlineScriptSignsInAndTakesTheFirstCharacterIntoTheWorld)
{
    server.characters.push_back(Testing::LoginRoad::CreatedCharacter());
    peer.ShareWithHandlers();
    // The sample's script leaves the client running; the road closes it after the script's last line.
    const std::string script = client.WriteDataFile(
        "online-play-and-quit.txt", client.ReadDataFile("Scripts/Player/online-play.txt") + "quit\n");
    const Testing::ProgramResult result = client.Play(script);
    const Testing::ConsoleOnFailure console{result};
    ExpectExit(result, 0);

    const auto choice = peer.ReceivedOf(2, 5);
    ASSERT_EQ(choice.size(), 1u);
    EXPECT_EQ(choice.front().Fields(), Testing::PeerFields().U16(Testing::LoginRoad::kServerNumber).Data());
    EXPECT_TRUE(peer.ReceivedOf(3, 1).empty()) << "no character was created";
    const auto selection = peer.ReceivedOf(3, 19);
    ASSERT_EQ(selection.size(), 1u);
    STSelectCharInfo selected;
    ASSERT_TRUE(Testing::ReadPeerRecord(selection.front(), selected));
    EXPECT_EQ(selected.charId, Testing::LoginRoad::kCharacterId);
    EXPECT_EQ(Count(result, "QMClient: in the world: district 2\n"), 1u);
    EXPECT_EQ(Count(result, R"("world":{"kind":"district","id":2})"), 1u) << "print player, after the world has loaded";
}

TEST_F(OnlineRoadTest, TheServersKeepAliveIsAnsweredAndItsSwitchesEventsAndStatsReachThePlayScene)
{
    constexpr int32_t kChallenge = 31337;
    peer.EchoHeartbeats();
    peer.OnMessage(3, 35,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       to.Send(1, 5, Testing::PeerRecord(STKeepAliveChallenge{7, kChallenge}));
                       to.Send(1, 7, Testing::PeerRecord(STServerOptionInfo{{1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1}}));
                       to.Send(1, 9, Testing::PeerRecord(STTwoIntInfo{2, 2500}));
                       to.Send(1, 17, Testing::PeerRecord(STSystemTextInfo{u"Notice", u"Maintenance at noon", 0}));
                       const uint32_t me = Testing::LoginRoad::kCharacterId;
                       to.Send(3, 52, Testing::PeerRecord(STStatListInfo{1, me, {{640.0f, 1}, {9.0f, 77}}}));
                       to.Send(3, 81, Testing::PeerRecord(STOriginStatInfo{me, {{800.0f, 10}}}));
                       to.Send(3, 53, Testing::PeerRecord(STStatEntry{120.0f, 18}));
                       to.Send(3, 55, Testing::PeerRecord(STExperienceInfo{5000, 100, 30}));
                       to.Send(3, 54, Testing::PeerRecord(STPlayerByteInfo{me, 7}));
                       to.Send(3, 83, Testing::PeerRecord(STPlayerByteInfo{me, 1}));
                       to.Send(3, 7, Testing::PeerRecord(STPlayerByteInfo{me, 1}));
                       to.Send(3, 70, Testing::PeerRecord(STSetMotionInfo{me, 16, 2}));
                       to.Send(3, 68, Testing::PeerRecord(STReviveInfo{me, 0, 0, {}, 0.0f}));
                       to.Send(3, 100, Testing::PeerRecord(STFPUpdateInfo{120, 30, 15, 1}));
                       to.Send(3, 104, Testing::PeerRecord(STNameResult{28090, u"Wren"}));
                   });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/online.txt"));
    const Testing::ConsoleOnFailure console{result};
    ExpectExit(result, 0);
    const auto replies = peer.ReceivedOf(1, 5);
    ASSERT_EQ(replies.size(), 1u) << "the keep-alive is answered once";
    STKeepAliveInfo reply;
    ASSERT_TRUE(Testing::ReadPeerRecord(replies.front(), reply));
    EXPECT_EQ(reply.number, kChallenge);
    EXPECT_EQ(reply.digest, peer.KeepAliveDigest(kChallenge)) << "the server accepts the reply";
    ExpectLines(result, {"receive_eSUB_CMD_SYSTEM_KEEP_ALIVE",
                         "receive_eSUB_CMD_SYSTEM_SERVER_OPTION_UPDATE true true false true true true true true true "
                         "true true false true true ",
                         "receive_eSUB_CMD_SYSTEM_EVENT", "Wrong Stat index >> 77 : 9.00", "[chat] 70 (+30)",
                         "[chat] Rowan 7", "receive_eSUB_CMD_CHARACTER_FP_UPDATE",
                         "receive_eSUB_CMD_OTHER_CHARACTER_INFO_REFUSE"});
    EXPECT_EQ(peer.ProtocolErrors(), 0u);
}

// A grade reached in the world flashes the level-up effect on the player's next frame: its sound plays at the
// player. Wren, who comes into sight with her record's level and grade, does not flash.
TEST_F(OnlineRoadTest, AGradeReachedInTheWorldPlaysTheLevelUpEffect)
{
    peer.EchoHeartbeats();
    peer.OnMessage(3, 35,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   { to.Send(3, 7, Testing::PeerRecord(STPlayerByteInfo{Testing::LoginRoad::kCharacterId, 2})); });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/online.txt"));
    const Testing::ConsoleOnFailure console{result};
    ExpectExit(result, 0);
    EXPECT_TRUE(Contains(result, "GameSoundSystem::PlayEventAt>> PC/Common/Level_UP at ("))
        << "the grade's level-up effect";
}

// The test maze of the sample tables and the Warrior's test weapon.
constexpr int16_t kSampleMaze = 10001;
constexpr int32_t kWarriorWeapon = 111000001;
// The first entry of the Warrior's default-attack combo at grade 1 in the sample tables.
constexpr int32_t kFirstComboSkill = 5003;
// The target-marking skill of the sample tables.
constexpr int32_t kMarkingSkill = 5010;

class OnlineMazeRoadTest : public OnlineRoadTest
{
protected:
    void SetUp() override
    {
        server.district = kSampleMaze;
        server.worldKind = 1;
        server.weaponItemId = kWarriorWeapon;
        server.Serve(peer);
        client.WriteGeneralIni(Testing::OnlineIni(peer.Port(), 1));
    }
};

TEST_F(OnlineMazeRoadTest, InTheMazeAttacksWaitForEachAnswerTheSlowMotionIsHeldADoublePressDashesAndAMarkingSendsItsTargets)
{
    peer.OnMessage(6, 8, [](const Testing::PeerMessage&, Testing::ProtocolPeer& to) { to.Send(6, 9); });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/online-attack.txt"));
    const Testing::ConsoleOnFailure console{result};
    ExpectExit(result, 0);
    const auto attacks = peer.ReceivedOf(6, 8);
    ASSERT_EQ(attacks.size(), 3u) << "one request per click, each after the answer to the one before, and the marking";
    STSkillActionInfo request;
    ASSERT_TRUE(Testing::ReadPeerRecord(attacks.front(), request));
    EXPECT_EQ(request.skillId, kFirstComboSkill);
    EXPECT_EQ(request.moverId, Testing::LoginRoad::kCharacterId);
    ExpectLines(result, {"ActionAttack>> skill(5003) kind(1) step(0)", "ActionDash>> skill(5006)"});
    const auto holds = peer.ReceivedOf(6, 76);
    ASSERT_EQ(holds.size(), 2u) << "the slow-motion hold's start and its end";
    EXPECT_EQ(holds[0].Reader().Remaining(), 0u) << "the start has no fields";
    const float held = std::bit_cast<float>(holds[1].Reader().U32());
    EXPECT_GT(held, 0.0f) << "the end tells the time held at the slowed speed";
    EXPECT_LE(held, 0.3f) << "no longer than the window";
    STSkillActionInfo marking;
    ASSERT_TRUE(Testing::ReadPeerRecord(attacks.back(), marking));
    EXPECT_EQ(marking.skillId, kMarkingSkill);
    const auto marked = peer.ReceivedOf(6, 54);
    ASSERT_EQ(marked.size(), 1u) << "the marking's time ran out once";
    EXPECT_EQ(marked.front().Reader().U8(), 0) << "no enemy was marked";
    bool dashReported = false;
    for (const Testing::PeerMessage& message : peer.ReceivedOf(5, 1))
    {
        STMoveInfo move;
        dashReported = dashReported || (Testing::ReadPeerRecord(message, move) && move.moveState == 100);
    }
    EXPECT_TRUE(dashReported) << "the dash's move report with the speed code 100";
}
// The first attack of the promoted Warrior's own combo row (tb_Def_Attack row 1011).
constexpr int32_t kPromotedComboSkill = 91001;

TEST_F(OnlineMazeRoadTest, APromotedWarriorsFirstAttackComesFromItsPromotionsOwnComboRow)
{
    server.promotionLevel = 1;
    peer.OnMessage(6, 8, [](const Testing::PeerMessage&, Testing::ProtocolPeer& to) { to.Send(6, 9); });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/online-promotion.txt"));
    const Testing::ConsoleOnFailure console{result};
    ExpectExit(result, 0);
    const auto attacks = peer.ReceivedOf(6, 8);
    ASSERT_EQ(attacks.size(), 1u);
    STSkillActionInfo attack;
    ASSERT_TRUE(Testing::ReadPeerRecord(attacks.front(), attack));
    EXPECT_EQ(attack.skillId, kPromotedComboSkill) << "row 11 + 1000 x promotion 1 is looked for first";
}

// The first attack of the combo row of the Warrior's promotion 2 (tb_Def_Attack row 2011), whose end stage turns
// the attacker by a judgment without hits.
constexpr int32_t kTurnComboSkill = 92001;

TEST_F(OnlineMazeRoadTest, AnAttackFacingTheWayThePlayerLastMovedTellsTheServerOfNoTurn)
{
    server.promotionLevel = 2;
    peer.OnMessage(6, 8, [](const Testing::PeerMessage&, Testing::ProtocolPeer& to) { to.Send(6, 9); });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/online-turn.txt"));
    const Testing::ConsoleOnFailure console{result};
    ExpectExit(result, 0);
    const auto attacks = peer.ReceivedOf(6, 8);
    ASSERT_EQ(attacks.size(), 1u);
    STSkillActionInfo attack;
    ASSERT_TRUE(Testing::ReadPeerRecord(attacks.front(), attack));
    EXPECT_EQ(attack.skillId, kTurnComboSkill);
    EXPECT_FALSE(peer.ReceivedOf(5, 3).empty() && peer.ReceivedOf(5, 34).empty())
        << "the run's stop was reported with its facing";
    EXPECT_TRUE(peer.ReceivedOf(6, 71).empty()) << "the server already knows the facing from the stop report";
}

// The online maze road with the log's information lines, where the server's messages are named. The server
// answers the client's report that the maze has loaded (main 17, sub 34).
class OnlineMazeServerRoadTest : public OnlineMazeRoadTest
{
protected:
    void SetUp() override
    {
        OnlineMazeRoadTest::SetUp();
        client.WriteGeneralIni(Testing::OnlineIni(peer.Port(), 2));
    }
};

// Line 1 of the sample transport table: the test world's ferry.
constexpr uint16_t kFerryLine = 1;
// Heartbeats (one a second) between the server's take and its off message.
constexpr int kHeartbeatsUnderWay = 4;

TEST_F(OnlineMazeServerRoadTest, TheServerPutsThePlayerOnAPublicTransportThatCarriesItAlongItsPathAndLetsItOffAtItsDestination)
{
    // Once the maze has loaded the server puts the player on the ferry, and a few heartbeats later lets it off.
    auto heartbeatsSinceTake = std::make_shared<std::atomic<int>>(-1);
    peer.OnMessage(
        17, 34,
        [heartbeatsSinceTake](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
        {
            to.Send(5, 22, Testing::PeerRecord(STTransportInfo{Testing::LoginRoad::kCharacterId, kFerryLine, 0, 0.0f}));
            *heartbeatsSinceTake = 0;
        });
    peer.EchoHeartbeats(
        [heartbeatsSinceTake](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
        {
            if (*heartbeatsSinceTake < 0) return;
            if (++*heartbeatsSinceTake == kHeartbeatsUnderWay)
                to.Send(5, 23, Testing::PeerRecord(STMoverIdInfo{Testing::LoginRoad::kCharacterId}));
        });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/transport.txt"));
    const Testing::ConsoleOnFailure console{result};
    ExpectExit(result, 0);
    ExpectLines(result, {"receive_eSUB_CMD_MOVE_TRANSPORT_TAKE : 1", "receive_eSUB_CMD_MOVE_TRANSPORT_OFF",
                         "Transport>> on(0) wait(0.0) pos(400, -310, 110) hidden(0) collision(1) "
                         "view(terrain 1, object 1)"});
    const float underWay = TransportX(result, "Transport>> on(1) wait(0.0) pos(");
    EXPECT_GT(underWay, 0.0f) << "carried east along the path once the wait at the stop was over";
    EXPECT_LE(underWay, 600.0f) << "never past the path's end";
    EXPECT_TRUE(Contains(result, "view(terrain 2, object 2)"))
        << "the ride sees terrain and objects at level 2; leaving gave the options' own level 1 back";
}

TEST_F(OnlineMazeServerRoadTest, AnotherPlayerPutOnATransportBeforeSheIsMadeRidesItOnceSheIsMade)
{
    // Once the maze has loaded the server shows Wren and at once puts her on the ferry: she is still waiting to be
    // made.
    peer.OnMessage(17, 34,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       to.Send(4, 17, Testing::PeerRecord(Testing::LoginRoad::OtherPlayer()));
                       to.Send(5, 22,
                               Testing::PeerRecord(
                                   STTransportInfo{Testing::LoginRoad::kOtherPlayerId, kFerryLine, 0, 0.5f}));
                   });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/transport-other.txt"));
    const Testing::ConsoleOnFailure console{result};
    ExpectExit(result, 0);
    const std::string text = Console(result);
    EXPECT_LT(text.find("receive_eSUB_CMD_MOVE_TRANSPORT_TAKE : 1"), text.find("CreatePlayer>> 77(Wren)"))
        << "the boarding came before her";
    EXPECT_TRUE(Contains(result, "Transport>> player(77) on(1) path time(")) << "she rides the ferry";
}

// The sample's revival item (tb_Item 620000041, kind 8576).
constexpr int32_t kRevivalFeather = 620000041;

TEST_F(OnlineMazeServerRoadTest, TheServersDeathReportOpensTheRevivalBoxWithTheCharactersOwnAllowance)
{
    // Once the maze has loaded the server gives the character one of three revivals used and reports it dead.
    peer.OnMessage(17, 34,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       to.Send(3, 8, Testing::PeerRecord(STThreeIntInfo{{Testing::LoginRoad::kCharacterId, 1, 3}}));
                       to.Send(3, 65, Testing::PeerRecord(STPlayerDeathInfo{Testing::LoginRoad::kCharacterId, 0, 0}));
                   });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/revival.txt"));
    const Testing::ConsoleOnFailure console{result};
    ExpectExit(result, 0);
    ExpectLines(result, {"RealDie>>> ID : 42", "[chat] Rowan", "RevivalDialog>> open type(10) mode(0)"});
    EXPECT_TRUE(Contains(result, "SetReviveItem(u\"\", 0, u\"Get up here (2/3 left)\", u\"Your own revivals\""))
        << "the allowance's revival: two of three left";
}

TEST_F(OnlineMazeServerRoadTest, WithTheCashTheServerReportedTheRevivalBoxOffersThePaidRevivalSwitchedOn)
{
    peer.OnMessage(17, 34,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       to.Send(8, 51, Testing::PeerRecord(STCashInfo{600}));
                       to.Send(3, 65, Testing::PeerRecord(STPlayerDeathInfo{Testing::LoginRoad::kCharacterId, 0, 0}));
                   });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/revival.txt"));
    const Testing::ConsoleOnFailure console{result};
    ExpectExit(result, 0);
    ExpectLines(result, {"receive_eSUB_CMD_ITEM_UPDATE_CASH", "RevivalDialog>> open type(4) mode(0)"});
    EXPECT_TRUE(Contains(result, "SetReviveItem(u\"Icon_Revival_Paid.png\", 0, u\"Get up here for 500\", "
                                 "u\"Pay to get up where you fell\", true)"))
        << "600 of cash pay for the revival of 500";
}

// A revival item is known by its kind's use kind and item kind and by its own function type (column 57), not by a
// built-in item id: with the sample's Reed Feather (function type 1) in the bag the box offers its revival.
TEST_F(OnlineMazeServerRoadTest, WithARevivalItemInTheBagTheRevivalBoxOffersItsRevival)
{
    peer.OnMessage(17, 34,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       STItemInfo feather;
                       feather.itemId = kRevivalFeather;
                       feather.serverId = 4101;
                       feather.count = 2;
                       to.Send(8, 1, Testing::PeerRecord(STItemListInfo{{STItemSlotItemInfo{2, 0, feather}}, 0}));
                       to.Send(3, 65, Testing::PeerRecord(STPlayerDeathInfo{Testing::LoginRoad::kCharacterId, 0, 0}));
                   });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/revival.txt"));
    const Testing::ConsoleOnFailure console{result};
    ExpectExit(result, 0);
    ExpectLines(result, {"RevivalDialog>> open type(1) mode(0)"});
    EXPECT_TRUE(std::regex_search(Console(result), std::regex(R"(SetReviveItem\(u"Icon_Feather.png", 2, [^\r\n]*, true\))")))
        << "the feather's icon and the two held, switched on";
}

// One item's brooch record with its first brooch; the other places stay empty (-1).
STBroochInfo BroochRecord(int64_t serverId, int32_t firstBrooch)
{
    STBroochInfo record;
    record.itemServerId = serverId;
    record.broochIds[0] = firstBrooch;
    return record;
}

TEST_F(OnlineMazeServerRoadTest, TheBroochesOfTheItemsTheServerReportsAreKept)
{
    peer.OnMessage(17, 34,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       to.Send(8, 86, Testing::PeerRecord(STBroochList{{BroochRecord(9001, 27001)}}));
                       to.Send(24, 32, Testing::PeerRecord(BroochRecord(9002, 27002)));
                       to.Send(3, 65, Testing::PeerRecord(STPlayerDeathInfo{Testing::LoginRoad::kCharacterId, 0, 0}));
                   });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/revival.txt"));
    const Testing::ConsoleOnFailure console{result};
    ExpectExit(result, 0);
    ExpectLines(result, {"receive_eSUB_CMD_ITEM_BROACH_LOAD", "receive_eSUB_CMD_ITEM_BROACH_EQUIP"});
}

// The test world's boss sector and an exit gate of the maze.
constexpr uint32_t kBossSectorBox = 20;
constexpr uint32_t kExitGateBox = 30;

// The maze's reward record: clear time 3725 s, 150 gold gained.
Testing::PeerFields MazeReward()
{
    STMazeRewardInfo reward;
    reward.resultKind = 1;
    reward.clearTime = 3725;
    reward.rewardValues[2] = 150;
    return Testing::PeerRecord(reward);
}

TEST_F(OnlineMazeServerRoadTest, OnceTheBossSectorIsClearedTheRewardHasComeAndTheExitOpenedThePlayerStrikesAVictoryPose)
{
    peer.OnMessage(17, 34,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       to.Send(17, 82, Testing::PeerRecord(STSectorClearInfo{kBossSectorBox, 1}));
                       to.Send(17, 117, MazeReward());
                       to.Send(4, 10, Testing::PeerRecord(STGateEnableInfo{kExitGateBox, 1, 1, 0}));
                   });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/winpose.txt"));
    const Testing::ConsoleOnFailure console{result};
    ExpectExit(result, 0);
    ExpectLines(result, {"EndMazeProcess1: BossSector Clear.", "EndMazeProcess2: receive mazeReward ",
                         "EndMazeProcess3: Generate MazeExitPortal "});
    const bool firstPose = Contains(result, "StartWinPose>> motion(43) camera(Camera/Warrior/Warrior_B_Win.CAM)");
    const bool secondPose = Contains(result, "StartWinPose>> motion(44) camera(Camera/Warrior/Warrior_B_Win02.CAM)");
    EXPECT_TRUE(firstPose || secondPose) << "one of the two poses, each with its own camera file";
    const std::string text = Console(result);
    EXPECT_LT(text.find("EndMazeProcess1: BossSector Clear."), text.find("StartWinPose>>"));
    // The result's close button ends the pose: the player can act again.
    const size_t given = text.find("CMyPlayer::SetEnableInputProcess bEnable : true", text.find("StartWinPose>>"));
    EXPECT_NE(given, std::string::npos) << "the input comes back once the result is closed";
    EXPECT_TRUE(Contains(result, "[script] OnMazeResultEnd")) << "the main script hears of the close";
    // The result fills its boxes and points from the record and hides the HUD while it is shown.
    ExpectLines(result, {"[player] waited GameContainer: ToggleUI(true)", "[player] calls GameContainer SetConsiderationItem 1",
                         "[player] calls GameContainer SetMazePoint 1", "[player] waited GameContainer: ToggleUI(false)"});
    EXPECT_TRUE(Contains(result, "CloseMazeResultUI>> Lua execute OnMazeResultEnd()")) << "the hook is logged";
}

// The drops of the online road: ether where the player stands (owner 7), picked up without the key, a
// sword far away (owner 9), which the server takes away after the ether's pick-up, and a second sword at the
// player's feet (owner 11), whose plate the player clicks.
constexpr uint32_t kEtherOwner = 7;
constexpr uint32_t kSwordOwner = 9;
constexpr uint32_t kPlateOwner = 11;
constexpr uint64_t kEtherSerial = 5001;
constexpr uint64_t kSwordSerial = 5002;
constexpr uint64_t kPlateSerial = 5003;

Testing::PeerFields DropMessage(uint32_t owner, int32_t itemId, int32_t count, uint64_t serial, float x)
{
    STDropListInfo record;
    record.sourceId = static_cast<int32_t>(owner);
    STDropInfo item;
    item.position = {x, 2.0f, 3.0f};
    item.itemId = itemId;
    item.itemCount = count;
    item.dropSerial = static_cast<int64_t>(serial);
    record.drops.push_back(item);
    return Testing::PeerRecord(record);
}

// A soul stone in a socket of the player's weapon.
constexpr int64_t kWeaponServerId = 7700;
STSocketInfo SocketRecord(int64_t serverId, int32_t gem, uint8_t slot)
{
    STSocketInfo record;
    record.itemServerId = serverId;
    record.socketId = gem;
    record.socketSlot = slot;
    return record;
}

TEST_F(OnlineMazeServerRoadTest, DropsAndSocketsFollowTheServerEtherIsAskedForAtOnceAndItsGrantShowsInTheChat)
{
    peer.OnMessage(17, 34,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       to.Send(20, 1, DropMessage(kEtherOwner, 800000004, 25, kEtherSerial, 1.0f));
                       to.Send(20, 1, DropMessage(kSwordOwner, 111000001, 1, kSwordSerial, 3000.0f));
                       to.Send(20, 1, DropMessage(kPlateOwner, 111000001, 1, kPlateSerial, 1.0f));
                       to.Send(8, 85, Testing::PeerRecord(STSocketList{{SocketRecord(kWeaponServerId, 900, 0)}}));
                       to.Send(24, 5, Testing::PeerRecord(STSocketList{{SocketRecord(kWeaponServerId, 901, 1)}}));
                       to.Send(24, 7, Testing::PeerRecord(STSocketList{{SocketRecord(kWeaponServerId, 0, 1)}}));
                   });
    peer.OnMessage(20, 2,
                   [](const Testing::PeerMessage& message, Testing::ProtocolPeer& to)
                   {
                       STDropPickUpRequest request;
                       Testing::ReadPeerRecord(message, request);
                       to.Send(20, 2, Testing::PeerFields().U64(request.dropSerial).U32(0));
                       to.Send(20, 3, Testing::PeerFields().U32(kSwordOwner));
                   });
    // The play scene asks for the title list once: the character owns the sample's one title.
    peer.OnMessage(3, 35,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   { to.Send(3, 35, Testing::PeerRecord(STTitleListInfo{0, {7001}, {}})); });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/drops.txt"));
    const Testing::ConsoleOnFailure console{result};
    ExpectExit(result, 0);
    const auto requests = peer.ReceivedOf(20, 2);
    ASSERT_EQ(requests.size(), 2u) << "one request for the ether (it stays marked as asked for), one by the plate";
    STDropPickUpRequest request;
    ASSERT_TRUE(Testing::ReadPeerRecord(requests.front(), request));
    EXPECT_EQ(static_cast<uint32_t>(request.pickerId), kEtherOwner);
    EXPECT_EQ(static_cast<uint64_t>(request.dropSerial), kEtherSerial);
    // The sword at the player's feet shows its plate, labelled with the item; the click on it asks for that drop.
    STDropPickUpRequest clicked;
    ASSERT_TRUE(Testing::ReadPeerRecord(requests.back(), clicked));
    EXPECT_EQ(static_cast<uint32_t>(clicked.pickerId), kPlateOwner);
    EXPECT_EQ(static_cast<uint64_t>(clicked.dropSerial), kPlateSerial);
    EXPECT_TRUE(Contains(result, "\"111000001\")")) << "the plate shows, keyed by the sword's item";
    ExpectLines(result, {"DropObjectHandler>> removed drop(5001)", "DropObjectHandler>> removed drop(5003)"});
    ExpectLines(result, {"receive_eSUB_CMD_DROP_INFOS : ", "send_eSUB_CMD_DROP_PICK_UP : ITEM",
                         "receive_eSUB_CMD_DROP_PICK_UP", "[chat] 25 Ether picked up.", "CDropObject::SetPickup()",
                         "DropObjectHandler>> removed drop(5001)", "DropObjectHandler>> drop(5002) of owner(9) removed",
                         "receive_eSUB_CMD_DROP_DELETE"});
    // The sockets: loaded, one stone set into the weapon, which becomes the socket dialog's item, and stones
    // taken out of that item; the chat says both. The player never opens the socket dialog, so the stones taken
    // out are not filed against the item it last held.
    ExpectLines(result, {"receive_eSUB_CMD_ITEM_SOCKET_LOAD", "[chat] The soul stone is set.",
                         "SocketDialog_cl::RefreshTargetItem(7700)",
                         "receive_eSUB_CMD_ITEM_SOCKET_DETACH>> no socket dialog item: 1 records not kept",
                         "[chat] The soul stones are taken out."});
    EXPECT_EQ(peer.ReceivedOf(3, 35).size(), 1u) << "the title list is asked for once";
    ExpectLines(result, {"receive_eSUB_CMD_CHARACTER_LOAD_TITLE", "CTitleList>> 1 titles of class 1, 1 owned, 0 open"});
}

// The item-side records of the online road. The ferryman's credit is key 5 of the sample's credit table.
constexpr int32_t kFerrymanCredit = 5;
constexpr int64_t kLeagueSword = 7800;
constexpr int64_t kLeagueShield = 7801;

STItemInfo RoadItem(int32_t itemId, int64_t serverId, int16_t count = 1)
{
    STItemInfo item;
    item.itemId = itemId;
    item.serverId = serverId;
    item.count = count;
    return item;
}

void SendCreditAndShopCounts(Testing::ProtocolPeer& to)
{
    to.Send(3, 101, Testing::PeerRecord(STNpcCreditList{{{kFerrymanCredit, 0, 10, 1, 0}}}));
    to.Send(3, 102, Testing::PeerRecord(STNpcCreditInfo{kFerrymanCredit, 1, 20, 3, 0}));
    to.Send(3, 103);
    to.Send(9, 16,
            Testing::PeerFields().Raw(Testing::PeerRecord(STShopStockList{{{501, 3, 0}}}).Data())
                .Raw(Testing::PeerRecord(STShopStockList{{{601, 7, 0}}}).Data()));
    to.Send(9, 18);
    to.Send(9, 17, Testing::PeerRecord(STShopStockInfo{501, 4, 0}));
    to.Send(9, 52, Testing::PeerRecord(STShopStockInfo{602, 1, 0}));
}

void SendTitles(Testing::ProtocolPeer& to)
{
    const int32_t me = static_cast<int32_t>(Testing::LoginRoad::kCharacterId);
    to.Send(3, 35, Testing::PeerRecord(STTitleListInfo{0, {}, {}}));
    to.Send(3, 41, Testing::PeerRecord(STIntResult{7001}));
    to.Send(3, 36, Testing::PeerRecord(STTitleGainInfo{7001, 0}));
    to.Send(8, 97, Testing::PeerRecord(STSocketList{{SocketRecord(kLeagueSword, 901, 1)}}));
    to.Send(3, 37, Testing::PeerRecord(STTitleUpdateInfo{{7001, 0, 0, 0}, 1}));
    to.Send(3, 38, Testing::PeerRecord(STThreeIntInfo{{7001, 7002, me}}));
    to.Send(3, 40, Testing::PeerRecord(STIntResult{7002}));
}

void SendExchange(Testing::ProtocolPeer& to)
{
    const int32_t me = static_cast<int32_t>(Testing::LoginRoad::kCharacterId);
    STExchangeSearchResult search;
    search.items.resize(2);
    search.items[0].entryId = 1;
    search.items[0].item = RoadItem(kWarriorWeapon, 9001, 5);
    search.items[1].entryId = 2;
    search.items[1].item = RoadItem(kWarriorWeapon, 9002, 5);
    to.Send(43, 1, Testing::PeerRecord(search));
    to.Send(43, 6, Testing::PeerFields().U32(0).U32(1).U16(3));
    to.Send(43, 2, Testing::PeerRecord(STExchangePriceHistory{me, 0, {}}));
    to.Send(43, 3, Testing::PeerRecord(STExchangeInterestList{me, {5, 6}}));
    to.Send(43, 4, Testing::PeerRecord(STExchangeInterestItemInfo{{me, 6, 0}, 0}));
    STExchangeMyList mine;
    mine.items.resize(2);
    mine.items[0].item = RoadItem(kWarriorWeapon, 9101, 1);
    mine.items[1].item = RoadItem(kWarriorWeapon, 9102, 1);
    to.Send(43, 8, Testing::PeerRecord(mine));
    to.Send(43, 7, Testing::PeerRecord(STExchangeRecallInfo{0, 9101}));
    to.Send(43, 5, Testing::PeerRecord(STIntResult{0}));
}

void SendSocketsAndBrooches(Testing::ProtocolPeer& to)
{
    to.Send(24, 6, Testing::PeerRecord(STItemSocketActiveInfo{2, 0, RoadItem(kWarriorWeapon, kWeaponServerId), 1}));
    to.Send(24, 49, Testing::PeerRecord(STSocketUpgradeInfo{kWeaponServerId, 1, 0}));
    to.Send(24, 50, Testing::PeerRecord(STSocketExtractInfo{}));
    to.Send(24, 48, Testing::PeerRecord(STIntResult{0}));
    STBroochInfo brooch;
    brooch.itemServerId = kWeaponServerId;
    brooch.broochIds[0] = 845000001;
    to.Send(8, 86, Testing::PeerRecord(STBroochList{{brooch}}));
    brooch.broochIds[1] = 845000002;
    to.Send(8, 98, Testing::PeerRecord(STBroochUpdateInfo{STBroochList{{brooch}}, kWeaponServerId}));
    brooch.broochIds[2] = 845000003;
    to.Send(24, 32, Testing::PeerRecord(brooch));
    to.Send(24, 33, Testing::PeerRecord(STBroochActiveInfo{kWeaponServerId, "AB12"}));
    to.Send(24, 35, Testing::PeerFields().U64(kWeaponServerId));
    to.Send(24, 40, Testing::PeerRecord(STTwoIntInfo{5, 0}));
}

void SendLeagueInventoryAndUseCounts(Testing::ProtocolPeer& to)
{
    // The player's league of level 1, whose information gives the league inventory its slots (it has none before).
    STLeagueFullInfo league;
    league.info.leagueId = 31;
    league.info.name = u"Reedfolk";
    league.info.flag2 = 1;
    league.info.value3 = 1;
    league.tail = 255;
    to.Send(34, 7, Testing::PeerRecord(league));
    STItemListInfo items;
    items.items = {STItemSlotItemInfo{2, 3, RoadItem(kWarriorWeapon, kLeagueSword)}};
    to.Send(34, 86,
            Testing::PeerFields()
                .Raw(Testing::PeerRecord(items).Data())
                .Raw(Testing::PeerRecord(STBroochList{}).Data())
                .Raw(Testing::PeerRecord(STSocketList{{SocketRecord(kLeagueSword, 900, 0)}}).Data()));
    STLeagueInventoryMoveCastInfo added;
    added.shorts = {0, 5};
    added.item = RoadItem(kWarriorWeapon, kLeagueShield);
    to.Send(34, 87, Testing::PeerRecord(added));
    to.Send(8, 72, Testing::PeerFields().U64(0).Raw(Testing::PeerRecord(STItemSerialValueInfo{{{34, 2, 0}}}).Data()));
    to.Send(8, 73, Testing::PeerRecord(STItemSerialValueInfo{{{34, 3, 0}}}));
}

TEST_F(OnlineMazeServerRoadTest, TheServersItemSideRecordsAreKeptCreditIsAnnouncedAndTheLeagueInventoryIsFilled)
{
    peer.OnMessage(17, 34,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       SendCreditAndShopCounts(to);
                       SendTitles(to);
                       SendExchange(to);
                       SendSocketsAndBrooches(to);
                       SendLeagueInventoryAndUseCounts(to);
                   });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/records.txt"));
    const Testing::ConsoleOnFailure console{result};
    ExpectExit(result, 0);
    // The login list is kept without a word; the update tells the chat of the count and the grade gained, and
    // the daily reset takes the count back to 0.
    ExpectLines(result, {"receive_eSUB_CMD_NPC_CREDIT_LOAD", "[chat] Ferryman Oren trusts you a little more (+2).",
                         "[chat] Ferryman Oren now deals with you at grade 1.", "receive_eUSB_CMD_NPC_CREDIT_INIT",
                         "ItemRecords>> credit(5) grade(1) points(20) count(0)"});
    EXPECT_FALSE(Contains(result, "(+1)")) << "the login list announces nothing";
    // The shop counts: the reset after the load keeps the entries at 0, the updates set one of each map.
    ExpectLines(result, {"ItemRecords>> shop(501) first(4, 0) second(none)",
                         "ItemRecords>> shop(601) first(none) second(0, 0)",
                         "ItemRecords>> shop(602) first(none) second(1, 0)"});
    // Titles: the sample's one title opened, then gained; worn from the answer and the broadcast; the removed
    // one leaves the other worn.
    ExpectLines(result, {"receive_eSUB_CMD_CHARACTER_UPDATE_OPEN_TITLE", "receive_eSUB_CMD_CHARACTER_ADD_TITLE",
                         "receive_eSUB_CMD_CHARACTER_UPDATE_TITLE", "receive_eSUB_CMD_CHARACTER_UPDATE_TITLE_BT",
                         "ItemRecords>> titles(7001, 0) owned(1) open(0)"});
    const std::string ownPlate =
        "HeadUpDisplay_cl>> character plate(" + std::to_string(Testing::LoginRoad::kCharacterId) + ") at ";
    EXPECT_TRUE(Contains(result, ownPlate)) << "the title list gives the local player its own plate";
    // The exchange: 3 of 5 bought from offer 1, item 6 no longer of interest, one registration recalled.
    ExpectLines(result, {"receive_eSUB_CMD_EXCHANGE_SELL_REGISTER", "receive_eSUB_CMD_EXCHANGE_PRICE_HISTORY",
                         "ItemRecords>> exchange search(1x2 2x5) interests(5) mine(1)"});
    // Sockets and brooches: the opened socket redraws the weapon and the socket dialog takes it; the soul-stone
    // dialog shows the upgrade; the brooch update, equip, code and composition reach their dialogs.
    ExpectLines(result, {"[chat] A socket is opened.", "SocketDialog_cl::RefreshTargetItem(7700)",
                         "SoulStoneManagementDialog_cl::ShowUpgradeResult(1, 7700)", "receive_eSUB_CMD_ITEM_SOCKET_EXTRACT",
                         "receive_eSUB_CMD_ITEM_SOCKET_EXCHANGE", "receive_eSUB_CMD_ITEM_BROACH_ACTIVE",
                         "BroachComposeDialog_cl::SetComposeResult(7700)", "receive_eSUB_CMD_ITEM_BROACH_REMOVE",
                         "ItemRecords>> brooches(7700) 0:845000001 1:845000002 2:845000003"});
    EXPECT_FALSE(Contains(result, "code not read")) << "a code of four characters is read";
    // The league inventory, sized by the league's information: its kind-2 element lies in league slot 3, a
    // member's addition in slot 5, and the sword's socket is kept.
    ExpectLines(result, {"receive_eSUB_CMD_LEAGUE_INVENTORY_INFO", "LeagueInventoryDialog_cl::MarkLoaded",
                         "ItemRecords>> league(3) 7800", "ItemRecords>> league(5) 7801",
                         "ItemRecords>> sockets(7800) 0:900 1:901"});
    ExpectLines(result, {"receive_eSUB_CMD_ITEM_USE_INFO_LOAD", "ItemRecords>> use(34) 3"});
}

// A reward whose first option sells a reward box: key item 800000010 (one), reward item 500 (one).
Testing::PeerFields MazeRewardWithABox()
{
    STMazeRewardInfo reward;
    reward.resultKind = 1;
    reward.clearTime = 3725;
    reward.rewardItems[0].value = 800000010;
    reward.rewardItems[1] = {1, 500};
    reward.rewardItems[2].shortValue = 1;
    return Testing::PeerRecord(reward);
}

TEST_F(OnlineMazeServerRoadTest, ARefusedRewardPurchaseEndsTheResultWindowsWaitSoThePlayerCanBuyAgain)
{
    constexpr uint8_t kRefused = 0x80;
    peer.OnMessage(17, 34,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       to.Send(17, 82, Testing::PeerRecord(STSectorClearInfo{kBossSectorBox, 1}));
                       to.Send(17, 117, MazeRewardWithABox());
                   });
    peer.OnMessage(8, 71,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   { to.Send(8, 71 | kRefused, Testing::PeerFields().U16(3001)); });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/mazereward.txt"));
    const Testing::ConsoleOnFailure console{result};
    ExpectExit(result, 0);
    ExpectLines(result, {"EndMazeProcess2: receive mazeReward ", "Error: Main: 8,Sub:47 ErrorCode: BB9"});
    const auto purchases = peer.ReceivedOf(8, 71);
    ASSERT_EQ(purchases.size(), 2u) << "the refusal let the second click buy again";
    for (const Testing::PeerMessage& purchase : purchases)
        EXPECT_EQ(purchase.Reader().U8(), 0) << "the first option";
}

TEST_F(OnlineMazeRoadTest, ARunIntoTheMazesGateAsksForTheWorldMoveAndARefusalStepsThePlayerBackOutOfTheGate)
{
    constexpr uint8_t kRefused = 0x80;
    peer.OnMessage(4, 1,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   { to.Send(4, 1 | kRefused, Testing::PeerRecord(STErrorReplyCode{1})); });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/online-gate.txt"));
    const Testing::ConsoleOnFailure console{result};
    ExpectExit(result, 0);
    ASSERT_EQ(peer.ReceivedOf(4, 1).size(), 1u) << "the gate asks for the world move once";
    ExpectLines(result, {"EventBox collisoin occure! boxType : 5(21) (0.00,80.00,75.00) 1",
                         "Error: Main: 4,Sub: 1 ErrorCode:   1",
                         "EventBox collisoin occure! boxType : 5(21) (0.00,80.00,75.00) 0"});
    // The gate's near side lies at y = 60: after the refusal the player turns to the point 150 units out along the
    // gate's yaw, walks there at its normal speed with no key held, and stops there.
    const std::string output = result.standardOutput + result.standardError;
    const std::regex state(R"(MoverState>> id\(\d+\) pos\([-\d.]+, ([-\d.]+), [-\d.]+\) yaw\(([-\d.]+)\)[^\r\n]* moving\((\d)\))");
    std::vector<std::smatch> states;
    for (auto it = std::sregex_iterator(output.begin(), output.end(), state); it != std::sregex_iterator(); ++it)
        states.push_back(*it);
    ASSERT_EQ(states.size(), 3u);
    EXPECT_NEAR(std::stof(states[0][1].str()), 2.0f, 1.0f) << "where the server placed the player";
    EXPECT_LT(std::stof(states[1][1].str()), 60.0f) << "out of the gate";
    EXPECT_NEAR(std::stof(states[1][2].str()), 0.0f, 5.0f) << "facing the point out of the gate (yaw 0 faces -y)";
    EXPECT_EQ(states[1][3].str(), "1") << "on its way back";
    EXPECT_NEAR(std::stof(states[2][1].str()), 61.0f - 150.0f, 5.0f) << "150 units back from where the gate held it";
    EXPECT_EQ(states[2][3].str(), "0") << "and stopped there";
}
} // namespace
