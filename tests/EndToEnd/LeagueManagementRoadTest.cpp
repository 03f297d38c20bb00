// The league's management on the online maze road: the master of "Reedfolk" opens the league window with its key,
// whose update draws the league's progress; accepts an applicant from the applicant list after the confirmation,
// which brings the league experience and its second level, and refuses another, which the server refuses; learns
// the league store in the master pop-up and closes the league to applications there; at the ferryman, whose talk
// now offers the league inventory, opens it, deposits the bag's sword after the confirmation and takes the league's
// own item out by a double click and its confirmation; and hands the league over to Wren through the ferryman's
// hand-over function, the entrust window and the management window's last page. Each request reaches the server
// as the windows built it, and the server's answers change what they change.
#include "GameClient/Network/Records/CommonRecords.h"
#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/Network/Records/LeagueRecords.h"
#include "GameClient/Network/Records/WorldRecords.h"
#include "tests/EndToEnd/OnlineMazeRoad.h"
#include "tests/Support/LoginRoadServer.h"
#include "tests/Support/PeerRecord.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
using Testing::LoginRoad::kCharacterId;
using Testing::LoginRoad::kCharacterName;
// Sent to the client as the server's time and used to date the applications, so the hours shown
// don't depend on the clock of the machine that runs the test.
constexpr int64_t kManagementRoadNow = 1'790'000'000;
// The applications are half an hour into their hour, so the hours they have left read the same however long the
// road takes to print them.
constexpr int64_t kManagementRoadHalfHour = 1'800;
constexpr int32_t kManagementRoadLeague = 31;
// The ids of the other characters come back as the last value of the applicants' rows or in the
// client's requests, so each has to be distinct and differ from the player's own.
constexpr uint32_t kManagementRoadWren = 77;
constexpr uint32_t kManagementRoadCai = 78;
constexpr uint32_t kManagementRoadFen = 81;
constexpr uint32_t kManagementRoadAsh = 82;
constexpr uint8_t kManagementRoadStoreSkill = 11; // tb_League_Skill row of the league store, slot 1
// Expected twice in the drawn bar, SetLeagueExp(40, 40), and once in the log as getExp(40).
constexpr uint8_t kManagementRoadExpGained = 40;
constexpr int32_t kManagementRoadWithdrawnPopup = 21029;
constexpr uint32_t kManagementRoadFerryman = 201;
constexpr int32_t kManagementRoadSword = 111000001;

// Builds a member of league 31. The grade is what sets the three members apart: 100 for the
// master, 7 for Wren and 0 for Cai; the other values are the same for all of them.
STLeagueMemberInfo ManagementRoadMember(uint32_t id, const char16_t* name, uint8_t grade)
{
    STLeagueMemberInfo member;
    member.value0 = kManagementRoadLeague;
    member.charId = id;
    member.name = name;
    member.value1 = grade;
    member.value5 = 1;
    member.value9 = 20;
    return member;
}

// The bag's sword and the league's own share one item id, so only the server id, 7100 or 7900,
// tells which of them a move or a slot is about.
STItemInfo ManagementRoadSword(int64_t serverId)
{
    STItemInfo sword;
    sword.itemId = kManagementRoadSword;
    sword.serverId = serverId;
    sword.count = 1;
    return sword;
}

