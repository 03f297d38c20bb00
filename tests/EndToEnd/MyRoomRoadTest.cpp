// The personal room on the online road: the player enters its own room (maze 10313, of kind 6) through the
// server's room messages, whose every kind the peer sends once; the room menu turns the owner's buttons on and shows
// the counters without the visitor's flags, the recommendation, the favourite and the notice board's room post move
// them on, the flowerpots and the board's page, favourites and ranking are kept as the console shows them, and a
// post written too soon opens the box that tells the wait in whole minutes.
#include "GameClient/Network/Records/CommonRecords.h"
#include "GameClient/Network/Records/CommunityRecords.h"
#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/Network/Records/WorldRecords.h"
#include "tests/EndToEnd/OnlineMazeRoad.h"
#include "tests/Support/PeerRecord.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cmath>
#include <memory>
#include <numbers>
#include <regex>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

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

// The furnishing road's room: maze 20313 (kind 6, its own scene with front door A and the room's origin box) of
// room type 313 (a 10 x 8 grid of 50-unit cells about (0, 0)), where the server's bench 900 (2 x 1) stands at
// cell 12, its wallpaper 901 is on the walls and the cube holds stool 75500.
constexpr int16_t kFurnishRoom = 20313;
constexpr int16_t kFurnishRoomType = 313;
constexpr int64_t kFurnishBench = 900;
constexpr int32_t kFurnishBenchItem = 75001;
constexpr int64_t kFurnishWallpaper = 901;
constexpr int32_t kFurnishWallpaperItem = 75003;
constexpr int64_t kFurnishStool = 75500;
constexpr int32_t kFurnishStoolItem = 75002;

STWorldEnterReply FurnishRoomEntry(uint16_t port, float x = 0.0f, float y = -190.0f)
{
    STWorldEnterReply reply;
    STServerEnterInfo& server = reply.enter.head;
    server.worldKey = (int64_t{kFurnishRoom} << 32) | (int64_t{5} << 24);
    server.serverAddress = "127.0.0.1";
    server.serverPort = port;
    server.position = {kFurnishRoom, server.worldKey, {x, y, 0.0f}, 0.0f};
    return reply;
}

// The own room of the furnishing road's type.
STMyRoomInfo FurnishRoom()
{
    STMyRoomInfo room = RoomRoadOwnRoom(0, 0);
    room.shorts = {0, kFurnishRoomType};
    return room;
}

// The server lets the player into the furnishing road's room: the room, its placed pieces (no list without
// pieces) and the world entry at (x, y).
void SendFurnishRoomEntry(Testing::ProtocolPeer& to, uint16_t port, std::vector<STMyRoomItemInfo> pieces,
                          float x = 0.0f, float y = -190.0f)
{
    to.Send(kRoomRoadMain, 17, Testing::PeerRecord(FurnishRoom()));
    if (!pieces.empty()) to.Send(kRoomRoadMain, 1, Testing::PeerRecord(STMyRoomItemList{std::move(pieces)}));
    to.Send(4, 2, Testing::PeerRecord(FurnishRoomEntry(port, x, y)));
}

// The pieces of an edit-end request: serial, item, rotation, cell.
std::vector<std::tuple<int64_t, uint32_t, uint8_t, uint32_t>> FurnishEditEndList(const Testing::PeerMessage& message)
{
    STMyRoomItemList placed;
    EXPECT_TRUE(Testing::ReadPeerRecord(message, placed));
    std::vector<std::tuple<int64_t, uint32_t, uint8_t, uint32_t>> pieces;
    for (const STMyRoomItemInfo& item : placed.items)
        pieces.emplace_back(item.objectKey, static_cast<uint32_t>(item.placeValue), item.placeFlag,
                            static_cast<uint32_t>(item.placeValue2));
    return pieces;
}

class MyRoomFurnishingRoadTest : public Testing::OnlineMazeRoad
{
};

