// The force and the helpers on the online road: once the district has loaded, the server forms a force around
// the local player, a member joins, the local player's own record places the members, a member goes down, the
// local player becomes master and a member leaves; then the server loads the player's helpers, reports one
// summoned and hands out the support reward. The console shows the force and the helpers as the client keeps
// them, the chat what the player reads.
#include "GameClient/Network/Records/CommonRecords.h"
#include "GameClient/Network/Records/HelperRecords.h"
#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/Network/Records/PartyRecords.h"
#include "tests/EndToEnd/OnlineRoad.h"
#include "tests/Support/LoginRoadServer.h"
#include "tests/Support/PeerRecord.h"
#include "tests/Support/ProtocolPeer.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// One message from the client sets off a burst of server records, sent in the order of a small
// story. In the first test SendForce and SendHelpers run back to back; in the second two
// invitations go out and SendForceLife follows when the player's answer arrives. Each record
// changes what the earlier ones built in the client, so moving a send changes the final state. The
// tests then compare the console's state lines and chat with that end state, and the peer's
// recorded messages with what the client had to send by itself.
constexpr int32_t kForceId = 5;
constexpr uint32_t kCai = 78;
constexpr uint32_t kDag = 79;
// The operand is widened to 64 bits before the shift, because shifting a 32-bit value by 32 is
// undefined. The key has to differ from the player's own world, or Dag would not show location(2).
constexpr int64_t kOtherWorld = int64_t{0x2712} << 32;
constexpr int32_t kOwnHelper = 501;
constexpr int32_t kSecondHelper = 502;
constexpr int32_t kNewHelper = 503;
// The id of the summoned helper in the world, apart from the list id 501 that the same summon
// record carries.
constexpr uint32_t kSummonedHelper = 9001;

// Of the four values the third is the maximum and the fourth the current state: 800 and 640 are
// printed as state(640/800).
STPartyMemberInfo Member(uint32_t id, const char16_t* name, int64_t location)
{
    STPartyMemberInfo member;
    member.charId = id;
    member.name = name;
    member.level = 20;
    member.online = 1;
    member.values = {0, 0, 800, 640};
    member.mapKey = location;
    return member;
}

STPartyMemberInfo Rowan()
{
    return Member(Testing::LoginRoad::kCharacterId, Testing::LoginRoad::kCharacterName,
                  static_cast<int64_t>(Testing::LoginRoad::kWorldKey));
}

// Wren is the master here, so that the later change of master has someone to take over from. Cai
// must stay last in the list, since SendForceLife drops the last member to get a force of two.
STPartyUserInfo ForceAroundRowan()
{
    STPartyUserInfo info;
    info.value1 = kForceId;
    info.value2 = static_cast<int32_t>(Testing::LoginRoad::kOtherPlayerId);
    info.value4 = 2; // the player joined
    const auto here = static_cast<int64_t>(Testing::LoginRoad::kWorldKey);
    info.members = {Rowan(), Member(Testing::LoginRoad::kOtherPlayerId, Testing::LoginRoad::kOtherPlayerName, here),
                    Member(kCai, u"Cai", here)};
    return info;
}

// The place is the id modulo 100, so 503 gets 3. An id ending in 00 would get place 0.
STHelperInfo Helper(int32_t id)
{
    STHelperInfo helper;
    helper.helperId = id;
    // The helper's place in the own list follows its id: 501 first, 502 second.
    helper.value6 = static_cast<uint8_t>(id % 100);
    return helper;
}

