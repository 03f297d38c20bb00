// The infinite tower on the online road. In the gate district (district 4) the armed player stands in the tower gate
// (portal 25): once the district has loaded the server gives the account its benefit and reports the tower (chapter 1
// cleared, two entries made), and the gate opens the tower's entrance with chapter 2 chosen and the first stage's
// entries against its daily limit with the benefit's extra entry.
// Two clicks of the enter button ask for the chapter once; the server refuses it, and once its box is answered
// the next click asks again; Escape closes the entrance. In the tower's first stage maze (maze 10110, kind 7) the
// server reports the stage cleared; the tower panel shows the clear result, whose button asks for the next stage;
// the server reports the player dead, and the failed result counts down and leaves the tower. The server takes the
// player back to district 2, where a pop-up names the chapter left.
#include "GameClient/Network/Records/CharacterRecords.h"
#include "GameClient/Network/Records/CommonRecords.h"
#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/Network/Records/WorldRecords.h"
#include "tests/EndToEnd/OnlineMazeRoad.h"
#include "tests/Support/LoginRoadServer.h"
#include "tests/Support/PeerRecord.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <utility>

namespace InfiniteTowerRoadTests
{
constexpr int16_t kGateDistrict = 4;
constexpr int16_t kTowerMaze = 10110;
constexpr uint16_t kLockedChapter = 46050;
constexpr uint8_t kRefused = 0x80;
constexpr int16_t kDistrictAfterTheTower = 2;

class InfiniteTowerRoadTest : public Testing::OnlineRoad
{
protected:
    void SetUp() override
    {
        server.weaponItemId = Testing::kSampleWarriorWeapon;
        // Inside the tower gate.
        server.startPosition = {-2000.0f, 820.0f, 3.0f};
        Serve(kGateDistrict);
    }
};

class InfiniteTowerStageRoadTest : public Testing::OnlineRoad
{
protected:
    void SetUp() override
    {
        server.worldKind = 1;
        server.weaponItemId = Testing::kSampleWarriorWeapon;
        Serve(kTowerMaze);
    }
};

TEST_F(InfiniteTowerRoadTest, TheGateOpensTheEntranceWhoseEnterButtonAsksOnceUntilTheRefusalIsAnswered)
{
    peer.OnMessage(4, 6,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       to.Send(3, 84, Testing::PeerRecord(STByteIntResult{1, 0}));
                       to.Send(40, 1, Testing::PeerRecord(STInfiniteTowerInfo{1, 0, 0, 2}));
                   });
    // The first request is refused; the server takes the next without an answer the road waits for.
    peer.OnMessage(40, 2,
                   [refused = std::make_shared<bool>(false)](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       if (!std::exchange(*refused, true))
                           to.Send(40, 2 | kRefused, Testing::PeerFields().U16(kLockedChapter));
                   });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/tower-entrance.txt"));
    const Testing::ConsoleOnFailure console{result};
    Testing::ExpectExit(result, 0);
    Testing::ExpectLog(result, {{"eSUB_CMD_INFINITE_TOWER_LOAD_INFO"},
                                {"GameContainer: SetMazeInfo(u\"Chapter information\", u\"Chapter\", [array], [array])",
                                 "the information block of the chosen chapter"}});
    // The first stage maze allows three entries a day and one more with the benefit.
    Testing::ExpectLog(result,
                       {{"u\"2 / 4(+1)\"", "the entries made against the daily limit with the benefit's extra entry"},
                        {"dataProvider[0] {label: u\"The First Stair\", complete: false, index: 1}"},
                        {"dataProvider[1] {label: u\"The Second Stair\", complete: false, index: 2}",
                         "the chapter after the one cleared is open"},
                        {"SteelGraveEnterUI.MazeInfo.StileList.selectedIndex 1", "and chosen"},
                        {"[player] GameContainer: SetVisible(true)", "the entrance opens"}});
    const auto asked = peer.ReceivedOf(40, 2);
    ASSERT_EQ(asked.size(), 2u) << "two clicks ask once, the click after the answered refusal again";
    for (const Testing::PeerMessage& request : asked)
        EXPECT_EQ(request.Reader().U32(), 2u) << "the chapter after the one cleared";
    EXPECT_TRUE(Testing::Contains(result, "[player] GameContainer: SetVisible(false)")) << "Escape closes the entrance";
}

TEST_F(InfiniteTowerStageRoadTest, AClearedStageGoesOnAndAFailedOneCountsDownAndLeavesTheTower)
{
    peer.OnMessage(17, 34,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       STInfiniteTowerRewardInfo reward;
                       reward.value4 = 75;
                       to.Send(40, 4, Testing::PeerRecord(reward));
                   });
    peer.OnMessage(40, 3,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   { to.Send(3, 65, Testing::PeerRecord(STPlayerDeathInfo{Testing::LoginRoad::kCharacterId, 0, 0})); });
    peer.OnMessage(17, 35,
                   [port = peer.Port()](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   { to.Send(4, 2, Testing::PeerRecord(Testing::DistrictEntry(kDistrictAfterTheTower, port))); });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/tower-stage.txt"));
    const Testing::ConsoleOnFailure console{result};
    Testing::ExpectExit(result, 0);
    Testing::ExpectLog(result, {{"SetInfiniteMazeClearText(u\"Stage cleared\", ", "the clear result's texts"},
                                {"SetInfiniteMazeStage(u\"Iron Stair\", u\"\", u\"\", u\"\", u\"\")",
                                 "the chapter's first stage by its maze's list name"}});
    ASSERT_EQ(peer.ReceivedOf(40, 3).size(), 1u) << "the clear button asks for the next stage once";
    Testing::ExpectLog(result, {{"SetInfiniteMazeFailedMessage(u\"Leaving the tower in 10\")"},
                                {"SetInfiniteMazeFailedMessage(u\"Leaving the tower in 1\")", "one number a second"}});
    const auto left = peer.ReceivedOf(17, 35);
    ASSERT_EQ(left.size(), 1u) << "the countdown leaves the tower once";
    STExitMazeRequest exitRequest;
    uint8_t exitFlag = 0;
    ASSERT_TRUE(Testing::ReadPeerRecord(left[0], exitRequest, exitFlag));
    EXPECT_EQ(exitRequest.values, (std::array<int32_t, 3>{0, 0, 0}));
    EXPECT_EQ(exitFlag, 1u) << "the tower's way out";
    EXPECT_TRUE(Testing::Contains(result, "ChangeWorld>> Scene Index =  2")) << "the server took the player back";
    // The in-game container's only box: the district names the chapter left, which was not completed.
    EXPECT_TRUE(Testing::Contains(result, "[player] calls GameContainer OpenMessageBox 1"));
    const std::string call =
        Testing::LineStartingWith(Testing::Console(result), "[player] GameContainer: OpenMessageBox(");
    EXPECT_NE(call.find("u\"The First Stair: you left the chapter.\", 46302"), std::string::npos) << call;
}
} // namespace InfiniteTowerRoadTests
