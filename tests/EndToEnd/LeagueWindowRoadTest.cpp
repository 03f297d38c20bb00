// The league window on the online maze road: the player, master of "Reedfolk", opens the window with the league
// key and sees the league's main page, its member list (the master first, an off-line member with the time since
// he left) and its board; from the window the player kicks a member after the confirmation, gives another a
// position, posts to the board (a forbidden word refused, a long text cut to the field), changes the notice, and in
// the master pop-up changes the authorities of a position, names a position, closes the league to applicants and
// changes another position's authorities chosen in its drop-down. Once the league is handed to Wren, the window
// opened again lets the player leave the league. Each request reaches the server as the window built it, and the
// server's answers redraw the open window.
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
constexpr int64_t kWindowRoadNow = 1'790'000'000;
constexpr int32_t kWindowRoadLeague = 31;
constexpr uint32_t kWindowRoadWren = 77;
constexpr uint32_t kWindowRoadCai = 78;
constexpr uint32_t kWindowRoadDag = 79;
constexpr uint32_t kWindowRoadEir = 80;
constexpr const char16_t* kWindowRoadLongPost =
    u"Row to the old mill at dawn, bring the long nets and the two lanterns.";

STLeagueMemberInfo WindowRoadMember(uint32_t id, const char16_t* name, uint8_t grade, int64_t logout = 0)
{
    STLeagueMemberInfo member;
    member.value0 = kWindowRoadLeague;
    member.charId = id;
    member.name = name;
    member.value1 = grade;
    member.value5 = logout == 0 ? 1 : 0;
    member.value9 = 20;
    member.value13 = logout;
    return member;
}

