// The personal room on the online road: the player enters its own room (maze 10313, of kind 6) through the
// server's room messages, whose every kind the peer sends once; the room menu turns the owner's buttons on and shows
// the counters without the visitor's flags, the recommendation, the favourite and the notice board's room post move
// them on, the flowerpots and the board's page, favourites and ranking are kept as the console shows them, and a
// post written too soon opens the box that tells the wait in whole minutes.
#include "GameClient/Network/Records/CommonRecords.h"
#include "GameClient/Network/Records/CommunityRecords.h"
#include "GameClient/Network/Records/WorldRecords.h"
#include "tests/EndToEnd/OnlineMazeRoad.h"
#include "tests/Support/PeerRecord.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
constexpr int16_t kRoomRoadMaze = 10313;
constexpr uint8_t kRoomRoadMain = 38;
constexpr int32_t kRoomRoadMe = static_cast<int32_t>(Testing::LoginRoad::kCharacterId);
constexpr int32_t kRoomRoadVisitor = 50;

STMyRoomInfo RoomRoadOwnRoom(int32_t recommends, int32_t favourites)
{
    STMyRoomInfo room;
    room.roomValue = kRoomRoadMe;
    room.shorts = {0, 3};
    room.value = 5;
    room.textFlag = 1;
    room.roomText = u"Den";
    room.ints = {recommends, favourites};
    return room;
}

STPollenInfo RoomRoadPot(int32_t index, int32_t item)
{
    STPollenInfo pot;
    pot.index = index;
    pot.cultivationItem = item;
    return pot;
}

STMyRoomBoardPost RoomRoadPost(int32_t writer, const char16_t* text, int32_t recommends, int32_t favourites)
{
    STMyRoomBoardPost post;
    post.postValues = {writer, 0, recommends, favourites};
    post.postText = text;
    return post;
}

STMyRoomRankLine RoomRoadRankLine(int32_t owner, int32_t rank)
{
    STMyRoomRankLine line;
    line.values = {owner, rank, 0, 0, 0};
    line.name = u"Ivy";
    return line;
}

// The room, its flowerpots and its board, as the server tells a player who entered its own room.
void SendTheRoadRoom(Testing::ProtocolPeer& to)
{
    to.Send(kRoomRoadMain, 16, Testing::PeerRecord(RoomRoadOwnRoom(0, 0)));
    to.Send(kRoomRoadMain, 18, Testing::PeerRecord(STMyRoomLoadIndexInfo{RoomRoadOwnRoom(0, 0), {RoomRoadPot(1, 5)}}));
    to.Send(kRoomRoadMain, 17, Testing::PeerRecord(RoomRoadOwnRoom(12, 4)));
    to.Send(kRoomRoadMain, 20, Testing::PeerRecord(STMyRoomSetupReply{2, u"Cosy"}));
    to.Send(kRoomRoadMain, 48, Testing::PeerRecord(STPollenList{{RoomRoadPot(1, 5), RoomRoadPot(2, 6)}}));
    to.Send(kRoomRoadMain, 49, Testing::PeerRecord(RoomRoadPot(3, 7)));
    to.Send(kRoomRoadMain, 50, Testing::PeerRecord(STPollenCultivationInfo{{1, 8}, {0, 0, 0, 0}}));
    to.Send(kRoomRoadMain, 52, Testing::PeerRecord(STPollenHelpInfo{kRoomRoadVisitor, RoomRoadPot(2, 6)}));
    to.Send(kRoomRoadMain, 53, Testing::PeerRecord(RoomRoadPot(2, 6)));
    to.Send(kRoomRoadMain, 54, Testing::PeerRecord(RoomRoadPot(2, 6)));
    to.Send(kRoomRoadMain, 51, Testing::PeerRecord(STIntResult{3}));
    to.Send(kRoomRoadMain, 55, Testing::PeerRecord(STIntResult{9}));
    to.Send(kRoomRoadMain, 57, Testing::PeerRecord(STPollenHarvestResult{1, 7, 2}));
    to.Send(kRoomRoadMain, 64, Testing::PeerRecord(STTwoIntInfo{0, 13}));
    to.Send(kRoomRoadMain, 65, Testing::PeerRecord(STMyRoomFavoriteInfo{.valueA = 77, .name = u"Ivy", .flag = 1}));
    to.Send(kRoomRoadMain, 71,
            Testing::PeerRecord(STMyRoomFavoriteList{{STMyRoomFavoriteInfo{.valueA = 77, .name = u"Ivy", .flag = 1},
                                                      STMyRoomFavoriteInfo{.valueA = 78, .name = u"Oak", .flag = 1}}}));
    to.Send(kRoomRoadMain, 68,
            Testing::PeerFields()
                .Raw(Testing::PeerRecord(STMyRoomBoardList{1, {RoomRoadPost(kRoomRoadVisitor, u"Hi", 0, 0), RoomRoadPost(kRoomRoadMe, u"Old", 0, 0)}})
                         .Data())
                .Raw(Testing::PeerRecord(RoomRoadPost(kRoomRoadMe, u"Welcome", 20, 6)).Data()));
    to.Send(kRoomRoadMain, 70,
            Testing::PeerFields()
                .Raw(Testing::PeerRecord(STMyRoomRankInfo{{RoomRoadRankLine(77, 1)}}).Data())
                .Raw(Testing::PeerRecord(STMyRoomRankInfo{{RoomRoadRankLine(78, 1)}}).Data())
                .Raw(Testing::PeerRecord(RoomRoadRankLine(kRoomRoadMe, 5)).Data())
                .Raw(Testing::PeerRecord(RoomRoadRankLine(kRoomRoadMe, 9)).Data()));
    to.Send(kRoomRoadMain, 67, Testing::PeerRecord(STIntList{{1, 2}}));
    to.Send(kRoomRoadMain, 72, Testing::PeerRecord(STIntResult{0}));
}

