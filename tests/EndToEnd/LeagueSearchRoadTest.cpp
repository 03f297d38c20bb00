// The league search on the online maze road: the server's list opens the league list window; the player orders it
// by level, searches by the master's name (a second click before the answer sends nothing, and after the server's
// refusal the search may go out again), opens another league's information from a row and resets the list. Each
// request reaches the server as the window built it, and the answers redraw the open list.
#include "GameClient/Network/Records/LeagueRecords.h"
#include "tests/EndToEnd/OnlineMazeRoad.h"
#include "tests/Support/PeerRecord.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace
{
constexpr uint8_t kSearchRefused = 0x80;
constexpr uint16_t kSearchRefusedPopup = 21024;

STLeagueListEntry SearchRoadLeague(int32_t leagueId, const char16_t* name, const char16_t* master, uint8_t level,
                                   int32_t members)
{
    STLeagueListEntry entry;
    entry.leagueId = leagueId;
    entry.value1 = members;
    entry.value2 = level;
    entry.name = name;
    entry.text1 = master;
    entry.introduction = u"Rowers wanted";
    return entry;
}

STLeagueListInfo SearchRoadList()
{
    STLeagueListInfo list;
    list.leagues = {SearchRoadLeague(8, u"Heron", u"Cai", 1, 4), SearchRoadLeague(7, u"Marsh Reeds", u"Wren", 1, 12),
                    SearchRoadLeague(9, u"Otter", u"Dag", 2, 20)};
    return list;
}

class LeagueSearchRoadTest : public Testing::OnlineMazeRoad
{
};

TEST_F(LeagueSearchRoadTest, TheListIsOrderedSearchedOnceAtATimeAndShowsAnotherLeague)
{
    peer.OnMessage(17, 34,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   { to.Send(34, 3, Testing::PeerRecord(SearchRoadList())); });
    peer.OnMessage(34, 3,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   { to.Send(34, 3, Testing::PeerRecord(SearchRoadList())); });
    int searches = 0;
    peer.OnMessage(34, 32,
                   [&searches](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       if (++searches == 1)
                       {
                           // The refusal takes its time: the player's second click comes while the search waits.
                           std::this_thread::sleep_for(std::chrono::seconds(1));
                           to.Send(34, 32 | kSearchRefused, Testing::PeerFields().U16(kSearchRefusedPopup));
                           return;
                       }
                       STLeagueListInfo found;
                       found.leagues = {SearchRoadLeague(7, u"Marsh Reeds", u"Wren", 1, 12)};
                       to.Send(34, 32, Testing::PeerRecord(found));
                   });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/league-search.txt"));
    const Testing::ConsoleOnFailure console{result};
    ExpectExit(result, 0);
    const std::string text = Testing::Console(result);
    const auto calls = [&text](const char* function) { return Testing::PrintedCalls(text, "GameContainer", function); };

    const auto lists = peer.ReceivedOf(34, 3);
    ASSERT_EQ(lists.size(), 2u) << "the order by level and the reset";
    EXPECT_EQ(lists[0].Reader().U8(), 1);
    EXPECT_EQ(lists[1].Reader().U8(), 0);
    const auto searched = peer.ReceivedOf(34, 32);
    ASSERT_EQ(searched.size(), 2u) << "the click while the first search waited sent nothing";
    for (const Testing::PeerMessage& message : searched)
    {
        STLeagueSearchRequest search;
        ASSERT_TRUE(Testing::ReadPeerRecord(message, search));
        EXPECT_EQ(search.kind, 1);
        EXPECT_EQ(search.text1, u"");
        EXPECT_EQ(search.text2, u"Wren") << "a master's name goes into the second text";
    }

    const std::vector<std::string> heron = {"SetList(u\"Heron\", u\"\", u\"Cai\", u\"\", u\"4/30\", 8, true)"};
    const std::string reeds = "SetList(u\"Marsh Reeds\", u\"\", u\"Wren\", u\"\", u\"12/30\", 7, true)";
    const std::string otter = "SetList(u\"Otter\", u\"\", u\"Dag\", u\"\", u\"20/40\", 9, true)";
    const std::string heronRow = heron[0];
    const std::vector<std::string> expected = {reeds, heronRow, otter,    // by id
                                               otter, reeds,    heronRow, // by level, equal levels by id
                                               reeds,                     // the search's answer
                                               reeds, heronRow, otter};   // the reset's answer
    EXPECT_EQ(calls("SetList"), expected);
    EXPECT_EQ(calls("SetInfo"), std::vector<std::string>{"SetInfo(u\"Marsh Reeds\", u\"Wren\", u\"\", u\"\", u\"\", "
                                                         "u\"12/30\")"});
    EXPECT_EQ(calls("SetRecruitDesc"), std::vector<std::string>{"SetRecruitDesc(u\"Rowers wanted\")"});
    EXPECT_NE(text.find("You cannot apply to this league."), std::string::npos) << "the refusal's pop-up";
}
} // namespace
