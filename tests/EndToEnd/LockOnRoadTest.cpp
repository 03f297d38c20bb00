// Lock-on in a maze on the online road: of the two mudcrabs the server shows close to the player (nearer than the
// test maze's own creatures), the lock-on key locks the targetable one farther off and passes over the nearest,
// whose row no one may target.
#include "GameClient/Network/Records/MovementRecords.h"
#include "tests/EndToEnd/OnlineMazeRoad.h"
#include "tests/EndToEnd/RoadMonster.h"
#include "tests/Support/PeerRecord.h"
#include "tests/Support/ProtocolPeer.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// The sample's mudcrab rows: 101 targetable, 103 not.
constexpr int32_t kTargetableCrabRow = 101;
constexpr int32_t kUntargetableCrabRow = 103;
constexpr uint32_t kFarCrab = 9401;
constexpr uint32_t kNearCrab = 9402;

STMonsterInOutInfo CrabAt(uint32_t id, int32_t row, float x)
{
    return Testing::RoadMonster(id, row, x, 2.0f);
}

class LockOnRoadTest : public Testing::OnlineMazeRoad
{
};

TEST_F(LockOnRoadTest, TheLockOnKeyPassesOverAMonsterNoOneMayTargetForTheTargetableOneFartherOff)
{
    peer.OnMessage(17, 34,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       to.Send(4, 21, Testing::PeerRecord(STMonsterInOutList{
                                          {CrabAt(kFarCrab, kTargetableCrabRow, 150.0f),
                                           CrabAt(kNearCrab, kUntargetableCrabRow, 60.0f)}}));
                   });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/lockon.txt"));
    const Testing::ConsoleOnFailure console{result};
    Testing::ExpectExit(result, 0);
    EXPECT_TRUE(Contains(result, "lockon(" + std::to_string(kFarCrab) + ")"))
        << "the targetable crab is locked, though the other is nearer";
    EXPECT_FALSE(Contains(result, "lockon(" + std::to_string(kNearCrab) + ")"));
}
} // namespace
