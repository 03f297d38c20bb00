// The boss sector road of the shipped program: in the sector world (maze 10052), once the world is shown, the
// scene script brings a boss (the marsh king, grade 4) into the small sector where the test player stands. The
// object manager tells the sectors: the small sector becomes a boss sector, the boss tune is on its way, and the
// player walking out of the small sector leaves a boss sector.
#include "tests/EndToEnd/SampleClient.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
TEST(BossSectorRoadTest, ABossArrivingInThePlayersSectorMarksItABossSectorAndStartsTheBossTune)
{
    Testing::SampleClient client;
    client.WriteGeneralIni(Testing::OfflineIni(2, "TestScene=10052\r\n"));
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/sectors.txt"));
    const Testing::ConsoleOnFailure console{result};
    ExpectExit(result, 0);
    const std::string text = Testing::Console(result);

    ASSERT_NE(text.find("[script] the marsh king arrives"), std::string::npos) << "the scene script created the boss";
    const size_t marked = text.find("Boss Sector>>>> ");
    ASSERT_NE(marked, std::string::npos) << "the object manager told the sectors of the boss";
    EXPECT_NE(text.find("(31)", marked), std::string::npos) << "the small sector holds it";
    EXPECT_NE(text.find("BGM::OnBossEnter>>", marked), std::string::npos) << "the player stands in the boss sector";
    EXPECT_NE(text.find("SectorHandler>> sector 31 left (boss)", marked), std::string::npos)
        << "the sector the player walks out of is a boss sector";
}
} // namespace
