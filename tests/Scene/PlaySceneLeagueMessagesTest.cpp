// The server's league messages in the play scene: the invitation and its answer, the whole league and its members,
// leaving, the master's hand-over, the authority table, positions, names, notices and the card, with the chat
// lines and pop-ups the player sees and the answers that go to the server.
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/CLeagueManager.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/Network/Records/LeagueRecords.h"
#include "GameClient/System/CGameServerTimeManager.h"
#include "GameClient/System/LeagueManagerServices.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/League/LeagueInventoryDialog_cl.h"
#include "GameClient/UI/League/LeagueManagerDialog_cl.h"
#include "tests/Scene/DeliverReceived.h"
#include "tests/Scene/PlaySceneFixture.h"
#include "tests/Support/UITextRows.h"
#include "GameClient/UI/Framework/TimedBoxEntry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Testing::Payload;
// Two ids, because a second message for the same league is a refresh while a different id means a
// change of league.
constexpr int32_t kLeagueId = 31;
constexpr int32_t kOtherLeagueId = 32;
constexpr uint32_t kLeagueInviterId = 77;
constexpr uint32_t kLeagueAvaId = 70;
constexpr uint32_t kLeagueBoId = 71;
// The server time set before each test. Last posts are given relative to it, so the expected
// cool-downs are exact.
constexpr int64_t kLeagueNow = 1'700'000'000;