// The server's entry into the player's own room reaches the client in the test maze, with the room's furniture;
// the world entry into the room follows, and the room's scene makes its placement layer with the bench and puts
// the wallpaper's texture on the room mesh. The
// player starts furnishing from the room menu, takes the stool from the cube inventory, puts it down on the grid,
// turns and confirms it (the add request and its reply), picks the bench, turns it about its centre and confirms
// it, and ends furnishing: the edit end carries the bench alone, at its new cell and rotation. Then the pick-up key
// opens front door A beside the player, whose plate shows, and the door stands open once its opening has run.
TEST_F(MyRoomFurnishingRoadTest, TheRoomsLayerTakesAGoodAMoveAndATurnTheEditEndAndOpensADoor)
{
    const uint16_t port = peer.Port();
    auto completions = std::make_shared<std::atomic<int>>(0);
    peer.OnMessage(17, 34,
                   [completions, port](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       if (++*completions == 1)
                       {
                           SendFurnishRoomEntry(to, port,
                                                {STMyRoomItemInfo{kFurnishBench, kFurnishBenchItem, 0, 12},
                                                 STMyRoomItemInfo{kFurnishWallpaper, kFurnishWallpaperItem, 0, 0}});
                           return;
                       }
                       STItemInfo stool;
                       stool.itemId = kFurnishStoolItem;
                       stool.serverId = kFurnishStool;
                       stool.count = 1;
                       to.Send(8, 74, Testing::PeerRecord(STItemListInfo{{STItemSlotItemInfo{11, 0, stool}}, 0}));
                   });
    peer.OnMessage(kRoomRoadMain, 5,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to) { to.Send(kRoomRoadMain, 5, Testing::PeerFields()); });
    peer.OnMessage(kRoomRoadMain, 32,
                   [](const Testing::PeerMessage& message, Testing::ProtocolPeer& to)
                   { to.Send(kRoomRoadMain, 32, Testing::PeerFields().Raw(message.Fields())); });
    peer.OnMessage(kRoomRoadMain, 6,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to) { to.Send(kRoomRoadMain, 6, Testing::PeerFields()); });
    peer.OnMessage(kRoomRoadMain, 38,
                   [](const Testing::PeerMessage& message, Testing::ProtocolPeer& to)
                   {
                       // The request has the fields of the answer: the server says the door is as asked.
                       STMyRoomDoorStateInfo door;
                       if (Testing::ReadPeerRecord(message, door)) to.Send(kRoomRoadMain, 38, Testing::PeerRecord(door));
                   });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/myroom-furnish.txt"));
    const Testing::ConsoleOnFailure console{result};
    ExpectExit(result, 0);
    const std::string text = Testing::Console(result);

    const size_t entered = text.find("MyRoomState>> layer(cells 260) edit(0) input(0) placed(900:75001@12/0 "
                                     "901:75003@0/0) saved(900:75001@12/0 901:75003@0/0)");
    ASSERT_NE(entered, std::string::npos) << "the room's layer holds the server's bench and wallpaper";
    EXPECT_NE(text.find("MyRoomState>> room(MT_Floor:- MT_Wallpaper:World/Textures/MyRoom_Wallpaper.dds "
                        "MT_Ceiling:-)",
                        entered),
              std::string::npos)
        << "the wallpaper's texture is on the room mesh's wallpaper surface";
    ASSERT_EQ(peer.ReceivedOf(kRoomRoadMain, 5).size(), 1u) << "the room menu asked to start furnishing";
    const auto adds = peer.ReceivedOf(kRoomRoadMain, 32);
    ASSERT_EQ(adds.size(), 1u);
    STMyRoomItemInfo add;
    ASSERT_TRUE(Testing::ReadPeerRecord(adds[0], add));
    EXPECT_EQ(add.objectKey, kFurnishStool);
    EXPECT_EQ(add.placeValue, kFurnishStoolItem);
    EXPECT_EQ(add.placeFlag, 1) << "turned once before it was confirmed";
    const auto stoolCell = static_cast<uint32_t>(add.placeValue2);
    EXPECT_LT(stoolCell, 80u) << "a floor cell";
    const auto ends = peer.ReceivedOf(kRoomRoadMain, 6);
    ASSERT_EQ(ends.size(), 1u);
    using Piece = std::tuple<int64_t, uint32_t, uint8_t, uint32_t>;
    EXPECT_EQ(FurnishEditEndList(ends[0]), (std::vector<Piece>{{kFurnishBench, kFurnishBenchItem, 1, 3}}))
        << "the bench turned about its centre from 12 to 3; the stool the server added is not listed";
    const std::string stool = std::to_string(kFurnishStool) + ":" + std::to_string(kFurnishStoolItem) + "@" +
                              std::to_string(stoolCell) + "/1";
    EXPECT_NE(text.find("placed(900:75001@3/1 901:75003@0/0 " + stool + ") saved(900:75001@3/1 901:75003@0/0 " +
                            stool + ")",
                        entered),
              std::string::npos)
        << "the edit end's reply saved what the room shows";
    const auto doors = peer.ReceivedOf(kRoomRoadMain, 38);
    ASSERT_EQ(doors.size(), 1u) << "the pick-up key asked to open the door";
    Testing::PeerReader door = doors[0].Reader();
    EXPECT_EQ(door.U32(), Testing::LoginRoad::kCharacterId);
    EXPECT_EQ(door.U8(), 0);
    EXPECT_EQ(door.U8(), 1);
    EXPECT_NE(text.find("[player] GameContainer: SetDropTarget"), std::string::npos) << "the door's plate";
    EXPECT_NE(text.find("doors(0)"), std::string::npos) << "front door A stands open";
}

