// The force window and the raid matching on the online road: the server's force and its changes are drawn in the
// force window's frames, a raid matching opens its window, the player confirms the matching in its timed box and
// the window closes when the player leaves the matching; the force's end empties the window.
#include "GameClient/Network/Records/CommonRecords.h"
#include "GameClient/Network/Records/PartyRecords.h"
#include "tests/EndToEnd/OnlineRoad.h"
#include "tests/EndToEnd/SampleClient.h"
#include "tests/Support/LoginRoadServer.h"
#include "tests/Support/PeerRecord.h"
#include "tests/Support/ProtocolPeer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
using Testing::LoginRoad::kCharacterId;
using Testing::LoginRoad::kCharacterName;
using Testing::LoginRoad::kOtherPlayerId;
using Testing::LoginRoad::kOtherPlayerName;
using Testing::LoginRoad::kWorldKey;
constexpr int32_t kForce = 6;
constexpr uint32_t kLeaving = 78;
constexpr uint32_t kJoining = 79;
constexpr int64_t kElsewhere = int64_t{0x2712} << 32;

STPartyMemberInfo ForceMember(uint32_t id, const char16_t* name, int64_t location, uint8_t level = 20)
{
    STPartyMemberInfo member;
    member.charId = id;
    member.name = name;
    member.level = level;
    member.online = 1;
    member.values = {0, 0, 800, 640};
    member.mapKey = location;
    return member;
}

void SendForceAndMatching(Testing::ProtocolPeer& to)
{
    const auto here = static_cast<int64_t>(kWorldKey);
    STPartyUserInfo info;
    info.value1 = kForce;
    info.value2 = static_cast<int32_t>(kCharacterId);
    info.value4 = 2; // the player joined
    info.members = {ForceMember(kCharacterId, kCharacterName, here),
                    ForceMember(kOtherPlayerId, kOtherPlayerName, here), ForceMember(kLeaving, u"Cai", here)};
    to.Send(46, 9, Testing::PeerRecord(info));
    to.Send(46, 16, Testing::PeerRecord(ForceMember(kJoining, u"Dag", kElsewhere)));
    to.Send(46, 6,
            Testing::PeerRecord(STPartyMemberUpdate{kForce, ForceMember(kOtherPlayerId, kOtherPlayerName, here, 21)}));
    to.Send(46, 5, Testing::PeerRecord(STLeaveInfo{0, static_cast<int32_t>(kLeaving), 0}));
    STForceMatchingInfo matching;
    matching.members[0] = ForceMember(kCharacterId, kCharacterName, here);
    matching.members[1] = ForceMember(kJoining, u"Dag", kElsewhere);
    matching.value2 = 90;
    to.Send(46, 48, Testing::PeerRecord(matching));
    to.Send(46, 50);
}

class ForceWindowRoadTest : public Testing::OnlineRoad
{
protected:
    void SetUp() override
    {
        Serve(2);
    }
};

TEST_F(ForceWindowRoadTest, TheForceWindowDrawsTheMembersAndTheConfirmedMatchingClosesItsWindowWhenThePlayerLeavesIt)
{
    peer.OnMessage(4, 6, [](const Testing::PeerMessage&, Testing::ProtocolPeer& to) { SendForceAndMatching(to); });
    // The player's answer to the confirmation; then the player leaves the matching and the force ends.
    peer.OnMessage(46, 50,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       to.Send(46, 49, Testing::PeerFields().U32(kCharacterId).U8(0));
                       to.Send(46, 7, Testing::PeerRecord(ForceMember(0, u"", 0)));
                   });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/force-window.txt"));
    const Testing::ConsoleOnFailure console{result};
    Testing::ExpectExit(result, 0);
    const std::string text = Testing::Console(result);
    const auto calls = [&text](const char* function) { return Testing::PrintedCalls(text, "GameContainer", function); };

    const auto answers = peer.ReceivedOf(46, 50);
    ASSERT_EQ(answers.size(), 1u) << "the confirmation's first button answered once";
    EXPECT_EQ(answers.front().Reader().U8(), 1u) << "and agreed";
    EXPECT_TRUE(peer.ReceivedOf(46, 49).empty()) << "the server ended the wait: its closing window leaves no queue";

    // The joining member's frame at once, and the changed member's fields as the update message marks them (the
    // frame's own per-frame pass waits until the in-game panel opens it). Kind, id, level, name, HP, maximum HP,
    // portrait (class and variant), 0.
    EXPECT_EQ(calls("AddParty"), std::vector<std::string>{"AddParty(1, 79, 20, u\"Dag\", 640, 800, 0, 0)"})
        << "the member who joined gets a frame";
    const std::vector<std::string> names = calls("SetPartyName");
    EXPECT_NE(std::find(names.begin(), names.end(), "SetPartyName(77, 21, u\"Wren\")"), names.end())
        << "Wren's changed level is redrawn";
    const std::vector<std::string> states = calls("SetPartyListState");
    EXPECT_NE(std::find(states.begin(), states.end(), "SetPartyListState(77, 0)"), states.end())
        << "Wren beside the player";
    // The master's menu on Wren's frame: six places, the sixth (the room visit) undefined without its switch.
    const std::vector<std::string> menus = calls("RightMenuOpen");
    ASSERT_EQ(menus.size(), 1u);
    EXPECT_EQ(menus[0].rfind("RightMenuOpen(u\"Information\", ", 0), 0u) << menus[0];
    EXPECT_NE(menus[0].find(", 0, 1, 2, 4, 5, undefined, true, true, true, true, true, undefined)"), std::string::npos)
        << menus[0];
    const auto invites = peer.ReceivedOf(25, 17);
    ASSERT_EQ(invites.size(), 1u) << "the friend entry of Wren's menu";
    EXPECT_EQ(invites.front().Reader().WStr(), kOtherPlayerName);
    EXPECT_EQ(calls("SetPlayer"),
              (std::vector<std::string>{"SetPlayer(0, 0, 20, u\"Rowan\")", "SetPlayer(1, 0, 20, u\"Dag\")"}))
        << "the matching window, once open, shows the players gathered: slot, portrait, level, name";
    EXPECT_EQ(
        calls("SetPlayerEmpty"),
        (std::vector<std::string>{"SetPlayerEmpty(0)", "SetPlayerEmpty(1)", "SetPlayerEmpty(2)", "SetPlayerEmpty(3)",
                                  "SetPlayerEmpty(4)", "SetPlayerEmpty(5)", "SetPlayerEmpty(6)", "SetPlayerEmpty(7)"}))
        << "the player's own slot is emptied when it leaves, Dag moves up and the slots after him are emptied";
    EXPECT_FALSE(calls("AllClearParty").empty()) << "the force's end empties the window";

    for (const char* line : {"ForceAutoMatchingDialog>> mode(1) remaining(90) wait(0)",
                             "ForceAutoMatchingDialog>> mode(0) remaining(0) wait(0)", "[chat] The force ended"})
        EXPECT_TRUE(Testing::Contains(result, line)) << "missing: " << line;
}
} // namespace
