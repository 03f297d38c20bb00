// The party board on the online road: the party-search key opens the board, whose tabs ask the server for the
// postings of other parties and for the players waiting for a party and list what it answers as the row objects
// of their list clips; asking about a posting reaches the server; the player posts a recruitment of his own and
// registers as waiting through the board's pop-ups; the party frame's party-find button opens the applications
// to the own posting, and the player accepts one.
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
// The posting's number, by which the board lists it and the player asks about it.
constexpr int32_t kPostingNumber = 31;

class PartyBoardRoadTest : public Testing::OnlineRoad
{
protected:
    void SetUp() override
    {
        Serve(2);
    }
};

TEST_F(PartyBoardRoadTest, TheBoardListsThePostingsAndTheWaitingPlayersAndThePartyFindButtonTheApplications)
{
    peer.OnMessage(18, 54,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       STPartyRecruitInfo posting;
                       posting.recruitId = 901;
                       posting.name = u"Sky";
                       posting.title = u"Marsh run";
                       posting.value1 = 1;
                       posting.value2 = 20;
                       posting.value4 = 2;
                       posting.values = {300, 0, kPostingNumber, 79};
                       STPartyRecruitList list;
                       list.postings = {posting};
                       to.Send(18, 54, Testing::PeerRecord(list));
                       STPartyRecruitApplyList applications;
                       applications.applications[0].member.charId = 81;
                       applications.applications[0].member.name = u"Gil";
                       applications.applications[0].member.level = 12;
                       applications.applications[0].applyValue = 600;
                       to.Send(18, 61, Testing::PeerRecord(applications));
                   });
    peer.OnMessage(18, 66,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       STPartyAwaiterInfo awaiter;
                       awaiter.charId = 80;
                       awaiter.name = u"Fen";
                       awaiter.value1 = 9;
                       awaiter.values = {120, 0, 0};
                       to.Send(18, 66, Testing::PeerRecord(STPartyAwaiterList{{awaiter}}));
                   });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/party-board.txt"));
    const Testing::ConsoleOnFailure console{result};
    Testing::ExpectExit(result, 0);

    const auto asked = peer.ReceivedOf(18, 67);
    ASSERT_EQ(asked.size(), 1u) << "the player asked about the posting";
    EXPECT_EQ(asked.front().Reader().U32(), static_cast<uint32_t>(kPostingNumber));
    // Each tab's first row as the board last drew it (the minutes left depend on when the list came).
    const std::string text = Testing::Console(result);
    const auto lastLine = [&text](const std::string& start)
    {
        std::string found;
        for (size_t at = text.find(start); at != std::string::npos; at = text.find(start, at + 1))
            found = text.substr(at, text.find('\n', at) - at);
        return found;
    };
    const std::string posting = lastLine("[player] member GameContainer PartysearchList.dataArray[0] ");
    EXPECT_NE(posting.find("label: u\"Marsh run\""), std::string::npos) << posting;
    EXPECT_NE(posting.find("name: u\"Sky\""), std::string::npos) << posting;
    EXPECT_NE(posting.find("people: u\"2/4\""), std::string::npos) << "two of four members: " << posting;
    EXPECT_NE(posting.find("id: 31"), std::string::npos) << posting;
    const std::string waiting = lastLine("[player] member GameContainer PartystandList.dataArray[0] ");
    EXPECT_NE(waiting.find("label: u\"Fen\""), std::string::npos) << "Fen waits for a party: " << waiting;
    EXPECT_NE(waiting.find("purpose: 9"), std::string::npos) << "at level 9: " << waiting;
    EXPECT_NE(waiting.find("id: 80"), std::string::npos) << waiting;
    const auto posted = peer.ReceivedOf(18, 55);
    ASSERT_EQ(posted.size(), 1u) << "the player posted a recruitment";
    STPartyRecruitInfo recruitment;
    ASSERT_TRUE(Testing::ReadPeerRecord(posted.front(), recruitment));
    EXPECT_EQ(recruitment.recruitId, 0) << "without a party";
    EXPECT_EQ(recruitment.name, u"Rowan");
    EXPECT_EQ(recruitment.value1, 1);
    EXPECT_EQ(recruitment.value2, 20);
    EXPECT_EQ(recruitment.value3, 0u) << "the first purpose";
    EXPECT_EQ(recruitment.title, u"Marsh help");
    EXPECT_EQ(recruitment.value4, 1u) << "the player alone";
    const auto registered = peer.ReceivedOf(18, 64);
    ASSERT_EQ(registered.size(), 1u) << "the player registered as waiting";
    EXPECT_EQ(registered.front().Reader().U32(), 0u) << "for any portal";
    const std::vector<std::string> applicants = Testing::PrintedCalls(text, "GameContainer", "SetList");
    ASSERT_FALSE(applicants.empty()) << "the applications window opened and listed the application";
    // Name, level, class name, place, minutes with their word, id: Gil stands nowhere the tables name.
    EXPECT_EQ(applicants.back().rfind("SetList(u\"Gil\", 12, ", 0), 0u) << applicants.back();
    EXPECT_NE(applicants.back().find(", u\"\", u\"10 m\", 81)"), std::string::npos) << applicants.back();
    const std::vector<std::string> texts = Testing::PrintedCalls(text, "GameContainer", "SetText");
    EXPECT_EQ(std::count_if(texts.begin(), texts.end(),
                            [](const std::string& call)
                            { return call.rfind("SetText(u\"Applicants\", u\"Name\", u\"Level\", u\"Class\", "
                                                "u\"Location\", u\"Time left\", ", 0) == 0; }),
              1)
        << "the applicant window's texts, once";
    const auto accepted = peer.ReceivedOf(18, 57);
    ASSERT_EQ(accepted.size(), 1u) << "the player accepted Gil";
    EXPECT_EQ(accepted.front().Reader().U32(), 81u);
}
} // namespace
