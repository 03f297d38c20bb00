// The party on the online road: another player's invitation asked in the invitation box and accepted, the party
// the server then reports listed in the party frame with the members' HP and states, an HP report, a recruit
// posting, and a member who leaves.
#include "GameClient/Network/Records/PartyRecords.h"
#include "tests/EndToEnd/OnlineRoad.h"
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
constexpr uint32_t kSkyId = 79;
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

// After Ash has left: Sky joins, the player becomes the leader, Wren's record changes, the recruit board, the
// waiting list, the applications and the automatic matching have their say, a refusal and a failed acceptance
// are told, and last the party ends.
void SendTheRestOfTheParty(Testing::ProtocolPeer& to)
{
    const auto self = static_cast<int32_t>(kCharacterId);
    to.Send(18, 16, Testing::PeerRecord(PartyMember(kSkyId, u"Sky", static_cast<int64_t>(kWorldKey), 100, 100)));
    to.Send(18, 3, Testing::PeerFields().U32(kCharacterId));
    STPartyMemberUpdate update;
    update.member = PartyMember(kOtherPlayerId, kOtherPlayerName, static_cast<int64_t>(kWorldKey), 0, kOtherPlayerMaxHP);
    to.Send(18, 6, Testing::PeerRecord(update));
    STPartyAwaiterInfo awaiter;
    awaiter.charId = 80;
    awaiter.name = u"Fen";
    awaiter.value1 = 9;
    awaiter.values = {120, 0, 0};
    to.Send(18, 64, Testing::PeerRecord(awaiter));
    to.Send(18, 66, Testing::PeerRecord(STPartyAwaiterList{{awaiter}}));
    to.Send(18, 65, Testing::PeerFields().U32(80));
    STPartyApplyInfo application;
    application.member = PartyMember(81, u"Gil", static_cast<int64_t>(kWorldKey), 100, 100);
    application.applyValue = 600;
    to.Send(18, 69, Testing::PeerRecord(application));
    to.Send(18, 59, Testing::PeerRecord(STPartyApplyUpdateInfo{81, 12, 0}));
    to.Send(18, 58, Testing::PeerFields().U32(81));
    STPartyRecruitApplyList applications;
    applications.applications[0] = application;
    to.Send(18, 61, Testing::PeerRecord(applications));
    to.Send(18, 63, Testing::PeerFields().U32(81).U32(0));
    STPartyRecruitInfo posting;
    posting.recruitId = 900;
    posting.values = {300, 0, 32, self};
    to.Send(18, 62, Testing::PeerRecord(posting));
    STPartyRecruitInfo others = posting;
    others.values = {300, 0, 33, 83};
    to.Send(18, 55, Testing::PeerFields().U8(1).U32(0).Raw(Testing::PeerRecord(others).Data()));
    to.Send(18, 60, Testing::PeerFields().U32(32));
    to.Send(18, 67, Testing::PeerFields().U32(0));
    to.Send(18, 56, Testing::PeerFields().U32(0).U8(3));
    to.Send(18, 57, Testing::PeerFields().U32(0));
    to.Send(18, 53, Testing::PeerFields().U32(30));
    STPartyMatchingEnterInfo matching;
    matching.members[0] = PartyMember(kCharacterId, kCharacterName, 0, 300, 300);
    matching.value2 = 60;
    to.Send(18, 48, Testing::PeerRecord(matching));
    to.Send(18, 52, Testing::PeerFields().U32(kCharacterId));
    to.Send(18, 51);
    to.Send(18, 50);
    to.Send(18, 49, Testing::PeerFields().U32(82).U8(0));
    to.Send(18, 70);
    to.Send(18, 8, Testing::PeerRecord(STPartyCancelInfo{0, 0, u"Hal", 0}));
    to.Send(18, 2, Testing::PeerRecord(STTwoIntInfo{0, 1}));
    to.Send(18, 7, Testing::PeerRecord(PartyMember(0, u"", 0, 0, 0)));
}

