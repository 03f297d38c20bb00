// The answers to the panel's questions as the server receives them, over loopback: a valuable item is warned
// about before its disassembly is asked, and only the second answer sends; an answer about an item that has
// left its slot sends nothing; a tutorial skip without a script hook leaves the maze.
#include <gtest/gtest.h>

#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Network/XIOCPClient.h"
#include "GameClient/Script/VGameHelper.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "GameClient/UI/Framework/VUserInterfaceHandler.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "tests/Support/ProtocolPeer.h"
#include "tests/Support/SocketPump.h"
#include "tests/UI/InGame/InGamePanelFixture.h"

namespace
{
using Testing::InGamePanelFixture;

constexpr int32_t kDecomposeCursor = 2;
constexpr uint8_t kMarkerMain = 18;
constexpr uint8_t kMarkerSub = 5;

class InGamePanelConfirmationsTest : public InGamePanelFixture
{
protected:
    void SetUp() override
    {
        InGamePanelFixture::SetUp();
        Activate();
        PumpAndUpdate();
        for (const uint16_t id : {883, 18023, 18306})
        {
            popups[id].id = id;
            popups[id].buttonCount = 2;
        }
        ASSERT_TRUE(socket.Init(nullptr, XIOCPClient::kPlaceholderHost, XIOCPClient::kPlaceholderPort, 64));
        ASSERT_TRUE(socket.Connect("127.0.0.1", peer.Port()));
        ASSERT_TRUE(Testing::PumpSocket(socket, [this] { return socket.IsConnected(); }));
        ASSERT_TRUE(peer.WaitForConnection());
        inventory = panel->GetDialogAs<InventoryDialog_cl>(kInventory);
        box = GetMessageBox();
    }
    void TearDown() override
    {
        UIManager::GetInstance().GetInputHandler().SetCursorType(0, false);
        socket.Shutdown(0);
        InGamePanelFixture::TearDown();
    }

    static STItemInfo Item(int64_t serverId, uint8_t upgradeLevel)
    {
        STItemInfo item;
        item.itemId = 7001;
        item.serverId = serverId;
        item.upgradeLevel = upgradeLevel;
        return item;
    }
    // What the client sent before a marker request (party leave), the marker left out.
    std::vector<Testing::PeerMessage> SentBeforeMarker()
    {
        socket.send_eSUB_CMD_PARTY_LEAVE();
        EXPECT_TRUE(peer.WaitFor(kMarkerMain, kMarkerSub).has_value());
        std::vector<Testing::PeerMessage> sent;
        for (const auto& message : peer.Received())
            if (message.Main() != kMarkerMain || message.Sub() != kMarkerSub) sent.push_back(message);
        peer.ClearReceived();
        return sent;
    }
    void PressWithDecomposeCursor(int32_t slot)
    {
        UIManager::GetInstance().GetInputHandler().SetCursorType(kDecomposeCursor, false);
        panel->DragIcon(kInventory, slot);
    }
    // The reserved question opens with the next frame.
    void NextFrame() { box->Update(0.0f); }

    CQMSocket& socket = CPacketParser::GetInstance().GetSocket();
    Testing::ProtocolPeer peer;
    InventoryDialog_cl* inventory = nullptr;
    MessageBoxDialog_cl* box = nullptr;
};

TEST_F(InGamePanelConfirmationsTest, AValuableItemIsWarnedAboutAndOnlyTheSecondAnswerDisassemblesIt)
{
    panel->SetDecomposeTool({1, 30});
    ASSERT_TRUE(inventory->SetItem(4, Item(900, 2)));
    PressWithDecomposeCursor(4);
    EXPECT_EQ(box->GetCurrentBoxId(), 18023);
    box->AnswerCurrent(true);
    EXPECT_TRUE(SentBeforeMarker().empty()) << "the warning sends nothing";
    NextFrame();
    EXPECT_EQ(box->GetCurrentBoxId(), 883);
    box->AnswerCurrent(true);
    const auto sent = SentBeforeMarker();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Main(), 24);
    EXPECT_EQ(sent[0].Sub(), 4);
    EXPECT_EQ(sent[0].Fields(), (std::vector<uint8_t>{1, 30, 0, 1, 4, 0}));
}

TEST_F(InGamePanelConfirmationsTest, AnAnswerAboutAnItemThatLeftItsSlotSendsNothing)
{
    ASSERT_TRUE(inventory->SetItem(6, Item(901, 0)));
    PressWithDecomposeCursor(6);
    EXPECT_EQ(box->GetCurrentBoxId(), 883) << "an ordinary item is asked about at once";
    ASSERT_TRUE(inventory->SetItem(6, Item(902, 0)));
    box->AnswerCurrent(true);
    EXPECT_TRUE(SentBeforeMarker().empty());
}

TEST_F(InGamePanelConfirmationsTest, ATutorialSkipWithoutAScriptHookLeavesTheMaze)
{
    Container()->CallExternal("onTutorialEndButtonClick", {});
    EXPECT_EQ(box->GetCurrentBoxId(), 18306);
    box->AnswerCurrent(true);
    const auto sent = SentBeforeMarker();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Main(), 17);
    EXPECT_EQ(sent[0].Sub(), 35);
    std::vector<uint8_t> zerosThenFlag(24, 0); // the three zero values as the request lays them out
    zerosThenFlag.push_back(1);
    EXPECT_EQ(sent[0].Fields(), zerosThenFlag);
    EXPECT_FALSE(panel->IsTutorialEndButtonShown());
}

TEST_F(InGamePanelConfirmationsTest, TheHelpersExitMazeOutsideThePlaySceneStillAsksToLeave)
{
    VGameHelper::Instance().ExitMaze();
    const auto sent = SentBeforeMarker();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Main(), 17);
    EXPECT_EQ(sent[0].Sub(), 35);
    ASSERT_FALSE(sent[0].Fields().empty());
    EXPECT_EQ(sent[0].Fields().back(), 1);
}
} // namespace
