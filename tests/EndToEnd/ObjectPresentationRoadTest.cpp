// The characters' shadows on the offline road: the test world's local player, monsters and NPCs each take the
// character-shadow option as the object manager makes them ("ObjectShadows" prints each one's part).
#include "tests/EndToEnd/SampleClient.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// The "ObjectShadows>> " lines of the console, each as "<kind> shadow(...)" without its id and name.
std::vector<std::string> ShadowLines(const std::string& console)
{
    const std::string prefix = "ObjectShadows>> ";
    std::vector<std::string> shadows;
    std::istringstream lines(console);
    std::string line;
    while (std::getline(lines, line))
    {
        const size_t at = line.find(prefix);
        if (at == std::string::npos) continue;
        const std::string entry = line.substr(at + prefix.size());
        shadows.push_back(entry.substr(0, entry.find('(')) + " " + entry.substr(entry.rfind("shadow(")));
    }
    return shadows;
}

TEST(ObjectPresentationRoadTest, EveryCharacterOfTheTestWorldTakesTheBlobShadowsOfTheSampleOptions)
{
    Testing::SampleClient client;
    client.WriteGeneralIni(Testing::kOfflineQuietIni);
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/object-shadows.txt"));
    const std::string console = result.standardOutput + result.standardError;
    ExpectExit(result, 0);
    const std::vector<std::string> expected = {"me shadow(blob)", "monster shadow(blob)", "monster shadow(blob)",
                                               "npc shadow(blob)", "npc shadow(blob)", "npc shadow(blob)"};
    EXPECT_EQ(ShadowLines(console), expected);
    if (::testing::Test::HasFailure()) std::printf("%s\n", console.c_str());
}
} // namespace