// Delivers league messages and checks three things: the manager's state, the chat lines and boxes
// the player sees, and the requests that reach the test's peer. The real manager services are
// installed here, so time and options come from their own managers. The UI with its message boxes
// is created just for the tests that ask for it.
class PlaySceneLeagueMessagesTest : public Testing::PlaySceneFixture
{
protected:
    void SetUp() override
    {
        PlaySceneFixture::SetUp();
        // As at the program's start: a play scene's frame in an earlier test has shown its notice already.
        leagues.Reset();
        SetCurrentPanel(panel.GetPtr());
        InstallLeagueManagerServices();
        // With 0 an invitation gets through to the player; the test of the refusing option sets 1
        // and returns to 0 itself. TearDown leaves -1 behind.
        COptionManager::GetInstance().GetGameOption().m_iLeagueInviteRecv = 0;
        CGameServerTimeManager::GetInstance().SetServerTime(kLeagueNow);
        // The numbers in braces are filled with names, days or positions, so a test can compare a
        // whole line. 28157 and 28156 name the positions 4 and 5 when the league gives them no
        // name of its own; the ids run downwards as the positions go up.
        uiText.texts = {{900, u"League"},
                        {901, u"{0} asks you into {1}"},
                        {902, u"Yes"},
                        {903, u"No"},
                        {904, u"Wait {0} days"},
                        {905, u"{0} said no"},
                        {906, u"{0} free"},
                        {907, u"{0} taken"},
                        {28071, u"Read the league notice"},
                        {28107, u"Welcome to {0}"},
                        {28108, u"{0} joined {1}"},
                        {28119, u"{0} left the league"},
                        {28157, u"Officer"},
                        {28156, u"Veteran"},
                        {28066, u"Authorities of {0} changed"},
                        {28062, u"{0} is now {1}"},
                        {28063, u"{0} lost the position"},
                        {28072, u"The notice changed"},
                        {57038, u"{0} cannot be asked now"}};
        // Two buttons, Yes and No in this order, so button 0 accepts. The duration in the next
        // line makes it a timed box, which is why the test looks it up with FindTimedEntry.
        uiText.popups[21020] = Testing::PopUpRow(21020, 2, 901, 900, {902, 903});
        uiText.popups[21020].durationSeconds = 30;
        uiText.popups[57024] = Testing::PopUpRow(57024, 1, 904, 900, {902});
        uiText.popups[21021] = Testing::PopUpRow(21021, 1, 905, 900, {902});
        uiText.popups[21002] = Testing::PopUpRow(21002, 1, 906, 900, {902});
        uiText.popups[21003] = Testing::PopUpRow(21003, 1, 907, 900, {902});
        uiText.Load();
    }
    void TearDown() override
    {
        // Reset comes while the services are still installed; they are taken out afterwards so
        // that the singleton does not keep them for the next test.
        leagues.Reset();
        leagues.SetServices({});
        COptionManager::GetInstance().GetGameOption().m_iLeagueInviteRecv = -1;
        // Tests that never called MessageBoxes have created no UI, so there is nothing to take
        // down for them.
        if (messageBoxes) UIManager::GetInstance().Deinit();
        PlaySceneFixture::TearDown();
    }
    // Creates the UI and returns its message box. Call it before delivering a message whose box is
    // to be checked; the flag it sets makes TearDown remove the UI again.
    MessageBoxDialog_cl& MessageBoxes()
    {
        uiText.Load();
        UIManager& ui = UIManager::GetInstance();
        ui.CreateUI();
        ui.Init();
        messageBoxes = true;
        return *GetMessageBox();
    }
    // The id belongs to the player object that the base fixture provides, so it is asked for at
    // run time and cannot be a constant like the others.
    uint32_t Me() const { return static_cast<uint32_t>(player->GetObjectId()); }
    // The texts are the league, the invited player and the inviter. The four numbers are inviter,
    // invited player, league and result, with 0 for a valid invitation.
    STLeagueInviteInfo Invitation(int32_t leagueId, int32_t result = 0) const
    {
        return STLeagueInviteInfo{u"Reedfolk", u"Rowan", u"Ava",
                                  {static_cast<int32_t>(kLeagueInviterId), static_cast<int32_t>(Me()), leagueId, result}};
    }
    // value1 is the member's grade and value10 the time of the last board post. The cool-down is
    // taken from the local player's own entry.
    static STLeagueMemberInfo Member(uint32_t id, const char16_t* name, uint8_t grade, int64_t lastPost = 0)
    {
        STLeagueMemberInfo member;
        member.charId = id;
        member.name = name;
        member.value1 = grade;
        member.value10 = lastPost;
        return member;
    }
    // The league the player is in: Ava its master, Bo a member of grade 4.
    static STLeagueFullInfo League(int32_t leagueId, uint8_t greeting = 0)
    {
        // The position names stay empty and the player is not among the members. Tests that need
        // either add it before delivering the record.
        STLeagueFullInfo full;
        full.info.leagueId = leagueId;
        full.info.name = u"Reedfolk";
        full.info.masterId = static_cast<int32_t>(kLeagueAvaId);
        full.info.masterName = u"Ava";
        full.info.notice = u"Gather at dawn";
        full.members = {Member(kLeagueAvaId, u"Ava", CLeagueManager::kMasterGrade), Member(kLeagueBoId, u"Bo", 4)};
        // The last byte asks for the welcome line; any value but zero does so.
        full.tail = greeting;
        return full;
    }
    // Returns copies of the chat texts, oldest first, and an empty list when there is no chat
    // dialog. Tests compare the count before and after a message to show that it said nothing.
    static std::vector<std::u16string> Lines()
    {
        std::vector<std::u16string> texts;
        if (const ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>())
            for (const ChatMessageLine& line : chat->GetLines()) texts.push_back(line.text);
        return texts;
    }
    // The placeholder makes an empty chat fail a comparison with a readable text, where back() on
    // an empty vector would be undefined.
    static std::u16string LastLine()
    {
        const auto lines = Lines();
        return lines.empty() ? u"(none)" : lines.back();
    }
    CLeagueManager& leagues = CLeagueManager::GetInstance();
    Testing::UITextRows uiText;
    bool messageBoxes = false;
};

