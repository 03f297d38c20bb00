// The maze's server messages on the online maze road, into the maze messages road's maze (10090): the server asks
// the force's vote on entering a maze, and the player's agreement goes back to it; on that answer the server sends
// the rest of what a maze reports. The client keeps the clear records with the maze-opened notice of a first clear,
// the hidden quest with its count, both result lists ranked by score, the revivals used, the switched-off box, a
// switch NPC's mode and status (which the scene script hears of), a dead spawn box's monster key and a confirmed Lua
// box (both handed to the scene script), the arena match's start, and it logs an interaction's motion.
#include "GameClient/Network/Records/ArenaRecords.h"
#include "GameClient/Network/Records/CommonRecords.h"
#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/Network/Records/WorldRecords.h"
#include "tests/EndToEnd/OnlineMazeRoad.h"
#include "tests/EndToEnd/SampleClient.h"
#include "tests/Support/PeerRecord.h"
#include "tests/Support/ProtocolPeer.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
constexpr int16_t kMessagesMaze = 10090;
// The maze its first clear opens (the maze row's next maze).
constexpr int32_t kOpenedMaze = 10001;
constexpr int32_t kHiddenQuest = 7001;
constexpr int32_t kQuestMoveBox = 24;
constexpr int32_t kLuaBox = 25;
constexpr int32_t kSpawnBox = 26;
constexpr int32_t kSwitchNpc = 5002;
constexpr int32_t kArenaMaze = 20011;

STMazeMemberRewardEntry Result(const char16_t* name, int32_t score)
{
    STMazeMemberRewardEntry entry;
    entry.memberName = name;
    entry.value2 = score;
    return entry;
}

ArenaMatchCompleteInfo MatchWithThePlayer()
{
    ArenaMatchCompleteInfo match;
    match.mazeId = kArenaMaze;
    for (const int32_t id : {51, static_cast<int32_t>(Testing::LoginRoad::kCharacterId)})
    {
        ArenaMemberInfo member;
        member.memberId = id;
        member.name = u"Member";
        match.members.push_back(member);
    }
    return match;
}

void SendTheMazesMessages(Testing::ProtocolPeer& to)
{
    to.Send(17, 54, Testing::PeerRecord(STIntResult{kSpawnBox}));
    to.Send(17, 55, Testing::PeerRecord(STMazeEventCondition{0, kHiddenQuest, 1, 0}));
    to.Send(17, 55, Testing::PeerRecord(STMazeEventCondition{0, kHiddenQuest, 2, 2}));
    // The first clear of this maze, before the records list it.
    ::STMazeClearInfo clears;
    clears.groups = {STMazeClearGroup{0, {kMessagesMaze}}};
    to.Send(17, 100, Testing::PeerRecord(clears));
    to.Send(17, 102, Testing::PeerRecord(STIntResult{kQuestMoveBox}));
    to.Send(17, 104, Testing::PeerRecord(STIntListInfo{{0, kSpawnBox}}));
    to.Send(17, 112, Testing::PeerRecord(STByteInfo{2}));
    to.Send(17, 115, Testing::PeerRecord(STMazeMemberRewardInfo{{Result(u"Cai", 40), Result(u"Ash", 90)}}));
    to.Send(17, 118, Testing::PeerRecord(STMazeMemberRewardInfo{{Result(u"Rowan", 300), Result(u"Wren", 500)}}));
    to.Send(17, 122, Testing::PeerRecord(STIntByteResult{kSwitchNpc, 1}));
    to.Send(17, 123, Testing::PeerRecord(STIntByteResult{kSwitchNpc, 1}));
    to.Send(17, 127, Testing::PeerRecord(STIntResult{kLuaBox}));
    to.Send(51, 1, Testing::PeerRecord(ArenaMatchingEnterInfo{0, 0, 0}));
    to.Send(51, 5, Testing::PeerRecord(MatchWithThePlayer()));
    to.Send(17, 37, Testing::PeerFields());
    // The found match's maze reports the player's movement in real time.
    to.Send(4, 96, Testing::PeerRecord(STShortInfo{static_cast<int16_t>(kArenaMaze)}));
    to.Send(17, 121, Testing::PeerFields());
}

class MazeMessagesRoadTest : public Testing::OnlineMazeRoad
{
protected:
    void SetUp() override
    {
        server.worldKind = 1;
        server.weaponItemId = Testing::kSampleWarriorWeapon;
        Serve(kMessagesMaze);
    }
};

TEST_F(MazeMessagesRoadTest, TheMazesReportsReachTheRecordsTheResultListsTheSwitchNpcTheSceneScriptAndTheArena)
{
    peer.OnMessage(17, 34,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to) {
                       to.Send(17, 75, Testing::PeerRecord(STIntByteResult{kMessagesMaze, 0}));
                   });
    peer.OnMessage(17, 76, [](const Testing::PeerMessage&, Testing::ProtocolPeer& to) { SendTheMazesMessages(to); });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/maze-messages.txt"));
    const Testing::ConsoleOnFailure onFailure{result};
    Testing::ExpectExit(result, 0);
    // The answer is read from what the peer kept, under its lock, not from its thread.
    const auto answers = peer.ReceivedOf(17, 76);
    ASSERT_EQ(answers.size(), 1u);
    STIntByteRequest vote;
    ASSERT_TRUE(Testing::ReadPeerRecord(answers[0], vote));
    EXPECT_EQ(vote.value, kMessagesMaze) << "the force vote's answer names the maze";
    EXPECT_EQ(vote.flag, 1) << "the armed player agreed";
    EXPECT_TRUE(Testing::Contains(result, "The force goes into Test Field")) << "the force member's vote pop-up";
    const std::string maze =
        "MazeState>> clears(0:" + std::to_string(kMessagesMaze) + ") notices(0:" + std::to_string(kOpenedMaze) +
        ") hidden(7001/2 \"Crack Mudcrab shells (3)\") " +
        "party(Rowan 300 1, Wren 500 0) force(Cai 40 1, Ash 90 0) revivals(2) disabled(24) moveReport(1)";
    EXPECT_TRUE(Testing::Contains(result, maze)) << "missing: " << maze;
    for (const char* line : {"[script] OnDieMonsterFromServer ReedCrab", "[script] OnReedGate 25 3",
                             "receive_eSUB_CMD_MAZE_LUA_FUNCTION_RES Call --> Result(1), FunctionName(OnReedGate)",
                             "[script] OnTriggerSectorEvent 5002 1 CNpc * true", "switch(1/1)",
                             "ArenaState>> phase(2) match(3) maze(20011)"})
        EXPECT_TRUE(Testing::Contains(result, line)) << "missing: " << line;
    const std::string console = Testing::Console(result);
    const size_t object = console.find("InteractiveState>> id(27) ");
    ASSERT_NE(object, std::string::npos);
    const std::string line = console.substr(object, console.find('\n', object) - object);
    EXPECT_NE(line.find(" shown(0)"), std::string::npos)
        << "its row names neither an enabling episode nor a class: " << line;
    EXPECT_FALSE(Testing::Contains(result, "CHECK_EVENT_SPAWN_BOX_RES")) << "the spawn-box answer is read and dropped";
}
} // namespace
