// The maze handlers on the online road into the test maze: once the maze has loaded, the server forms a party
// and a force around the player and reports the entry vote's answers, sets the maze's interaction objects and
// runs one, starts the casual-raid timer, warps everyone to one point, plays a scene-directing cut-scene and moves
// an escort on. The client marks who agreed, names who refused, hands the run to
// the scene script and shows the countdown. Already at the login screen the in-game panel's movie is loaded.
#include "GameClient/Network/Records/CommonRecords.h"
#include "GameClient/Network/Records/PartyRecords.h"
#include "GameClient/Network/Records/WorldRecords.h"
#include "tests/EndToEnd/OnlineMazeRoad.h"
#include "tests/EndToEnd/SampleClient.h"
#include "tests/Support/PeerRecord.h"
#include "tests/Support/ProtocolPeer.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using Testing::LoginRoad::kCharacterId;
using Testing::LoginRoad::kOtherPlayerId;
constexpr uint32_t kPartyRefuser = 78;
constexpr uint32_t kForceRefuser = 79;
// The interaction box beside the start (interaction object 1, whose script function is OnInteractionRun).
constexpr uint32_t kStartInteraction = 2;
constexpr int32_t kDirectingBox = 23;
constexpr int32_t kFirstEscortPoint = 901;

STPartyMemberInfo Member(uint32_t id, const char16_t* name)
{
    STPartyMemberInfo member;
    member.charId = id;
    member.name = name;
    member.level = 20;
    member.online = 1;
    member.values = {0, 0, 800, 640};
    member.mapKey = static_cast<int64_t>(Testing::LoginRoad::kWorldKey);
    return member;
}

// Wren leads (or is master) with the player and one more member.
STPartyUserInfo GroupAroundRowan(int32_t id, uint32_t other, const char16_t* otherName)
{
    STPartyUserInfo group;
    group.value1 = id;
    group.value2 = static_cast<int32_t>(kOtherPlayerId);
    group.value4 = 2; // the player joined
    group.members = {Member(kCharacterId, Testing::LoginRoad::kCharacterName),
                     Member(kOtherPlayerId, Testing::LoginRoad::kOtherPlayerName), Member(other, otherName)};
    return group;
}

class MazeHandlersRoadTest : public Testing::OnlineMazeRoad
{
};

TEST_F(MazeHandlersRoadTest, TheVotesInteractionsAndTimerOfAMazeReachTheFramesTheScriptAndTheHud)
{
    peer.OnMessage(17, 34,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       to.Send(18, 9, Testing::PeerRecord(GroupAroundRowan(900, kPartyRefuser, u"Ash")));
                       to.Send(46, 9, Testing::PeerRecord(GroupAroundRowan(5, kForceRefuser, u"Cai")));
                       to.Send(17, 74, Testing::PeerRecord(STIntResult{static_cast<int32_t>(kOtherPlayerId)}));
                       to.Send(17, 73, Testing::PeerRecord(STIntResult{static_cast<int32_t>(kPartyRefuser)}));
                       to.Send(17, 79, Testing::PeerRecord(STIntResult{static_cast<int32_t>(kForceRefuser)}));
                       to.Send(17, 77, Testing::PeerRecord(STIntResult{static_cast<int32_t>(kForceRefuser)}));
                       STMazeSub86Info states;
                       states.entries = {STInteractionInfo{1, 1, kStartInteraction, 0}};
                       to.Send(17, 86, Testing::PeerRecord(states));
                       to.Send(17, 120, Testing::PeerRecord(STMazeInteractionRun{0, {1, 1, kStartInteraction, 1}}));
                       to.Send(17, 120, Testing::PeerRecord(STMazeInteractionRun{3, {1, 1, kStartInteraction, 1}}));
                       to.Send(17, 56, Testing::PeerRecord(STMazeTimerNotice{0, 1311, 30.0f, 5.0f}));
                       to.Send(17, 81, Testing::PeerRecord(STMazeModeNotice{21, 0, 20.0f}));
                       to.Send(17, 99, Testing::PeerRecord(STSectorWarpInfo{{0.0f, -300.0f, 110.0f}, 90.0f}));
                       // The scene-directing box far out in the marsh, whose loop count allows one showing.
                       to.Send(17, 52, Testing::PeerRecord(STTwoIntInfo{kDirectingBox, 4040}));
                       to.Send(17, 52, Testing::PeerRecord(STTwoIntInfo{kDirectingBox, 4040}));
                       // The escort's first stage is reached.
                       to.Send(17, 103, Testing::PeerRecord(STIntByteResult{kFirstEscortPoint, 1}));
                   });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/mazehandlers.txt"));
    const Testing::ConsoleOnFailure onFailure{result};
    Testing::ExpectExit(result, 0);
    for (const char* line : {"[player] GameContainer: SetReady(77, true)",
                             "[chat] Ash does not want to enter the maze.",
                             "[chat] Cai does not want to enter the maze with the force.",
                             "[script] OnInteractionRun 2", "[chat] That cannot be used yet.",
                             // The timer's movie loads on demand: it then shows the last countdown set (the
                             // defence mode's 20 s after the notice's 30 s) with the notice's plus time.
                             "[player] calls GameContainer SetTimer 1", "[player] GameContainer: SetTimer(20000)",
                             "[player] GameContainer: SetPlusTime(5000)", "receive_eSUB_CMD_WARP_IN_SECTOR",
                             "[script] OnEscort 901 5",
                             "receive_eSUB_CMD_MAZE_ESCORT_STATUS Call --> Result(1), FunctionName(OnEscort)"})
        EXPECT_TRUE(Testing::Contains(result, line)) << "missing: " << line;
    const std::string console = Testing::Console(result);
    const size_t loginMovies = console.find("[player] movies");
    ASSERT_NE(loginMovies, std::string::npos);
    const std::string atLogin = console.substr(loginMovies, console.find('\n', loginMovies) - loginMovies);
    EXPECT_NE(atLogin.find(" loginScene"), std::string::npos) << atLogin;
    EXPECT_NE(atLogin.find(" GameContainer"), std::string::npos) << "the in-game panel is preloaded: " << atLogin;
    // The frame also clears the marks whenever the party is drawn again and when a maze has loaded.
    const size_t ready = console.find("SetReady(77, true)");
    ASSERT_NE(ready, std::string::npos);
    EXPECT_NE(console.find("ResetReady()", ready), std::string::npos) << "the refusal clears the mark after it";
    const std::string directing = "cutscene start Cutscene/TestField_Portal.cut";
    ASSERT_NE(console.find(directing), std::string::npos) << "the scene directing plays in the maze for everyone";
    EXPECT_EQ(console.find(directing), console.rfind(directing)) << "once: its loop count has run out";
}
} // namespace
