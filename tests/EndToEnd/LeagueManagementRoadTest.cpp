// The league's management on the online maze road: the master of "Reedfolk" opens the league window with its key,
// whose update draws the league's progress; accepts an applicant from the applicant list after the confirmation;
// at the ferryman opens the league inventory through his league inventory function, deposits the bag's sword after
// the confirmation and takes the league's own item out by a double click; and hands the league over to Wren through
// the entrust window and the management window's last page. Each request reaches the server as the windows built
// it, and the server's answers close what they close.
#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/Network/Records/LeagueRecords.h"
#include "GameClient/Network/Records/WorldRecords.h"
#include "tests/EndToEnd/OnlineMazeRoad.h"
#include "tests/Support/LoginRoadServer.h"
#include "tests/Support/PeerRecord.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
using Testing::LoginRoad::kCharacterId;
using Testing::LoginRoad::kCharacterName;
constexpr int64_t kManagementRoadNow = 1'790'000'000;
constexpr int32_t kManagementRoadLeague = 31;
constexpr uint32_t kManagementRoadWren = 77;
constexpr uint32_t kManagementRoadCai = 78;
constexpr uint32_t kManagementRoadFen = 81;
constexpr uint32_t kManagementRoadFerryman = 201;
constexpr int32_t kManagementRoadSword = 111000001;

STLeagueMemberInfo ManagementRoadMember(uint32_t id, const char16_t* name, uint8_t grade)
{
    STLeagueMemberInfo member;
    member.value0 = kManagementRoadLeague;
    member.charId = id;
    member.name = name;
    member.value1 = grade;
    member.value5 = 1;
    member.value9 = 20;
    return member;
}

STItemInfo ManagementRoadSword(int64_t serverId)
{
    STItemInfo sword;
    sword.itemId = kManagementRoadSword;
    sword.serverId = serverId;
    sword.count = 1;
    return sword;
}

void SendTheMastersLeague(Testing::ProtocolPeer& to)
{
    to.Send(4, 3, Testing::PeerRecord(STServerTimeInfo{kManagementRoadNow}));
    STItemListInfo bag;
    bag.items = {STItemSlotItemInfo{2, 0, ManagementRoadSword(7100)}};
    to.Send(8, 1, Testing::PeerRecord(bag));
    STLeagueFullInfo full;
    full.info.leagueId = kManagementRoadLeague;
    full.info.name = u"Reedfolk";
    full.info.flag2 = 1;
    full.info.value3 = 3;
    full.info.masterId = static_cast<int32_t>(kCharacterId);
    full.info.masterName = kCharacterName;
    full.members = {ManagementRoadMember(kCharacterId, kCharacterName, 100),
                    ManagementRoadMember(kManagementRoadWren, u"Wren", 7),
                    ManagementRoadMember(kManagementRoadCai, u"Cai", 0)};
    full.applicants = {STLeagueApplicantInfo{.leagueId = kManagementRoadLeague,
                                             .charId = kManagementRoadFen,
                                             .name = u"Fen",
                                             .value1 = 12,
                                             .value2 = kManagementRoadNow - 3 * 3'600}};
    full.tail = 255;
    to.Send(34, 7, Testing::PeerRecord(full));
}

void AnswerTheManagement(Testing::ProtocolPeer& peer)
{
    peer.OnMessage(17, 34, [](const Testing::PeerMessage&, Testing::ProtocolPeer& to) { SendTheMastersLeague(to); });
    peer.OnMessage(34, 24,
                   [](const Testing::PeerMessage& message, Testing::ProtocolPeer& to)
                   { to.Send(34, 38, Testing::PeerFields().U32(message.Reader().U32())); });
    peer.OnMessage(34, 86,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       STItemListInfo items;
                       items.items = {STItemSlotItemInfo{15, 3, ManagementRoadSword(7900)}};
                       to.Send(34, 86,
                               Testing::PeerRecord(items)
                                   .Raw(Testing::PeerRecord(STBroochList{}).Data())
                                   .Raw(Testing::PeerRecord(STSocketList{}).Data()));
                   });
    peer.OnMessage(34, 84,
                   [](const Testing::PeerMessage& message, Testing::ProtocolPeer& to)
                   { to.Send(34, 84, Testing::PeerFields().Raw(message.Fields())); });
    peer.OnMessage(34, 10,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       to.Send(34, 73,
                               Testing::PeerRecord(STLeagueDelegateInfo{.leagueId = kManagementRoadLeague,
                                                                        .name1 = kCharacterName,
                                                                        .name2 = u"Wren"}));
                   });
}