// The count goes from three to four with Dag and back to three without Cai. Both the first record
// and the final state therefore print members(3), but for different members.
void SendForce(Testing::ProtocolPeer& to)
{
    to.Send(46, 9, Testing::PeerRecord(ForceAroundRowan()));
    to.Send(46, 16, Testing::PeerRecord(Member(kDag, u"Dag", kOtherWorld)));
    // Sent after Dag has joined, so that he is placed as well: Wren ends at location(0), in the
    // player's world, and Dag at location(2).
    to.Send(46, 6, Testing::PeerRecord(STPartyMemberUpdate{kForceId, Rowan()}));
    // Member, current state and maximum: Wren drops from 640/800 to 0/800.
    to.Send(46, 18,
            Testing::PeerRecord(STThreeIntInfo{{static_cast<int32_t>(Testing::LoginRoad::kOtherPlayerId), 0, 800}}));
    to.Send(46, 3, Testing::PeerRecord(STIntResult{static_cast<int32_t>(Testing::LoginRoad::kCharacterId)}));
    to.Send(46, 5, Testing::PeerRecord(STLeaveInfo{0, static_cast<int32_t>(kCai), 0}));
}

void SendHelpers(Testing::ProtocolPeer& to)
{
    STHelperListInfo list;
    // Sent in reverse of their places, so the order of arrival does not already match the order by
    // place.
    list.helpers = {Helper(kSecondHelper), Helper(kOwnHelper)};
    // Read back as auto(1) when the list loads; the later record 39, 21 with its 0 turns it into
    // auto(0).
    list.tail = 1;
    to.Send(39, 1, Testing::PeerRecord(list));
    STHelperSummonInfo summon;
    summon.value1 = static_cast<int32_t>(Testing::LoginRoad::kCharacterId);
    summon.value2 = static_cast<int32_t>(kSummonedHelper);
    summon.summon = 1;
    summon.helper = Helper(kOwnHelper);
    to.Send(39, 2, Testing::PeerRecord(summon));
    // Helper 503 arrives after the summon and is expected with cooldown(0), while 501 and 502 are
    // cooling down.
    to.Send(39, 3, Testing::PeerRecord(Helper(kNewHelper)));
    STHelperStatUpdate stats;
    // The update is keyed by helper id, so 503 has to be known to the client before this record.
    stats.helpers[kNewHelper].stats = {{4, 25.0f}};
    to.Send(39, 4, Testing::PeerRecord(stats));
    // The player's reorder is answered: 502 takes the first place and 501 the second.
    to.Send(39, 18, Testing::PeerRecord(STHelperOrderInfo{0, kOwnHelper, 2, kSecondHelper, 1, 0}));
    to.Send(39, 21, Testing::PeerRecord(STIntByteResult{static_cast<int32_t>(Testing::LoginRoad::kCharacterId), 0}));
    STHelperEquipInfo equipped;
    equipped.helper = Helper(kNewHelper);
    // Printed as the helper's partner. Each helper gets a number of its own, 66, 11 or 12, so an
    // update that reached the wrong helper would show.
    equipped.helper.value1 = 66;
    to.Send(39, 16, Testing::PeerRecord(equipped));
    STHelperSupportInfo support;
    support.helperId = kOwnHelper;
    to.Send(39, 5, Testing::PeerRecord(support));
    to.Send(39, 6, Testing::PeerRecord(STHelperSupportRegisterInfo{0, support}));
    STHelperSupportList supports;
    // Two default entries are enough, as only their number is checked, as supports(2).
    supports.entries.resize(2);
    to.Send(39, 8, Testing::PeerRecord(supports));
    STHelperSupportEquipInfo supportEquipped;
    supportEquipped.value2 = kOwnHelper;
    supportEquipped.helper = Helper(kOwnHelper);
    supportEquipped.helper.value1 = 11;
    to.Send(39, 9, Testing::PeerRecord(supportEquipped));
    STHelperInfo updated = Helper(kSecondHelper);
    updated.value1 = 12;
    to.Send(39, 17, Testing::PeerRecord(updated));
    to.Send(39, 7, Testing::PeerRecord(STIntResult{0}));
    to.Send(8, 52, Testing::PeerRecord(STMoneyInfo{1250}));
}

class ForceRoadTest : public Testing::OnlineRoad
{
protected:
    void SetUp() override
    {
        Serve(2);
    }
};

