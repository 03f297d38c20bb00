// The server's system messages in the play scene: the keep-alive answered at once (also while the player's
// requests are held), the heartbeat's reply delay, the content switches (the exchange switched on asks for its
// lists) and the event values.
#include "GameClient/Manager/CServerOptionManager.h"
#include "GameClient/Manager/IServerOptionView.h"
#include "GameClient/Network/Records/CommonRecords.h"
#include "GameClient/Network/Records/WorldRecords.h"
#include "Platform/OS/Clock.h"
#include "Platform/OS/Testing.h"
#include "tests/Scene/DeliverReceived.h"
#include "tests/Scene/PlaySceneFixture.h"
#include "tests/Support/LogCapture.h"
#include "tests/Support/SocketPump.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <string>

namespace
{
using Testing::Payload;

// The switches reach a panel while the play scene is the current scene (the fixture's scene is not registered).
class PlayingWindows final : public IServerOptionView
{
public:
    bool HasPanel() const override { return true; }
    bool IsPlaySceneCurrent() const override { return true; }
    void EnableDialogContents(int32_t, int32_t, uint8_t) override {}
    void EnableHudContents(int32_t, int32_t, uint8_t) override {}
};

class PlaySceneSystemMessagesTest : public Testing::PlaySceneFixture
{
protected:
    void SetUp() override
    {
        PlaySceneFixture::SetUp();
        CServerOptionManager::GetInstance().SetView(&windows);
    }
    void TearDown() override
    {
        CServerOptionManager::GetInstance().SetView(nullptr);
        socket.SetPacketLock(0);
        // The socket outlives the test: the next one starts without a reply delay.
        socket.OnHeartbeatEcho(OS::GetTickCount64());
        CServerOptionManager::GetInstance().Init();
        PlaySceneFixture::TearDown();
    }
    PlayingWindows windows;
};

TEST_F(PlaySceneSystemMessagesTest, TheKeepAliveIsAnsweredWithItsChallengeEvenWhileRequestsAreHeld)
{
    socket.SetPacketLock(1);
    Payload(1, 5, STKeepAliveChallenge{123456789, 4242}).Deliver();
    ASSERT_TRUE(Pump([this] { return Peer().ReceivedOf(1, 5).size() == 1; }));
    Testing::PeerReader reply = Peer().ReceivedOf(1, 5).front().Reader();
    reply.U64();
    EXPECT_EQ(reply.U32(), 4242u) << "the reply names the challenge it answers";
}

TEST_F(PlaySceneSystemMessagesTest, TheHeartbeatsEchoGivesTheReplyDelay)
{
    // A held clock: a test run first in its process would otherwise stand within 40 ms of the clock's start.
    OS::Testing::SetTickCount(100000);
    Payload(1, 6, STHeartbeatEcho{100000 - 40}).Deliver();
    EXPECT_EQ(socket.GetHeartbeatLatency(), 40);
}

TEST_F(PlaySceneSystemMessagesTest, TheSwitchesAreLoggedInOptionOrderAndStored)
{
    struct Case
    {
        std::array<uint8_t, 14> values;
        std::string words;
    };
    const Case cases[] = {
        {{}, "false false false false false false false false false false false false false false "},
        {{1, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1},
         "true false true false false false false false false false false false false true "},
    };
    for (const Case& test : cases)
    {
        Testing::LogCapture& log = CaptureLog();
        Payload(1, 7, STServerOptionInfo{test.values}).Deliver();
        EXPECT_TRUE(log.Contains("receive_eSUB_CMD_SYSTEM_SERVER_OPTION_UPDATE " + test.words));
        for (int32_t id = 1; id < 14; ++id)
            EXPECT_EQ(CServerOptionManager::GetInstance().GetServerOption(id), test.values[id]) << "option " << id;
    }
}

TEST_F(PlaySceneSystemMessagesTest, TheExchangeSwitchedOnAsksForTheInterestListAndTheOwnRegistrationsOnce)
{
    std::array<uint8_t, 14> switches{};
    Payload(1, 7, STServerOptionInfo{switches}).Deliver();
    switches[CServerOptionManager::kExchangeOption] = 1;
    Payload(1, 7, STServerOptionInfo{switches}).Deliver();
    ASSERT_TRUE(Pump([this] { return Peer().ReceivedOf(43, 8).size() == 1; }));
    EXPECT_EQ(Peer().ReceivedOf(43, 3).size(), 1u);
    Payload(1, 7, STServerOptionInfo{switches}).Deliver(); // still on: nothing more
    switches[0] = 1;
    Payload(1, 7, STServerOptionInfo{switches}).Deliver();
    Testing::PumpSocket(socket, [this] { return Peer().ReceivedOf(43, 3).size() > 1; }, std::chrono::milliseconds(300));
    EXPECT_EQ(Peer().ReceivedOf(43, 3).size(), 1u);
    EXPECT_EQ(Peer().ReceivedOf(43, 8).size(), 1u);
}

// The PvP switch holds only in a maze of kind 5: there the players' plates take it; elsewhere only the value changes.
TEST_F(PlaySceneSystemMessagesTest, ThePvPSwitchReachesThePlayersOnlyInAPvPMaze)
{
    struct Case
    {
        const char* name;
        uint8_t mazeKind; // 0: a district
        uint8_t pvpFlag;
        uint8_t headUpFlag;
    };
    for (const Case& c : {Case{"PvP maze", 5, 0, 0}, Case{"other maze", 3, 7, 9}, Case{"district", 0, 7, 9}})
    {
        SCOPED_TRACE(c.name);
        if (c.mazeKind == 0)
            EnterDistrict(2);
        else
            EnterMaze(static_cast<uint16_t>(20000 + c.mazeKind), c.mazeKind);
        std::array<uint8_t, 14> switches;
        switches.fill(1);
        Payload(1, 7, STServerOptionInfo{switches}).Deliver();
        CObjectMng::GetInstance()->SetPvPFlag(7);
        player->SetHeadUpFlag(9);
        switches[CServerOptionManager::kPvPOption] = 0;
        Payload(1, 7, STServerOptionInfo{switches}).Deliver();
        EXPECT_EQ(CObjectMng::GetInstance()->GetPvPFlag(), c.pvpFlag);
        EXPECT_EQ(player->NamePlate().GetHeadUpFlag(), c.headUpFlag);
        EXPECT_EQ(CServerOptionManager::GetInstance().GetServerOption(CServerOptionManager::kPvPOption), 0);
    }
}

TEST_F(PlaySceneSystemMessagesTest, AnEventKeyKeepsItsLastValueAndAnUnknownKeyIsZero)
{
    Payload(1, 9, STTwoIntInfo{2, 2500}).Deliver();
    Payload(1, 9, STTwoIntInfo{2, -7}).Deliver();
    Payload(1, 9, STTwoIntInfo{5, 1}).Deliver();
    EXPECT_EQ(scene.GetSystemEventValue(2), -7);
    EXPECT_EQ(scene.GetSystemEventValue(5), 1);
    EXPECT_EQ(scene.GetSystemEventValue(3), 0);
}
} // namespace
