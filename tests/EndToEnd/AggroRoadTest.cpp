// The aggro road, offline on the AI road's field. A marsh stalker that looks out for enemies takes the mud crab
// beside it as its target; the player's blow makes it turn to whoever has hurt it most, the player, and standing
// in its battle stance it lets go of the player once the player has not hurt it for its two seconds, and waits
// (the script asks for its state every frame until it does, since it waits only a moment). A marsh sentinel held by
// its world's scene script may not think: struck without a target, it takes the player as its target but keeps
// waiting.
#include "tests/EndToEnd/SampleClient.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <regex>
#include <string>
#include <vector>

namespace
{
struct AggroStateLine
{
    int32_t state = 0;
    uint32_t target = 0;
};

std::vector<AggroStateLine> AggroStates(const std::string& console)
{
    static const std::regex line(R"(MonsterAiState>> id\(\d+\) state\((\d+) [^)]*\) target\((-?\d+)\))");
    std::vector<AggroStateLine> states;
    for (auto it = std::sregex_iterator(console.begin(), console.end(), line); it != std::sregex_iterator(); ++it)
        // The line prints the 32-bit id as a signed number.
        states.push_back({std::stoi((*it)[1].str()), static_cast<uint32_t>(std::stoll((*it)[2].str()))});
    return states;
}

// The object id the scene script gave the monster of the table id.
uint32_t PlacedMonsterId(const std::string& console, const std::string& tableId)
{
    std::smatch found;
    if (!std::regex_search(console, found, std::regex(R"(\[script\] placed )" + tableId + R"( as (\d+))"))) return 0;
    return static_cast<uint32_t>(std::stoull(found[1].str()));
}

constexpr int32_t kAggroWait = 1;
constexpr int32_t kAggroSelectAction = 3;
constexpr uint32_t kAggroNoTarget = 0xFFFFFFFFu;

std::string AggroWorldIni(int mazeId)
{
    return Testing::OfflineIni(2, "TestScene=" + std::to_string(mazeId) + "\r\n");
}

TEST(AggroRoadTest, AHitTurnsTheMonsterToWhoeverHurtItMostAndATargetThatStopsHurtingItIsLetGo)
{
    Testing::SampleClient client;
    client.WriteGeneralIni(AggroWorldIni(10044));
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/aggro.txt"));
    const std::string console = Testing::Console(result);
    const Testing::ConsoleOnFailure dump{result};
    Testing::ExpectExit(result, 0);
    EXPECT_NE(console.find("[script] Stalker AI configured"), std::string::npos);
    const uint32_t crab = PlacedMonsterId(console, "101");
    ASSERT_NE(crab, 0u);
    const std::vector<AggroStateLine> states = AggroStates(console);
    ASSERT_GE(states.size(), 3u);
    EXPECT_EQ(states[0].state, kAggroSelectAction);
    EXPECT_EQ(states[0].target, crab) << "the stalker took the enemy beside it";
    EXPECT_NE(states[1].target, crab) << "the blow turns it to whoever has hurt it most";
    EXPECT_NE(states[1].target, kAggroNoTarget);
    const uint32_t player = states[1].target;
    // Later it may look out again and take the crab anew; what counts is that it let the player go and waited.
    const auto waited = std::find_if(states.begin() + 2, states.end(), [](const AggroStateLine& line)
                                     { return line.target == kAggroNoTarget && line.state == kAggroWait; });
    ASSERT_NE(waited, states.end()) << "two seconds without a hit let the player go, and without a target it leaves "
                                       "its battle stance";
    EXPECT_GE(states.end() - waited, 5) << "four more answers follow the wait";
    EXPECT_TRUE(std::all_of(states.begin() + 2, waited, [player](const AggroStateLine& line)
                            { return line.target == player || line.target == kAggroNoTarget; }))
        << "until it lets go it keeps to the player";
    const auto backToPlayer = std::find_if(waited, states.end(),
                                           [player](const AggroStateLine& line) { return line.target == player; });
    EXPECT_EQ(backToPlayer, states.end()) << "a player who does not hurt it is not taken again";
}

TEST(AggroRoadTest, AMonsterThatMayNotThinkKeepsItsAiStateWhenStruck)
{
    Testing::SampleClient client;
    client.WriteGeneralIni(AggroWorldIni(10045));
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/hold.txt"));
    const std::string console = Testing::Console(result);
    const Testing::ConsoleOnFailure dump{result};
    Testing::ExpectExit(result, 0);
    EXPECT_NE(console.find("[script] the sentinel is held"), std::string::npos);
    EXPECT_NE(console.find("MoverAttack>> target("), std::string::npos) << "the player struck the sentinel";
    const std::vector<AggroStateLine> states = AggroStates(console);
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states[0].state, kAggroWait);
    EXPECT_EQ(states[0].target, kAggroNoTarget);
    EXPECT_NE(states[1].target, kAggroNoTarget) << "the blow gave it its attacker as its target";
    EXPECT_EQ(states[1].state, kAggroWait) << "held, it keeps waiting";
}
} // namespace