// The box's answer is the manager's; the road clicks the box itself.
TEST_F(PlaySceneLeagueMessagesTest, AnInvitationAsksOnceAndTheConfirmedAnswerJoinsWithTheInvitationsValues)
{
    MessageBoxDialog_cl& box = MessageBoxes();
    Payload(34, 19, Invitation(kLeagueId)).Deliver();
    ASSERT_TRUE(leagues.HasPendingInvitation());
    Payload(34, 19, Invitation(kOtherLeagueId)).Deliver();
    EXPECT_EQ(leagues.GetInvitationLeagueId(), static_cast<uint32_t>(kLeagueId)) << "a second invitation is ignored";
    // The message merely stores the invitation. The box is put up by the manager's next frame, so
    // the box can be checked only after Update.
    leagues.Update(0.016f);
    EXPECT_EQ(box.GetCurrentBoxId(), 21020);
    const TimedBoxEntry* asked = box.FindTimedEntry(21020);
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(asked->templateText, u"Ava asks you into Reedfolk");
    EXPECT_TRUE(leagues.IsInvitationBoxShown());
    EXPECT_TRUE(leagues.AnswerInvitation(0));
    // The answer travels over the connection to the peer, so it is pumped until it arrives before
    // its content is read.
    ASSERT_TRUE(Pump([&] { return !Peer().ReceivedOf(34, 20).empty(); }));
    EXPECT_EQ(CountRequests(34, 21), 0u);
    // The values come from the stored invitation. League 31 here also shows that the ignored
    // second invitation did not overwrite the first.
    Testing::PeerReader answer = Peer().ReceivedOf(34, 20).front().Reader();
    EXPECT_EQ(answer.U32(), kLeagueInviterId);
    EXPECT_EQ(answer.U32(), Me());
    EXPECT_EQ(answer.WStr(), u"Rowan");
    EXPECT_EQ(answer.U32(), static_cast<uint32_t>(kLeagueId));
    EXPECT_FALSE(leagues.HasPendingInvitation());
    EXPECT_TRUE(leagues.AnswerInvitation(1)) << "a second answer has nothing to send";
    // A third invitation is accepted to have a later request to wait for. Had the answer with
    // button 1 sent a refusal, it would have reached the peer before this second acceptance.
    Payload(34, 19, Invitation(kOtherLeagueId)).Deliver();
    EXPECT_TRUE(leagues.AnswerInvitation(0));
    ASSERT_TRUE(Pump([&] { return Peer().ReceivedOf(34, 20).size() == 2; }));
    EXPECT_EQ(CountRequests(34, 21), 0u) << "the second answer sent nothing";
}

TEST_F(PlaySceneLeagueMessagesTest, AnyOtherButtonDeclinesTheInvitation)
{
    // Button 1 is No; 2 and -1 are no button of a two-button box. All three have to send a refusal
    // and drop the invitation, so that the next round can be stored again.
    for (const int32_t button : {1, 2, -1})
    {
        SCOPED_TRACE(button);
        Payload(34, 19, Invitation(kLeagueId)).Deliver();
        ASSERT_TRUE(leagues.HasPendingInvitation());
        EXPECT_TRUE(leagues.AnswerInvitation(button));
        EXPECT_FALSE(leagues.HasPendingInvitation());
    }
    ASSERT_TRUE(Pump([&] { return Peer().ReceivedOf(34, 21).size() == 3; }));
    EXPECT_EQ(CountRequests(34, 20), 0u);
    // The refusal starts with the player's name, unlike the acceptance, where two ids come first.
    // The last number is 0, the value that the inviter's side shows as a pop-up.
    Testing::PeerReader reject = Peer().ReceivedOf(34, 21).front().Reader();
    EXPECT_EQ(reject.WStr(), u"Rowan");
    EXPECT_EQ(reject.U32(), kLeagueInviterId);
    EXPECT_EQ(reject.U32(), Me());
    EXPECT_EQ(reject.U32(), 0u);
}

