// The achievements on the online maze road: the server's whole list, an update and a reward's answer reach the
// achievement progress the client keeps, which the console prints.
#include "GameClient/Network/Records/FeatureRecords.h"
#include "tests/EndToEnd/OnlineMazeRoad.h"
#include "tests/Support/PeerRecord.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// The sample's achievements: the chain 501, 502, 503 (targets 10, 30, 100; reward bits 0, 1, 2) of category 1,
// whose emblem grades start at 1000, 3000, 5000, 7000 and 10000; 601 of category 2 opens from the start.
class AchievementRoadTest : public Testing::OnlineMazeRoad
{
};

TEST_F(AchievementRoadTest, TheListAnUpdateAndARewardMoveTheChainOnToRewarded)
{
    peer.OnMessage(17, 34,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       STAchieveSelectInfo select;
                       select.flags[0] = 0x01; // the first step's reward is taken
                       select.values = {{501, 50}, {503, 50}};
                       to.Send(3, 112, Testing::PeerRecord(select));
                       STAchieveUpdateInfo update;
                       update.entries = {{.achieveId = 503, .value = 120}};
                       to.Send(3, 113, Testing::PeerRecord(update));
                       to.Send(3, 116, Testing::PeerFields().U32(502));
                   });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/achievements.txt"));
    const Testing::ConsoleOnFailure console{result};
    ExpectExit(result, 0);
    const std::string text = Testing::Console(result);
    EXPECT_NE(text.find("receive_eSUB_CMD_ACHIEVE_SELECT : "), std::string::npos);
    EXPECT_NE(text.find("receive_eSUB_CMD_ACHIEVE_UPDATE : COMPLETE!!"), std::string::npos);
    // Steps 1 and 2 reached by the list (1 rewarded by its bit), 3 completed by the update, 2 rewarded by the
    // answer: all three of the category done.
    EXPECT_NE(text.find("AchievementState>> category(1) open() completed(503) rewarded(501 502) grade(4)"),
              std::string::npos);
    EXPECT_NE(text.find("AchievementState>> category(2) open(601:0/5) completed() rewarded() grade(-1)"),
              std::string::npos);
    EXPECT_NE(text.find("AchievementState>> recent completed(503) rewarded(502)"), std::string::npos);
}
} // namespace
