/*
 * Walks the local player through boxes of a made-up district and checks the packets that reach a
 * peer socket. The fixture connects that peer first; the test then loads the world, moves the
 * player one update at a time, and reads the requests back field by field.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "tests/Scene/SceneTestFixture.h"
#include "tests/Support/PeerSocket.h"
#include "tests/Support/SocketPump.h"

namespace
{
using namespace std::chrono_literals;

// The world manager's requests as the server receives them, over loopback.
class WorldRequestsTest : public Testing::SceneTestFixture
{
protected:
    void SetUp() override
    {
        SceneTestFixture::SetUp();
        ASSERT_TRUE(ConnectPeer());
        // Starts as allowed so that the later check for not allowed proves the move request
        // switched it off.
        LocalPlayer().MoveReport().SetAllowed(true);
    }
    bool Pump(const std::function<bool()>& condition) { return Testing::PumpSocket(socket, condition); }

};

TEST_F(WorldRequestsTest, BoxesTurnIntoTheirRequests)
{
    AddDistrict(2, u"Town",
                "box 5 11 0 0 0 10 10 10 jump=0 map=10003 target=4\n"
                "box 8 12 20 0 0 30 10 10\n"
                "box 15 13 40 0 0 50 10 10\n");
    ASSERT_TRUE(GameWorldManager::GetInstance().ChangeWorld(2));
    WorldResourceHandler::GetInstance().Update();
    // One point falls in each box by x range (0-10, 20-30, 40-50); the fourth, x=41, is still in
    // the last box, so a repeated request would show up.
    for (const hkvVec3& at : {hkvVec3(5, 5, 5), hkvVec3(25, 5, 5), hkvVec3(45, 5, 5), hkvVec3(41, 5, 5)})
    {
        LocalPlayer().SetPosition(at);
        GameWorldManager::GetInstance().Update(0.1f);
    }

    const auto move = Peer().WaitFor(4, 1);
    ASSERT_TRUE(move.has_value());
    Testing::PeerReader fields = move->Reader();
    // Fields are read in sequence, so these reads only advance to the map value, 10003.
    fields.U32(), fields.U32(), fields.U8(), fields.U32();
    EXPECT_EQ(fields.U16(), 10003);
    fields.U16();
    EXPECT_EQ(fields.U32(), 4u);
    EXPECT_EQ(fields.U32(), 11u);
    EXPECT_FALSE(LocalPlayer().MoveReport().IsAllowed()) << "no movement reports until the new world takes it in";

    const auto boxEnter = Peer().WaitFor(4, 11);
    ASSERT_TRUE(boxEnter.has_value());
    Testing::PeerReader boxFields = boxEnter->Reader();
    EXPECT_EQ(boxFields.U32(), 2u);
    EXPECT_EQ(boxFields.U32(), 12u);
    // A check-spawn box asks once, however often it is entered.
    ASSERT_TRUE(Peer().WaitFor(17, 53).has_value());
    // A duplicate can only be ruled out by giving it time to arrive before counting.
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(Peer().ReceivedOf(17, 53).size(), 1u);
}
} // namespace
