// The portals' name plates on an offline road of the shipped program: the cut-scene world's portal has a UI string,
// so once the world has loaded the overhead renderer draws its plate with the portal's name, keyed by its box.
#include "tests/EndToEnd/SampleClient.h"

#include <gtest/gtest.h>

namespace
{
TEST(HudPortalPlatesRoadTest, APortalWithAUiStringGetsItsNamePlateDrawnWithItsName)
{
    Testing::SampleClient client;
    client.WriteGeneralIni(Testing::OfflineIni(1, "TestScene=10004\r\n"));
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/hud-portal-plates.txt"));
    const Testing::ConsoleOnFailure console{result};
    Testing::ExpectExit(result, 0);
    EXPECT_FALSE(Testing::Contains(result, "SceneEnvironment::addPortalNameDisplay")) << "no waiting hook is asked";
    // The activation's layout asks for every plate again; a plate not yet drawn by then (the renderer draws one a
    // frame, the test client's own plate first) is asked for once, so it is drawn once or twice.
    EXPECT_GE(Testing::Count(result, "[player] HeadUpStat: SetStatText(u\"\", u\"\", u\"\", u\"Fenward Gate\", u\"\", 5, "
                                     "u\"\", u\"\", 3)"),
              1u)
        << "the portal's plate (relation 5), drawn with its name";
}
} // namespace
