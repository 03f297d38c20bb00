// A speech bubble on the online maze road: another player who speaks gets her bubble over her, 20 units above her
// overhead position, which stands 160 above her feet, whatever overhead height her class row gives its plates.
#include "GameClient/Network/Records/ChatRecords.h"
#include "tests/EndToEnd/OnlineMazeRoad.h"
#include "tests/Support/LoginRoadServer.h"
#include "tests/Support/PeerRecord.h"
#include "tests/Support/ProtocolPeer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <regex>
#include <string>
#include <thread>

namespace
{
using namespace Testing::LoginRoad;

constexpr float kOverheadRaise = 160.0f;
constexpr float kAboveOverhead = 20.0f;

class SpeechBubbleRoadTest : public Testing::OnlineMazeRoad
{
};

TEST_F(SpeechBubbleRoadTest, ASpeakersBubbleStandsTwentyUnitsOverHerOverheadPosition)
{
    peer.OnMessage(17, 34,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       to.Send(4, 17, Testing::PeerRecord(OtherPlayer()));
                       // She is placed a few frames after her record arrives.
                       std::this_thread::sleep_for(std::chrono::milliseconds(1500));
                       to.Send(7, 1, Testing::PeerRecord(STChatNormalInfo{kOtherPlayerId, 1, u"hello there"}).U8(0));
                   });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/speech-bubble.txt"));
    const Testing::ConsoleOnFailure console{result};
    Testing::ExpectExit(result, 0);
    const std::string text = Testing::Console(result);
    std::smatch bubble;
    ASSERT_TRUE(std::regex_search(text, bubble,
                                  std::regex(R"(SpeechBubble>> key\(77\) shown\(1\) at\(([-\d.]+), ([-\d.]+), ([-\d.]+)\) )"
                                             R"(speaker\(([-\d.]+), ([-\d.]+), ([-\d.]+)\))")))
        << "Wren's bubble shows";
    EXPECT_FLOAT_EQ(std::stof(bubble[1]), std::stof(bubble[4]));
    EXPECT_FLOAT_EQ(std::stof(bubble[2]), std::stof(bubble[5]));
    EXPECT_FLOAT_EQ(std::stof(bubble[3]), std::stof(bubble[6]) + kOverheadRaise + kAboveOverhead)
        << "20 over the overhead position, once";
}
} // namespace