TEST_F(ForceRoadTest, TheServersForceIsKeptWithItsMembersWhereTheyAreAndTheHelpersSummonCoolsDownTheOwnHelpers)
{
    // Has to be registered before Play, which returns only when the client has run its script.
    peer.OnMessage(4, 6,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       SendForce(to);
                       SendHelpers(to);
                   });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/force.txt"));
    const Testing::ConsoleOnFailure console{result};
    Testing::ExpectExit(result, 0);

    // The lines are looked for one by one, in no particular order, and a missing one does not stop
    // the loop, so a single run reports them all.
    for (const char* line :
         {"receive_eSUB_CMD_FORCE_USER_INFO force(5) members(3)", "[chat] You joined the force",
          "[chat] Dag joined the force", "[chat] You lead the force after Wren",
          "[chat] Cai left the force", "ForceState>> force(5) master(42) members(3)",
          "ForceState>> member(42) name(Rowan) location(0) present(1) state(640/800) buffs(0)",
          "ForceState>> member(77) name(Wren) location(0) present(1) state(0/800) buffs(0)",
          "ForceState>> member(79) name(Dag) location(2) present(1) state(640/800) buffs(0)",
          "receive_eSUB_CMD_HELPER_LIST_LOAD helpers(2) auto(1)",
          "eSUB_CMD_HELPER_SUMMON summoner(42) helper(9001) summoned(1)",
          "[chat] Your helper earned its support reward", "HelperState>> helper(503) cooldown(0) partner(66)",
          "receive_eSUB_CMD_HELPER_SUPPORT_EQUIP", "receive_eSUB_CMD_HELPER_UPDATE_INFO",
          "receive_eSUB_CMD_HELPER_SUPPORT_INFO", "HelperState>> auto(0) summoned(1) supports(2)",
          "HelperState>> friend points(1250)"})
        EXPECT_TRUE(Testing::Contains(result, line)) << "missing: " << line;
    EXPECT_FALSE(Testing::Contains(result, "ForceState>> member(78)")) << "Cai left";

    // Both own helpers, in their places after the reorder (502 first), cool down from the summon's ten seconds.
    const std::string text = Testing::Console(result);
    const size_t first = text.find("HelperState>> helper(501) cooldown(");
    const size_t second = text.find("HelperState>> helper(502) cooldown(");
    Testing::ExpectLog(result, {{") partner(11)", "the support equipment reached the first"},
                                {") partner(12)", "the update reached the second"}});
    // Both positions must be real before the arithmetic below: npos plus the label's length would
    // wrap to a small offset, and stoi would be given unrelated text.
    ASSERT_NE(first, std::string::npos);
    ASSERT_NE(second, std::string::npos);
    EXPECT_LT(second, first) << "the reorder's reply put 502 first";
    // The label's length is skipped and stoi stops at the closing bracket. The value is in
    // milliseconds, so ten seconds give 10000 at most, less whatever passed between the summon and
    // the print.
    const int cooldown = std::stoi(text.substr(second + std::string("HelperState>> helper(502) cooldown(").size()));
    EXPECT_GT(cooldown, 0);
    EXPECT_LE(cooldown, 10000);
    EXPECT_EQ(peer.ReceivedOf(39, 5).size(), 2u) << "the registration and the reward ask for the support again";
}

// The player is always the target here. When accepting, the client returns the same record type
// with the inviter's name as the target, which is why the test expects Wren there.
STPartyInviteInfo Invitation(uint32_t inviter, const char16_t* name)
{
    STPartyInviteInfo invite;
    invite.inviterId = static_cast<int32_t>(inviter);
    invite.inviterName = name;
    invite.targetName = Testing::LoginRoad::kCharacterName;
    return invite;
}

