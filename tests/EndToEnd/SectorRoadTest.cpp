// The sector road of the shipped program: the sector world (maze 10052) streams in over frames, reporting its
// progress each frame, then the end of streaming and the loaded scene once; in the play scene the test player
// stands in the small sector around the start, whose title shows, and walks out of it into the large sector
// around it, which is announced as entered before the small one is left.
#include "tests/EndToEnd/SampleClient.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// The places of the parts in the console, in the order given; npos where a part is missing or stands before
// the part named before it.
std::vector<size_t> SectorRoadPlacesInOrder(const std::string& console, const std::vector<std::string>& parts)
{
    std::vector<size_t> places;
    size_t from = 0;
    for (const std::string& part : parts)
    {
        const size_t place = from == std::string::npos ? std::string::npos : console.find(part, from);
        places.push_back(place);
        from = place == std::string::npos ? place : place + part.size();
    }
    return places;
}

TEST(SectorRoadTest, TheSectorWorldStreamsInAndItsSectorsFollowThePlayerWalkingFromOneIntoTheNext)
{
    Testing::SampleClient client;
    client.WriteGeneralIni(Testing::OfflineIni(2, "TestScene=10052\r\n"));
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/sectors.txt"));
    const Testing::ConsoleOnFailure console{result};
    ExpectExit(result, 0);
    const std::string text = Testing::Console(result);

    const std::vector<std::string> loading = {
        "WorldResourceHandler: streaming 20%",
        "WorldResourceHandler: streaming 40%",
        "WorldResourceHandler: streaming 60%",
        "WorldResourceHandler: streaming 80%",
        "WorldResourceHandler: streaming 100%",
        "WorldResourceHandler: streaming loading End. PreloadSceneFile(World/Scenes/SectorField.vscene)",
        "WorldResourceHandler: World/Scenes/SectorField.vscene scene loaded.",
        "Play Scene ActivateScene >> End",
    };
    for (const size_t place : SectorRoadPlacesInOrder(text, loading))
        EXPECT_NE(place, std::string::npos) << "the loading reports in their order";
    EXPECT_EQ(Count(result, "SectorField.vscene scene loaded."), 1u) << "the loaded scene is reported once";

    Testing::ExpectLog(result,
                       {{"Sector Init>> ID:10052 / Level:1 / Count:2"},
                        {"GameContainer: SetZoneNameNotics(u\"Misty Hall\")", "the small sector's title shows"}});
    const std::vector<std::string> walk = {
        "SectorHandler>> sector 31 entered",
        "SectorHandler>> sector 32 entered",
        "SectorHandler>> sector 31 left",
    };
    for (const size_t place : SectorRoadPlacesInOrder(text, walk))
        EXPECT_NE(place, std::string::npos) << "the sector walked into is announced before the one walked out of";
    EXPECT_EQ(Count(result, "SectorHandler>> sector 32 left"), 0u) << "the player is still in the large sector";
}
} // namespace
