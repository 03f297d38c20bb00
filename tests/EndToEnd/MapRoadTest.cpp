// The maps in the shipped program. Offline, the map key opens the world map of the test world, whose movie comes on
// demand, and the teleport list that a teleport item opens lists the district its transport reaches. Online, a
// party member in sight shows on the minimap with the party's icon beside the district's name, and a double click
// on a teleport item in the bag opens the teleport list with it, and a double click there sends one district
// transport request with the item; when the server answers it with a warp inside the district, the inventory draws
// the item's slot again and the list closes.
#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/Network/Records/MovementRecords.h"
#include "GameClient/Network/Records/PartyRecords.h"
#include "GameClient/Network/Records/WorldRecords.h"
#include "tests/EndToEnd/OnlineRoad.h"
#include "tests/EndToEnd/SampleClient.h"
#include "tests/Support/LoginRoadServer.h"
#include "tests/Support/PeerRecord.h"
#include "tests/Support/ProtocolPeer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace
{
using namespace Testing::LoginRoad;

constexpr int16_t kMapDistrict = 2;
// The teleport item and the transport of the sample table it reaches (kind 2, to district 3).
constexpr uint32_t kTeleportItem = 84001;
// The bag (container kind 2) slot the server puts it in, which the player's script double clicks.
constexpr uint8_t kBag = 2;
constexpr int16_t kTeleportBagSlot = 3;
constexpr int64_t kTeleportServerId = 84100;
constexpr uint16_t kTeleportTransport = 5;

// The server puts a teleport scroll of its own server id into a bag slot (main 8, sub `sub`: 1 the bag's list, 6 an
// item given).
void SendScroll(Testing::ProtocolPeer& to, uint8_t sub, int16_t slot, int64_t serverId)
{
    STItemInfo scroll;
    scroll.itemId = static_cast<int32_t>(kTeleportItem);
    scroll.serverId = serverId;
    scroll.count = 1;
    to.Send(8, sub, Testing::PeerRecord(STItemListInfo{{STItemSlotItemInfo{kBag, slot, scroll}}, 0}));
}

std::string Line(const std::string& text, const std::string& start)
{
    const size_t at = text.find(start);
    return at == std::string::npos ? std::string() : text.substr(at, text.find('\n', at) - at);
}

TEST(MapRoadTest, TheMapKeyOpensTheWorldMapAndATeleportItemListsItsDistricts)
{
    Testing::SampleClient client;
    // The test world is a maze the world map does not serve (it is disabled there); the road starts in district 2.
    client.WriteGeneralIni(Testing::OfflineIni(2, "TestScene=2\r\nTestSceneType=0\r\n"));
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/maps.txt"));
    const Testing::ConsoleOnFailure console{result};
    Testing::ExpectExit(result, 0);
    const std::string text = Testing::Console(result);
    EXPECT_EQ(text.find("Missing child movie(..\\Assets\\GUI\\totalmap.gfx)"), std::string::npos);
    Testing::ExpectLog(
        result,
        {{"GameContainer: SetTotalMapName(u\"\", u\"Test District\")", "the world map opened over the district"},
         {"MapIcons>> minimap picture(SampleWorld_mini.png) name(Test District)", "the minimap's district"},
         {"MapIcons>> minimap episode(|)", "a district has no episode line"},
         {"GameContainer: SetTransportList([array])",
          "the teleport list came with its movie and listed the district"}});
    EXPECT_EQ(Testing::Count(result, "ShowHelpPopupOnce>> help pop-up 320"), 1u)
        << "the map key shows the world map's help pop-up the first time only";
    EXPECT_NE(Line(text, "MapIcons>> worldmap party(").find("portal(22:5)"), std::string::npos)
        << "it shows the district's portal";
    EXPECT_EQ(Testing::Count(result, "eSUB_CMD_WORLD_DISTRICT_TRANSPORT_REQ"), 1u) << "the double click asked once";
}

class MapOnlineRoadTest : public Testing::OnlineRoad
{
protected:
    void SetUp() override { Serve(kMapDistrict); }
};

TEST_F(MapOnlineRoadTest, APartyMemberShowsOnTheMinimapAndATeleportItemsChoiceAsksTheServerOnce)
{
    struct Requests
    {
        std::mutex lock;
        std::vector<std::vector<uint32_t>> fields;
    };
    auto requests = std::make_shared<Requests>();
    peer.OnMessage(
        4, 6,
        [sent = std::make_shared<std::atomic<bool>>(false)](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
        {
            if (sent->exchange(true)) return;
            to.Send(4, 17, Testing::PeerRecord(OtherPlayer()));
            STPartyMemberInfo wren;
            wren.charId = kOtherPlayerId;
            wren.name = kOtherPlayerName;
            wren.level = kOtherPlayerLevel;
            wren.classId = kClass;
            wren.online = 1;
            wren.values = {kMapDistrict, 5, kOtherPlayerMaxHP, kOtherPlayerHP};
            wren.mapKey = static_cast<int64_t>(kWorldKey);
            STPartyMemberInfo self = wren;
            self.charId = kCharacterId;
            self.name = kCharacterName;
            to.Send(18, 16, Testing::PeerRecord(self));
            to.Send(18, 16, Testing::PeerRecord(wren));
            SendScroll(to, 1, kTeleportBagSlot, kTeleportServerId);
        });
    peer.OnMessage(4, 64,
                   [requests](const Testing::PeerMessage& message, Testing::ProtocolPeer&)
                   {
                       // A request that does not read as one is noted as zeros, which no expectation takes.
                       STDistrictTransportRequest request;
                       Testing::ReadPeerRecord(message, request);
                       const std::lock_guard<std::mutex> hold(requests->lock);
                       requests->fields.push_back({static_cast<uint32_t>(request.transportInt),
                                                   static_cast<uint32_t>(request.transportShort),
                                                   static_cast<uint32_t>(request.transportInt2)});
                   });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/maps-online.txt"));
    const Testing::ConsoleOnFailure console{result};
    Testing::ExpectExit(result, 0);
    const std::string text = Testing::Console(result);
    EXPECT_NE(text.find("GameContainer: SetTransportList([array])"), std::string::npos)
        << "the teleport item's double click opened the list";
    EXPECT_NE(Line(text, "MapIcons>> minimap party(").find("party(77)"), std::string::npos)
        << "Wren is listed in the party layer";
    EXPECT_NE(Line(text, "MapIcons>> minimap clips").find("party(party_icon0:1)"), std::string::npos)
        << "and drawn with the first clip of the party's icons";
    EXPECT_NE(text.find("MapIcons>> minimap picture(SampleWorld_mini.png) name(Test District)"), std::string::npos)
        << "beside the district's name";
    const std::lock_guard<std::mutex> hold(requests->lock);
    const std::vector<std::vector<uint32_t>> expected = {{0, kTeleportTransport, kTeleportItem}};
    EXPECT_EQ(requests->fields, expected) << "one request: the transport and the item";
}

// A force's member on another channel of the district is not drawn: Wren stands in sight, a member of Rowan's force
// on Rowan's map, but her location key names channel 6 where Rowan is on channel 5.
TEST_F(MapOnlineRoadTest, AForceMemberOnAnotherChannelIsNotDrawnOnTheMinimap)
{
    peer.OnMessage(
        4, 6,
        [sent = std::make_shared<std::atomic<bool>>(false)](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
        {
            if (sent->exchange(true)) return;
            to.Send(4, 17, Testing::PeerRecord(OtherPlayer()));
            STPartyMemberInfo self;
            self.charId = kCharacterId;
            self.name = kCharacterName;
            self.online = 1;
            self.values = {kMapDistrict, 0, 800, 640};
            self.mapKey = static_cast<int64_t>(kWorldKey);
            STPartyMemberInfo wren = self;
            wren.charId = kOtherPlayerId;
            wren.name = kOtherPlayerName;
            wren.mapKey = static_cast<int64_t>((kWorldKey & ~0xFF000000ull) | 0x06000000ull);
            STPartyUserInfo force;
            force.value1 = 5;
            force.value2 = static_cast<int32_t>(kCharacterId);
            force.value4 = 2;
            force.members = {self, wren};
            to.Send(46, 9, Testing::PeerRecord(force));
            SendScroll(to, 1, kTeleportBagSlot, kTeleportServerId);
        });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/maps-online.txt"));
    const Testing::ConsoleOnFailure console{result};
    Testing::ExpectExit(result, 0);
    const std::string text = Testing::Console(result);
    EXPECT_NE(Line(text, "MapIcons>> minimap party(").find("party(42,77)"), std::string::npos)
        << "the force registered Wren in the party layer";
    EXPECT_NE(Line(text, "MapIcons>> minimap drawn").find("drawn party(42)"), std::string::npos)
        << "but she is on another channel, so only the player is drawn there";
}

// The calls counted by each "print calls MOVIE FUNCTION" line of the function, in order.
std::vector<size_t> PrintedCallCounts(const std::string& text, const std::string& movie, const std::string& function)
{
    std::vector<size_t> counts;
    const std::string start = "[player] calls " + movie + " " + function + " ";
    for (size_t at = text.find(start); at != std::string::npos; at = text.find(start, at + 1))
        counts.push_back(std::stoul(text.substr(at + start.size(), text.find('\n', at) - at - start.size())));
    return counts;
}

// The place in the district the server's answer to the teleport request warps the player to.
constexpr float kTeleportWarpY = 60.0f;

// A second scroll the server gives while the bag's first page is on view: it lands on the bag's second page.
constexpr int32_t kGivenScrollSlot = 50;

TEST_F(MapOnlineRoadTest, TheWarpATeleportItemAskedForRedrawsTheItemsSlotAndClosesTheList)
{
    peer.OnMessage(4, 6,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       SendScroll(to, 1, kTeleportBagSlot, kTeleportServerId);
                       SendScroll(to, 6, kGivenScrollSlot, kTeleportServerId + 1);
                   });
    peer.OnMessage(4, 64,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       to.Send(4, 8,
                               Testing::PeerRecord(STWorldWarpResult{
                                   static_cast<int32_t>(kCharacterId), {0, {1.0f, kTeleportWarpY, 3.0f}, 90.0f}}));
                   });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/maps-teleport.txt"));
    const Testing::ConsoleOnFailure console{result};
    Testing::ExpectExit(result, 0);
    const std::string text = Testing::Console(result);
    const size_t asked = text.find("MapIcons>> teleport open(1) item(84001) slot(3) pending(0)");
    ASSERT_NE(asked, std::string::npos) << "the item's double click opened the list with the item and its slot";
    const size_t warped = text.find("zone warp (1.000000,60.000000,3.000000)");
    ASSERT_NE(warped, std::string::npos) << "the server's answer warped the player";
    EXPECT_GT(warped, asked);
    EXPECT_NE(text.find("MapIcons>> teleport open(0) item(0) slot(-1) pending(0)", warped), std::string::npos)
        << "the warp closed the list";
    const std::vector<size_t> drawn = PrintedCallCounts(text, "GameContainer", "UpdateSlotInfo");
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[1], drawn[0] + 1) << "the item's slot was drawn again once";
    // The given scroll marks the bag's tab, number 1 of the movie's tabs, and no cell of the page on view.
    EXPECT_NE(text.find("[player] GameContainer: SetTabNewIcon(1, true)"), std::string::npos);
    EXPECT_EQ(text.find("[player] GameContainer: SetTabNewIcon(0,"), std::string::npos) << "no tab 0";
    EXPECT_EQ(text.find("[player] GameContainer: SetSlotNewIcon(50,"), std::string::npos)
        << "a cell beyond the page's 48";
    EXPECT_NE(text.find("[player] GameContainer: SetSlotNewIcon(3, false)"), std::string::npos)
        << "the teleport item's cell, on the page on view";
}