TEST_F(PlaySceneLeagueMessagesTest, AnInvitationTheOptionRefusesIsDeclinedAtOnceAndOneForAnotherPlayerIsNotKept)
{
    COptionManager::GetInstance().GetGameOption().m_iLeagueInviteRecv = 1; // friends only; Ava is not one
    Payload(34, 19, Invitation(kLeagueId)).Deliver();
    // The refusal goes out without a frame of the manager and without an answer from the player.
    // It has the same fields as one given by button.
    ASSERT_TRUE(Pump([&] { return !Peer().ReceivedOf(34, 21).empty(); }));
    EXPECT_FALSE(leagues.HasPendingInvitation()) << "no box is shown";
    Testing::PeerReader refused = Peer().ReceivedOf(34, 21).front().Reader();
    EXPECT_EQ(refused.WStr(), u"Rowan");
    EXPECT_EQ(refused.U32(), kLeagueInviterId);
    EXPECT_EQ(refused.U32(), Me());
    EXPECT_EQ(refused.U32(), 0u);

    // Invitations are let through again, so the two dropped below are dropped for their own
    // content and not for the option.
    COptionManager::GetInstance().GetGameOption().m_iLeagueInviteRecv = 0;
    STLeagueInviteInfo elsewhere = Invitation(kLeagueId);
    // The second number is the invited player. One more than the own id is enough to make the
    // invitation somebody else's.
    elsewhere.values[1] = static_cast<int32_t>(Me() + 1);
    Payload(34, 19, elsewhere).Deliver();
    EXPECT_FALSE(leagues.HasPendingInvitation()) << "the invitation names another player";
    Payload(34, 19, Invitation(kLeagueId, 3)).Deliver();
    EXPECT_FALSE(leagues.HasPendingInvitation()) << "an invitation with a result is ignored";
}

TEST_F(PlaySceneLeagueMessagesTest, TheSameLeagueKeepsTheLeagueInventoryAndAnotherLeagueClearsIt)
{
    // The slot count comes from the row for the league's level. Without a row for level 1 the
    // league information would give the inventory window no slots to put an item into.
    characterTables->ReplaceTable("tb_League_Info",
                                  std::vector<tb_League_Info>{{.id = 1, .level = 1, .inventorySlotCount = 48}});
    LeagueInventoryDialog_cl* inventory = FindDialog<LeagueInventoryDialog_cl>();
    ASSERT_NE(inventory, nullptr);
    // Runs after the first league information, because the window gets its slots from that. It
    // adds one item and marks the contents as loaded, the two things a change of league has to
    // undo.
    const auto fillInventory = [inventory]
    {
        STItemInfo item;
        item.itemId = kWeaponItem;
        item.serverId = 900;
        inventory->AddItem(LeagueInventoryDialog_cl::kContainerKind, 0, item);
        inventory->MarkLoaded();
    };
    Payload(34, 7, League(kLeagueId)).Deliver();
    fillInventory();
    Payload(34, 7, League(kLeagueId)).Deliver();
    EXPECT_TRUE(inventory->IsLoaded()) << "a refresh of the same league keeps its inventory";
    EXPECT_NE(inventory->GetSlot(0), nullptr);
    Payload(34, 7, League(kOtherLeagueId)).Deliver();
    EXPECT_FALSE(inventory->IsLoaded()) << "another league clears it";
    EXPECT_EQ(inventory->GetSlot(0), nullptr);
    EXPECT_EQ(leagues.GetMyLeague().leagueId, kOtherLeagueId);
    // The members of the new league are there although the old league was cleared: clearing
    // happens before the new record is stored, not after it.
    ASSERT_NE(leagues.FindMember(kLeagueBoId), nullptr);
    EXPECT_EQ(leagues.FindMember(kLeagueBoId)->name, u"Bo");
}

