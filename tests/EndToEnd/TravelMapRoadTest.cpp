// The travel map opened at its NPC in the shipped program: in the test maze online the server puts the boatwright,
// a travel NPC, into sight ahead of the player; the player walks up to him, talks to him with the pick-up key and
// clicks his talk's travel button, which opens the travel map at him with a button for each travel NPC of the
// zone the player may take: here the pilot, whose place leads to district 3.
#include "GameClient/Network/Records/MovementRecords.h"
#include "tests/EndToEnd/OnlineMazeRoad.h"
#include "tests/Support/PeerRecord.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace
{
constexpr uint32_t kBoatwright = 9401;
constexpr int32_t kBoatwrightRow = 205;
// Far out in the marsh, with nobody else in talk range; the boatwright stands 400 ahead, the way the start faces.
constexpr std::array<float, 3> kTravelStart{-1500.0f, 2000.0f, 3.0f};

STNpcInOutInfo Boatwright()
{
    STNpcInOutInfo npc;
    npc.objectId = kBoatwright;
    npc.place = {kTravelStart[0], kTravelStart[1] - 400.0f, 3.0f, 0.0f};
    npc.values = {0, 0, 0};
    npc.byteValue = 1;
    npc.value = kBoatwrightRow;
    return npc;
}

class TravelMapRoadTest : public Testing::OnlineMazeRoad
{
protected:
    void SetUp() override
    {
        server.startPosition = kTravelStart;
        OnlineMazeRoad::SetUp();
    }
};

TEST_F(TravelMapRoadTest, TheBoatwrightsTravelButtonOpensTheTravelMapWithTheZonesTravelButtons)
{
    peer.OnMessage(17, 34,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   { to.Send(4, 34, Testing::PeerRecord(STNpcOtherInfoList{{Boatwright()}})); });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/travel-map.txt"));
    const Testing::ConsoleOnFailure console{result};
    Testing::ExpectExit(result, 0);
    const std::string text = Testing::Console(result);
    EXPECT_NE(text.find("[player] waited GameContainer: SetDropTarget(u\"F\", u\"Talk\", "), std::string::npos)
        << "walked up to him, his marker plate came up";
    EXPECT_NE(text.find("[player] GameContainer: SetFunctionDialog(u\"Boatwright Ives\", u\"Travel\")"),
              std::string::npos)
        << "his one function, travel, captioned by UI text 708";
    EXPECT_NE(text.find("[player] GameContainer: SetRegionalName(u\"Test Field\")"), std::string::npos)
        << "the map opened over the test maze";
    EXPECT_NE(text.find("[player] calls GameContainer SetData 1\n[player] GameContainer: SetData(u\"Test District\", 1, 2)"),
              std::string::npos)
        << "one button: the pilot's place (key 2), labelled with district 3's name, free";
}
} // namespace