// In the own room the server lets the player use the bench: once the screen has faded the player sits at the
// bench's seat bone, 10 ahead of the bench in the bench's own frame and 30 above it (the sample model's
// "Warrior_Seat"), turned as the bench, and still sits there 120 frames later.
TEST_F(MyRoomFurnishingRoadTest, ThePlayerUsingTheBenchSitsAtItsSeatBoneTurnedAsTheBench)
{
    const uint16_t port = peer.Port();
    auto completions = std::make_shared<std::atomic<int>>(0);
    peer.OnMessage(17, 34,
                   [completions, port](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       if (++*completions == 1)
                       {
                           SendFurnishRoomEntry(to, port, {STMyRoomItemInfo{kFurnishBench, kFurnishBenchItem, 0, 12}});
                           return;
                       }
                       to.Send(kRoomRoadMain, 34, Testing::PeerRecord(STMyRoomItemUseInfo{.userId = kRoomRoadMe,
                                                                                           .objectKey = kFurnishBench}));
                   });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/myroom-seat.txt"));
    const Testing::ConsoleOnFailure console{result};
    ExpectExit(result, 0);
    const std::string text = Testing::Console(result);
    std::smatch bench;
    ASSERT_TRUE(std::regex_search(text, bench,
                                  std::regex(R"(MyRoomState>> pieces\(900@\(([-\d.]+), ([-\d.]+), ([-\d.]+)\)/([-\d.]+)\))")));
    std::smatch player;
    ASSERT_TRUE(std::regex_search(text, player,
                                  std::regex(R"(MoverState>> id\(\d+\) pos\(([-\d.]+), ([-\d.]+), ([-\d.]+)\) yaw\(([-\d.]+)\))")));
    const float yaw = std::stof(bench[4]) * std::numbers::pi_v<float> / 180.0f;
    EXPECT_NEAR(std::stof(player[1]), std::stof(bench[1]) + 10.0f * std::cos(yaw), 0.05f);
    EXPECT_NEAR(std::stof(player[2]), std::stof(bench[2]) + 10.0f * std::sin(yaw), 0.05f);
    const float turned = std::remainder(std::stof(player[4]) - std::stof(bench[4]), 360.0f);
    EXPECT_NEAR(turned, 0.0f, 0.05f) << "turned as the bench";
    EXPECT_NEAR(std::stof(player[3]), std::stof(bench[3]) + 30.0f, 0.05f) << "on the seat, not on the floor";
}