TEST_F(PlaySceneLeagueMessagesTest, TheLeagueInformationGreetsOnlyWithItsGreetingByteAndTheNoticeLineComesAtTheFirstFrame)
{
    Payload(34, 7, League(kLeagueId, 0)).Deliver();
    EXPECT_TRUE(Lines().empty());
    // 255 is the highest value of the byte and would be negative if it were signed; it still
    // greets.
    Payload(34, 7, League(kLeagueId, 255)).Deliver();
    EXPECT_EQ(LastLine(), u"Welcome to Reedfolk");
    // The reminder to read the notice waits for the manager's frame, so it follows the welcome
    // line.
    leagues.Update(0.016f);
    EXPECT_EQ(LastLine(), u"Read the league notice");
    const size_t lines = Lines().size();
    // Neither another frame nor another league brings the reminder back. League 32 is sent with
    // greeting byte 0, so a welcome line cannot disturb the count.
    leagues.Update(0.016f);
    Payload(34, 7, League(kOtherLeagueId)).Deliver();
    leagues.Update(0.016f);
    EXPECT_EQ(Lines().size(), lines) << "once in a run of the program";
}

TEST_F(PlaySceneLeagueMessagesTest, TheLeagueInformationBringsItsApplicantsBoardAndHistoryNewestFirst)
{
    STLeagueFullInfo full = League(kLeagueId);
    STLeagueApplicantInfo applicant;
    applicant.leagueId = kLeagueId;
    applicant.charId = 77;
    applicant.name = u"Cai";
    // An application a day old or older is refused, so its time is taken from the manager's own
    // clock, which makes its age zero.
    applicant.value2 = leagues.ServerTime();
    full.applicants = {applicant};
    STLeagueBoardInfo post;
    post.value1 = 5;
    post.name = u"Ava";
    post.text = u"Gather at dawn";
    full.posts = {post};
    STLeagueRecordInfo older;
    older.value2 = 1;
    older.value3 = 100;
    older.name1 = u"Bo";
    // The two entries differ in their time alone, and the older one is sent first. An order kept
    // as received would put 100 at the front.
    STLeagueRecordInfo newer = older;
    newer.value3 = 200;
    full.records = {older, newer};
    Payload(34, 7, full).Deliver();
    EXPECT_NE(leagues.FindApplicant(77), nullptr);
    EXPECT_TRUE(leagues.HasNewApplicant());
    EXPECT_EQ(leagues.GetBoard().count(5), 1u);
    ASSERT_EQ(leagues.GetHistory().size(), 2u);
    EXPECT_EQ(leagues.GetHistory()[0].time, 200) << "newest first";
}

TEST_F(PlaySceneLeagueMessagesTest, TheLocalMembersLastBoardPostStartsTheCoolDownOverTheWholeElapsedTime)
{
    // The cool-down is 1,800 seconds less the time since the last post, kept between 0 and 1,800.
    // 600 seconds ago leaves 1,200, a post in the future leaves all of it, and 7,200 seconds ago
    // would give -5,400 and leaves 0.
    const struct
    {
        const char* name;
        int64_t lastPost;
        int64_t coolDown;
    } kCases[] = {{"600 s ago", kLeagueNow - 600, 1200},
                  {"from the future", kLeagueNow + 50, 1800},
                  {"long ago", kLeagueNow - 7200, 0},
                  // 2^32 + 100 s ago: its low word alone would read as 100 s and leave 1700.
                  {"beyond 32 bits", kLeagueNow - (int64_t{1} << 32) - 100, 0}};
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(c.name);
        STLeagueFullInfo full = League(kLeagueId);
        // The player's own entry is added under the own id; the posts of Ava and Bo must not
        // count. The league is the same in each case, so a refresh has to set the cool-down anew,
        // upwards as well as downwards.
        full.members.push_back(Member(Me(), u"Rowan", 0, c.lastPost));
        Payload(34, 7, full).Deliver();
        EXPECT_EQ(leagues.GetBoardCoolDown(), c.coolDown);
    }
}