// Wren, in sight since the district's entry, runs east from where she stands (60, 2) right after the local
// player's warp.
constexpr float kWrenRunEndX = 360.0f;

TEST_F(MapOnlineRoadTest, AfterTheWarpATeleportItemAskedForAnotherPlayersRunMovesHer)
{
    peer.OnMessage(4, 6,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       to.Send(4, 17, Testing::PeerRecord(Testing::LoginRoad::OtherPlayer()));
                       SendScroll(to, 1, kTeleportBagSlot, kTeleportServerId);
                   });
    peer.OnMessage(4, 64,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       to.Send(4, 8,
                               Testing::PeerRecord(STWorldWarpResult{
                                   static_cast<int32_t>(kCharacterId), {0, {1.0f, kTeleportWarpY, 3.0f}, 90.0f}}));
                       STMoveInfo run;
                       run.moverId = Testing::LoginRoad::kOtherPlayerId;
                       run.position = {60.0f, 2.0f, 3.0f};
                       run.destYaw = 90.0f;
                       run.target = {kWrenRunEndX, 2.0f};
                       run.moveSpeed = 300.0f;
                       to.Send(5, 2, Testing::PeerRecord(run));
                   });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/maps-teleport-others.txt"));
    const Testing::ConsoleOnFailure console{result};
    Testing::ExpectExit(result, 0);
    const std::string text = Testing::Console(result);
    const size_t warped = text.find("zone warp (1.000000,60.000000,3.000000)");
    ASSERT_NE(warped, std::string::npos) << "the server's answer warped the player";
    const size_t wren = text.find("OtherPlayers>> id(77)", warped);
    ASSERT_NE(wren, std::string::npos) << "Wren is in sight after the warp";
    const size_t pos = text.find("pos(", wren);
    float x = 0.0f;
    float y = 0.0f;
    ASSERT_EQ(std::sscanf(text.c_str() + pos, "pos(%f, %f)", &x, &y), 2);
    EXPECT_GT(x, 60.0f) << "her run took her away from where she stood";
    EXPECT_LE(x, kWrenRunEndX) << "towards its end";
    EXPECT_FLOAT_EQ(y, 2.0f);
}

