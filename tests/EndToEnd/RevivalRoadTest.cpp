// The revival box in the open field of the sample (maze 10066, of kind 11), where the box revives in place: the
// countdown's end asks the server once and waits for the revival.
#include "GameClient/Network/Records/CharacterRecords.h"
#include "tests/EndToEnd/OnlineMazeRoad.h"
#include "tests/EndToEnd/SampleClient.h"
#include "tests/Support/LoginRoadServer.h"
#include "tests/Support/PeerRecord.h"
#include "tests/Support/ProtocolPeer.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
constexpr double kCountdownRoadSeconds = 240.0;
constexpr int16_t kInPlaceField = 10066;

class RevivalRoadTest : public Testing::OnlineRoad
{
protected:
    void SetUp() override
    {
        server.worldKind = 1;
        server.weaponItemId = Testing::kSampleWarriorWeapon;
        Serve(kInPlaceField);
    }
};

TEST_F(RevivalRoadTest, InAnInPlaceMazeTheCountdownsEndAsksOnceToReviveAndTheBoxWaitsForTheRevival)
{
    peer.OnMessage(17, 34,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       to.Send(3, 65, Testing::PeerRecord(STPlayerDeathInfo{Testing::LoginRoad::kCharacterId, 0, 0}));
                   });
    // The countdown alone takes 100 s of the game's clock, which runs behind the wall clock on a loaded machine or
    // under a sanitizer: the run gets twice the usual time.
    const Testing::ProgramResult result =
        client.Play(client.DataFile("Scripts/Player/revival-inplace.txt"), kCountdownRoadSeconds);
    const Testing::ConsoleOnFailure console{result};
    Testing::ExpectExit(result, 0);
    const std::string text = Testing::Console(result);
    const size_t opened = text.find("RevivalDialog>> open type(");
    ASSERT_NE(opened, std::string::npos);
    EXPECT_NE(text.find("RevivalDialog>> DoRevival(7) mode(1)", opened), std::string::npos)
        << "the countdown ran out in place";
    const auto requests = peer.ReceivedOf(3, 66);
    ASSERT_EQ(requests.size(), 1u) << "one revival request per opening, not one a frame";
    Testing::PeerReader request(requests.front().Fields());
    EXPECT_EQ(request.U32(), static_cast<uint32_t>(Testing::LoginRoad::kCharacterId));
    EXPECT_EQ(request.U8(), 2) << "revive in place";
    EXPECT_FALSE(Contains(result, "RemoveRevivalBox")) << "the box waits for the revival";
}
} // namespace
