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

    EXPECT_EQ(calls("AddForceMember"), std::vector<std::string>{"AddForceMember(79, u\"Dag\")"})
        << "the member who joined gets a frame";
    EXPECT_EQ(calls("SetMemberName"), std::vector<std::string>{"SetMemberName(79, u\"Dag\")"});
    EXPECT_EQ(calls("SetMemberLevel"), (std::vector<std::string>{"SetMemberLevel(79, 20)", "SetMemberLevel(77, 21)"}))
        << "Wren's changed level is redrawn";
    EXPECT_EQ(calls("SetMemberLocation"),
              (std::vector<std::string>{"SetMemberLocation(79, 2)", "SetMemberLocation(77, 0)"}))
        << "Dag is elsewhere, Wren beside the player";
    EXPECT_EQ(calls("SetPlayer"),
              (std::vector<std::string>{"SetPlayer(0, 42, u\"Rowan\")", "SetPlayer(1, 79, u\"Dag\")"}))
        << "the matching window, once open, shows the players gathered";
    // The hot-key bar's layout call has the same name and two arguments; the matching window's has one.
    std::vector<std::string> windowModes;
    for (const std::string& call : calls("SetMode"))
        if (call.find(", ") == std::string::npos) windowModes.push_back(call);
    EXPECT_EQ(windowModes, (std::vector<std::string>{"SetMode(1)", "SetMode(0)"}))
        << "it waited, and the player's own exit ended the wait";
    EXPECT_EQ(
        calls("SetPlayerEmpty"),
        (std::vector<std::string>{"SetPlayerEmpty(2)", "SetPlayerEmpty(3)", "SetPlayerEmpty(4)", "SetPlayerEmpty(5)",
                                  "SetPlayerEmpty(6)", "SetPlayerEmpty(7)", "SetPlayerEmpty(0)"}))
        << "the player's own slot is emptied when it leaves";
    EXPECT_EQ(calls("ClearAll"), (std::vector<std::string>{"ClearAll()", "ClearAll()"}))
        << "the entry into the game server empties the preloaded window, and so does the force's end";

    for (const char* line : {"ForceAutoMatchingDialog>> mode(1) remaining(90) wait(0)",
                             "ForceAutoMatchingDialog>> mode(0) remaining(0) wait(0)", "[chat] The force ended"})
        EXPECT_TRUE(Testing::Contains(result, line)) << "missing: " << line;
}
} // namespace
