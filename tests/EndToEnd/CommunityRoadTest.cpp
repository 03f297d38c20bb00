// The community window on the online road: the server sends the friend and block lists, the recruiting board and
// the recommendations; the community key (O) opens the window, whose friend tree fills step by step. The player
// accepts Ria's request and invites Ash to the party from their menus, removes Wren after the confirmation,
// unblocks Cai, searches a friend by name with Enter and invites him (Ash, a friend already, is refused), blocks a
// player (the own name is ignored), searches and resets the recruiting board, registers on it and invites a
// recruiting player. Registering puts Rowan on her bench: the social-item window opens; withdrawing sends her
// second use of the bench, which closes it; registering again opens it again, and Escape asks the server to end
// the use, whose answer closes it.
#include "GameClient/Network/Records/CommonRecords.h"
#include "GameClient/Network/Records/CommunityRecords.h"
#include "GameClient/Network/Records/FeatureRecords.h"
#include "GameClient/Network/Records/PartyRecords.h"
#include "tests/EndToEnd/OnlineRoad.h"
#include "tests/Support/LoginRoadServer.h"
#include "tests/Support/PeerRecord.h"
#include "tests/Support/ProtocolPeer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <string>
#include <vector>

namespace
{
using namespace Testing::LoginRoad;
constexpr int16_t kCommunityRoadDistrict = 2;
constexpr int32_t kCommunityRoadRia = 34;
constexpr int32_t kCommunityRoadAsh = 31;
constexpr int32_t kCommunityRoadWren = 32;
constexpr int32_t kCommunityRoadCai = 33;
constexpr int32_t kCommunityRoadTam = 40;
constexpr int32_t kCommunityRoadBo = 41;
constexpr int32_t kCommunityRoadKit = 42;
constexpr int32_t kCommunityRoadBenchObject = 9001;
constexpr int32_t kCommunityRoadBenchItem = 700000001;
constexpr int16_t kCommunityRoadBenchKind = 1;
constexpr int64_t kCommunityRoadBenchTimeMs = (2 * 3600 + 30 * 60) * int64_t{1000};

STFriendInfo CommunityRoadFriend(int32_t id, const std::u16string& name, uint8_t state, uint8_t online)
{
    STFriendInfo record;
    record.characterId = id;
    record.name = name;
    record.relationState = state;
    record.online = online;
    record.level = 20;
    record.classId = 1;
    record.mapId = kCommunityRoadDistrict;
    return record;
}

STSocialItemInfo CommunityRoadBench()
{
    STSocialItemInfo bench;
    bench.value1 = kCommunityRoadBenchObject;
    bench.value2 = static_cast<int32_t>(kCharacterId);
    bench.value3 = kCommunityRoadBenchItem;
    bench.value4 = kCommunityRoadBenchKind;
    bench.value5 = kCommunityRoadBenchTimeMs;
    bench.values = {static_cast<int32_t>(kCharacterId)};
    return bench;
}

STSocialItemUseInfo CommunityRoadSitDown()
{
    STSocialItemUseInfo use;
    use.userId = static_cast<int32_t>(kCharacterId);
    use.item = CommunityRoadBench();
    use.direction = 90.0f;
    return use;
}

void SendCommunityRoadLists(Testing::ProtocolPeer& to)
{
    to.Send(25, 1,
            Testing::PeerRecord(STFriendList{{CommunityRoadFriend(kCommunityRoadRia, u"Ria", 2, 1),
                                              CommunityRoadFriend(kCommunityRoadAsh, u"Ash", 1, 1),
                                              CommunityRoadFriend(kCommunityRoadWren, u"Wren", 1, 0)}}));
    to.Send(25, 2, Testing::PeerRecord(STBlockList{{STBlockInfo{kCommunityRoadCai, u"Cai", 12}}}));
    STRecruitInfo bo{.name = u"Bo", .characterId = kCommunityRoadBo, .level = 15, .classId = 3, .appearance = 1};
    bo.online = 1;
    to.Send(25, 65, Testing::PeerRecord(STRecruitList{{bo}}));
    STRecommendInfo kit{.name = u"Kit", .characterId = kCommunityRoadKit, .level = 9, .classId = 2};
    kit.online = 1;
    to.Send(25, 81, Testing::PeerRecord(STRecommendList{0, {kit}}));
}

class CommunityRoadTest : public Testing::OnlineRoad
{
protected:
    void SetUp() override { Serve(kCommunityRoadDistrict); }
};

TEST_F(CommunityRoadTest, TheCommunityWindowsSendTheSocialRequestsAndTheSocialItemWindowFollowsTheBench)
{
    peer.OnMessage(4, 6, [](const Testing::PeerMessage&, Testing::ProtocolPeer& to) { SendCommunityRoadLists(to); });
    // Accepting Ria: she becomes a friend.
    peer.OnMessage(25, 19,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   { to.Send(25, 49, Testing::PeerRecord(CommunityRoadFriend(kCommunityRoadRia, u"Ria", 1, 1))); });
    peer.OnMessage(25, 21,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to) {
                       to.Send(25, 21, Testing::PeerRecord(STIntByteResult{kCommunityRoadWren, 1}));
                   });
    peer.OnMessage(25, 34,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to) {
                       to.Send(25, 34, Testing::PeerRecord(STNameResult{kCommunityRoadCai, u"Cai"}));
                   });
    peer.OnMessage(25, 51,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       to.Send(25, 51,
                               Testing::PeerRecord(STFriendFindInfo{
                                   {STFriendFindEntry{.characterId = kCommunityRoadTam, .name = u"Tam", .level = 7},
                                    STFriendFindEntry{.characterId = kCommunityRoadAsh, .name = u"Ash", .level = 20}},
                                   0}));
                   });
    peer.OnMessage(25, 65,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       STRecruitInfo bo{.name = u"Bo", .characterId = kCommunityRoadBo, .level = 15, .classId = 3};
                       bo.online = 1;
                       to.Send(25, 65, Testing::PeerRecord(STRecruitList{{bo}}));
                   });
    peer.OnMessage(25, 33,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to) {
                       to.Send(25, 33, Testing::PeerRecord(STBlockInfo{50, u"Sol", 3}));
                   });
    auto registrations = std::make_shared<std::atomic<int>>(0);
    peer.OnMessage(25, 66,
                   [registrations](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       to.Send(25, 66, Testing::PeerRecord(STNameResult{}));
                       if (++*registrations == 1)
                       {
                           to.Send(45, 1, Testing::PeerRecord(CommunityRoadBench()));
                           STSocialItemPlaceList placed;
                           STSocialItemPlaceInfo place;
                           static_cast<STSocialItemInfo&>(place) = CommunityRoadBench();
                           placed.items.push_back(place);
                           to.Send(45, 6, Testing::PeerRecord(placed));
                       }
                       to.Send(45, 2, Testing::PeerRecord(CommunityRoadSitDown()));
                   });
    // Withdrawing: Rowan's second use of the bench she sits on.
    peer.OnMessage(25, 67,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       to.Send(25, 67, Testing::PeerRecord(STNameResult{}));
                       to.Send(45, 2, Testing::PeerRecord(CommunityRoadSitDown()));
                   });
    peer.OnMessage(45, 3,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       to.Send(45, 3,
                               Testing::PeerRecord(
                                   STSocialItemStopInfo{static_cast<int32_t>(kCharacterId), CommunityRoadBench()}));
                   });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/community-window.txt"));
    const Testing::ConsoleOnFailure console{result};
    Testing::ExpectExit(result, 0);
    const std::string text = Testing::Console(result);

    // The tree: the request first, then the online and offline friends, one pump step each.
    const std::vector<std::string> tree = Testing::PrintedCalls(text, "GameContainer", "AddList");
    ASSERT_GE(tree.size(), 3u) << text;
    EXPECT_NE(tree[0].find("AddList(u\"Friend requests (1)\", u\"Ria\", u\"Lv 20\""), std::string::npos) << tree[0];
    EXPECT_NE(tree[1].find("AddList(u\"Online (1)\", u\"Ash\", u\"Lv 20\""), std::string::npos) << tree[1];
    EXPECT_NE(tree[2].find("AddList(u\"Offline (1)\", u\"Wren\", u\"\""), std::string::npos) << tree[2];
    // Ria's menu: whisper, accept, refuse; Ash's as an online friend where the district allows no force.
    const std::vector<std::string> menus = Testing::PrintedCalls(text, "GameContainer", "RightMenuOpen");
    ASSERT_GE(menus.size(), 1u) << text;
    EXPECT_EQ(menus[0], "RightMenuOpen(u\"Whisper\", u\"Accept\", u\"Refuse\", 1, 3, 4, true, true, true)");

    const std::vector<Testing::PeerMessage> accepts = peer.ReceivedOf(25, 19);
    ASSERT_EQ(accepts.size(), 1u);
    STInviteAcceptRequest accept;
    ASSERT_TRUE(Testing::ReadPeerRecord(accepts.front(), accept));
    EXPECT_EQ(static_cast<uint32_t>(accept.valueA), kCharacterId);
    EXPECT_EQ(accept.valueB, kCommunityRoadRia);
    EXPECT_EQ(accept.name, u"Ria");
    EXPECT_EQ(accept.answer, 1u);
    const std::vector<Testing::PeerMessage> parties = peer.ReceivedOf(18, 1);
    ASSERT_EQ(parties.size(), 1u);
    STPartyInviteInfo party;
    ASSERT_TRUE(Testing::ReadPeerRecord(parties.front(), party));
    EXPECT_EQ(party.targetName, u"Ash");
    EXPECT_EQ(party.inviterName, u"");
    EXPECT_EQ(party.inviterId, kCommunityRoadAsh);
    const std::vector<Testing::PeerMessage> removals = peer.ReceivedOf(25, 21);
    ASSERT_EQ(removals.size(), 1u) << "once, after the confirmation";
    EXPECT_EQ(removals.front().Reader().U32(), static_cast<uint32_t>(kCommunityRoadWren));
    const std::vector<Testing::PeerMessage> unblocks = peer.ReceivedOf(25, 34);
    ASSERT_EQ(unblocks.size(), 1u);
    EXPECT_EQ(unblocks.front().Reader().WStr(), u"Cai");

    // The add-friend dialog: Enter reaches its search; Ash is refused, Tam invited; later Bo from the board.
    EXPECT_TRUE(Contains(result, "[player] waited GameContainer: DispatchClickSearchEvent()"));
    const std::vector<Testing::PeerMessage> searches = peer.ReceivedOf(25, 51);
    ASSERT_EQ(searches.size(), 1u);
    EXPECT_EQ(searches.front().Reader().WStr(), u"Tam");
    EXPECT_TRUE(Contains(result, "[player] waited GameContainer: AddFriendList(u\"Tam\", u\"Lv 7\""));
    std::vector<std::u16string> invited;
    for (const Testing::PeerMessage& message : peer.ReceivedOf(25, 17))
        invited.push_back(message.Reader().WStr());
    EXPECT_EQ(invited, (std::vector<std::u16string>{u"Tam", u"Bo"}));
    // The add-block dialog: the own name sends nothing; Sol is blocked.
    std::vector<std::u16string> blocked;
    for (const Testing::PeerMessage& message : peer.ReceivedOf(25, 33))
        blocked.push_back(message.Reader().WStr());
    EXPECT_EQ(blocked, (std::vector<std::u16string>{u"Sol"}));
    EXPECT_TRUE(Contains(result, "[chat] Sol is blocked."));

    // The board: only the Warrior is open in the sample, so dropdown position 4 holds no class and asks nothing;
    // position 1 asks for the Warriors, the reset for everything.
    const std::vector<Testing::PeerMessage> boards = peer.ReceivedOf(25, 65);
    std::vector<std::vector<uint32_t>> asked;
    for (const Testing::PeerMessage& message : boards)
    {
        STRecruitListRequest request;
        EXPECT_TRUE(Testing::ReadPeerRecord(message, request));
        asked.push_back({static_cast<uint32_t>(request.value), request.bytes[0], request.bytes[1], request.bytes[2]});
    }
    const std::vector<uint32_t> warriors{0, 10, 20, 1};
    const std::vector<uint32_t> reset{0, 0, 0, 0};
    EXPECT_EQ(std::count_if(asked.begin(), asked.end(), [](const auto& bytes) { return bytes[1] == 10; }), 1);
    EXPECT_NE(std::find(asked.begin(), asked.end(), warriors), asked.end());
    EXPECT_NE(std::find(asked.begin(), asked.end(), reset), asked.end());
    EXPECT_TRUE(
        Contains(result, "[player] waited GameContainer: SetRecommendFriend(0, u\"Lv 9\", u\"\", u\"Kit\", 2, 42, 1)"));
    EXPECT_TRUE(Contains(result, "[player] waited GameContainer: SetRecruitCondition(true)"));
    EXPECT_EQ(peer.ReceivedOf(25, 66).size(), 2u);
    EXPECT_EQ(peer.ReceivedOf(25, 67).size(), 1u);

    // The bench: its window opens, Rowan's second use closes it, it opens again and Escape ends the use.
    EXPECT_TRUE(Contains(result, "[player] waited GameContainer: InitSocialItem(u\"Icon_Social_Bench.png\""));
    const std::vector<Testing::PeerMessage> stops = peer.ReceivedOf(45, 3);
    ASSERT_EQ(stops.size(), 1u) << "Escape asks once";
    EXPECT_EQ(static_cast<int32_t>(stops.front().Reader().U32()), kCommunityRoadBenchObject);
    size_t closes = 0;
    for (size_t at = text.find("SocialItemUseDialog>> close(9001)"); at != std::string::npos;
         at = text.find("SocialItemUseDialog>> close(9001)", at + 1))
        ++closes;
    EXPECT_EQ(closes, 2u) << "the second use and the server's stop each close the window";
}
} // namespace