void SendLeagueOfThePlayer(Testing::ProtocolPeer& to)
{
    to.Send(4, 3, Testing::PeerRecord(STServerTimeInfo{kWindowRoadNow}));
    STLeagueFullInfo full;
    full.info.leagueId = kWindowRoadLeague;
    full.info.name = u"Reedfolk";
    full.info.value3 = 5;
    full.info.amount = 4200;
    full.info.masterId = static_cast<int32_t>(kCharacterId);
    full.info.masterName = kCharacterName;
    full.info.notice = u"Gather at the ferry at dawn";
    full.info.authGrade[7] = 0x011;
    full.info.authRights[7] = 250;
    full.members = {WindowRoadMember(kCharacterId, kCharacterName, 100), WindowRoadMember(kWindowRoadWren, u"Wren", 7),
                    WindowRoadMember(kWindowRoadDag, u"Dag", 4), WindowRoadMember(kWindowRoadCai, u"Cai", 0),
                    WindowRoadMember(kWindowRoadEir, u"Eir", 0, kWindowRoadNow - 2 * 3'600)};
    full.posts = {STLeagueBoardInfo{.value1 = 3,
                                    .value2 = kWindowRoadLeague,
                                    .name = u"Wren",
                                    .text = u"Welcome aboard",
                                    .value3 = kWindowRoadNow - 90}};
    full.tail = 255;
    to.Send(34, 7, Testing::PeerRecord(full));
}

// The server takes every request of the window and answers as it does.
void AnswerTheWindow(Testing::ProtocolPeer& peer)
{
    peer.OnMessage(17, 34, [](const Testing::PeerMessage&, Testing::ProtocolPeer& to) { SendLeagueOfThePlayer(to); });
    peer.OnMessage(34, 15,
                   [](const Testing::PeerMessage& message, Testing::ProtocolPeer& to)
                   { to.Send(34, 40, Testing::PeerFields().U32(message.Reader().U32())); });
    peer.OnMessage(34, 57,
                   [](const Testing::PeerMessage& message, Testing::ProtocolPeer& to)
                   {
                       Testing::PeerReader asked = message.Reader();
                       const uint32_t member = asked.U32();
                       const uint8_t position = asked.U8();
                       to.Send(34, 57, Testing::PeerRecord(STLeagueMemberPositionInfo{member, position, 0, 0}));
                   });
    peer.OnMessage(34, 8,
                   [](const Testing::PeerMessage& message, Testing::ProtocolPeer& to)
                   {
                       STLeagueBoardInfo post;
                       if (!Testing::ReadPeerRecord(message, post)) return;
                       post.value1 = 4;
                       post.value3 = kWindowRoadNow;
                       to.Send(34, 56, Testing::PeerRecord(post).U64(static_cast<uint64_t>(kWindowRoadNow)));
                   });
    peer.OnMessage(34, 41,
                   [](const Testing::PeerMessage& message, Testing::ProtocolPeer& to)
                   {
                       STLeagueNoticeInfo notice;
                       if (!Testing::ReadPeerRecord(message, notice)) return;
                       notice.time = kWindowRoadNow;
                       to.Send(34, 54, Testing::PeerRecord(notice));
                   });
    peer.OnMessage(34, 71,
                   [](const Testing::PeerMessage& message, Testing::ProtocolPeer& to)
                   {
                       STLeagueRecruitNoticeInfo recruit;
                       if (!Testing::ReadPeerRecord(message, recruit)) return;
                       recruit.time = kWindowRoadNow;
                       to.Send(34, 71, Testing::PeerRecord(recruit));
                       to.Send(34, 8,
                               Testing::PeerRecord(STLeagueBoardInfo{.value1 = 5,
                                                                     .value2 = kWindowRoadLeague,
                                                                     .name = u"Wren",
                                                                     .text = u"See you at the mill",
                                                                     .value3 = kWindowRoadNow}));
                       to.Send(34, 36,
                               Testing::PeerRecord(STLeagueApplicantInfo{.leagueId = kWindowRoadLeague,
                                                                         .charId = 81,
                                                                         .name = u"Fen",
                                                                         .value1 = 12,
                                                                         .value2 = kWindowRoadNow}));
                       STLeagueInfoUpdate figures;
                       figures.leagueId = kWindowRoadLeague;
                       figures.value2 = 5000;
                       figures.value3 = 5;
                       to.Send(34, 67, Testing::PeerRecord(figures));
                   });
    peer.OnMessage(34, 51,
                   [](const Testing::PeerMessage& message, Testing::ProtocolPeer& to)
                   {
                       STLeaguePositionNameInfo name;
                       if (Testing::ReadPeerRecord(message, name)) to.Send(34, 52, Testing::PeerRecord(name));
                   });
    peer.OnMessage(34, 70,
                   [](const Testing::PeerMessage& message, Testing::ProtocolPeer& to)
                   { to.Send(34, 70, Testing::PeerFields().Raw(message.Fields())); });
    // The second authority change is followed by the news that Rowan has handed the league to Wren.
    peer.OnMessage(34, 50,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       if (to.ReceivedOf(34, 50).size() != 2) return;
                       to.Send(
                           34, 10,
                           Testing::PeerRecord(STLeagueDelegateInfo{
                               .leagueId = kWindowRoadLeague, .name1 = u"Wren", .name2 = kCharacterName, .value = 0}));
                   });
    peer.OnMessage(34, 9,
                   [](const Testing::PeerMessage& message, Testing::ProtocolPeer& to)
                   { to.Send(34, 39, Testing::PeerFields().U64(static_cast<uint64_t>(message.Reader().U32()))); });
}

class LeagueWindowRoadTest : public Testing::OnlineMazeRoad
{
};

TEST_F(LeagueWindowRoadTest, TheMasterManagesTheLeagueFromItsWindow)
{
    AnswerTheWindow(peer);
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/league-window.txt"));
    const Testing::ConsoleOnFailure console{result};
    ExpectExit(result, 0);
    const std::string text = Testing::Console(result);
    const auto calls = [&text](const char* function) { return Testing::PrintedCalls(text, "GameContainer", function); };

    // What the window was told when the league key opened it.
    EXPECT_EQ(calls("SetProperties").front(),
              "SetProperties(u\"1\", u\"4200 Gold\", u\"Rowan\", u\"Wren\", u\"5/30\")");
    const std::vector<std::string> rows = calls("SetStaffList");
    const std::vector<std::string> opened = {
        "SetStaffList(u\"Rowan\", u\"20\", u\"\", u\"Master\", u\"\", u\"Online\", true, 42, false)",
        "SetStaffList(u\"Wren\", u\"20\", u\"\", u\"Vice master\", u\"\", u\"Online\", true, 77, true)",
        "SetStaffList(u\"Dag\", u\"20\", u\"\", u\"Officer\", u\"\", u\"Online\", true, 79, true)",
        "SetStaffList(u\"Cai\", u\"20\", u\"\", u\"Member\", u\"\", u\"Online\", true, 78, true)",
        "SetStaffList(u\"Eir\", u\"20\", u\"\", u\"Member\", u\"\", u\"2 hours ago\", false, 80, true)"};
    ASSERT_GE(rows.size(), opened.size());
    EXPECT_EQ(std::vector<std::string>(rows.begin(), rows.begin() + 5), opened)
        << "the master first, then the positions from the highest, each in id order";
    EXPECT_EQ(calls("SetBoardList").front(), "SetBoardList(u\"Welcome aboard\", u\"1 minutes ago\", u\"Wren\")");
    EXPECT_EQ(calls("RightMenuOpen").front(), "RightMenuOpen(u\"Set position\", u\"Kick\", 0, 1, true, true)")
        << "the master holds every right";

    // The kick, after its confirmation, and the list without Dag.
    const auto kicks = peer.ReceivedOf(34, 15);
    ASSERT_EQ(kicks.size(), 1u);
    EXPECT_EQ(kicks.front().Reader().U32(), kWindowRoadDag);
    const std::vector<std::string> withoutDag = {opened[0], opened[1], opened[3], opened[4]};
    ASSERT_GE(rows.size(), 9u);
    EXPECT_EQ(std::vector<std::string>(rows.begin() + 5, rows.begin() + 9), withoutDag);
    // Cai at position 5.
    const auto positions = peer.ReceivedOf(34, 57);
    ASSERT_EQ(positions.size(), 1u);
    Testing::PeerReader position = positions.front().Reader();
    EXPECT_EQ(position.U32(), kWindowRoadCai);
    EXPECT_EQ(position.U8(), 5);
    EXPECT_EQ(position.U8(), 0) << "a position is given";
    EXPECT_NE(std::find(rows.begin(), rows.end(),
                        "SetStaffList(u\"Cai\", u\"20\", u\"\", u\"Veteran\", u\"\", u\"Online\", true, 78, true)"),
              rows.end());

    // One post went out, cut to its field; the forbidden word was refused with the box.
    const auto posts = peer.ReceivedOf(34, 8);
    ASSERT_EQ(posts.size(), 1u) << "the post with the forbidden word is not sent";
    STLeagueBoardInfo post;
    ASSERT_TRUE(Testing::ReadPeerRecord(posts.front(), post));
    EXPECT_EQ(post.value2, static_cast<uint32_t>(kWindowRoadLeague));
    EXPECT_EQ(post.name, kCharacterName);
    EXPECT_EQ(post.text, std::u16string(kWindowRoadLongPost).substr(0, 61));
    EXPECT_NE(text.find("OpenMessageBox(u\"Name\", u\"That name cannot be used.\", -1"), std::string::npos);
    const std::vector<std::string> board = calls("SetBoardList");
    const std::vector<std::string> afterPost = {
        "SetBoardList(u\"Welcome aboard\", u\"1 minutes ago\", u\"Wren\")",
        "SetBoardList(u\"Row to the old mill at dawn, bring the long nets and the two \", u\"1 minutes ago\", "
        "u\"Rowan\")"};
    EXPECT_NE(std::search(board.begin(), board.end(), afterPost.begin(), afterPost.end()), board.end())
        << "the answer redraws the board in post order";

    // The notice, after its confirmation.
    const auto notices = peer.ReceivedOf(34, 41);
    ASSERT_EQ(notices.size(), 1u);
    STLeagueNoticeInfo notice;
    ASSERT_TRUE(Testing::ReadPeerRecord(notices.front(), notice));
    EXPECT_EQ(notice.leagueId, kWindowRoadLeague);
    EXPECT_EQ(notice.notice, u"Row at noon");
    EXPECT_EQ(calls("SetLeagueNotic").back(), "SetLeagueNotic(u\"Row at noon\")");

    // The recruit notice, and what the server told the open window afterwards.
    const auto recruits = peer.ReceivedOf(34, 71);
    ASSERT_EQ(recruits.size(), 1u);
    STLeagueRecruitNoticeInfo recruit;
    ASSERT_TRUE(Testing::ReadPeerRecord(recruits.front(), recruit));
    EXPECT_EQ(recruit.text, u"Rowers wanted");
    EXPECT_EQ(calls("SetRecruitNotic").back(), "SetRecruitNotic(u\"Rowers wanted\")");
    EXPECT_EQ(calls("SetBoardList").back(), "SetBoardList(u\"See you at the mill\", u\"1 minutes ago\", u\"Wren\")")
        << "another member's post redraws the board";
    EXPECT_EQ(calls("SetNewImageVisible").back(), "SetNewImageVisible(true)") << "an applicant while the list is shut";
    EXPECT_EQ(calls("SetProperties").back(), "SetProperties(u\"1\", u\"5000 Gold\", u\"Rowan\", u\"Wren\", u\"5/30\")");

    // The master pop-up: position 7 with both league inventory rights, position 3 named, the league closed.
    const auto authorities = peer.ReceivedOf(34, 50);
    ASSERT_EQ(authorities.size(), 2u) << "the second after the drop-down's change";
    STLeagueAuthInfo table;
    ASSERT_TRUE(Testing::ReadPeerRecord(authorities.front(), table));
    EXPECT_EQ(table.grade[7], 0x01D) << "button 5 ticks 0x004 and 0x008 together";
    EXPECT_EQ(table.rights[7], 250);
    EXPECT_EQ(table.grade[4], 0);
    // The drop-down: position 7 keeps the allowance typed before the change, the pop-up shows position 4's
    // authorities, and position 4 gets the notice right with its own allowance.
    EXPECT_EQ(calls("SetLeagueMasterCheckBtn").back(),
              "SetLeagueMasterCheckBtn(false, false, false, false, false, false)");
    EXPECT_EQ(calls("SetLeagueMasterWithdrawal").back(), "SetLeagueMasterWithdrawal(0)");
    STLeagueAuthInfo second;
    ASSERT_TRUE(Testing::ReadPeerRecord(authorities.back(), second));
    EXPECT_EQ(second.grade[7], 0x011) << "the name's answer drew the pop-up again from the league's own table";
    EXPECT_EQ(second.rights[7], 100);
    EXPECT_EQ(second.grade[4], 0x010);
    EXPECT_EQ(second.rights[4], 40);
    EXPECT_NE(text.find("Change the authorities of Officer, Vice master?"), std::string::npos);
    const auto names = peer.ReceivedOf(34, 51);
    ASSERT_EQ(names.size(), 1u) << "only the changed name goes out";
    STLeaguePositionNameInfo named;
    ASSERT_TRUE(Testing::ReadPeerRecord(names.front(), named));
    EXPECT_EQ(named.positionId, 3);
    EXPECT_EQ(named.name, u"Warden");
    EXPECT_EQ(calls("SetLeagueMasterPopupTitleName").back(),
              "SetLeagueMasterPopupTitleName(u\"Warden\", u\"\", u\"\", u\"\", u\"\")");
    const auto opens = peer.ReceivedOf(34, 70);
    ASSERT_EQ(opens.size(), 1u);
    Testing::PeerReader open = opens.front().Reader();
    EXPECT_EQ(open.U32(), static_cast<uint32_t>(kWindowRoadLeague));
    EXPECT_EQ(open.U8(), 0);
    EXPECT_EQ(calls("SetPublicToggleSetting").back(), "SetPublicToggleSetting(false)");
    for (const char* box :
         {"Kick Dag from the league?", "Change the league notice?", "Change the authorities of Vice master?"})
        EXPECT_NE(text.find(box), std::string::npos) << "missing box: " << box;

    // Wren leads now: the window opened again offers the way out, and the player leaves after the confirmation.
    EXPECT_EQ(calls("SetVisibleLeagueLeavingBtn").back(), "SetVisibleLeagueLeavingBtn(true)");
    EXPECT_NE(text.find("Leave the league?"), std::string::npos);
    const auto withdrawals = peer.ReceivedOf(34, 9);
    ASSERT_EQ(withdrawals.size(), 1u);
    EXPECT_EQ(withdrawals.front().Reader().U32(), kCharacterId);
    const size_t lastState = text.rfind("League>> ");
    ASSERT_NE(lastState, std::string::npos);
    EXPECT_EQ(text.compare(lastState, 14, "League>> in(0)"), 0) << "out of the league after the server's answer";
}
} // namespace