TEST_F(PlaySceneLeagueMessagesTest, TheCoolDownCountsWholeSecondsOfTheFrameTimes)
{
    STLeagueFullInfo full = League(kLeagueId);
    // A post 1,797 seconds ago leaves 3 seconds, few enough to follow frame by frame.
    full.members.push_back(Member(Me(), u"Rowan", 0, kLeagueNow - 1797));
    Payload(34, 7, full).Deliver();
    ASSERT_EQ(leagues.GetBoardCoolDown(), 3);
    // Frame times are collected until they make whole seconds. 0.6 takes nothing off; 0.6 more
    // makes 1.2, so one second goes and 0.2 stays; 2.5 more makes 2.7, which takes the last two.
    leagues.Update(0.6f);
    EXPECT_EQ(leagues.GetBoardCoolDown(), 3);
    leagues.Update(0.6f);
    EXPECT_EQ(leagues.GetBoardCoolDown(), 2);
    leagues.Update(2.5f);
    EXPECT_EQ(leagues.GetBoardCoolDown(), 0);
}

// The play scene's frame runs the league manager's frame once: a second run counted the cool-down twice as fast.
TEST_F(PlaySceneLeagueMessagesTest, OnePlaySceneFrameCountsTheBoardCoolDownDownOnce)
{
    STLeagueFullInfo full = League(kLeagueId);
    full.members.push_back(Member(Me(), u"Rowan", 0, kLeagueNow - 600));
    Payload(34, 7, full).Deliver();
    ASSERT_EQ(leagues.GetBoardCoolDown(), 1200);
    // Goes through the scene and not through the manager's Update, so a second call anywhere in
    // the scene's frame would show as 1,198.
    scene.DoUpdateScene(1.0f);
    EXPECT_EQ(leagues.GetBoardCoolDown(), 1199);
}

TEST_F(PlaySceneLeagueMessagesTest, TheLeagueFundIsKeptBetweenZeroAndTheShownLimit)
{
    // The last amount that is kept as sent is 999,999,999; one more is already cut back to it. A
    // negative amount becomes 0.
    const struct
    {
        int64_t sent;
        int64_t kept;
    } kCases[] = {{-5, 0}, {999'999'999, 999'999'999}, {1'000'000'000, 999'999'999}, {1234, 1234}};
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(c.sent);
        STLeagueFullInfo full = League(kLeagueId);
        full.info.amount = c.sent;
        Payload(34, 7, full).Deliver();
        EXPECT_EQ(leagues.GetMyLeague().amount, c.kept);
    }
}

TEST_F(PlaySceneLeagueMessagesTest, AFoundingRefusalShowsTheWholeDaysToWaitAndNothingWithoutTime)
{
    MessageBoxDialog_cl& box = MessageBoxes();
    // The message carries the seconds left as an int64. A null text marks the cases without a box:
    // zero and negative times.
    const struct
    {
        int64_t seconds;
        const char* shown;
    } kCases[] = {{0, nullptr}, {-3, nullptr}, {86'399, "Wait 1 days"}, {172'800, "Wait 2 days"}};
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(c.seconds);
        Payload(34, 69).Put(c.seconds).Deliver();
        EXPECT_EQ(box.GetCurrentBoxId(), c.shown ? 57024 : 0);
        // Closed after each case, because 57024 left from the third would satisfy the check of the
        // fourth even if no new box came.
        box.RemoveCurrentMessageBox();
    }
}

TEST_F(PlaySceneLeagueMessagesTest, AnAuthorityChangeNamesTheChangedPositionsThatHaveAName)
{
    Payload(34, 7, League(kLeagueId)).Deliver(); // position names all empty
    // Sends the manager's current table back with one bit flipped for the given positions. The
    // manager finds the changes by comparing, so whatever is not listed must be equal to what it
    // holds.
    const auto change = [this](std::initializer_list<size_t> positions)
    {
        STLeagueAuthInfo auth;
        auth.grade = leagues.GetMyLeague().authGrade;
        auth.rights = leagues.GetMyLeague().authRights;
        for (const size_t position : positions)
            auth.grade[position] ^= 0x10;
        Payload(34, 53, auth).Deliver();
    };
    // Both positions change, but the line leaves out the one without a name. Position 4 has no
    // name from the league either and takes its text from the table.
    change({1, 4});
    EXPECT_EQ(LastLine(), u"Authorities of [Officer] changed") << "position 1 has no name";
    change({4, 5});
    EXPECT_EQ(LastLine(), u"Authorities of [Officer,Veteran] changed");
    const size_t lines = Lines().size();
    change({});
    EXPECT_EQ(Lines().size(), lines) << "the same table says nothing";
    // The flips follow each other: the first change takes position 4 from 0 to 0x10 and the second
    // takes it back to 0, while position 5 was flipped once.
    EXPECT_EQ(leagues.GetGradeRights(4), 0u) << "changed twice";
    EXPECT_EQ(leagues.GetGradeRights(5), 0x10u);
}