class LeagueManagementRoadTest : public Testing::OnlineMazeRoad
{
};

TEST_F(LeagueManagementRoadTest, AnApplicantIsAcceptedTheLeagueInventoryTakesAndGivesAndTheLeagueIsHandedOver)
{
    AnswerTheManagement(peer);
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/league-management.txt"));
    const Testing::ConsoleOnFailure console{result};
    ExpectExit(result, 0);
    const std::string text = Testing::Console(result);

    const auto accepted = peer.ReceivedOf(34, 24);
    ASSERT_EQ(accepted.size(), 1u) << "the confirmed acceptance went out once";
    EXPECT_EQ(accepted.front().Reader().U32(), kManagementRoadFen);
    const std::vector<std::string> rows = Testing::PrintedCalls(text, "GameContainer", "SetList");
    EXPECT_EQ(rows, std::vector<std::string>{"SetList(u\"Fen\", u\"12\", u\"\", u\"21 h\", 81)"})
        << "the applicant's row with the hours her application has left";
    const std::vector<std::string> boxes = Testing::PrintedCalls(text, "GameContainer", "OpenMessageBox");
    for (const char* box : {"u\"Accept Fen into the league?\", 21026", ", 21051, ", "u\"The league has a new master.\", 21013"})
        EXPECT_TRUE(std::any_of(boxes.begin(), boxes.end(),
                                [box](const std::string& call) { return call.find(box) != std::string::npos; }))
            << "missing box: " << box;

    const auto asked = peer.ReceivedOf(34, 86);
    ASSERT_EQ(asked.size(), 1u) << "the ferryman's service asked for the league inventory";
    Testing::PeerReader inventory = asked.front().Reader();
    EXPECT_EQ(inventory.U32(), static_cast<uint32_t>(kManagementRoadLeague));
    EXPECT_NE(inventory.U32(), 0u) << "the ferryman's object id";
    EXPECT_EQ(inventory.U16(), 0);
    EXPECT_EQ(inventory.U16(), 48) << "the league's level-1 slots";

    const auto moves = peer.ReceivedOf(34, 84);
    ASSERT_EQ(moves.size(), 1u) << "the confirmed deposit";
    STLeagueInventoryMoveInfo deposit;
    ASSERT_TRUE(Testing::ReadPeerRecord(moves.front(), deposit));
    EXPECT_EQ(deposit.srcType, 2);
    EXPECT_EQ(deposit.srcSlot, 0);
    EXPECT_EQ(deposit.desType, 15);
    EXPECT_EQ(deposit.destSlot, 0) << "the league inventory's first empty slot";
    EXPECT_EQ(deposit.serials[0], 7100);
    EXPECT_EQ(deposit.flag, 0);
    EXPECT_EQ(moves.front().Fields().size(), 39u);
    EXPECT_FALSE(peer.ReceivedOf(8, 2).empty()) << "the double click's move into the bag";
    EXPECT_TRUE(Testing::Contains(result, "ItemRecords>> league(0) 7100 open")) << "the deposit's answer filled slot 0";

    const auto handOver = peer.ReceivedOf(34, 10);
    ASSERT_EQ(handOver.size(), 1u);
    Testing::PeerReader delegate = handOver.front().Reader();
    EXPECT_EQ(delegate.U32(), static_cast<uint32_t>(kManagementRoadLeague));
    EXPECT_NE(delegate.U32(), 0u) << "the ferryman serves the hand-over";
    EXPECT_EQ(delegate.U32(), kManagementRoadWren);
    const std::vector<std::string> pages = Testing::PrintedCalls(text, "GameContainer", "SetType");
    EXPECT_EQ(std::count(pages.begin(), pages.end(), "SetType(8)"), 2) << "opened on page 8, stays on it";

    for (const char* line : {"receive_eSUB_CMD_LEAGUE_APPLICANT_DELETE", "LeagueInventoryDialog_cl::MarkLoaded",
                             "receive_eSUB_CMD_LEAGUE_DELEGATE_RESULT", "League>> service entrust"})
        EXPECT_TRUE(Testing::Contains(result, line)) << "missing: " << line;
}
} // namespace
