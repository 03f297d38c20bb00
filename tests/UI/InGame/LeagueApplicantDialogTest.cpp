// The league applicant list over its shipped movie: the time each application has left, the acceptance and the
// refusal after their confirmations with one request waiting at a time, the league at its member limit, and the
// character information asked for an applicant.
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/CLeagueManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Network/Records/LeagueRecords.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/UI/Character/AnotherInfoDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/League/LeagueApplicantDialog_cl.h"
#include "tests/Support/PeerRecord.h"
#include "tests/Support/PeerSocket.h"
#include "tests/Support/TableFiles.h"
#include "tests/UI/InGame/DialogFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
constexpr const char* kApplicantListRoot = LeagueApplicantDialog_cl::kRootClip;
// A fixed clock makes the time left exact: it counts down from 24 hours after the application.
constexpr int64_t kApplicantNow = 1'700'000'000;
constexpr int32_t kApplicantLeague = 31;
constexpr uint32_t kApplicantWren = 41;
constexpr uint32_t kApplicantCai = 42;

// SetUp builds a league of two with two applicants and opens the list. The tests click rows
// through the movie callbacks, answer the message box, and read the requests at the peer.
class LeagueApplicantDialogTest : public Testing::DialogFixture<LeagueApplicantDialog_cl>
{
protected:
    // The character information window has a movie of its own, which the last test needs when it
    // opens that window.
    void RegisterMoreMovies() override
    {
        movies.RegisterMovieScript("characterinfo.gfx", Testing::SampleMovie("characterinfo"));
    }
    void SetUp() override
    {
        DialogFixture::SetUp();
        Testing::WriteEmptyTables(root);
        // Three members at most, while the league below has value3 = 2: one place is free, so an
        // acceptance is possible until a test raises value3 to 3.
        Testing::WriteTable<tb_League_Info>(root, "tb_League_Info", {{.id = 1, .level = 3, .maxMembers = 3}});
        ASSERT_TRUE(GameTableManager::GetInstance()->LoadAll(Testing::TableRoot(root)));
        uiStrings = {{28193, u"{0} d"}, {28194, u"{0} h"}, {28195, u"{0} min"}};
        for (const uint16_t id : {21022, 21026, 21028})
            popups[id] = Testing::PopUpRow(id, 2, id);
        uiStrings[21022] = u"The league is full.";
        uiStrings[21026] = u"Accept {0}?";
        uiStrings[21028] = u"Refuse {0}?";
        uiText.Load();
        // The manager asks this function for the time and it reads the member on each call, so a
        // test moves the clock by setting now. It holds this fixture's address, so TearDown must
        // take it out again.
        leagues.SetServices({.serverTime = [this] { return now; }});
        STLeagueInfo info;
        info.leagueId = kApplicantLeague;
        info.flag2 = 3;
        info.value3 = 2;
        leagues.SetMyLeagueInfo(&info);
        // Applied three hours ago, so 24 - 3 = 21 hours are left. Both applicants are entered
        // before the list opens.
        Apply(kApplicantWren, u"Wren", kApplicantNow - 3 * 3'600);
        Apply(kApplicantCai, u"Cai", kApplicantNow - 60);
        ASSERT_TRUE(ConnectPeer());
        dialog = Open();
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(dialog->IsOpen());
    }
    // The manager is shared by the whole program, so applicants, league and services are reset
    // here or they would reach the next test.
    void TearDown() override
    {
        leagues.ClearApplicants();
        leagues.ResetLeagueInfo();
        leagues.SetServices({});
        DialogFixture::TearDown();
    }
    void Apply(uint32_t id, const char16_t* name, int64_t at)
    {
        STLeagueApplicantInfo applicant;
        applicant.leagueId = kApplicantLeague;
        applicant.charId = id;
        applicant.name = name;
        applicant.value1 = 24;
        // value2 is the time of the application, from which the time left is worked out; value1
        // comes back as the second column of the row.
        applicant.value2 = at;
        leagues.AddApplicant(&applicant);
    }
    void Click(const char* callback, uint32_t id)
    {
        ASSERT_TRUE(Container()->CallExternal(callback, {static_cast<int32_t>(id)})) << callback;
    }
    // Lists the ids of the boxes opened since a count taken earlier with
    // Calls("OpenMessageBox").size(). Argument 2 of such a call is the box id, argument 1 its
    // text.
    std::vector<std::string> BoxIds(size_t from) const
    {
        std::vector<std::string> ids;
        const auto boxes = Calls("OpenMessageBox");
        for (size_t i = from; i < boxes.size(); ++i)
            ids.push_back(boxes[i][2]);
        return ids;
    }
    std::vector<Testing::PeerMessage> Sent() { return Testing::SentBeforeMarker(socket, Peer()); }

    Testing::TempDir root;
    // Declared with its value, since the clock function given out in SetUp reads it.
    int64_t now = kApplicantNow;
    CLeagueManager& leagues = CLeagueManager::GetInstance();
    LeagueApplicantDialog_cl* dialog = nullptr;
};

// The largest unit that fits is shown, rounded down. With 23 h 59 min 30 s gone, 30 seconds are
// left and read "1 min", and an application 25 hours old, past its day, reads the same. A clock of
// 0 gives an empty text.
TEST_F(LeagueApplicantDialogTest, TheTimeLeftIsTheDaysElseHoursElseMinutesAtLeastOne)
{
    const struct
    {
        int64_t clock;
        // Negative means applied after the clock's time: at -2 days, 24 + 48 = 72 hours are left,
        // shown as "3 d".
        int64_t appliedAgo;
        std::u16string shown;
    } cases[] = {{kApplicantNow, 3 * 3'600, u"21 h"},
                 {kApplicantNow, 23 * 3'600 + 59 * 60 + 30, u"1 min"},
                 {kApplicantNow, 25 * 3'600, u"1 min"},
                 {kApplicantNow, -2 * 86'400, u"3 d"},
                 {0, 3 * 3'600, u""}};
    for (const auto& c : cases)
    {
        now = c.clock;
        EXPECT_EQ(LeagueApplicantDialog_cl::FormatTimeLeft(kApplicantNow - c.appliedAgo), c.shown) << c.appliedAgo;
    }
}

// Cai applied 60 seconds ago, so 23 h 59 min are left and the row says "23 h". The fifth column
// holds the character id, which the buttons send back.
TEST_F(LeagueApplicantDialogTest, TheListShowsEachApplicantInIdOrderWithItsTimeLeft)
{
    const auto rows = Calls(kApplicantListRoot, "SetList");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0][0], "Wren");
    EXPECT_EQ(rows[0][1], "24");
    EXPECT_EQ(rows[0][3], "21 h");
    EXPECT_EQ(rows[0][4], "41");
    EXPECT_EQ(rows[1][0], "Cai");
    EXPECT_EQ(rows[1][3], "23 h");
}

// Walks one dialog through its states: asked, confirmed and waiting, freed by a reopening, refused
// by the second button, then confirmed again and waiting.
TEST_F(LeagueApplicantDialogTest, AnAcceptanceWaitsForItsAnswerAndAnErrorReplyOrAReopenEndsTheWait)
{
    // Earlier boxes stay on record, so the count is taken before the click and BoxIds starts from
    // it.
    size_t before = Calls("OpenMessageBox").size();
    Click("onClickLeagueSupportConfirmBtn", kApplicantWren);
    EXPECT_EQ(BoxIds(before), std::vector<std::string>{"21026"});
    EXPECT_EQ(Calls("OpenMessageBox").back()[1], "Accept Wren?");
    EXPECT_TRUE(Sent().empty()) << "nothing before the confirmation";
    // The movie answers with the box id and the button's index; 0 is the first button, which
    // confirms.
    ASSERT_TRUE(Container()->CallExternal("onMessageBoxClick", {21026, 0}));
    auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Sub(), 24);
    STLeagueApplicantAcceptInfo accept;
    ASSERT_TRUE(Testing::ReadPeerRecord(sent[0], accept));
    EXPECT_EQ(accept.applicant, static_cast<int32_t>(kApplicantWren));
    EXPECT_EQ(accept.name, u"Wren");
    EXPECT_EQ(accept.leagueId, kApplicantLeague);
    EXPECT_TRUE(dialog->IsRequestPending());

    before = Calls("OpenMessageBox").size();
    // The other applicant is clicked on purpose: the wait holds for the whole list, not just for
    // the row that was accepted.
    for (const char* button :
         {"onClickLeagueSupportConfirmBtn", "onClickLeagueSupportCancelBtn", "onClickLeagueSupportInfoBtn"})
        Click(button, kApplicantCai);
    EXPECT_EQ(BoxIds(before), std::vector<std::string>{}) << "the rows wait for the answer";
    EXPECT_TRUE(Sent().empty());

    // The first toggle closes the open list, the second opens it again.
    panel->Toggle(LeagueApplicantDialog_cl::kDialogType, nullptr);
    panel->Toggle(LeagueApplicantDialog_cl::kDialogType, nullptr);
    PumpAndUpdate();
    EXPECT_FALSE(dialog->IsRequestPending()) << "a reopening lets the rows work again";
    Click("onClickLeagueSupportCancelBtn", kApplicantCai);
    EXPECT_EQ(Calls("OpenMessageBox").back()[1], "Refuse Cai?");
    ASSERT_TRUE(Container()->CallExternal("onMessageBoxClick", {21028, 1}));
    EXPECT_TRUE(Sent().empty()) << "the second button refuses nobody";
    // The declined box is gone, so the refusal has to be asked for anew before it can be
    // confirmed.
    Click("onClickLeagueSupportCancelBtn", kApplicantCai);
    ASSERT_TRUE(Container()->CallExternal("onMessageBoxClick", {21028, 0}));
    sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Sub(), 25);
    auto reader = sent[0].Reader();
    // A refusal carries the league's id and then the character's, 4 bytes each; swapping the two
    // reads would compare 42 with 31.
    EXPECT_EQ(reader.U32(), static_cast<uint32_t>(kApplicantLeague));
    EXPECT_EQ(reader.U32(), kApplicantCai);
    EXPECT_TRUE(dialog->IsRequestPending());
}

TEST_F(LeagueApplicantDialogTest, ALeagueAtItsMemberLimitAcceptsNobodyAndAGoneApplicantDoesNothing)
{
    // Now the member count equals the table's maxMembers of 3. The click brings the notice 21022
    // in place of the question 21026.
    leagues.EditMyLeague().value3 = 3;
    size_t before = Calls("OpenMessageBox").size();
    Click("onClickLeagueSupportConfirmBtn", kApplicantWren);
    EXPECT_EQ(BoxIds(before), std::vector<std::string>{"21022"});
    // There is room again, so the silence below comes from the unknown id 99 and not from a full
    // league.
    leagues.EditMyLeague().value3 = 2;
    before = Calls("OpenMessageBox").size();
    for (const char* button :
         {"onClickLeagueSupportConfirmBtn", "onClickLeagueSupportCancelBtn", "onClickLeagueSupportInfoBtn"})
        Click(button, 99);
    EXPECT_EQ(BoxIds(before), std::vector<std::string>{});
    EXPECT_TRUE(Sent().empty());
    EXPECT_FALSE(dialog->IsRequestPending());
}

// The list sends its request and keeps the name. The window is then opened by hand, as no reply
// comes from the peer, and a second click must send nothing.
TEST_F(LeagueApplicantDialogTest, TheCharacterInformationIsAskedOnceAndNotWhileItsWindowIsOpen)
{
    auto* sheet = FindDialog<AnotherInfoDialog_cl>();
    ASSERT_NE(sheet, nullptr);
    Click("onClickLeagueSupportInfoBtn", kApplicantCai);
    auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Main(), 3);
    EXPECT_EQ(sent[0].Sub(), 117);
    auto reader = sent[0].Reader();
    // The request is the character id, 42, followed by two bytes that are both 1.
    EXPECT_EQ(reader.U32(), kApplicantCai);
    EXPECT_EQ(reader.U8(), 1);
    EXPECT_EQ(reader.U8(), 1);
    EXPECT_EQ(dialog->GetRequestedName(), u"Cai");
    // The dialog must still count as waiting for the reply at this point, and the wait is taken
    // before the window opens.
    EXPECT_TRUE(dialog->TakeWaiting());
    panel->Toggle(AnotherInfoDialog_cl::kDialogType, nullptr);
    PumpAndUpdate();
    PumpAndUpdate();
    // Without an open window the last check would prove nothing about it, so the test stops here
    // if it did not open.
    ASSERT_TRUE(sheet->IsOpen());
    Click("onClickLeagueSupportInfoBtn", kApplicantCai);
    EXPECT_TRUE(Sent().empty()) << "the information window is open";
}
} // namespace