// The cube road's room is the furnishing road's; the server fills the cube with a stool and a lamp, answers the
// line purchase with a fifth open line, the line-up with the lamp in the first slot and the stool in the second.
constexpr int64_t kCubeRoadLamp = 75501;
constexpr int32_t kCubeRoadLampItem = 75004;

TEST_F(MyRoomFurnishingRoadTest, TheCubeInventoryBuysALineTidiesAndThrowsAnItemAwayAfterItsBox)
{
    const uint16_t port = peer.Port();
    auto completions = std::make_shared<std::atomic<int>>(0);
    peer.OnMessage(17, 34,
                   [completions, port](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       if (++*completions == 1)
                       {
                           SendFurnishRoomEntry(to, port, {});
                           return;
                       }
                       STItemInfo stool;
                       stool.itemId = kFurnishStoolItem;
                       stool.serverId = kFurnishStool;
                       stool.count = 1;
                       STItemInfo lamp = stool;
                       lamp.itemId = kCubeRoadLampItem;
                       lamp.serverId = kCubeRoadLamp;
                       to.Send(8, 74, Testing::PeerRecord(STItemListInfo{
                                          {STItemSlotItemInfo{11, 0, stool}, STItemSlotItemInfo{11, 3, lamp}}, 0}));
                       // The gold the fifth line costs.
                       to.Send(8, 32, Testing::PeerRecord(STMoneyUpdateInfo{1000, 0, 0}));
                   });
    peer.OnMessage(8, 15,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   { to.Send(8, 15, Testing::PeerRecord(STItemAddSlotInfo{11, 1, 60})); });
    peer.OnMessage(8, 37,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       to.Send(8, 37, Testing::PeerRecord(STItemLineUpInfo{
                                          {STItemLineUpEntry{11, 0, kCubeRoadLamp, 1},
                                           STItemLineUpEntry{11, 1, kFurnishStool, 1}}}));
                   });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/myroom-cube.txt"));
    const Testing::ConsoleOnFailure console{result};
    ExpectExit(result, 0);

    Testing::ExpectLog(
        result, {{"[player] waited GameContainer: SetSlotExpand(0, true)", "the first page is all open"},
                 {"[player] waited GameContainer: SetSlotExpandOpen(-1)", "five open lines: the first page stays open"},
                 {"[player] waited GameContainer: SetSlotExpand(3, true)", "the second page locks its lines 6 to 8"}});
    const auto bought = peer.ReceivedOf(8, 15);
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(bought[0].Fields(), Testing::PeerFields().U8(11).Data());
    ASSERT_EQ(peer.ReceivedOf(8, 37).size(), 1u);
    const auto thrown = peer.ReceivedOf(8, 5);
    ASSERT_EQ(thrown.size(), 1u) << "the discard box's first button";
    EXPECT_EQ(thrown[0].Fields(), Testing::PeerFields().U8(11).U16(0).U64(kCubeRoadLamp).U32(1).Data())
        << "the lamp the line-up put in the first slot";
}

// The equipment window's road: the furnishing road's room with its bench and wallpaper; the server takes the
// wallpaper out of the room when asked and says so.
TEST_F(MyRoomFurnishingRoadTest, TheCubesEquipmentWindowTakesTheWallpaperOutOfTheRoom)
{
    const uint16_t port = peer.Port();
    auto completions = std::make_shared<std::atomic<int>>(0);
    peer.OnMessage(17, 34,
                   [completions, port](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       if (++*completions != 1) return;
                       SendFurnishRoomEntry(to, port,
                                            {STMyRoomItemInfo{kFurnishBench, kFurnishBenchItem, 0, 12},
                                             STMyRoomItemInfo{kFurnishWallpaper, kFurnishWallpaperItem, 0, 0}});
                   });
    peer.OnMessage(kRoomRoadMain, 33,
                   [](const Testing::PeerMessage& message, Testing::ProtocolPeer& to)
                   { to.Send(kRoomRoadMain, 33, Testing::PeerFields().Raw(message.Fields())); });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/myroom-cube-equip.txt"));
    const Testing::ConsoleOnFailure console{result};
    ExpectExit(result, 0);

    const auto taken = peer.ReceivedOf(kRoomRoadMain, 33);
    ASSERT_EQ(taken.size(), 1u) << "the wallpaper's place; the empty floor place has no menu";
    EXPECT_EQ(taken[0].Fields(), Testing::PeerFields().U64(kFurnishWallpaper).Data());
    EXPECT_TRUE(Contains(result, "[player] calls GameContainer RightMenuOpen 1")) << "one menu, for the wallpaper";
    const std::string menu = Testing::LineStartingWith(Testing::Console(result), "[player] GameContainer: RightMenuOpen(");
    EXPECT_NE(menu.find(", 0, true)"), std::string::npos) << "one entry, 0, enabled: " << menu;
    Testing::ExpectLog(result, {{"[player] GameContainer: SetCubeEquipIcon(1, u\"\", u\"\")",
                                 "the wallpaper's place is empty once the server took it out"},
                                {"[player] GameContainer: SetCubeEquipIcon(0, u\"\", u\"\")"}});
}

