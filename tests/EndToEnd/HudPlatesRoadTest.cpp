// The overhead plates on the offline road of the shipped program: each NPC of the peopled test world gets its
// name plate, which the overhead renderer draws into the plate's texture with the NPC's title and name.
#include "tests/EndToEnd/SampleClient.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace
{
TEST(HudPlatesRoadTest, EachNpcOfTheTestWorldGetsItsNamePlateDrawnWithItsTitleAndName)
{
    Testing::SampleClient client;
    client.WriteGeneralIni(Testing::kOfflineIni);
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/hud-plates.txt"));
    const std::string console = Console(result);
    ExpectExit(result, 0);
    EXPECT_EQ(console.find("no plate for"), std::string::npos) << "every plate's texture and quad are made";
    // The activation's layout asks for every plate again; a plate not yet drawn by then (the renderer draws one a
    // frame, the test client's own plate first) is asked for once, so it is drawn once or twice.
    EXPECT_GE(Count(result, "[player] HeadUpStat: SetStatText(u\"\", u\"\", u\"\", u\"Keeper of the Crossing\", "
                            "u\"Ferryman Oren\", 3, u\"\", u\"\", 5001)"),
              1u)
        << "the named NPC's plate, drawn with its title and name";
    EXPECT_NE(console.find("id(5001) table(201) name(Ferryman Oren) shown(1)"), std::string::npos);
    EXPECT_NE(console.find("plate(Keeper of the Crossing / Ferryman Oren)"), std::string::npos);
    EXPECT_NE(console.find("part5(none) plate(none)"), std::string::npos) << "the NPC without a title row has none";
    if (::testing::Test::HasFailure()) std::printf("%s\n", console.c_str());
}
} // namespace