// The district the server's answer to the teleport request takes the player into.
constexpr int16_t kTeleportDistrict = 3;

TEST_F(MapOnlineRoadTest, TheWorldEntryATeleportItemAskedForRedrawsTheItemsSlotAndClosesTheListWithTheWorld)
{
    const uint16_t port = peer.Port();
    peer.OnMessage(
        4, 6,
        [sent = std::make_shared<std::atomic<bool>>(false)](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
        {
            if (sent->exchange(true)) return;
            SendScroll(to, 1, kTeleportBagSlot, kTeleportServerId);
        });
    peer.OnMessage(4, 64,
                   [port](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       STWorldEnterReply reply;
                       STServerEnterInfo& server = reply.enter.head;
                       server.worldKey = (int64_t{kTeleportDistrict} << 32) | (int64_t{4} << 24);
                       server.serverAddress = "127.0.0.1";
                       server.serverPort = port;
                       server.position = {kTeleportDistrict, server.worldKey, {1.0f, 2.0f, 3.0f}, 0.0f};
                       to.Send(4, 2, Testing::PeerRecord(reply));
                   });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/maps-teleport-district.txt"));
    const Testing::ConsoleOnFailure console{result};
    Testing::ExpectExit(result, 0);
    const std::string text = Testing::Console(result);
    const size_t asked = text.find("MapIcons>> teleport open(1) item(84001) slot(3) pending(0)");
    ASSERT_NE(asked, std::string::npos) << "the item's double click opened the list with the item and its slot";
    const size_t entered = text.find("ChangeWorld>> Scene Index =  3", asked);
    ASSERT_NE(entered, std::string::npos) << "the server's answer took the player into district 3";
    EXPECT_NE(text.find("MapIcons>> teleport open(0) item(0) slot(-1) pending(0)", entered), std::string::npos)
        << "the list closed with the world";
    const std::vector<size_t> drawn = PrintedCallCounts(text, "GameContainer", "UpdateSlotInfo");
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[1], drawn[0] + 1) << "the entry drew the item's slot again once";
}
} // namespace
