// The battle arena on the online maze road: the server refuses a matching request, sends the arena's schedule, a
// member's score and the end of the match with its result list; the chat names the refusal and the client opens
// the end-of-match pop-up. On a second road the server accepts the request, finds a match, takes a participant out
// of it again and reports the running match's state.
#include "GameClient/Network/Records/ArenaRecords.h"
#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/Network/Records/PartyRecords.h"
#include "tests/EndToEnd/OnlineMazeRoad.h"
#include "tests/Support/PeerRecord.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// The UI text the server names as the reason of its refusal.
constexpr int32_t kMatchingClosedText = 60580;

class BattleArenaRoadTest : public Testing::OnlineMazeRoad
{
};

TEST_F(BattleArenaRoadTest, ARefusedMatchingIsNamedInTheChatAndTheEndOfAMatchOpensItsPopUp)
{
    peer.OnMessage(17, 34,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       to.Send(51, 1, Testing::PeerRecord(ArenaMatchingEnterInfo{kMatchingClosedText, 0, 0}));
                       to.Send(51, 6, Testing::PeerRecord(ArenaScheduleInfo{0, {1, 2, 3, 4, 5, 6}}));
                       to.Send(51, 18, Testing::PeerRecord(STThreeIntInfo{{77, 40, 2}}));
                       OperationResultInfo mine;
                       mine.memberId = static_cast<int32_t>(Testing::LoginRoad::kCharacterId);
                       mine.name = u"Rowan";
                       to.Send(51, 19, Testing::PeerRecord(OperationKillList{{mine}, 1}));
                       // The player script ends once the use counts have come.
                       to.Send(8, 73, Testing::PeerRecord(STItemSerialValueInfo{{{34, 3, 0}}}));
                   });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/arena-result.txt"));
    const Testing::ConsoleOnFailure console{result};
    ExpectExit(result, 0);
    const std::string text = Testing::Console(result);
    const std::string call = Testing::LineStartingWith(text, "[player] waited GameContainer: OpenMessageBox(");
    ASSERT_FALSE(call.empty());
    EXPECT_NE(call.find("u\"The battle is over.\""), std::string::npos) << call;
    EXPECT_NE(text.find("[chat] The arena takes no matching now."), std::string::npos);
}

TEST_F(BattleArenaRoadTest, AFoundMatchIsAnnouncedAndAParticipantLeavingItKeepsTheOthers)
{
    peer.OnMessage(17, 34,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       to.Send(51, 1, Testing::PeerRecord(ArenaMatchingEnterInfo{0, 0, 0}));
                       ArenaMatchCompleteInfo match;
                       match.mazeId = 20011;
                       for (int32_t id : {51, 52, 53, 54, static_cast<int32_t>(Testing::LoginRoad::kCharacterId)})
                       {
                           ArenaMemberInfo member;
                           member.memberId = id;
                           member.name = u"Member";
                           match.members.push_back(member);
                       }
                       to.Send(51, 5, Testing::PeerRecord(match));
                       // Four remain: the matching goes on without the one who left.
                       to.Send(51, 3, Testing::PeerRecord(STLeaveInfo{0, 52, 2}));
                       // The match runs: scores 3 to 1, a minute left.
                       OperationInfo state{{0, 0, 3, 1, 100, 160}, {}};
                       for (int32_t id : {53, 51})
                           state.members.push_back(OperationMemberInfo{.memberId = id, .name = u"Member"});
                       to.Send(51, 17, Testing::PeerRecord(state));
                       to.Send(8, 73, Testing::PeerRecord(STItemSerialValueInfo{{{34, 3, 0}}}));
                   });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/arena-match.txt"));
    const Testing::ConsoleOnFailure console{result};
    ExpectExit(result, 0);
    const std::string text = Testing::Console(result);
    const std::string call = Testing::LineStartingWith(text, "[player] waited GameContainer: OpenMessageBox(");
    ASSERT_FALSE(call.empty());
    EXPECT_NE(call.find("u\"A match was found for you.\""), std::string::npos) << call;
    const std::string me = std::to_string(Testing::LoginRoad::kCharacterId);
    EXPECT_NE(text.find("ArenaState>> phase(2) match(1) maze(20011) members(" + me +
                        " 51 53 54) score(3/1) timer(1) running(53 51)"),
              std::string::npos);
    EXPECT_NE(text.find("You were taken out of the arena matching."), std::string::npos) << "the reason's pop-up";
}
} // namespace
