// The action data on the offline road: the shipped program, started on the sample data root in the test-client
// mode, registers the two action-data resource managers, loads the record-card data of the classes and the test
// class's action files for the three kinds of world, and fills the test character's skill tree.
#include "tests/EndToEnd/SampleClient.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace
{
TEST(ActionDataRoadTest, OfflineStartUpLoadsTheTestClassesActionDataAndSkillTree)
{
    Testing::SampleClient client;
    client.WriteGeneralIni(Testing::OfflineIni(1, "TestClass=1\r\n"));
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/actiondata.txt"));
    const std::string console = result.standardOutput + result.standardError;
    ExpectExit(result, 0);
    const char* const kLines[] = {
        "CMySkillList::InitSkillTree>> Class:1 Slots:3 Points:200/50",
        "AkashicRecordManager::Load>> Character\\ActionData\\Warrior_Akashic.adf: 1 keys, 1 effect keys",
        "AkashicRecordManager::Load>> No character info. Slot:2",
        "PlayerActionData::Load>> Character\\ActionData\\Warrior_Lobby.adf: version 201, 1 actions, 0 attack "
        "judgments, JumpLine found",
        "PlayerActionData::Load>> Character\\ActionData\\Warrior_District.adf: version 230, 2 actions, 0 attack "
        "judgments, JumpLine found",
        "PlayerActionData::Load>> Character\\ActionData\\Warrior.adf: version 244, 11 actions, 11 attack judgments, "
        "JumpLine found",
        "Play Scene ActivateScene >> End",
    };
    for (const char* line : kLines)
        EXPECT_NE(console.find(line), std::string::npos) << "missing: " << line;
    EXPECT_EQ(console.find("Wrong version file"), std::string::npos);
    EXPECT_EQ(console.find("PlayerActionData::Load>> No"), std::string::npos);
    if (::testing::Test::HasFailure())
        std::printf("%s\n", console.c_str());
}
} // namespace
