// The player's own social item on the map, on the online road: the server places the character's bench in the
// district, the minimap and the world map show it, and when the bench goes its icon goes from both.
#include "GameClient/Network/Records/FeatureRecords.h"
#include "tests/EndToEnd/OnlineRoad.h"
#include "tests/Support/LoginRoadServer.h"
#include "tests/Support/PeerRecord.h"
#include "tests/Support/ProtocolPeer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace
{
using namespace Testing::LoginRoad;
constexpr int16_t kMapBenchDistrict = 2;
constexpr int32_t kMapBenchObject = 9001;
constexpr int32_t kMapBenchItem = 700000001;
constexpr int16_t kMapBenchKind = 1;
constexpr int64_t kMapBenchTimeMs = 3600 * int64_t{1000};
// Heartbeats (one a second) after the district loaded before the bench goes.
constexpr int kMapBenchGoes = 3;

STSocialItemInfo OwnBench()
{
    STSocialItemInfo bench;
    bench.value1 = kMapBenchObject;
    bench.value2 = static_cast<int32_t>(kCharacterId);
    bench.value3 = kMapBenchItem;
    bench.value4 = kMapBenchKind;
    bench.value5 = kMapBenchTimeMs;
    return bench;
}

// The "MapIcons>> " lines of the console that list the social layer, each from its view's name on.
std::vector<std::string> MapIconLines(const std::string& console)
{
    const std::string prefix = "MapIcons>> ";
    std::vector<std::string> found;
    std::istringstream lines(console);
    std::string line;
    while (std::getline(lines, line))
    {
        const size_t at = line.find(prefix);
        if (at != std::string::npos && line.find(" social(") != std::string::npos)
            found.push_back(line.substr(at + prefix.size()));
    }
    return found;
}

std::string SocialLayer(const std::string& line)
{
    const size_t at = line.find("social(");
    return line.substr(0, line.find(' ')) + " " + line.substr(at, line.find(')', at) - at + 1);
}

class SocialItemMapRoadTest : public Testing::OnlineRoad
{
protected:
    void SetUp() override { Serve(kMapBenchDistrict); }
};

TEST_F(SocialItemMapRoadTest, TheOwnBenchLeavesTheMapWhenItGoes)
{
    auto heartbeats = std::make_shared<std::atomic<int>>(-1);
    peer.OnMessage(4, 6,
                   [heartbeats](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       STSocialItemPlaceList placed;
                       STSocialItemPlaceInfo place;
                       static_cast<STSocialItemInfo&>(place) = OwnBench();
                       placed.items.push_back(place);
                       to.Send(45, 6, Testing::PeerRecord(placed));
                       *heartbeats = 0;
                   });
    peer.EchoHeartbeats(
        [heartbeats](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
        {
            if (*heartbeats < 0) return;
            if (++*heartbeats == kMapBenchGoes) to.Send(45, 7, Testing::PeerRecord(OwnBench()));
        });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/socialitem-map.txt"));
    const Testing::ConsoleOnFailure console{result};
    Testing::ExpectExit(result, 0);

    std::vector<std::string> layers;
    for (const std::string& line : MapIconLines(result.standardOutput + result.standardError))
        layers.push_back(SocialLayer(line));
    // The minimap knows the bench by its social item id, the world map by its object id; the minimap draws it
    // with the first clip of its social icons (a flag in the default frame, which sends no frame), and no more
    // (its "drawn" line names the bench's id, and nothing once it has gone).
    const std::vector<std::string> expected = {"minimap social(1)", "minimap social(social_icon0)",
                                               "minimap social(1)", "worldmap social(9001)",
                                               "minimap social()",  "minimap social()",
                                               "minimap social()",  "worldmap social()"};
    EXPECT_EQ(layers, expected);
}
} // namespace