// Furniture, doors and furnishing while the room has no placement layer: they wait or are only noted.
void SendTheRoadFurniture(Testing::ProtocolPeer& to)
{
    to.Send(kRoomRoadMain, 39, Testing::PeerRecord(STDoorStateList{{2}}));
    to.Send(kRoomRoadMain, 38, Testing::PeerRecord(STMyRoomDoorStateInfo{kRoomRoadMe, 2, 0}));
    to.Send(kRoomRoadMain, 1, Testing::PeerRecord(STMyRoomItemList{{STMyRoomItemInfo{900, 7001, 0, 12}}}));
    to.Send(kRoomRoadMain, 34, Testing::PeerRecord(STMyRoomItemUseInfo{.userId = 500, .objectKey = 900}));
    to.Send(kRoomRoadMain, 36, Testing::PeerRecord(STMyRoomUserInfo{{STMyRoomUserEntry{501, 900, {0, 0}}}}));
    to.Send(kRoomRoadMain, 35, Testing::PeerRecord(STMyRoomItemReleaseInfo{.userId = 500, .objectKey = 900}));
    to.Send(kRoomRoadMain, 32, Testing::PeerRecord(STMyRoomItemInfo{901, 7001, 0, 13}));
    to.Send(kRoomRoadMain, 33, Testing::PeerFields().U64(901));
    to.Send(kRoomRoadMain, 5, Testing::PeerFields());
    to.Send(kRoomRoadMain, 6, Testing::PeerFields());
    to.Send(kRoomRoadMain, 37, Testing::PeerRecord(STIntResult{0}));
}

class MyRoomRoadTest : public Testing::OnlineRoad
{
protected:
    void SetUp() override
    {
        server.worldKind = 1;
        server.weaponItemId = Testing::kSampleWarriorWeapon;
        Serve(kRoomRoadMaze);
    }
};

TEST_F(MyRoomRoadTest, TheOwnRoomsMessagesFillTheMenuTheFlowerpotsAndTheBoard)
{
    peer.OnMessage(17, 34,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       SendTheRoadRoom(to);
                       SendTheRoadFurniture(to);
                       STMyRoomBoardWriteReply tooSoon;
                       tooSoon.values = {58244, 150};
                       to.Send(kRoomRoadMain, 66, Testing::PeerRecord(tooSoon));
                   });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/myroom.txt"));
    const Testing::ConsoleOnFailure console{result};
    ExpectExit(result, 0);
    const std::string text = Testing::Console(result);
    EXPECT_NE(text.find("MyRoomState>> in(1) mine(1) owner(42) index(5,3) setting(2:Cosy) board(20,6) "
                        "pollens(1:8 2:6 3:0) own(2)"),
              std::string::npos);
    EXPECT_NE(text.find("MyRoomState>> posts(50 42) post(42:Welcome) favourites(77 78) ranking(1,1,1)"),
              std::string::npos);
    for (const char* button : {"(0, true)", "(1, true)", "(2, true)"})
        EXPECT_NE(text.find(std::string("[player] GameContainer: SetMyRoomMenuBtnEnable") + button),
                  std::string::npos)
            << button;
    // The entry, the recommendation, the favourite (whose second counter is 0) and the room post.
    for (const char* board : {"(false, 12, 4)", "(false, 13, 4)", "(false, 13, 0)", "(false, 20, 6)"})
        EXPECT_NE(text.find(std::string("[player] GameContainer: SetMyRoomMenuBoardInfo") + board), std::string::npos)
            << board;
    EXPECT_NE(text.find("Can't Edit Batch Layer. Didn't make BatchLayer!!"), std::string::npos);
    for (const char* handler : {"eSUB_CMD_MYROOM_LOAD", "receive_eSUB_CMD_MYROOM_ITEM_USED_USERS",
                                "receive_eSUB_CMD_MYROOM_ITEM_RELEASE_USED", "receive_eSUB_CMD_MYROOM_DOOR_STATE_LIST",
                                "receive_eSUB_CMD_MYROOM_POLLEN_HARVEST_RESULT", "receive_eSUB_CMD_MYROOM_WRITE_INFO",
                                "receive_eSUB_CMD_MYROOM_RANK_REWARD", "receive_eSUB_CMD_MYROOM_OUT_REASON",
                                "eSUB_CMD_MYROOM_EDIT_END", "receive_eSUB_CMD_MYROOM_ITEM_DEL"})
        EXPECT_NE(text.find(handler), std::string::npos) << handler;
    const std::string box = Testing::LineStartingWith(text, "[player] waited GameContainer: OpenMessageBox(");
    ASSERT_FALSE(box.empty());
    EXPECT_NE(box.find("You can write on the board again in 2 minutes."), std::string::npos) << box;
}
} // namespace