// The board road: the room is entered beside its board keeper (NPC 203, whom the room's scene script puts at
// (-150, 150)); the visit from the board brings the player into the room again beside its first flowerpot (the pot
// stands at (260, -220)), whose Reed Seed has grown fully, with four helpers of whom the owner has seen three. The own post belongs to the login road's
// account; another player's post shows the Road Chair (the bench's model) and the Road Lamp.
constexpr int32_t kBoardRoadAccount = static_cast<int32_t>(Testing::LoginRoad::kAccountKey);
constexpr int32_t kBoardRoadChair = 75010;
constexpr int32_t kBoardRoadLamp = 75011;
constexpr int32_t kBoardRoadSeed = 75020;
constexpr int32_t kBoardRoadBloom = 75021;

STMyRoomBoardPost BoardRoadPost(int32_t owner, const char16_t* text, std::array<int32_t, 12> items)
{
    STMyRoomBoardPost post;
    post.postValues = {owner, 0, 3, 4};
    post.postText = owner == kBoardRoadAccount ? u"Rowan" : u"Wren";
    post.postName = text;
    post.postData = items;
    return post;
}

STPollenInfo BoardRoadPot()
{
    STPollenInfo pot = RoomRoadPot(1, kBoardRoadSeed);
    pot.stateData = 5;
    pot.pollenFlag = 3;
    for (const auto& [id, name] : {std::pair{31, u"Ivy"}, std::pair{32, u"Oak"}, std::pair{33, u"Elm"},
                                   std::pair{34, u"Ash"}})
        pot.helpers.push_back(STPollenHelper{{2, 1}, id, name});
    return pot;
}

