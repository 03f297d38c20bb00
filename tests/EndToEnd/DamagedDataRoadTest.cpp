// The shipped program on damaged copies of the sample data root, as a new user meets them: a loading-screen
// movie that does not load is named by one line and ends the program; it does not leave a frozen screen.
#include "tests/EndToEnd/SampleClient.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using namespace Testing;

TEST(DamagedDataRoadTest, ALoadingScreenMovieThatDoesNotLoadEndsTheProgramInsteadOfLeavingItLoadingForEver)
{
    SampleClient client;
    client.WriteGeneralIni(kOfflineQuietIni);
    client.WriteAssetFile("GUI/LoadingContainer.gfx", "<movie width=\"1920\" height=\"1080\">\n<clip path=\"Loa");
    const ProgramResult result = client.Play(client.DataFile("Scripts/Player/offline.txt"), 60.0);
    const ConsoleOnFailure console{result};

    ExpectExit(result, 255);
    EXPECT_TRUE(Contains(result, "ReadMovieFile>> Damaged movie description("));
    EXPECT_TRUE(Contains(result, "[warning] engine: Could not load movie: ..\\Assets\\GUI\\LoadingContainer.gfx"));
    EXPECT_EQ(Count(result, "QuillmarshPanelBase_cl::LoadScaleformMovie>> Could not load movie: "
                            "..\\Assets\\GUI\\LoadingContainer.gfx -> g_spApp->Quit()"),
              1u);
    EXPECT_FALSE(Contains(result, "Play Scene ActivateScene >> End"));
}
} // namespace