// After the player joined: the force, a raid matching that the player leaves, a refusal, a failed answer and the
// force's end.
void SendForceLife(Testing::ProtocolPeer& to)
{
    STPartyUserInfo info = ForceAroundRowan();
    // Removes Cai from this copy of the force, leaving Rowan and Wren and thus members(2).
    info.members.pop_back();
    to.Send(46, 9, Testing::PeerRecord(info));
    STForceMatchingInfo matching;
    matching.members[0] = Rowan();
    // Shown as remaining(90) in mode 1, the first of three states the matching dialog goes
    // through.
    matching.value2 = 90;
    to.Send(46, 48, Testing::PeerRecord(matching));
    // Moves the dialog to mode 2 with 60 remaining. The next record supplies the wait of 4, which
    // is still shown after the mode has gone back to 0.
    to.Send(46, 51, Testing::PeerRecord(STTwoIntInfo{60, 2}));
    to.Send(46, 52, Testing::PeerRecord(STIntResult{4}));
    to.Send(46, 49, Testing::PeerRecord(STIntByteResult{static_cast<int32_t>(Testing::LoginRoad::kCharacterId), 0}));
    to.Send(46, 54);
    to.Send(46, 8, Testing::PeerRecord(STPartyCancelInfo{0, 0, u"Dag", 0}));
    // The same message number as the player's own answer, but from the server. The client must not
    // answer it, or this function would run again and the count of one answer would fail.
    to.Send(46, 2, Testing::PeerRecord(STTwoIntInfo{0, 1}));
    // An empty member ends the force. It goes last, since the state expected at the end is all
    // zeros.
    to.Send(46, 7, Testing::PeerRecord(Member(0, u"", 0)));
}

TEST_F(ForceRoadTest, AnInvitationIsAskedAnotherMeanwhileIsRefusedAsBusyAndTheAcceptedForceLivesUntilItEnds)
{
    // Once the district has loaded, Wren and then Cai invite the player into a force.
    peer.OnMessage(4, 6,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       to.Send(46, 1, Testing::PeerRecord(Invitation(Testing::LoginRoad::kOtherPlayerId, u"Wren")));
                       // Sent right behind Wren's, so it arrives while hers is still being asked.
                       // Swapping the two sends would turn the expected refusal and acceptance
                       // round.
                       to.Send(46, 1, Testing::PeerRecord(Invitation(kCai, u"Cai")));
                   });
    peer.OnMessage(46, 2, [](const Testing::PeerMessage&, Testing::ProtocolPeer& to) { SendForceLife(to); });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/force-invite.txt"));
    const Testing::ConsoleOnFailure console{result};
    Testing::ExpectExit(result, 0);

    const auto refusals = peer.ReceivedOf(46, 8);
    ASSERT_EQ(refusals.size(), 1u) << "Cai's invitation came while Wren's was asked";
    // The reader moves on with each call, so the two reads must follow the message's order: first
    // the refused inviter, then the reason.
    Testing::PeerReader refusal = refusals.front().Reader();
    EXPECT_EQ(refusal.U32(), kCai);
    EXPECT_EQ(refusal.U32(), 60283u) << "busy";
    const auto answers = peer.ReceivedOf(46, 2);
    ASSERT_EQ(answers.size(), 1u);
    STPartyInviteInfo answer;
    ASSERT_TRUE(Testing::ReadPeerRecord(answers.front(), answer));
    EXPECT_EQ(answer.targetName, u"Wren") << "the player accepted Wren's";
    // The inviter's id comes back unchanged, so the answer can be matched to Wren's invitation and
    // not to Cai's.
    EXPECT_EQ(static_cast<uint32_t>(answer.inviterId), Testing::LoginRoad::kOtherPlayerId);

    for (const char* line :
         {"receive_eSUB_CMD_FORCE_INVITE", "[chat] You joined the force",
          "receive_eSUB_CMD_FORCE_USER_INFO force(5) members(2)",
          "ForceAutoMatchingDialog>> mode(1) remaining(90) wait(0)",
          "ForceAutoMatchingDialog>> mode(2) remaining(60) wait(4)",
          "ForceAutoMatchingDialog>> mode(0) remaining(10) wait(4)", "[chat] Dag declined the invitation.",
          "[chat] The force could not take you", "[chat] The force ended", "ForceState>> force(0) master(0) members(0)"})
        EXPECT_TRUE(Testing::Contains(result, line)) << "missing: " << line;
}
} // namespace
