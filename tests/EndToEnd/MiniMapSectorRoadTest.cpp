// The minimap in a maze parted by sectors, in the shipped program: online in the world of two sectors side by side
// (maze 10083), where the server shows a mudcrab in each near the player, the minimap holds both crabs but draws
// only the one of the sector the player stands in; once the player has walked into the other sector, it draws the
// other crab instead (and the other sector's interaction object's quest flag), and the northern sector's portal
// that leads into the southern one is lit.
#include "tests/EndToEnd/OnlineRoad.h"
#include "tests/EndToEnd/RoadMonster.h"
#include "tests/Support/PeerRecord.h"
#include "tests/Support/ProtocolPeer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
constexpr int16_t kSectorPairMaze = 10083;
// The sample's mudcrab row, and the crabs: one in the northern sector with the player, one in the southern sector
// ahead of it.
constexpr int32_t kSectorCrabRow = 101;
constexpr uint32_t kNorthCrab = 83021;
constexpr uint32_t kSouthCrab = 83022;

// Every console line that starts with `start`, from it on, in order.
std::vector<std::string> LinesFrom(const std::string& text, const std::string& start)
{
    std::vector<std::string> lines;
    for (size_t at = text.find(start); at != std::string::npos; at = text.find(start, at + 1))
        lines.push_back(text.substr(at, text.find('\n', at) - at));
    return lines;
}

// Whether the id stands in the comma-separated list of a layer of a "MapIcons>> minimap ..." line, as "word(...)".
bool LayerHolds(const std::string& line, const std::string& word, const std::string& id)
{
    const size_t open = line.find(" " + word + "(");
    if (open == std::string::npos || id.empty()) return false;
    const size_t from = open + word.size() + 2;
    const std::string list = "," + line.substr(from, line.find(')', from) - from) + ",";
    return list.find("," + id + ",") != std::string::npos;
}

bool Drawn(const std::string& line, const std::string& id)
{
    return LayerHolds(line, "monster", id) || LayerHolds(line, "npc", id);
}

class MiniMapSectorRoadTest : public Testing::OnlineRoad
{
protected:
    void SetUp() override
    {
        server.worldKind = 1;
        Serve(kSectorPairMaze);
    }
};

TEST_F(MiniMapSectorRoadTest, TheMinimapDrawsTheMonsterOfThePlayersSectorOnlyAndTheOtherOnceThePlayerHasCrossed)
{
    peer.OnMessage(17, 34,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       to.Send(4, 21,
                               Testing::PeerRecord(STMonsterInOutList{
                                   {Testing::RoadMonster(kNorthCrab, kSectorCrabRow, 80.0f, 60.0f),
                                    Testing::RoadMonster(kSouthCrab, kSectorCrabRow, 80.0f, -100.0f)}}));
                   });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/minimap-sectors.txt"));
    const Testing::ConsoleOnFailure console{result};
    Testing::ExpectExit(result, 0);
    const std::string text = Testing::Console(result);
    const std::string north = std::to_string(kNorthCrab);
    const std::string south = std::to_string(kSouthCrab);
    EXPECT_NE(text.find("Sector Init>> ID:10083 / Level:1 / Count:2"), std::string::npos);

    const std::vector<std::string> held = LinesFrom(text, "MapIcons>> minimap party(");
    const std::vector<std::string> drawn = LinesFrom(text, "MapIcons>> minimap drawn ");
    ASSERT_EQ(held.size(), 2u);
    ASSERT_EQ(drawn.size(), 2u);
    for (const std::string& line : held)
        EXPECT_TRUE(Drawn(line, north) && Drawn(line, south)) << "the minimap holds both crabs: " << line;
    EXPECT_TRUE(Drawn(drawn[0], north)) << "the northern sector's crab shows: " << drawn[0];
    EXPECT_FALSE(Drawn(drawn[0], south)) << "the southern one does not: " << drawn[0];
    EXPECT_TRUE(Drawn(drawn[1], south)) << "across the border the southern crab shows: " << drawn[1];
    EXPECT_FALSE(Drawn(drawn[1], north)) << "and the northern one no longer: " << drawn[1];
    // So with the interaction objects' quest flags: the object of the player's sector is drawn, the other's not.
    for (const std::string& line : held)
        EXPECT_TRUE(LayerHolds(line, "questobject", "6") && LayerHolds(line, "questobject", "7")) << line;
    EXPECT_TRUE(LayerHolds(drawn[0], "questobject", "6") && !LayerHolds(drawn[0], "questobject", "7")) << drawn[0];
    EXPECT_TRUE(LayerHolds(drawn[1], "questobject", "7") && !LayerHolds(drawn[1], "questobject", "6")) << drawn[1];
    // The northern sector's portal into the southern one shows by its jump type (frame 1) until the player has
    // left the northern sector for the southern; then it is lit (frame 4).
    EXPECT_TRUE(LayerHolds(held[0], "portal", "5:1")) << held[0];
    EXPECT_TRUE(LayerHolds(held[1], "portal", "5:4")) << held[1];
    const size_t crossed = text.find("SectorHandler>> sector 831 left");
    ASSERT_NE(crossed, std::string::npos);
    EXPECT_LT(text.find("MapIcons>> minimap drawn "), crossed);
    EXPECT_GT(text.rfind("MapIcons>> minimap drawn "), crossed);
}
} // namespace
