// The local player's attacks on the offline road: in the local simulation the player strikes a monster of the
// test world until it dies; each hit shows the hit points left, the death is carried out and the monster is
// destroyed once its fade time has passed; it leaves its gold, which the player picks up. Each hit's damage number
// shows for about a second and goes.
#include "tests/EndToEnd/SampleClient.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <string>
#include <vector>

namespace
{
TEST(CombatRoadTest, TheLocalPlayerStrikesAMonsterUntilItDiesItsDeathCompletesAndItsDropIsPickedUp)
{
    Testing::SampleClient client;
    client.WriteGeneralIni(Testing::kOfflineIni);
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/combat.txt"));
    const std::string console = result.standardOutput + result.standardError;
    ExpectExit(result, 0);
    const std::regex hitLine(R"(MoverAttack>> target\((\d+)\) damage\((-?\d+)\) hp\((-?\d+)/(\d+)\))");
    std::vector<std::string> hitPoints;
    std::string target;
    for (auto it = std::sregex_iterator(console.begin(), console.end(), hitLine); it != std::sregex_iterator(); ++it)
    {
        if (target.empty()) target = (*it)[1];
        EXPECT_EQ((*it)[1], target) << "every hit lands on the same monster";
        EXPECT_EQ((*it)[2], "60");
        EXPECT_EQ((*it)[4], "300");
        hitPoints.push_back((*it)[3]);
    }
    EXPECT_EQ(hitPoints, (std::vector<std::string>{"240", "180", "120", "60", "0"}));
    ASSERT_FALSE(target.empty());
    const std::string signedId = std::to_string(static_cast<int32_t>(std::stoul(target)));
    EXPECT_NE(console.find("RealDie>>> ID : " + signedId + " / Anim : 12"), std::string::npos);
    EXPECT_NE(console.find("DestroyMonster Success( " + signedId + " )"), std::string::npos);
    EXPECT_NE(console.find("StartMonsterList(1)"), std::string::npos) << "of the two monsters only the other stays";
    const std::string dropSerial = std::to_string((1ull << 32) | std::stoull(target));
    EXPECT_NE(console.find("SpawnDrops>> drop(" + dropSerial + ") item(800000001) x 100"), std::string::npos);
    EXPECT_NE(console.find("PickUpDrop>> drop(" + dropSerial + ")"), std::string::npos);
    EXPECT_NE(console.find("CDropObject::SetPickup()"), std::string::npos);
    EXPECT_NE(console.find("DropObjectHandler>> removed drop(" + dropSerial + ")"), std::string::npos);
    const std::regex numbersLine(R"(MoverEffectState>> [^\r\n]* damage numbers\((\d+)\))");
    std::vector<std::string> numbers;
    for (auto it = std::sregex_iterator(console.begin(), console.end(), numbersLine); it != std::sregex_iterator(); ++it)
        numbers.push_back((*it)[1]);
    EXPECT_EQ(numbers, (std::vector<std::string>{"1", "0"})) << "the first hit's number shows and every number ages away";
    if (::testing::Test::HasFailure()) std::printf("%s\n", console.c_str());
}
} // namespace