TEST_F(PlaySceneLeagueMessagesTest, AMemberLosingOrGettingAPositionIsTold)
{
    STLeagueFullInfo full = League(kLeagueId);
    // Names are stored from index 0 while grades count from 1, so index 2 is the name of grade 3.
    // An index mistaken for the grade would not give Warden below.
    full.info.positionNames[2] = u"Warden";
    full.members.push_back(Member(72, u"Cai", 3));
    Payload(34, 7, full).Deliver();
    // The second number is the new grade, and 0 means that the member holds no position any more.
    Payload(34, 57, STLeagueMemberPositionInfo{72, 0, 0, 0}).Deliver();
    EXPECT_EQ(LastLine(), u"Cai lost the position");
    Payload(34, 57, STLeagueMemberPositionInfo{72, 3, 0, 0}).Deliver();
    EXPECT_EQ(LastLine(), u"Cai is now Warden");
    const size_t lines = Lines().size();
    Payload(34, 57, STLeagueMemberPositionInfo{999, 3, 0, 0}).Deliver();
    EXPECT_EQ(Lines().size(), lines) << "nothing for a character that is not a member";
}

TEST_F(PlaySceneLeagueMessagesTest, MembersJoinAndLeaveWithTheirLines)
{
    const size_t before = Lines().size();
    // The player is in no league yet. The same member is sent again after joining, so the league
    // alone makes the difference.
    Payload(34, 23, Member(73, u"Dag", 0)).Deliver();
    EXPECT_EQ(Lines().size(), before) << "outside a league nobody joins and nothing is said";
    EXPECT_EQ(leagues.FindMember(73), nullptr);
    Payload(34, 7, League(kLeagueId)).Deliver();
    Payload(34, 23, Member(73, u"Dag", 0)).Deliver();
    EXPECT_EQ(LastLine(), u"Dag joined Reedfolk");
    ASSERT_NE(leagues.FindMember(73), nullptr);
    // The character that leaves is the second number. The line needs the member's name, so it has
    // to be read before the entry is removed; the repeated message finds no entry and stays
    // silent.
    Payload(34, 65).Put(int32_t{0}).Put(int32_t{73}).Deliver();
    EXPECT_EQ(LastLine(), u"Dag left the league");
    EXPECT_EQ(leagues.FindMember(73), nullptr);
    const size_t lines = Lines().size();
    Payload(34, 65).Put(int32_t{0}).Put(int32_t{73}).Deliver();
    EXPECT_EQ(Lines().size(), lines) << "a character that is not a member leaves no line";
}

TEST_F(PlaySceneLeagueMessagesTest, TheMastersHandOverAndTheMastersNewNameFollowTheMembers)
{
    Payload(34, 7, League(kLeagueId)).Deliver();
    // The first name is the new master and the second the old one. The message has no ids for
    // them, so the members are found by name and their grades exchanged for master and 0.
    Payload(34, 10, STLeagueDelegateInfo{0, u"Bo", u"Ava", 0}).Deliver();
    EXPECT_EQ(leagues.FindMember(kLeagueAvaId)->Grade(), 0);
    EXPECT_EQ(leagues.FindMember(kLeagueBoId)->Grade(), CLeagueManager::kMasterGrade);
    EXPECT_TRUE(leagues.IsLeagueMaster(kLeagueBoId));
    STLeagueMemberUpdateInfo update;
    // Bo is the master since the hand-over, so a new name has to reach the league's master name as
    // well as the member. The level 30 is stored in the member's value9.
    update.charId = kLeagueBoId;
    update.online = 1;
    update.level = 30;
    update.name = u"Boris";
    Payload(34, 34, update).Deliver();
    EXPECT_EQ(leagues.GetMyLeague().masterName, u"Boris");
    EXPECT_EQ(leagues.FindMember(kLeagueBoId)->value9, 30);
}