void ServeTheBoard(Testing::ProtocolPeer& peer)
{
    peer.OnMessage(kRoomRoadMain, 68,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       const STMyRoomBoardList page{2, {BoardRoadPost(50, u"Come by", {kBoardRoadChair, kBoardRoadLamp})}};
                       to.Send(kRoomRoadMain, 68,
                               Testing::PeerFields()
                                   .Raw(Testing::PeerRecord(page).Data())
                                   .Raw(Testing::PeerRecord(BoardRoadPost(kBoardRoadAccount, u"My den", {})).Data()));
                   });
    peer.OnMessage(kRoomRoadMain, 67,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   { to.Send(kRoomRoadMain, 67, Testing::PeerRecord(STIntList{{kBoardRoadChair, kBoardRoadLamp}})); });
    peer.OnMessage(kRoomRoadMain, 66,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       STMyRoomBoardWriteReply written;
                       written.post = BoardRoadPost(kBoardRoadAccount, u"Come and see", {kBoardRoadChair, kBoardRoadLamp});
                       to.Send(kRoomRoadMain, 66, Testing::PeerRecord(written));
                   });
    peer.OnMessage(kRoomRoadMain, 70,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       STMyRoomRankLine risen = RoomRoadRankLine(77, 1);
                       risen.values[2] = 3;
                       STMyRoomRankLine mine = RoomRoadRankLine(kBoardRoadAccount, 5);
                       mine.values[2] = 4;
                       to.Send(kRoomRoadMain, 70,
                               Testing::PeerFields()
                                   .Raw(Testing::PeerRecord(STMyRoomRankInfo{{risen, RoomRoadRankLine(78, 2)}}).Data())
                                   .Raw(Testing::PeerRecord(STMyRoomRankInfo{{RoomRoadRankLine(78, 1)}}).Data())
                                   .Raw(Testing::PeerRecord(mine).Data())
                                   .Raw(Testing::PeerRecord(mine).Data()));
                   });
    peer.OnMessage(kRoomRoadMain, 72,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   { to.Send(kRoomRoadMain, 72, Testing::PeerRecord(STIntResult{0})); });
    peer.OnMessage(kRoomRoadMain, 71,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       to.Send(kRoomRoadMain, 71,
                               Testing::PeerRecord(STMyRoomFavoriteList{
                                   {STMyRoomFavoriteInfo{.valueA = 78, .name = u"Oak", .flag = 1},
                                    STMyRoomFavoriteInfo{.valueA = 77, .name = u"Ivy", .flag = 1}}}));
                   });
    peer.OnMessage(kRoomRoadMain, 65,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       to.Send(kRoomRoadMain, 65,
                               Testing::PeerRecord(STMyRoomFavoriteInfo{.valueA = 77, .name = u"Ivy", .flag = 0}));
                   });
    peer.OnMessage(kRoomRoadMain, 51,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       to.Send(kRoomRoadMain, 51, Testing::PeerRecord(STIntResult{1}));
                       to.Send(kRoomRoadMain, 57, Testing::PeerRecord(STPollenHarvestResult{1, kBoardRoadBloom, 2}));
                   });
}

