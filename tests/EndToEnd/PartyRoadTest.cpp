// The party on the online road: another player's invitation asked in the invitation box and accepted, the party
// the server then reports listed in the party frame with the members' HP and states, an HP report, a recruit
// posting, and a member who leaves.
#include "GameClient/Network/Records/PartyRecords.h"
#include "tests/EndToEnd/SampleClient.h"
#include "tests/Support/LoginRoadServer.h"
#include "tests/Support/PeerRecord.h"
#include "tests/Support/ProtocolPeer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

namespace
{
using namespace Testing::LoginRoad;

// The sample district, and a member of the party who stands in another channel of it.
constexpr int16_t kPartyDistrict = 2;
constexpr uint32_t kAshId = 78;
constexpr int kHeartbeatsBeforeLeave = 3;
constexpr int64_t kOtherChannel = static_cast<int64_t>(kWorldKey) + (int64_t{1} << 24);

STPartyMemberInfo PartyMember(uint32_t id, const std::u16string& name, int64_t location, int32_t hp, int32_t maxHp)
{
    STPartyMemberInfo member;
    member.charId = id;
    member.name = name;
    member.level = 7;
    member.classId = kClass;
    member.online = 1;
    member.values = {kPartyDistrict, 5, maxHp, hp};
    member.mapKey = location;
    return member;
}

void ExpectPartyLines(const Testing::ProgramResult& result, const std::vector<std::string>& lines)
{
    for (const std::string& line : lines)
        EXPECT_TRUE(Testing::Contains(result, line)) << line;
}

class PartyRoadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        server.district = kPartyDistrict;
        server.Serve(peer);
        client.WriteGeneralIni("[System Info]\r\nFile Version=24\r\nFile Archive=0\r\n[Network Info]\r\nMODE=1\r\n"
                               "AUTO=0\r\nIP=127.0.0.1\r\nPORT=" +
                               std::to_string(peer.Port()) + "\r\n[Test Info]\r\nTestClient=0\r\nNormalLogShowLv=2\r\n");
    }

    Server server;
    Testing::ProtocolPeer peer;
    Testing::SampleClient client;
};

TEST_F(PartyRoadTest, AnAcceptedInvitationListsThePartyInItsFrameAndAMemberWhoLeavesGoesFromIt)
{
    // Once the district has loaded, Wren comes into sight and invites the player.
    peer.OnMessage(4, 6,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       to.Send(4, 17, Testing::PeerRecord(OtherPlayer()));
                       STPartyInviteInfo invite;
                       invite.inviterId = static_cast<int32_t>(kOtherPlayerId);
                       invite.inviterName = kOtherPlayerName;
                       invite.targetName = kCharacterName;
                       to.Send(18, 1, Testing::PeerRecord(invite));
                   });
    auto heartbeatsInParty = std::make_shared<std::atomic<int>>(-1);
    // The acceptance makes the party: Rowan, Wren beside her and Ash in another channel; then Wren's HP, a
    // posting on the recruit board, and Ash leaves.
    peer.OnMessage(18, 2,
                   [heartbeatsInParty](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       STPartyUserInfo party;
                       party.value1 = 900;
                       party.value2 = static_cast<int32_t>(kOtherPlayerId);
                       party.value4 = 2; // formed: the player is told it joined
                       party.members = {PartyMember(kCharacterId, kCharacterName, static_cast<int64_t>(kWorldKey), 300, 300),
                                        PartyMember(kOtherPlayerId, kOtherPlayerName,
                                                    static_cast<int64_t>(kWorldKey), kOtherPlayerHP, kOtherPlayerMaxHP),
                                        PartyMember(kAshId, u"Ash", kOtherChannel, 200, 400)};
                       to.Send(18, 9, Testing::PeerRecord(party));
                       to.Send(18, 18,
                               Testing::PeerFields().U32(kOtherPlayerId).U32(450).U32(kOtherPlayerMaxHP));
                       STPartyRecruitInfo posting;
                       posting.recruitId = 901;
                       posting.name = u"Sky";
                       posting.title = u"Marsh run";
                       posting.value1 = 1;
                       posting.value2 = 20;
                       posting.value4 = 2;
                       posting.values = {300, 0, 31, 79};
                       STPartyRecruitList list;
                       list.postings = {posting};
                       to.Send(18, 54, Testing::PeerRecord(list));
                       *heartbeatsInParty = 0;
                   });
    peer.OnMessage(1, 6,
                   [heartbeatsInParty](const Testing::PeerMessage& message, Testing::ProtocolPeer& to)
                   {
                       to.Send(1, 6, Testing::PeerFields().U64(message.Reader().U64()));
                       if (*heartbeatsInParty < 0) return;
                       if (++*heartbeatsInParty == kHeartbeatsBeforeLeave)
                           to.Send(18, 5, Testing::PeerRecord(STLeaveInfo{0, static_cast<int32_t>(kAshId), 0}));
                   });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/party.txt"));
    const Testing::ConsoleOnFailure console{result};
    Testing::ExpectExit(result, 0);
    const auto accepts = peer.ReceivedOf(18, 2);
    ASSERT_EQ(accepts.size(), 1u) << "the box's first button accepted";
    EXPECT_EQ(accepts.front().Reader().U32(), kOtherPlayerId);
    EXPECT_TRUE(peer.ReceivedOf(18, 8).empty()) << "no refusal";
    ExpectPartyLines(result, {"receive_eSUB_CMD_PARTY_INVITE", "receive_eSUB_CMD_PARTY_USER_INFO",
                                  "[chat] You joined the party.", "receive_eSUB_CMD_PARTY_UPDATE_MEMBER_HP",
                                  "receive_eSUB_CMD_PARTY_RECRUIT_LIST", "receive_eSUB_CMD_PARTY_LEAVE",
                                  "[chat] Ash left the party.",
                                  "Party Report : <<PartyStatue_DisableExp>> bLoginStatus(true)"});
    const std::string text = Testing::Console(result);
    const size_t listed = text.find("[player] panel InGamePanel_cl");
    ASSERT_NE(listed, std::string::npos);
    const std::string withAsh = text.substr(listed, text.find("[player] panel InGamePanel_cl", listed + 1) - listed);
    EXPECT_NE(withAsh.find("SetPartyState(77, 450, 800)"), std::string::npos) << "Wren's HP report";
    EXPECT_EQ(withAsh.find("AddParty(42"), std::string::npos) << "the player itself is not listed";
    const std::string afterLeave = text.substr(text.rfind("[player] panel InGamePanel_cl"));
    EXPECT_NE(afterLeave.find("SetPartyListState(77, 0)"), std::string::npos) << "Wren beside the player";
    EXPECT_EQ(afterLeave.find("(78"), std::string::npos) << "Ash is gone from the frame";
}
} // namespace
