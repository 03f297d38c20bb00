// The league on the online road: Wren invites the player into her league, a second invitation while the box asks
// is refused at once, the box's first button joins, and the server's league messages follow: the whole league
// with its notice, members joining, changing, leaving and kicked, the authorities, position names, notices, name,
// card and the master's hand-over, the player's own requests' answers, and the player leaving, founding and
// dissolving a league.
#include "GameClient/Network/Records/LeagueRecords.h"
#include "GameClient/Network/Records/WorldRecords.h"
#include "tests/EndToEnd/OnlineRoad.h"
#include "tests/EndToEnd/SampleClient.h"
#include "tests/Support/LoginRoadServer.h"
#include "tests/Support/PeerRecord.h"
#include "tests/Support/ProtocolPeer.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace
{
using Testing::LoginRoad::kCharacterId;
using Testing::LoginRoad::kCharacterName;
using Testing::LoginRoad::kOtherPlayerId;
using Testing::LoginRoad::kOtherPlayerName;
constexpr int32_t kLeagueRoadReedfolk = 31;
constexpr int32_t kLeagueRoadSecond = 32;
constexpr int32_t kLeagueRoadForge = 33;
// Wren, from the login road, and Dag are in the league from the start. Cai joins by a later
// message, and Eir at 80 is only an applicant.
constexpr uint32_t kLeagueRoadCai = 78;
constexpr uint32_t kLeagueRoadDag = 79;
// The handler for message 7/1 answers only a line whose kind equals this, so the script's chat on
// other channels does not set off the last invitation.
constexpr uint8_t kLeagueRoadChatChannel = 4;
constexpr uint32_t kLeagueRoadEir = 80;
constexpr uint8_t kLeagueRoadWarriorClass = 1;
// Must fit in 16 bits: the test sends 65536 + 28090 = 93626, whose low 16 bits are 28090 again,
// and then looks for this number in the opened boxes.
constexpr uint32_t kLeagueRoadCutPopup = 28090;

STLeagueInviteInfo LeagueRoadInvitation(int32_t leagueId, const char16_t* leagueName)
{
    // The names run league, invited, inviter, but the numbers run inviter, invited, league.
    // Swapping either pair would make the client answer with the wrong ids, which the checks on
    // the accepted and declined records would catch.
    return STLeagueInviteInfo{leagueName, kCharacterName, kOtherPlayerName,
                              {static_cast<int32_t>(kOtherPlayerId), static_cast<int32_t>(kCharacterId), leagueId, 0}};
}

// The grade is also the position: 100 is drawn as Master, 4 as Officer and 0 as Member.
STLeagueMemberInfo LeagueRoadMember(uint32_t id, const char16_t* name, uint8_t grade)
{
    STLeagueMemberInfo member;
    member.charId = id;
    member.name = name;
    member.value1 = grade;
    // Marks the member as on-line. The expected rows print "Online" and true for each member built
    // here.
    member.value5 = 1;
    return member;
}

STLeagueInfo LeagueRoadReedfolk()
{
    STLeagueInfo info;
    info.leagueId = kLeagueRoadReedfolk;
    info.name = u"Reedfolk";
    // A negative fund, to pin down how it is reported: the state line expects fund(0), not
    // fund(-5).
    info.amount = -5;
    // Wren is master only at first. The hand-over sent later makes it Rowan, and the state line
    // and the window are both checked after that.
    info.masterId = static_cast<int32_t>(kOtherPlayerId);
    info.masterName = kOtherPlayerName;
    info.notice = u"Gather at the ferry at dawn";
    return info;
}

// Builds a whole table, not a difference: positions not listed keep the record's defaults, and so
// do the allowances in rights. Each entry is used directly as an index into grade, so it must be a
// valid position.
STLeagueAuthInfo LeagueRoadAuthorityTable(std::initializer_list<size_t> changed)
{
    STLeagueAuthInfo auth;
    for (const size_t position : changed)
        auth.grade[position] = 0x10;
    return auth;
}

// The league the player joined, its members and everything the league's members are told.
void SendLeagueToRoad(Testing::ProtocolPeer& to)
{
    // The full league goes first because the messages after it build on it: they add to its member
    // list, rename its positions and replace its notice.
    STLeagueFullInfo full;
    full.info = LeagueRoadReedfolk();
    full.members = {LeagueRoadMember(kOtherPlayerId, kOtherPlayerName, 100), LeagueRoadMember(kCharacterId, kCharacterName, 0),
                    LeagueRoadMember(kLeagueRoadDag, u"Dag", 0)};
    // Eir's 12 and class 1 return in the applicant row as "12" and "Warrior", with id 80 as its
    // last argument.
    full.applicants = {STLeagueApplicantInfo{.leagueId = kLeagueRoadReedfolk, .charId = kLeagueRoadEir, .name = u"Eir",
                                             .value1 = 12, .value3 = kLeagueRoadWarriorClass}};
    full.tail = 255;
    to.Send(34, 7, Testing::PeerRecord(full));
    // Cai is left out of the full list above, so this message is what adds the fourth member and
    // gives "Cai joined Reedfolk."
    to.Send(34, 23, Testing::PeerRecord(LeagueRoadMember(kLeagueRoadCai, u"Cai", 0)));
    STLeagueMemberUpdateInfo update;
    update.charId = kLeagueRoadCai;
    update.online = 1;
    // Only Cai gets a level, so his window row shows 21 while the other three show 0.
    update.level = 21;
    update.name = u"Cai";
    to.Send(34, 34, Testing::PeerRecord(update));
    // Moves Cai from 0 to 4, which gives the Officer line and lifts his row above Wren and Dag,
    // who stay at 0.
    to.Send(34, 57, Testing::PeerRecord(STLeagueMemberPositionInfo{kLeagueRoadCai, 4, 0, 0}));
    // Positions 1 (without a name yet) and 4 change; the repeated table changes nothing.
    to.Send(34, 53, Testing::PeerRecord(LeagueRoadAuthorityTable({1, 4})));
    // The same table under another message number. The test searches for a second Officer line to
    // show that this one stays silent.
    to.Send(34, 50, Testing::PeerRecord(LeagueRoadAuthorityTable({1, 4})));
    // Comes after the tables, so position 1 still had no name when its authorities changed.
    // Messages 51 and 52 carry the same record, and both names must end up in
    // positions(Scout,Warden,).
    to.Send(34, 51, Testing::PeerRecord(STLeaguePositionNameInfo{1, u"Scout", 0, u""}));
    to.Send(34, 52, Testing::PeerRecord(STLeaguePositionNameInfo{2, u"Warden", 0, u""}));
    // Two notices under different message numbers, noon and then dusk. The state line expects
    // dusk, so the later one must replace the earlier.
    to.Send(34, 41, Testing::PeerRecord(STLeagueNoticeInfo{kLeagueRoadReedfolk, u"Gather at the ferry at noon", 7, 0}));
    to.Send(34, 54, Testing::PeerRecord(STLeagueNoticeInfo{kLeagueRoadReedfolk, u"Gather at the ferry at dusk", 8, 0}));
    to.Send(34, 71, Testing::PeerRecord(STLeagueRecruitNoticeInfo{kLeagueRoadReedfolk, u"Rowers wanted", 9, 0}));
    to.Send(34, 70, Testing::PeerFields().U32(kLeagueRoadReedfolk).U8(0));
    // Names league 32 while the player is in 31, so the player's league must still be called
    // Reedfolk afterwards.
    to.Send(34, 48, Testing::PeerRecord(STLeagueNameChangeInfo{kLeagueRoadSecond, u"Others", 0}));
    to.Send(34, 88, Testing::PeerRecord(STLeagueNameChangeInfo{kLeagueRoadReedfolk, u"Reedfolk", 0}));
    // 0x00020001 is 2 * 65536 + 1 = 131073, the card number in the state line.
    to.Send(34, 49, Testing::PeerRecord(STLeagueCardInfo{kLeagueRoadReedfolk, 0x00020001, 0, 0}));
    to.Send(34, 80, Testing::PeerFields().U32(0));
    // A card-change refusal whose code lies past 16 bits names no pop-up; cut, it would name pop-up 28090.
    to.Send(34, 80, Testing::PeerFields().U32(65536 + kLeagueRoadCutPopup));
    // The new master's name comes first and the old one's second. The league id is 0 in this
    // record and the next, and the hand-over is still expected to take effect.
    to.Send(34, 10, Testing::PeerRecord(STLeagueDelegateInfo{0, kCharacterName, kOtherPlayerName, 0}));
    to.Send(34, 73, Testing::PeerRecord(STLeagueDelegateInfo{0, kCharacterName, kOtherPlayerName, 0}));
    // The player's own plate shows the league the server names for it.
    to.Send(34, 68,
            Testing::PeerRecord(STLeagueAlertInfo{{static_cast<int32_t>(kCharacterId), kLeagueRoadReedfolk, 0}, u"Reedfolk"}));
    // One second short of a day. The expected text says 1 day, so the wait is rounded up; rounding
    // down would give 0.
    to.Send(34, 69, Testing::PeerFields().U64(86'399));
    to.Send(34, 55, Testing::PeerRecord(LeagueRoadInvitation(kLeagueRoadReedfolk, u"Reedfolk")));
    to.Send(34, 20, Testing::PeerRecord(STLeagueInviteAcceptInfo{}));
    // The last of the three numbers is 3 here and gives the line that Dag cannot answer now. The
    // player's own decline carries 0 in that place.
    to.Send(34, 21, Testing::PeerRecord(STLeagueInviteRejectInfo{u"Dag", {0, 0, 3}}));
    to.Send(34, 33, Testing::PeerFields().U8(0));
}

// Members go, then the player leaves, founds a league of its own and dissolves it.
void SendLeagueLeaving(Testing::ProtocolPeer& to)
{
    // Cai's row must be gone after this: the open window is expected to redraw its list with the
    // remaining three members.
    to.Send(34, 9, Testing::PeerFields().U32(kLeagueRoadCai));
    to.Send(34, 65, Testing::PeerFields().U32(0).U32(kLeagueRoadDag));
    to.Send(34, 40, Testing::PeerFields().U32(kLeagueRoadDag));
    // The player has to be out of Reedfolk before the founding below, since the client's state
    // holds one league at a time.
    to.Send(34, 39, Testing::PeerFields().U64(0));
    STLeagueInfo forge;
    forge.leagueId = kLeagueRoadForge;
    forge.name = u"Forge";
    forge.masterId = static_cast<int32_t>(kCharacterId);
    forge.masterName = kCharacterName;
    to.Send(34, 1, Testing::PeerRecord(STLeagueCreateInfo{forge, LeagueRoadMember(kCharacterId, kCharacterName, 100)}));
    // Neither this message nor the next carries a league name, so the "[Forge]" in the dissolving
    // line comes from what the client kept from the founding.
    to.Send(34, 2, Testing::PeerFields().U32(0));
    to.Send(34, 15);
}

class LeagueRoadTest : public Testing::OnlineRoad
{
protected:
    void SetUp() override
    {
        Serve(2);
    }
};

// The handlers form a chain driven by the client: its message 4/6 brings the invitations, its
// acceptance the league messages, its league chat a third invitation, and its decline the leaving.
// All of them must be registered before Play, which returns the finished run; the checks then read
// the recorded messages and the console text.
TEST_F(LeagueRoadTest, ThePlayerJoinsWrensLeagueByHerInvitationAndFollowsTheLeaguesMessages)
{
    // The second invitation comes before the first box is up: it is not kept and not answered.
    peer.OnMessage(4, 6,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       // Wren's own record goes out before the invitation made in her name.
                       to.Send(4, 17, Testing::PeerRecord(Testing::LoginRoad::OtherPlayer()));
                       to.Send(34, 19, Testing::PeerRecord(LeagueRoadInvitation(kLeagueRoadReedfolk, u"Reedfolk")));
                       // Sent straight after the first, from the same handler. Exactly one
                       // acceptance and one decline are expected in the whole run, so any answer
                       // to this invitation would break one of the two counts.
                       to.Send(34, 19, Testing::PeerRecord(LeagueRoadInvitation(kLeagueRoadSecond, u"Others")));
                   });
    peer.OnMessage(34, 20, [](const Testing::PeerMessage&, Testing::ProtocolPeer& to) { SendLeagueToRoad(to); });
    // Once in the league the player speaks in the league's chat and another invitation asks; the player declines
    // it, and the leaving follows.
    peer.OnMessage(7, 1,
                   [](const Testing::PeerMessage& message, Testing::ProtocolPeer& to)
                   {
                       STByteWTextInfo line;
                       // A record that cannot be read is dropped as well, so the third invitation
                       // never goes out on a half-read line.
                       if (!Testing::ReadPeerRecord(message, line) || line.kind != kLeagueRoadChatChannel) return;
                       to.Send(34, 19, Testing::PeerRecord(LeagueRoadInvitation(kLeagueRoadSecond, u"Others")));
                   });
    peer.OnMessage(34, 21, [](const Testing::PeerMessage&, Testing::ProtocolPeer& to) { SendLeagueLeaving(to); });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/league.txt"));
    const Testing::ConsoleOnFailure console{result};
    Testing::ExpectExit(result, 0);
    const std::string text = Testing::Console(result);

    const auto joined = peer.ReceivedOf(34, 20);
    // An assertion that stops the test, because front() on an empty list would be undefined.
    ASSERT_EQ(joined.size(), 1u) << "the box's first button joined once";
    STLeagueInviteAcceptInfo answer;
    ASSERT_TRUE(Testing::ReadPeerRecord(joined.front(), answer));
    EXPECT_EQ(static_cast<uint32_t>(answer.inviterId), kOtherPlayerId);
    EXPECT_EQ(answer.invitedId, kCharacterId);
    EXPECT_EQ(answer.name, kCharacterName);
    // 31 and not 32: the box still held the first invitation when its button was pressed.
    EXPECT_EQ(answer.leagueId, kLeagueRoadReedfolk);
    const auto declined = peer.ReceivedOf(34, 21);
    ASSERT_EQ(declined.size(), 1u) << "only the invitation the player declined is answered";
    STLeagueInviteRejectInfo decline;
    ASSERT_TRUE(Testing::ReadPeerRecord(declined.front(), decline));
    EXPECT_EQ(decline.name, kCharacterName);
    // Inviter, invited, then 0. The record has no league id, so only the count above shows that a
    // single invitation was declined.
    EXPECT_EQ(decline.values, (std::array<int32_t, 3>{static_cast<int32_t>(kOtherPlayerId),
                                                      static_cast<int32_t>(kCharacterId), 0}));

    for (const char* line :
         {"[chat] Welcome to Reedfolk!", "[chat] Cai joined Reedfolk.", "[chat] Cai is now Officer.",
          "[chat] The authorities of [Officer] have changed.", "[chat] The new position Warden has been named.",
          "[chat] The league notice has changed.", "[chat] Wren handed the league over to Rowan.",
          "[chat] Dag cannot answer a league invitation now.", "[chat] The league card has changed.",
          "[chat] Cai withdrew from the league.", "[chat] Dag left the league.",
          "[chat] You withdrew from Reedfolk.", "[chat] You founded the league [Forge].",
          "[chat] The league [Forge] has been dissolved.",
          "League>> in(1) id(31) name(Reedfolk) master(42:Rowan) fund(0) notice(Gather at the ferry at dusk) "
          "recruit(Rowers wanted) open(0) positions(Scout,Warden,) card(131073) "
          "members(42:Rowan:100,77:Wren:0,78:Cai:4,79:Dag:0)",
          "League>> in(0) id(0)"})
        EXPECT_TRUE(Testing::Contains(result, line)) << "missing: " << line;
    // Looks for a second occurrence, starting one character past the first. If the line were
    // missing altogether, npos + 1 would wrap to 0 and this would still pass; the loop above is
    // what proves the line appears once.
    EXPECT_EQ(text.find("[chat] The authorities of [Officer] have changed.",
                        text.find("[chat] The authorities of [Officer] have changed.") + 1),
              std::string::npos)
        << "the repeated table says nothing";
    EXPECT_NE(text.find("invitation(1) me42(31, Reedfolk, , )"), std::string::npos)
        << "the player's plate shows the league, and the declined invitation is still asking";
    EXPECT_NE(text.find("in 1 days."), std::string::npos) << "a founding refused for 86,399 s waits one day";
    for (const std::string& box : Testing::PrintedCalls(text, "GameContainer", "OpenMessageBox"))
        EXPECT_EQ(box.find(std::to_string(kLeagueRoadCutPopup)), std::string::npos)
            << "a result past 16 bits opened the pop-up of its low 16 bits: " << box;

    // The league window, opened by the league key, shows the league and its members, and follows them.
    const auto calls = [&text](const char* function) { return Testing::PrintedCalls(text, "GameContainer", function); };
    // The opening draws the header; its first update draws the experience (pending from the opening) and the level
    // (pending since the league was entered), each with the name and its percent.
    EXPECT_EQ(calls("SetName"), std::vector<std::string>(3, "SetName(u\"Reedfolk\", 0)"));
    // Guards the front() calls below and also pins a single drawing of the properties.
    ASSERT_EQ(calls("SetProperties").size(), 1u);
    EXPECT_EQ(calls("SetProperties").front().find("SetProperties(u\"1\", "), 0u) << "level 1";
    // The count reads 0 although four rows are drawn: it follows the league record's own figure,
    // which LeagueRoadReedfolk leaves unset, not the length of the member list.
    EXPECT_NE(calls("SetProperties").front().find("u\"Rowan\", u\"\", u\"0/30\")"), std::string::npos)
        << "the master after the hand-over, no vice master, the members against the level's limit";
    const std::vector<std::string> rows = calls("SetStaffList");
    const std::vector<std::string> opened = {
        "SetStaffList(u\"Rowan\", u\"0\", u\"\", u\"Master\", u\"\", u\"Online\", true, 42, false)",
        "SetStaffList(u\"Cai\", u\"21\", u\"\", u\"Officer\", u\"\", u\"Online\", true, 78, true)",
        "SetStaffList(u\"Wren\", u\"0\", u\"\", u\"Member\", u\"\", u\"Online\", true, 77, true)",
        "SetStaffList(u\"Dag\", u\"0\", u\"\", u\"Member\", u\"\", u\"Online\", true, 79, true)"};
    // At least, not exactly, four: later redraws append their rows to the same list. The check
    // also keeps the iterator range below within bounds.
    ASSERT_GE(rows.size(), opened.size());
    EXPECT_EQ(std::vector<std::string>(rows.begin(), rows.begin() + 4), opened)
        << "the master first, then the positions from the highest, each row the master's to manage but the own";
    // opened[1] is Cai. The redraw takes the next three calls, rows 4 to 6, hence the minimum of
    // 7.
    const std::vector<std::string> afterCai = {opened[0], opened[2], opened[3]};
    ASSERT_GE(rows.size(), 7u);
    EXPECT_EQ(std::vector<std::string>(rows.begin() + 4, rows.begin() + 7), afterCai)
        << "Cai's withdrawal redraws the open window's list";
    EXPECT_EQ(calls("SetList"), std::vector<std::string>{"SetList(u\"Eir\", u\"12\", u\"Warrior\", u\"\", 80)"})
        << "the applicant list the master opens names the applicant's class";
    // Position 3 never got a name, so the first text is empty; Warden and Scout follow for
    // positions 2 and 1.
    EXPECT_EQ(calls("SetLeagueMasterPopupTitleName"),
              std::vector<std::string>{"SetLeagueMasterPopupTitleName(u\"\", u\"Warden\", u\"Scout\", u\"Scout\", u\"Scout\")"})
        << "the master pop-up names positions 3, 2 and 1";
    EXPECT_EQ(calls("SetPublicToggleSetting"), std::vector<std::string>{"SetPublicToggleSetting(false)"})
        << "the league was closed to applications";
    // The tables sent here set no allowance for any position, so the pop-up shows 0.
    EXPECT_EQ(calls("SetLeagueMasterWithdrawal"), std::vector<std::string>{"SetLeagueMasterWithdrawal(0)"})
        << "the authority table starts at position 7";
}
} // namespace