// The board keeper's function button opens the notice board on its posts with the player's own post first, shows another post and its items, turns
// the page, offers the server's items for a post and sends it, shows the ranking with its trend marks and the
// rewards, takes the reward, removes a favourite and visits a room (the board closes first). The cultivation
// window then opens on the flowerpot by the pick-up key: it names its four helpers, reports the four seen once,
// invites the fourth helper, and harvests the grown plant, whose result it shows.
TEST_F(MyRoomFurnishingRoadTest, TheRoomBoardAndTheCultivationWindowWorkOnTheRoomsMessages)
{
    const uint16_t port = peer.Port();
    auto completions = std::make_shared<std::atomic<int>>(0);
    peer.OnMessage(17, 34,
                   [completions, port](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       if (++*completions == 1)
                       {
                           SendFurnishRoomEntry(to, port, {}, -150.0f, 100.0f);
                           return;
                       }
                       // The player's own room: the board's write pop-up needs one.
                       to.Send(kRoomRoadMain, 18, Testing::PeerRecord(STMyRoomLoadIndexInfo{FurnishRoom(), {}}));
                       to.Send(kRoomRoadMain, 48, Testing::PeerRecord(STPollenList{{BoardRoadPot()}}));
                   });
    // The visit: the server lets the player into the room again, by the flowerpot.
    peer.OnMessage(kRoomRoadMain, 17,
                   [port](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       SendFurnishRoomEntry(to, port, {}, 255.0f, -195.0f);
                   });
    ServeTheBoard(peer);
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/room-board.txt"));
    const Testing::ConsoleOnFailure console{result};
    ExpectExit(result, 0);

    EXPECT_TRUE(Contains(result, "[player] waited GameContainer: SetFunctionDialog(u\"Board Keeper\", "
                                 "u\"Room Notice Board\")"))
        << "the keeper's one function, the board";
    const auto pages = peer.ReceivedOf(kRoomRoadMain, 68);
    ASSERT_EQ(pages.size(), 2u) << "the opening's first page and the page button's second";
    EXPECT_EQ(pages[0].Fields(), Testing::PeerFields().U32(kBoardRoadAccount).U8(1).Data());
    EXPECT_EQ(pages[1].Fields(), Testing::PeerFields().U32(kBoardRoadAccount).U8(2).Data());
    Testing::ExpectLog(result,
                       {{"[player] GameContainer: SetMyroomBoardPostInfo(u\"My den\", u\"Rowan\", 0, true, 3, "
                         "false, 4, 16909060)",
                         "the own post first"},
                        {"[player] GameContainer: SetMyroomBoardPostInfo(u\"Come by\", u\"Wren\", 0, false, 3, "
                         "false, 0, 50)",
                         "the other post, picked from the list"},
                        {"[player] GameContainer: SetMyroomBoardPostItemInfo(1, u\"Icon_Road_Lamp.png\", "
                         "u\"Icon/Item/System/slot_mask_1.png\", 75011)",
                         ""},
                        {"[player] GameContainer: RegisterBitmapResToDialog(81, \"myroomboard_preview\", 358, 244)"}});
    ASSERT_EQ(peer.ReceivedOf(kRoomRoadMain, 67).size(), 1u) << "the write pop-up asked for its items";
    const auto posts = peer.ReceivedOf(kRoomRoadMain, 66);
    ASSERT_EQ(posts.size(), 1u);
    STMyRoomBoardWriteRequest post;
    ASSERT_TRUE(Testing::ReadPeerRecord(posts[0], post));
    EXPECT_EQ(post.authorId, Testing::LoginRoad::kCharacterId);
    EXPECT_EQ(post.text, u"Come and see");
    EXPECT_EQ((std::vector<int32_t>{post.postData[0], post.postData[1], post.postData[2]}),
              (std::vector<int32_t>{kBoardRoadChair, kBoardRoadLamp, 0}))
        << "the list's empty, zero and negative pieces dropped";
    ASSERT_EQ(peer.ReceivedOf(kRoomRoadMain, 70).size(), 1u);
    Testing::ExpectLog(
        result, {{"[player] GameContainer: SetMyroomBoardRankList(0, 1, u\"Ivy\", 0, false, 77, 2)", "risen from 3"},
                 {"[player] GameContainer: SetMyroomBoardMyRank(5, u\"Ivy\", 0, 0)"}});
    ASSERT_EQ(peer.ReceivedOf(kRoomRoadMain, 72).size(), 1u) << "the reward taken";
    ASSERT_EQ(peer.ReceivedOf(kRoomRoadMain, 71).size(), 1u);
    const auto removed = peer.ReceivedOf(kRoomRoadMain, 65);
    ASSERT_EQ(removed.size(), 1u);
    EXPECT_EQ(removed[0].Fields(), Testing::PeerFields().U32(77).U8(0).Data());
    const auto visits = peer.ReceivedOf(kRoomRoadMain, 17);
    ASSERT_EQ(visits.size(), 1u);
    EXPECT_EQ(visits[0].Fields(), Testing::PeerFields().U32(78).U32(0).Data()) << "the owner, then character 0";

    EXPECT_TRUE(Contains(result, "[player] GameContainer: SetHelper(3, 8, u\"Ash\")")) << "2 + 6 x 1";
    const auto seen = peer.ReceivedOf(kRoomRoadMain, 56);
    ASSERT_EQ(seen.size(), 1u) << "the helper tab reports once";
    EXPECT_EQ(seen[0].Fields(), Testing::PeerFields().U32(1).U8(4).Data());
    const auto invites = peer.ReceivedOf(25, 17);
    ASSERT_EQ(invites.size(), 1u);
    EXPECT_EQ(invites[0].Reader().WStr(), u"Ash");
    const auto harvests = peer.ReceivedOf(kRoomRoadMain, 51);
    ASSERT_EQ(harvests.size(), 1u) << "a grown plant is harvested at once";
    EXPECT_EQ(harvests[0].Fields(), Testing::PeerFields().U32(1).Data());
    Testing::ExpectLog(result,
                       {{"[player] waited GameContainer: SetResult(u\"Great harvest\", u\"Icon_Reed_Bloom.png\", "
                         "u\"Icon/Item/System/slot_mask_1.png\", 2, u\"Reed Bloom\", u\"2 pieces\")",
                         ""},
                        {"[player] GameContainer: UpdateCultivationStatus(u\"Fully grown\""}});
}
} // namespace
