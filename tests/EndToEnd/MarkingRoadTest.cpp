// Target marking on the online maze road: a mudcrab stands straight ahead of the player, where the ray through the
// screen centre meets it. The marking skill marks it and sends its id when its time runs out; the crab then leaves
// sight, and the next marking starts from an empty list: it sends no id, not the last marking's.
#include "GameClient/Network/Records/BattleRecords.h"
#include "GameClient/Network/Records/MovementRecords.h"
#include "tests/EndToEnd/OnlineMazeRoad.h"
#include "tests/EndToEnd/RoadMonster.h"
#include "tests/Support/PeerRecord.h"
#include "tests/Support/ProtocolPeer.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
// The sample's marsh crab (an enemy of the players' nation), on the ray through the screen centre of the player
// who enters the maze at (1, 2, 3) facing along -y: the camera looks from behind its left shoulder, the ray falls
// to the crab's height about 440 units ahead.
constexpr int32_t kMarshCrabRow = 93001;
constexpr uint32_t kMarkedMarshCrab = 93101;
constexpr float kMarshCrabX = -37.0f;
constexpr float kMarshCrabY = -438.0f;
// The sample's target-marking skill.
constexpr uint32_t kSampleMarkingSkill = 5010;

class MarkingRoadTest : public Testing::OnlineMazeRoad
{
};

TEST_F(MarkingRoadTest, AMarkingSendsTheCrabUnderTheScreenCentreAndTheNextMarkingStartsEmpty)
{
    peer.OnMessage(17, 34,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       to.Send(4, 21, Testing::PeerRecord(STMonsterInOutList{
                                          {Testing::RoadMonster(kMarkedMarshCrab, kMarshCrabRow, kMarshCrabX, kMarshCrabY)}}));
                   });
    // Each marking is accepted: no refusal text, no divergence.
    peer.OnMessage(6, 8, [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   { to.Send(6, 9, Testing::PeerFields().U16(0).U32(0)); });
    const auto lists = std::make_shared<int>(0);
    peer.OnMessage(6, 54,
                   [lists](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       if ((*lists)++ == 0) to.Send(4, 22, Testing::PeerRecord(STObjectOutList{{kMarkedMarshCrab}}));
                   });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/marking.txt"));
    const Testing::ConsoleOnFailure console{result};
    Testing::ExpectExit(result, 0);
    const auto casts = peer.ReceivedOf(6, 8);
    ASSERT_EQ(casts.size(), 2u) << "two markings";
    for (const Testing::PeerMessage& cast : casts)
    {
        STSkillActionInfo marking;
        ASSERT_TRUE(Testing::ReadPeerRecord(cast, marking));
        EXPECT_EQ(static_cast<uint32_t>(marking.skillId), kSampleMarkingSkill);
    }
    const auto marked = peer.ReceivedOf(6, 54);
    ASSERT_EQ(marked.size(), 2u) << "each marking's time ran out once";
    Testing::PeerReader first = marked[0].Reader();
    ASSERT_EQ(first.U8(), 1) << "the crab under the screen centre was marked";
    EXPECT_EQ(first.U32(), kMarkedMarshCrab);
    EXPECT_EQ(marked[1].Reader().U8(), 0) << "the second marking starts empty: the crab is gone";
}
} // namespace