// Sets up all that the script relies on: the server's time, then the bag, then the league with its
// members and applicants. The time goes first because the age of the applications is measured
// against it.
void SendTheMastersLeague(Testing::ProtocolPeer& to)
{
    to.Send(4, 3, Testing::PeerRecord(STServerTimeInfo{kManagementRoadNow}));
    STItemListInfo bag;
    // The sword lies in slot 0, so its deposit frees that slot, and the league's sword is later
    // expected to land there.
    bag.items = {STItemSlotItemInfo{2, 0, ManagementRoadSword(7100)}};
    to.Send(8, 1, Testing::PeerRecord(bag));
    STLeagueFullInfo full;
    full.info.leagueId = kManagementRoadLeague;
    full.info.name = u"Reedfolk";
    full.info.flag2 = 1;
    full.info.value3 = 3;
    // Matches the three members listed below.
    full.info.amount = 50'000;
    // The player's own id makes the player the master, on which the accepting, learning, closing
    // and handing over in this test rest.
    full.info.masterId = static_cast<int32_t>(kCharacterId);
    full.info.masterName = kCharacterName;
    full.members = {ManagementRoadMember(kCharacterId, kCharacterName, 100),
                    ManagementRoadMember(kManagementRoadWren, u"Wren", 7),
                    ManagementRoadMember(kManagementRoadCai, u"Cai", 0)};
    // Fen applied 3 hours less half an hour ago, that is 9,000 seconds or 2.5 hours, and the row
    // is expected to read 21 h. Ash applied 1,800 seconds ago and reads 23 h. Both fit a day's
    // term rounded down: 21.5 to 21 and 23.5 to 23. The half hour keeps either value well away
    // from the next full hour while the test runs.
    full.applicants = {STLeagueApplicantInfo{.leagueId = kManagementRoadLeague,
                                             .charId = kManagementRoadFen,
                                             .name = u"Fen",
                                             .value1 = 12,
                                             .value2 = kManagementRoadNow - 3 * 3'600 + kManagementRoadHalfHour},
                       STLeagueApplicantInfo{.leagueId = kManagementRoadLeague,
                                             .charId = kManagementRoadAsh,
                                             .name = u"Ash",
                                             .value1 = 15,
                                             .value2 = kManagementRoadNow - 3'600 + kManagementRoadHalfHour}};
    full.tail = 255;
    to.Send(34, 7, Testing::PeerRecord(full));
}

// Registers the server's side of the whole script and has to run before Play. Some answers are
// built from the request, some return it unchanged and some are fixed, so a wrong request can
// still be answered; the test therefore checks the received requests too.
void AnswerTheManagement(Testing::ProtocolPeer& peer)
{
    peer.OnMessage(17, 34, [](const Testing::PeerMessage&, Testing::ProtocolPeer& to) { SendTheMastersLeague(to); });
    // The accepted member brings the league experience, and with it the second level and a skill point.
    peer.OnMessage(34, 24,
                   [](const Testing::PeerMessage& message, Testing::ProtocolPeer& to)
                   {
                       // The applicant is read from the request, so the row removed on the client
                       // is the one the player accepted, and not one fixed here.
                       STLeagueApplicantAcceptInfo accepted;
                       Testing::ReadPeerRecord(message, accepted);
                       to.Send(34, 38, Testing::PeerFields().U32(static_cast<uint32_t>(accepted.applicant)));
                       // The experience goes out before the level-up. The bar is expected to be
                       // drawn with it, and the level-up then brings level 2 and one skill point,
                       // which the later steps need: the point pays for the league store, and the
                       // level sets the 96 slots asked for.
                       to.Send(34, 81, Testing::PeerFields().U8(kManagementRoadExpGained));
                       to.Send(34, 82,
                               Testing::PeerFields()
                                   .U32(static_cast<uint32_t>(kManagementRoadLeague))
                                   .U8(2)
                                   .U8(1)
                                   .Raw(Testing::PeerRecord(STLeagueLevelUpInfo{}).Data()));
                   });
    peer.OnMessage(34, 25,
                   [](const Testing::PeerMessage& message, Testing::ProtocolPeer& to)
                   {
                       // Each read moves on by one field, so the league has to be read before the
                       // applicant, in the order the client wrote them.
                       Testing::PeerReader reader = message.Reader();
                       const auto league = static_cast<int32_t>(reader.U32());
                       const auto applicant = static_cast<int32_t>(reader.U32());
                       // Answers the refusal with a refusal of its own: the last of the four
                       // numbers is the id of the box to open, 21029, and the first two repeat the
                       // request.
                       to.Send(34, 37,
                               Testing::PeerRecord(
                                   STFourIntInfo{{league, applicant, 0, kManagementRoadWithdrawnPopup}}));
                   });
    peer.OnMessage(34, 83,
                   [](const Testing::PeerMessage& message, Testing::ProtocolPeer& to)
                   {
                       Testing::PeerReader reader = message.Reader();
                       // Takes the league, the character and the skill from the request in that
                       // order. The request's last byte isn't read here; the test checks it.
                       STLeagueSkillLearnInfo learned;
                       learned.leagueId = static_cast<int32_t>(reader.U32());
                       learned.value1 = static_cast<int32_t>(reader.U32());
                       learned.slot = reader.U8();
                       // The league's money after the learning: 50,000 at the start less the 1,000
                       // gold that the confirmation box names.
                       learned.value5 = 49'000;
                       to.Send(34, 83, Testing::PeerRecord(learned));
                   });
    // Returns the fields just as they came, so whatever switch the client sent for open or closed
    // is also the one it gets back.
    peer.OnMessage(34, 70,
                   [](const Testing::PeerMessage& message, Testing::ProtocolPeer& to)
                   { to.Send(34, 70, Testing::PeerFields().Raw(message.Fields())); });
    // The contents are sent when the client asks for them, not with the league. The sword lies in
    // slot 3, which leaves slot 0 as the first empty one for the deposit.
    peer.OnMessage(34, 86,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       STItemListInfo items;
                       items.items = {STItemSlotItemInfo{15, 3, ManagementRoadSword(7900)}};
                       to.Send(34, 86,
                               Testing::PeerRecord(items)
                                   .Raw(Testing::PeerRecord(STBroochList{}).Data())
                                   .Raw(Testing::PeerRecord(STSocketList{}).Data()));
                   });
    // Returns the move unchanged as its confirmation, for the deposit and the take-out alike. The
    // slots printed at the end are therefore the result of the client's own request coming back.
    peer.OnMessage(34, 84,
                   [](const Testing::PeerMessage& message, Testing::ProtocolPeer& to)
                   { to.Send(34, 84, Testing::PeerFields().Raw(message.Fields())); });
    // Sends a fixed result without reading the request, so Wren's name in the answer proves
    // nothing about the choice made; the check of the request's last id does that.
    peer.OnMessage(34, 10,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       to.Send(34, 73,
                               Testing::PeerRecord(STLeagueDelegateInfo{.leagueId = kManagementRoadLeague,
                                                                        .name1 = kCharacterName,
                                                                        .name2 = u"Wren"}));
                   });
}

class LeagueManagementRoadTest : public Testing::OnlineMazeRoad
{
};

// Follows the script's steps from the requests received and the calls printed. The steps build on
// each other: the acceptance brings the skill point, the point the league store, the store the
// inventory function, and the inventory the two moves.
TEST_F(LeagueManagementRoadTest, ApplicantsTheLeaguesProgressItsSkillItsInventoryAndTheHandOverAtTheFerryman)
{
    AnswerTheManagement(peer);
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/league-management.txt"));
    const Testing::ConsoleOnFailure console{result};
    ExpectExit(result, 0);
    const std::string text = Testing::Console(result);
    const std::vector<std::string> boxes = Testing::PrintedCalls(text, "GameContainer", "OpenMessageBox");
    // True if the text stands in any of the printed boxes. It holds the list by reference, and
    // neither the order nor the number of boxes is checked.
    const auto boxShown = [&boxes](const std::string& box)
    { return std::any_of(boxes.begin(), boxes.end(), [&box](const std::string& call) { return call.find(box) != std::string::npos; }); };

    const auto accepted = peer.ReceivedOf(34, 24);
    ASSERT_EQ(accepted.size(), 1u) << "the confirmed acceptance went out once";
    STLeagueApplicantAcceptInfo acceptance;
    ASSERT_TRUE(Testing::ReadPeerRecord(accepted.front(), acceptance));
    EXPECT_EQ(static_cast<uint32_t>(acceptance.applicant), kManagementRoadFen);
    const std::vector<std::string> rows = Testing::PrintedCalls(text, "GameContainer", "SetList");
    const std::string fen = "SetList(u\"Fen\", u\"12\", u\"\", u\"21 h\", 81)";
    const std::string ash = "SetList(u\"Ash\", u\"15\", u\"\", u\"23 h\", 82)";
    // Comparing the whole list also shows that nothing else was drawn: two rows when the list
    // opens, one after Fen is gone, and no further row after Ash's refusal is turned down.
    EXPECT_EQ(rows, (std::vector<std::string>{fen, ash, ash}))
        << "the applicants' rows with the hours their applications have left, and Ash's alone after Fen's acceptance";
    // The deposit's box is looked for by its id, 21051, alone; the others also by their text.
    for (const char* box : {"u\"Accept Fen into the league?\", 21026", ", 21051, ", "u\"The league has a new master.\", 21013",
                            "u\"Refuse Ash?\", 21028", "u\"That application has been withdrawn.\", 21029",
                            "u\"Learn League store for 1 skill points and 1000 gold?\", 21047",
                            "u\"Take  x1 out of the league inventory?\", 21052"})
        EXPECT_TRUE(boxShown(box)) << "missing box: " << box;

    // The league's progress: the experience redraws the open window, the level-up gives the league inventory the
    // slots of level 2.
    const std::vector<std::string> experience = Testing::PrintedCalls(text, "GameContainer", "SetLeagueExp");
    // One matching call is enough, as the window may draw the bar with other values before the
    // experience comes.
    EXPECT_TRUE(std::find(experience.begin(), experience.end(), "SetLeagueExp(40, 40)") != experience.end())
        << "the gained experience drawn as a full bar of a level without a need";
    EXPECT_TRUE(Testing::Contains(result, "The league has reached level 2.")) << "the level-up's chat line";

    const auto refused = peer.ReceivedOf(34, 25);
    ASSERT_EQ(refused.size(), 1u) << "the confirmed refusal went out once";
    // The reader moves on with each read, so the checks below stand in the order of the request's
    // fields, and neither can be moved or dropped by itself. The same holds for the other readers
    // in this test.
    Testing::PeerReader refusal = refused.front().Reader();
    EXPECT_EQ(refusal.U32(), static_cast<uint32_t>(kManagementRoadLeague));
    EXPECT_EQ(refusal.U32(), kManagementRoadAsh);

    const auto learned = peer.ReceivedOf(34, 83);
    ASSERT_EQ(learned.size(), 1u) << "the confirmed learning went out once";
    Testing::PeerReader learning = learned.front().Reader();
    EXPECT_EQ(learning.U32(), static_cast<uint32_t>(kManagementRoadLeague));
    EXPECT_EQ(learning.U32(), kCharacterId);
    // The row id of the skill, not its slot on the page.
    EXPECT_EQ(learning.U8(), kManagementRoadStoreSkill);
    EXPECT_EQ(learning.U8(), 0) << "a first learning";
    const auto closed = peer.ReceivedOf(34, 70);
    ASSERT_EQ(closed.size(), 1u) << "the league closed to applications";
    Testing::PeerReader open = closed.front().Reader();
    EXPECT_EQ(open.U32(), static_cast<uint32_t>(kManagementRoadLeague));
    // 0 closes the league to applications.
    EXPECT_EQ(open.U8(), 0);

    // The learned league store puts the league inventory among the ferryman's league functions.
    const std::vector<std::string> functions = Testing::PrintedCalls(text, "GameContainer", "SetFunctionDialog");
    // The first talk leads to the inventory, the second to the hand-over. The count is asserted
    // because front() below needs an entry.
    ASSERT_EQ(functions.size(), 2u) << "the ferryman talked to twice";
    EXPECT_NE(functions.front().find("u\"League inventory\", u\"Hand over the league\", u\"Dissolve the league\""),
              std::string::npos)
        << functions.front();

    const auto asked = peer.ReceivedOf(34, 86);
    ASSERT_EQ(asked.size(), 1u) << "the ferryman's league inventory function asked for the contents";
    Testing::PeerReader inventory = asked.front().Reader();
    EXPECT_EQ(inventory.U32(), static_cast<uint32_t>(kManagementRoadLeague));
    // The object id is given out while the client runs, so it can only be checked for not being 0.
    EXPECT_NE(inventory.U32(), 0u) << "the ferryman's object id";
    EXPECT_EQ(inventory.U16(), 0);
    EXPECT_EQ(inventory.U16(), 96) << "the slots of the league's level 2";

    const auto moves = peer.ReceivedOf(34, 84);
    // The two moves are told apart by their order: the deposit is the first one received and the
    // take-out the last.
    ASSERT_EQ(moves.size(), 2u) << "the confirmed deposit and the confirmed take-out";
    STLeagueInventoryMoveInfo deposit;
    ASSERT_TRUE(Testing::ReadPeerRecord(moves.front(), deposit));
    EXPECT_EQ(deposit.srcType, 2);
    EXPECT_EQ(deposit.srcSlot, 0);
    EXPECT_EQ(deposit.desType, 15);
    EXPECT_EQ(deposit.destSlot, 0) << "the league inventory's first empty slot";
    // The server id shows that the bag's own sword was sent, which the item id could not, as both
    // swords share it.
    EXPECT_EQ(deposit.serials[0], 7100);
    EXPECT_EQ(deposit.flag, 0);
    // Fixes the length of the request in bytes, so a field added, dropped or resized fails here
    // even if the values read above still agree.
    EXPECT_EQ(moves.front().Fields().size(), 39u);
    STLeagueInventoryMoveInfo takeOut;
    ASSERT_TRUE(Testing::ReadPeerRecord(moves.back(), takeOut));
    EXPECT_EQ(takeOut.srcType, 15);
    EXPECT_EQ(takeOut.srcSlot, 3);
    EXPECT_EQ(takeOut.desType, 2);
    EXPECT_EQ(takeOut.destSlot, 0) << "the bag's first empty slot, the sword having gone into the league";
    EXPECT_EQ(takeOut.serials[0], 7900);
    EXPECT_EQ(takeOut.flag, 1) << "a take-out";
    EXPECT_TRUE(peer.ReceivedOf(8, 2).empty()) << "no ordinary item move for a league item";
    // These lines show the client's state after the server's answers, while the checks above cover
    // only what it asked for. Slot 0 now holds the sword deposited as 7100, and slot 3, where 7900
    // lay, is empty.
    Testing::ExpectLog(result, {{"ItemRecords>> league(0) 7100 open", "the deposit's answer filled slot 0"},
                                {"ItemRecords>> league(3) empty open", "the take-out's answer emptied slot 3"},
                                {"ItemRecords>> slots(2) rows(3) 0:111000001x1",
                                 "and put the league's sword into the bag's first slot"}});

    const auto handOver = peer.ReceivedOf(34, 10);
    ASSERT_EQ(handOver.size(), 1u);
    Testing::PeerReader delegate = handOver.front().Reader();
    EXPECT_EQ(delegate.U32(), static_cast<uint32_t>(kManagementRoadLeague));
    EXPECT_NE(delegate.U32(), 0u) << "the ferryman serves the hand-over";
    // The id of the member chosen in the entrust window, the one value that ties the request to
    // Wren.
    EXPECT_EQ(delegate.U32(), kManagementRoadWren);
    const std::vector<std::string> pages = Testing::PrintedCalls(text, "GameContainer", "SetType");
    EXPECT_EQ(std::count(pages.begin(), pages.end(), "SetType(8)"), 2) << "opened on page 8, stays on it";

    // Shows that the client took in the server's messages, each by the line it logs for it. The
    // texts have to be spelled just as the client prints them.
    for (const char* line : {"receive_eSUB_CMD_LEAGUE_APPLICANT_DELETE", "receive_eSUB_CMD_LEAGUE_EXP getExp(40)",
                             "receive_eSUB_CMD_LEAGUE_LEVLEUP", "receive_eSUB_CMD_LEAGUE_APPLICANT_REJECT_RES",
                             "receive_eSUB_CMD_LEAGUE_SKILL_LEARN", "LeagueInventoryDialog_cl::MarkLoaded",
                             "receive_eSUB_CMD_LEAGUE_DELEGATE_RESULT"})
        EXPECT_TRUE(Testing::Contains(result, line)) << "missing: " << line;
}
} // namespace