// The console from each "print ui" on, up to the next.
std::vector<std::string> UiPrints(const std::string& console)
{
    const std::string mark = "[player] panel InGamePanel_cl";
    std::vector<std::string> prints;
    for (size_t at = console.find(mark); at != std::string::npos;)
    {
        const size_t next = console.find(mark, at + 1);
        prints.push_back(console.substr(at, next == std::string::npos ? std::string::npos : next - at));
        at = next;
    }
    return prints;
}

// The calls of one party-frame function in one print, each as the script printed it after the movie's name; the
// script prints every call the frame has had so far, so a later print repeats the earlier ones first.
std::vector<std::string> FrameCalls(const std::string& print, const std::string& function)
{
    std::vector<std::string> calls;
    const size_t header = print.find("[player] calls GameContainer " + function + " ");
    if (header == std::string::npos) return calls;
    const std::string mark = "[player] GameContainer: " + function + "(";
    size_t at = print.find('\n', header) + 1;
    while (print.compare(at, mark.size(), mark) == 0)
    {
        const size_t end = print.find('\n', at);
        const size_t begin = at + mark.size() - function.size() - 1;
        calls.push_back(print.substr(begin, end - begin));
        at = end + 1;
    }
    return calls;
}

class PartyRoadTest : public Testing::OnlineRoad
{
protected:
    void SetUp() override
    {
        Serve(kPartyDistrict);
    }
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
    peer.EchoHeartbeats(
        [heartbeatsInParty](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
        {
            if (*heartbeatsInParty < 0) return;
            const int beat = ++*heartbeatsInParty;
            if (beat == kHeartbeatsBeforeLeave)
                to.Send(18, 5, Testing::PeerRecord(STLeaveInfo{0, static_cast<int32_t>(kAshId), 0}));
            if (beat == kHeartbeatsBeforeLeave + 1) SendTheRestOfTheParty(to);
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
    // The three prints of the UI: with the party as the server made it, after Ash left, after the party ended.
    const std::vector<std::string> prints = UiPrints(Testing::Console(result));
    ASSERT_EQ(prints.size(), 3u);
    EXPECT_NE(prints[0].find("SetPartyState(77, 450, 800)"), std::string::npos) << "Wren's HP report";
    // Kind, id, level, name, HP, maximum HP, portrait (the class) and an empty last value; never the player
    // itself. The leader is marked apart.
    // A slow machine may draw the frame again before the print, with Wren's HP report: each drawing lists Wren,
    // then Ash.
    const std::vector<std::string> listed = FrameCalls(prints[0], "AddParty");
    ASSERT_GE(listed.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(listed.begin(), listed.begin() + 2),
              (std::vector<std::string>{"AddParty(1, 77, 7, u\"Wren\", 500, 800, 1, null)",
                                        "AddParty(1, 78, 7, u\"Ash\", 200, 400, 1, null)"}))
        << "the party as the server made it";
    for (size_t i = 0; i < listed.size(); ++i)
        EXPECT_EQ(listed[i].rfind(i % 2 == 0 ? "AddParty(1, 77, 7, u\"Wren\", " : "AddParty(1, 78, 7, u\"Ash\", ", 0),
                  0u)
            << listed[i];
    EXPECT_NE(prints[0].find("SetPartyLeader(77)"), std::string::npos) << "Wren leads";
    // The frame may be drawn more than once before the print (a slow machine runs more frames): each drawing lists
    // Wren, then Ash, and every state told keeps Wren beside the player and Ash in another channel.
    const std::vector<std::string> states = FrameCalls(prints[0], "SetPartyListState");
    ASSERT_GE(states.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(states.begin(), states.begin() + 2),
              (std::vector<std::string>{"SetPartyListState(77, 0)", "SetPartyListState(78, 2)"}))
        << "Wren beside the player, Ash in another channel";
    for (const std::string& state : states)
        EXPECT_TRUE(state == "SetPartyListState(77, 0)" || state == "SetPartyListState(78, 2)")
            << state << ": Wren's HP report keeps her state";
    // Wren's frame's menu: she leads, so the leader and kick entries are off; she is no friend yet.
    const std::vector<std::string> menus = FrameCalls(prints[0], "RightMenuOpen");
    ASSERT_EQ(menus.size(), 2u);
    EXPECT_EQ(menus[0], "RightMenuOpen(u\"Information\", u\"Make leader\", u\"Expel\", u\"Whisper\", "
                        "u\"Add friend\", 0, 1, 2, 4, 5, true, false, false, true, true)");
    EXPECT_EQ(menus[1], "RightMenuOpen(u\"Leave the party\", 3, true)") << "the own frame's menu";
    const auto invites = peer.ReceivedOf(25, 17);
    ASSERT_EQ(invites.size(), 1u) << "the friend entry of Wren's menu";
    EXPECT_EQ(invites.front().Reader().WStr(), kOtherPlayerName);
    EXPECT_EQ(peer.ReceivedOf(18, 5).size(), 1u) << "the refused question sent nothing, the confirmed one the leave";
    const std::vector<std::string> afterLeave = FrameCalls(prints[1], "AddParty");
    ASSERT_GT(afterLeave.size(), listed.size());
    // Members are listed in the party's order, Ash after Wren: a listing that still had Ash would end with her.
    EXPECT_EQ(afterLeave.back(), "AddParty(1, 77, 7, u\"Wren\", 450, 800, 1, null)")
        << "Ash is gone from the frame; Wren with her reported HP";
    for (const std::string& print : prints)
        for (const std::string& call : FrameCalls(print, "AddParty"))
            EXPECT_EQ(call.find("AddParty(1, 42,"), std::string::npos) << "the player itself is not listed";
    EXPECT_EQ(FrameCalls(prints[2], "AddParty").back(), "AddParty(1, 79, 7, u\"Sky\", 100, 100, 1, null)")
        << "Sky joined";
    ExpectPartyLines(result, {"[chat] Sky joined the party.", "[chat] You lead the party now; Wren led it before.",
                              "receive_eSUB_CMD_PARTY_UPDATE_MEMBER_INFO", "receive_eSUB_CMD_PARTY_AWAITER_ADD",
                              "receive_eSUB_CMD_PARTY_AWAITER_LIST", "receive_eSUB_CMD_PARTY_AWAITER_DEL",
                              "receive_eSUB_CMD_PARTY_RECURIT_APPLY_NOTICE", "receive_eSUB_CMD_PARTY_RECRUIT_APPLY_UPDATE",
                              "receive_eSUB_CMD_PARTY_RECRUIT_APPLY_REJECT", "receive_eSUB_CMD_PARTY_RECRUIT_APPLY_LIST",
                              "receive_eSUB_CMD_PARTY_RECRUIT_APPLY_DEL", "receive_eSUB_CMD_PARTY_RECRUIT_INFO",
                              "receive_eSUB_CMD_PARTY_RECRUIT_DEL", "receive_eSUB_CMD_PARTY_RECRUIT_ADD", "receive_eSUB_CMD_PARTY_RECRUIT_APPLY_INFO",
                              "receive_eSUB_CMD_PARTY_RECRUIT_APPLY", "receive_eSUB_CMD_PARTY_RECRUIT_APPLY_ACCEPT",
                              "receive_eSUB_CMD_PARTY_AUTO_PENALTY", "receive_eSUB_CMD_PARTY_MATCHING_ENTER",
                              "receive_eSUB_CMD_PARTY_MATCHING_WAIT", "receive_eSUB_CMD_PARTY_MATCHING_RESET",
                              "receive_eSUB_CMD_PARTY_MATCHING_CHECK", "receive_eSUB_CMD_PARTY_MATCHING_EXIT",
                              "receive_eSUB_CMD_PARTY_MAZE_CLEAR", "[chat] Hal declined the invitation.",
                              "[chat] Joining the party failed.", "[chat] The party has ended."});
    EXPECT_LT(Testing::Console(result).find("[chat] You lead the party now"),
              Testing::Console(result).find("[chat] The party has ended.")) << "the party ends last";
    EXPECT_NE(prints[2].find("AllClearParty()"), std::string::npos) << "the frame is cleared with the party";
}
} // namespace
