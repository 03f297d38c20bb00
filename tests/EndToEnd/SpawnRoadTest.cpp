// The people of the offline road: the test world's scene script creates monsters and NPCs through the object
// manager, which files each and raises the script's spawn events; one monster asks to go and the frame update
// destroys it through the deferred list; the visibility pass limits the rest every 0.2 s and the console's
// object lists show who stays.
#include "tests/EndToEnd/SampleClient.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace
{
// The id the scripts' monster counter gives the n-th monster, as the program's logs print it (signed).
std::string ScriptMonsterId(int n)
{
    return std::to_string(static_cast<int32_t>(4210000000u + static_cast<uint32_t>(n)));
}
// The same id as the scene script hears it: exact, above 2^31.
std::string HeardMonsterId(int n)
{
    return std::to_string(4210000000u + static_cast<uint32_t>(n));
}

TEST(SpawnRoadTest, TheTestWorldIsPeopledByItsSceneScriptAndTheWispThatLeavesIsDestroyedByTheFrameUpdate)
{
    Testing::SampleClient client;
    client.WriteGeneralIni(Testing::kOfflineIni);
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/spawn.txt"));
    const std::string console = result.standardOutput + result.standardError;
    const auto has = [&](const std::string& text) { return console.find(text) != std::string::npos; };
    ExpectExit(result, 0);
    for (const std::string& line : {"[script] OnSpawnMonster " + HeardMonsterId(0) + " Mudcrab",
                                    "[script] OnSpawnMonster " + HeardMonsterId(1) + " Marsh Wisp",
                                    "[script] OnSpawnMonster " + HeardMonsterId(2) + " Marsh Wisp",
                                    std::string("[script] OnSpawnNpc 5001 Ferryman Oren"),
                                    std::string("[script] OnSpawnNpc 5002 nameless:NPC_Script_ID(202)"),
                                    std::string("[script] OnSpawnNpc 5003 Shopkeeper Tamsin"),
                                    "DestroyMonster Success( " + ScriptMonsterId(2) + " )"})
        EXPECT_TRUE(has(line)) << "missing: " << line;
    EXPECT_FALSE(has("[script] OnSpawnPlayer")) << "the local player raises no spawn event";
    EXPECT_TRUE(has("UpdateVisibility>> shown ")) << "the visibility pass runs over the monsters";
    EXPECT_FALSE(has("Critical Error")) << "the wisp asked to go while it existed";
    EXPECT_TRUE(has("[player] screen 10 240 MonsterCount: 2"));
    EXPECT_TRUE(has("[player] screen 10 260 NPCCount: 3"));
    EXPECT_TRUE(has("StartMonsterList(2)"));
    EXPECT_TRUE(has("Monster(" + ScriptMonsterId(0) + "): Pos(150.000000 -250.000000"));
    EXPECT_FALSE(has("Monster(" + ScriptMonsterId(2) + "): Pos")) << "the destroyed wisp is listed no more";
    if (::testing::Test::HasFailure()) std::printf("%s\n", console.c_str());
}
} // namespace
