// The league list on the online maze road: a search result replaces the league list without opening its window,
// the list answer opens it with a row per league, the player applies to one from its row and confirms, the
// server's acceptance turns the row to applied and its refusal for a league left too recently names the hours;
// the league history takes two entries, and once the player is taken into the league the league inventory's item
// moves into the bag.
#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/Network/Records/LeagueRecords.h"
#include "tests/EndToEnd/OnlineMazeRoad.h"
#include "tests/Support/PeerRecord.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace
{
constexpr int32_t kMarshReeds = 7;
constexpr int32_t kHeron = 8;
constexpr int32_t kLeagueRoadSword = 111000001;
constexpr int64_t kLeagueRoadSwordServerId = 7900;
// In seconds, as the refusal carries it: 7,200 has to be shown to the player as "2 hours".
constexpr int64_t kTwoHours = 7'200;

// Fills the fields that the expected rows draw. The member count goes into value1 and the master
// into text1, so 12 members under Wren give u"Wren" and the 12 of "12/30"; the 30 isn't among the
// values set here.
STLeagueListEntry ListedLeague(int32_t leagueId, const char16_t* name, const char16_t* master, int32_t members)
{
    STLeagueListEntry entry;
    entry.leagueId = leagueId;
    entry.value1 = members;
    entry.value2 = 1;
    entry.name = name;
    entry.text1 = master;
    return entry;
}

// Sends the search result first and the full list second. Both are sent at once, so the single
// window load counted later has to come from one of them alone.
void SendSearchAndList(Testing::ProtocolPeer& to)
{
    STLeagueListInfo search;
    search.leagues = {ListedLeague(kHeron, u"Heron", u"Cai", 4)};
    to.Send(34, 32, Testing::PeerRecord(search));
    STLeagueListInfo list;
    // Sent as 8, then 7, although the rows are expected as 7, then 8, which shows that the client
    // sorts by league id and doesn't keep the order of arrival.
    list.leagues = {ListedLeague(kHeron, u"Heron", u"Cai", 4), ListedLeague(kMarshReeds, u"Marsh Reeds", u"Wren", 12)};
    // Marks Heron as applied for from the start. Its row therefore ends in false in both drawings,
    // and its id comes first in applied(8,7).
    list.values.values = {kHeron};
    to.Send(34, 3, Testing::PeerRecord(list));
}

// The order matters. The joining gives the inventory its slots, the item list fills slot 3, and
// only then can the move take the sword out of it.
void SendHistoryAndInventory(Testing::ProtocolPeer& to)
{
    // Marsh Reeds takes the player in: its level-1 information gives the league inventory its slots, which the
    // window has none of before.
    STLeagueFullInfo joined;
    joined.info.leagueId = kMarshReeds;
    joined.info.name = u"Marsh Reeds";
    joined.info.flag2 = 1;
    joined.info.value3 = 13;
    joined.info.masterName = u"Wren";
    joined.tail = 255;
    to.Send(34, 7, Testing::PeerRecord(joined));

    STLeagueRecordInfo record;
    record.value2 = 2; // a member left
    // The time by which the history is sorted. The older entry, 100, is sent before the newer one,
    // 200, so the expected order is the reverse of the order of arrival.
    record.value3 = 100;
    record.name1 = u"Cai";
    to.Send(34, 72, Testing::PeerRecord(record));
    record.value2 = 5; // the notice changed
    record.value3 = 200;
    to.Send(34, 72, Testing::PeerRecord(record));

    STItemListInfo items;
    STItemInfo sword;
    sword.itemId = kLeagueRoadSword;
    sword.serverId = kLeagueRoadSwordServerId;
    sword.count = 1;
    // Type 15 is the league inventory and type 2 the bag, so the sword starts in the league's slot
    // 3.
    items.items = {STItemSlotItemInfo{15, 3, sword}};
    // One message carries three lists in a row: items, brooches and sockets. The last two are
    // written even though they are empty, so that the message keeps its full layout.
    to.Send(34, 86,
            Testing::PeerRecord(items)
                .Raw(Testing::PeerRecord(STBroochList{}).Data())
                .Raw(Testing::PeerRecord(STSocketList{}).Data()));
    // Takes the sword from slot 3 of type 15 to slot 6 of type 2; the bag is then expected to
    // print 6:111000001x1.
    STLeagueInventoryMoveInfo move;
    move.srcType = 15;
    move.srcSlot = 3;
    move.desType = 2;
    move.destSlot = 6;
    move.moveValueA = -1;
    to.Send(34, 84, Testing::PeerRecord(move));
}

class LeagueListRoadTest : public Testing::OnlineMazeRoad
{
};

TEST_F(LeagueListRoadTest, TheListOpensItsWindowAnApplicationGoesOutAndTheLeagueInventorysItemMovesIntoTheBag)
{
    peer.OnMessage(17, 34, [](const Testing::PeerMessage&, Testing::ProtocolPeer& to) { SendSearchAndList(to); });
    // The answers wait for the player's application, so the first drawing of the list is done
    // while Marsh Reeds can still be applied to.
    peer.OnMessage(34, 5,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       STLeagueApplicantInfo answer;
                       answer.leagueId = kMarshReeds;
                       to.Send(34, 35, Testing::PeerRecord(answer));
                       // The same record is sent again as a refusal: the result value is set and
                       // the waiting time follows the record as 64 bits. The acceptance before it
                       // carries no such tail.
                       answer.value5 = 57025;
                       to.Send(34, 35, Testing::PeerRecord(answer).U64(static_cast<uint64_t>(kTwoHours)));
                       SendHistoryAndInventory(to);
                   });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/league-list.txt"));
    const Testing::ConsoleOnFailure console{result};
    ExpectExit(result, 0);
    const std::string text = Testing::Console(result);

    const auto applications = peer.ReceivedOf(34, 5);
    ASSERT_EQ(applications.size(), 1u) << "the confirmed application went out once";
    STLeagueApplicantInfo application;
    ASSERT_TRUE(Testing::ReadPeerRecord(applications.front(), application));
    EXPECT_EQ(application.leagueId, kMarshReeds);

    const std::vector<std::string> loads = Testing::PrintedCalls(text, "GameContainer", "UILoad");
    // The call may be printed with or without the u prefix, so both spellings are counted and
    // added up. A sum of 0 would mean that the list opened nothing, and 2 that the search opened
    // the window too.
    EXPECT_EQ(std::count(loads.begin(), loads.end(), "UILoad(u\".gfx\", u\"leagueranking\")") +
                  std::count(loads.begin(), loads.end(), "UILoad(\".gfx\", \"leagueranking\")"),
              1)
        << "the search opened nothing, the list opened the window once";
    const std::vector<std::string> rows = Testing::PrintedCalls(text, "GameContainer", "SetList");
    // Two drawings of two rows each. The last argument tells whether the league can still be
    // applied to: for league 7 it turns from true to false once the application is accepted.
    const std::vector<std::string> expected = {
        "SetList(u\"Marsh Reeds\", u\"\", u\"Wren\", u\"\", u\"12/30\", 7, true)",
        "SetList(u\"Heron\", u\"\", u\"Cai\", u\"\", u\"4/30\", 8, false)",
        "SetList(u\"Marsh Reeds\", u\"\", u\"Wren\", u\"\", u\"12/30\", 7, false)",
        "SetList(u\"Heron\", u\"\", u\"Cai\", u\"\", u\"4/30\", 8, false)"};
    EXPECT_EQ(rows, expected) << "the list in league id order, redrawn with the accepted application";
    EXPECT_NE(text.find("You may apply again in 2 hours."), std::string::npos);

    for (const char* line : {"receive_eSUB_CMD_LEAGUE_SEARCH", "Add LeagueHistory current_count(2) sort_time(",
                             "ItemRecords>> slots(2)"})
        EXPECT_TRUE(Testing::Contains(result, line)) << "missing: " << line;
    const std::string state = Testing::LineStartingWith(text, "LeagueBoardState>> listed(");
    // The listed ids are sorted, while the applied ones stand in the order they came: 8 with the
    // list, 7 with the acceptance.
    EXPECT_EQ(state, "LeagueBoardState>> listed(7,8) applied(8,7) applicants() posts(0) cooldown(0)");
    const size_t newest = text.find("LeagueBoardState>> history(200) The league notice has changed.");
    const size_t older = text.find("LeagueBoardState>> history(100) Cai withdrew from the league.");
    // Both lines must be found before their places are compared. npos is the largest size_t, so a
    // missing older line would otherwise pass as standing last.
    ASSERT_NE(newest, std::string::npos);
    ASSERT_NE(older, std::string::npos);
    EXPECT_LT(newest, older) << "the history reads newest first";
    const std::string bag = Testing::LineStartingWith(text, "ItemRecords>> slots(2)");
    // The leading space keeps the match to slot 6; without it slot 16 would match as well.
    EXPECT_NE(bag.find(" 6:111000001x1"), std::string::npos) << bag;
    const std::string league = Testing::LineStartingWith(text, "ItemRecords>> league");
    EXPECT_EQ(league.find("league(3)"), std::string::npos) << "the league slot emptied: " << league;
}
} // namespace