TEST_F(PlaySceneLeagueMessagesTest, LeavingTheLeagueByAKickClearsItAndAKickOutsideALeagueDoesNothing)
{
    // The message has no content, so the manager's own state decides. Without a league not even a
    // chat line may appear.
    Payload(34, 15).Deliver();
    EXPECT_TRUE(Lines().empty());
    Payload(34, 7, League(kLeagueId)).Deliver();
    Payload(34, 15).Deliver();
    EXPECT_FALSE(leagues.IsInLeague());
    EXPECT_EQ(leagues.FindMember(kLeagueBoId), nullptr);
}

TEST_F(PlaySceneLeagueMessagesTest, TheNameCheckAsksWithTheNameTypedInTheFoundingDialog)
{
    MessageBoxDialog_cl& box = MessageBoxes();
    LeagueManagerDialog_cl* founding = FindDialog<LeagueManagerDialog_cl>();
    ASSERT_NE(founding, nullptr);
    // The answer holds a single byte and not the name that was checked, so the text for the box is
    // taken from the dialog's input.
    founding->SetTypedName(u"Reedfolk");
    // 1 means that the name is taken, 0 that it is free. The first box is not closed, yet the
    // second becomes the current one.
    Payload(34, 33).Put(uint8_t{1}).Deliver();
    EXPECT_EQ(box.GetCurrentBoxId(), 21003);
    Payload(34, 33).Put(uint8_t{0}).Deliver();
    EXPECT_EQ(box.GetCurrentBoxId(), 21002);
}

TEST_F(PlaySceneLeagueMessagesTest, TheNoticeChangesInTheLeagueAndTheLineComesAlsoOutsideOne)
{
    // Without a league there is no notice to replace, but the player is told all the same. The
    // third value is stored as the league's value6 when the change is accepted.
    Payload(34, 54, STLeagueNoticeInfo{0, u"Outside", 5, 0}).Deliver();
    EXPECT_EQ(LastLine(), u"The notice changed");
    Payload(34, 7, League(kLeagueId)).Deliver();
    Payload(34, 41, STLeagueNoticeInfo{0, u"Meet at noon", 6, 0}).Deliver();
    EXPECT_EQ(leagues.GetMyLeague().notice, u"Meet at noon");
    EXPECT_EQ(leagues.GetMyLeague().value6, 6);
    // The last number is the result. With 3 the text must stay as it was after the accepted
    // change.
    Payload(34, 41, STLeagueNoticeInfo{0, u"Refused", 7, 3}).Deliver();
    EXPECT_EQ(leagues.GetMyLeague().notice, u"Meet at noon") << "a refused change is ignored";
}

TEST_F(PlaySceneLeagueMessagesTest, ARefusedInvitationIsAPopUpForTheOptionAndAChatLineOtherwise)
{
    MessageBoxDialog_cl& box = MessageBoxes();
    // The third number is the reason. 3 gives a chat line and no box; 0, the value this client
    // sends itself when it declines, gives the pop-up.
    Payload(34, 21, STLeagueInviteRejectInfo{u"Wren", {1, 2, 3}}).Deliver();
    EXPECT_EQ(LastLine(), u"Wren cannot be asked now");
    EXPECT_NE(box.GetCurrentBoxId(), 21021);
    Payload(34, 21, STLeagueInviteRejectInfo{u"Wren", {1, 2, 0}}).Deliver();
    EXPECT_EQ(box.GetCurrentBoxId(), 21021);
}
} // namespace
