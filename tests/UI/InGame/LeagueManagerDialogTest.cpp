// The league NPC's management window and the entrust window over their shipped movies: the founding flow with the
// name's length and character tests on both name paths, the dissolving flow with its typed confirmation, the
// hand-over from the entrust window's choice, and the three requests going out only from the last page of their
// own job with the NPC that serves the window.
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/World/CNpc.h"
#include "GameClient/Manager/CLeagueManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Network/Records/LeagueRecords.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/League/LeagueEntrustDialog_cl.h"
#include "GameClient/UI/League/LeagueManagerDialog_cl.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/LocalPlayer.h"
#include "tests/Support/PeerRecord.h"
#include "tests/Support/PeerSocket.h"
#include "tests/UI/InGame/DialogFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Args = std::vector<std::vector<std::string>>;
constexpr const char* kManagerRoot = LeagueManagerDialog_cl::kRootClip;
constexpr const char* kEntrustListRoot = LeagueEntrustDialog_cl::kRootClip;
// The object id is what the requests carry, as the founding test reads back. The row number below
// picks the NPC's table row when SetUp creates it.
constexpr uint32_t kKeeperObject = 9100;
constexpr uint32_t kKeeperRow = 410;
// This is also the local player's character id, so Join makes the player the league's master.
constexpr uint32_t kManagingMaster = 7;
constexpr int32_t kManagedLeague = 31;

Testing::CharacterTableRows LeagueKeeperRows()
{
    Testing::CharacterTableRows rows;
    rows.npcs = {Testing::NpcRow(kKeeperRow)};
    return rows;
}

// Drives the window through the callbacks its movie would call and reads the results in two
// places: the calls made back into the movie (pages, titles, boxes) and the messages that reached
// the peer.
class LeagueManagerDialogTest : public Testing::DialogFixture<LeagueManagerDialog_cl>
{
protected:
    void RegisterMoreMovies() override
    {
        movies.RegisterMovieScript("leagueentrust.gfx", Testing::SampleMovie("leagueentrust"));
    }
    void SetUp() override
    {
        // The assignment below replaces the string table as a whole, so the pop-up texts are added
        // after it. Load comes last, when the tables it reads are filled.
        DialogFixture::SetUp();
        uiStrings = {{28000, u"Found a league"}, {28025, u"Dissolve"}, {28045, u"Hand over"},
                     {28048, u"Confirm hand-over"}, {49600, u"Notice"}, {49620, u"That name may not be used."},
                     {28175, u"Master"},            {28190, u"Member"}};
        for (const uint16_t id : {21007, 21008, 21037, 21038, 21039})
        {
            // Row and text share one number, so a box that shows "popup 21008" comes from row
            // 21008. The ids are plain digits, which makes the char by char widening below sound.
            popups[id] = Testing::PopUpRow(id, 2, id);
            const std::string digits = std::to_string(id);
            uiStrings[id] = u"popup " + std::u16string(digits.begin(), digits.end());
        }
        uiText.Load();
        npc = objects.CreateNpc(hkvVec3(), kKeeperObject, kKeeperRow, "Keeper");
        ASSERT_NE(npc, nullptr);
        ASSERT_TRUE(ConnectPeer());
        dialog = Dialog();
        ASSERT_NE(dialog, nullptr);
    }
    void TearDown() override
    {
        // The league manager is a single instance that outlives the fixture, so a league joined
        // here would still be there for the next test.
        leagues.ResetLeagueInfo();
        objects.DeleteAll();
        objects.DestroyMyPlayer();
        DialogFixture::TearDown();
    }
    // The player, master of "Reedfolk", with the members given beside him.
    void Join(std::vector<std::pair<uint32_t, std::u16string>> others)
    {
        STLeagueInfo info;
        info.leagueId = kManagedLeague;
        info.name = u"Reedfolk";
        // Counted before the player is put in front of the list, hence the one added: with Wren as
        // the only other member this is 2.
        info.value3 = static_cast<int16_t>(others.size() + 1);
        info.masterId = static_cast<int32_t>(kManagingMaster);
        info.masterName = u"Rowan";
        leagues.SetMyLeagueInfo(&info);
        others.insert(others.begin(), {kManagingMaster, u"Rowan"});
        for (const auto& [id, name] : others)
        {
            STLeagueMemberInfo member;
            member.charId = id;
            member.name = name;
            // Only the player gets the master's grade; everyone passed in stays at grade 0.
            member.value1 = id == kManagingMaster ? CLeagueManager::kMasterGrade : 0;
            member.value9 = 25;
            leagues.SetMembers(&member);
        }
    }
    // The job is set before the window opens because it decides the first page: 0 for founding, 3
    // for dissolving, 8 for a hand-over. Toggle also closes an open window, so call this with the
    // window closed.
    void OpenIn(LeagueManagerMode mode, CNpc* by)
    {
        dialog->SetMode(mode);
        panel->Toggle(LeagueManagerDialog_cl::kDialogType, by);
        PumpAndUpdate();
        PumpAndUpdate();
    }
    void Click(const char* callback, const std::vector<ScaleformScriptArg>& args = {})
    {
        // A failed ASSERT leaves just this helper and the test body runs on, so a callback the
        // container does not know may show up again as later failures.
        ASSERT_TRUE(Container()->CallExternal(callback, args)) << callback;
    }
    void Button(int32_t button, const char* text = nullptr)
    {
        // A null text leaves the second argument out, while an empty string is still passed. The
        // length test needs that difference to type an empty name with button 1.
        if (text)
            Click("onClickLeagueManagementBtn", {button, text});
        else
            Click("onClickLeagueManagementBtn", {button});
    }
    // Ids of the boxes opened since the caller counted them: take the size of
    // Calls("OpenMessageBox") before a step and pass it here. The id is the call's third argument,
    // and a box with a plain text instead of a pop-up row shows "-1".
    std::vector<std::string> BoxIds(size_t from) const
    {
        std::vector<std::string> ids;
        const auto boxes = Calls("OpenMessageBox");
        for (size_t i = from; i < boxes.size(); ++i)
            ids.push_back(boxes[i][2]);
        return ids;
    }
    // Needs a page to have been shown already, since back() on an empty list is undefined. Call it
    // after OpenIn.
    std::string LastPage() const { return Calls(kManagerRoot, "SetType").back()[0]; }
    // Takes the messages as well as reading them: a second call returns what went out since the
    // first. The founding test relies on this when it finds one message after the name check and
    // again one after the creation.
    std::vector<Testing::PeerMessage> Sent() { return Testing::SentBeforeMarker(socket, Peer()); }

    // Members are built in this order and destroyed in reverse, so the tables are there before the
    // objects and outlive them, and the player is made in a manager that already exists.
    const Testing::CharacterTables tables{LeagueKeeperRows()};
    CObjectMng objects;
    CMyPlayer& player = Testing::MakeLocalPlayer(objects, kManagingMaster, "Rowan");
    CLeagueManager& leagues = CLeagueManager::GetInstance();
    CNpc* npc = nullptr;
    LeagueManagerDialog_cl* dialog = nullptr;
};

TEST_F(LeagueManagerDialogTest, FoundingChecksTheNameAndSendsItFromTheLastPageWithTheNpc)
{
    OpenIn(kLeagueManagerFound, npc);
    ASSERT_TRUE(dialog->IsOpen());
    EXPECT_EQ(Calls(kManagerRoot, "SetType"), (Args{{"0"}}));
    EXPECT_EQ(Calls(kManagerRoot, "SetTitle"), (Args{{"Found a league"}}));
    EXPECT_EQ(Calls(kManagerRoot, "SetCreatedLeagueText").size(), 1u);
    // The field's own limit matches the longest name the code accepts, but it does not stand in
    // for the length check, which a later test reaches by calling the callback with seventeen
    // letters.
    VScaleformValue limit;
    ASSERT_TRUE(Container()->GetVariable(std::string(kManagerRoot) + ".mc1.inputTxt.maxChars", limit));
    EXPECT_EQ(limit.GetInt(), 16);
    // Opening marks the NPC as busy with a dialog; closing has to take the mark away again, which
    // the end of this test checks.
    EXPECT_TRUE(npc->HasServiceFlag(CNpc::kServiceDialogOpened));

    Button(0);
    Button(2);
    EXPECT_TRUE(Sent().empty()) << "no league goes out before its name was checked and confirmed";
    // Thirteen characters, so the length is fine and the space alone is what gets the name
    // refused.
    Click("onClickLeagueNameCheckBtn", {"Marsh Wardens"});
    EXPECT_EQ(BoxIds(0), std::vector<std::string>{"-1"}) << "a name with a space gets the name box";
    Click("onClickLeagueNameCheckBtn", {"Reedwardens"});
    auto sent = Sent();
    // One message for two clicks also shows that the spaced name was not sent to the server.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Sub(), 33);
    EXPECT_EQ(dialog->GetTypedName(), u"Reedwardens");
    dialog->SetNameConfirmed(true); // the player confirmed the server's "free"
    Button(1, "Reedwardens");
    EXPECT_EQ(LastPage(), "2");
    EXPECT_EQ(Calls(kManagerRoot, "SetCreatedLeagueName"), (Args{{"Reedwardens", "Rowan"}}));
    Button(0);
    EXPECT_EQ(LastPage(), "2") << "the founding pages end at 2";
    Button(2);
    sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Main(), 34);
    EXPECT_EQ(sent[0].Sub(), 1);
    STLeagueCreateRequest create;
    ASSERT_TRUE(Testing::ReadPeerRecord(sent[0], create));
    EXPECT_EQ(create.name, u"Reedwardens");
    // The first value is the object id of the NPC the window was opened by; the other two stay
    // zero.
    EXPECT_EQ(create.values, (std::array<int32_t, 3>{static_cast<int32_t>(kKeeperObject), 0, 0}));

    Click("onClickLeagueCreatedBackBtn");
    EXPECT_FALSE(dialog->IsNameConfirmed()) << "stepping back forgets the check";
    EXPECT_EQ(LastPage(), "1");
    // The second Toggle closes the window. Closing drops the job too, so the next opening needs
    // SetMode again.
    panel->Toggle(LeagueManagerDialog_cl::kDialogType, nullptr);
    EXPECT_FALSE(npc->HasServiceFlag(CNpc::kServiceDialogOpened));
    EXPECT_EQ(dialog->GetMode(), kLeagueManagerNone);
}

TEST_F(LeagueManagerDialogTest, ANameHasOneToSixteenCharactersOnBothPaths)
{
    OpenIn(kLeagueManagerFound, npc);
    // The names sit right at the limits: 16 letters pass, 17 get box 21038 and none at all gets
    // 21039.
    const struct
    {
        const char* name;
        const char* box; // none: the check goes out
    } cases[] = {{"Sixteencharsname", nullptr}, {"Seventeencharname", "21038"}, {"", "21039"}};
    for (const auto& c : cases)
    {
        size_t before = Calls("OpenMessageBox").size();
        Click("onClickLeagueNameCheckBtn", {c.name});
        const auto sent = Sent();
        if (c.box)
        {
            EXPECT_EQ(BoxIds(before), std::vector<std::string>{c.box}) << c.name;
            EXPECT_TRUE(sent.empty()) << c.name;
        }
        else
        {
            EXPECT_EQ(BoxIds(before), std::vector<std::string>{}) << c.name;
            ASSERT_EQ(sent.size(), 1u) << c.name;
            EXPECT_EQ(sent[0].Sub(), 33);
        }
        // Counted again so that the boxes of the name check are not mixed with those of button 1,
        // which runs its own length test on the text it is given.
        before = Calls("OpenMessageBox").size();
        Button(1, c.name);
        EXPECT_EQ(BoxIds(before), std::vector<std::string>{c.box ? c.box : "21037"})
            << "button 1: " << c.name << " (a passing name not confirmed free gets 21037)";
    }
}

TEST_F(LeagueManagerDialogTest, ASecondNameThroughButtonOneForgetsTheCheckAndASpacedOneChangesNothing)
{
    OpenIn(kLeagueManagerFound, npc);
    Click("onClickLeagueNameCheckBtn", {"Reedfolk"});
    dialog->SetNameConfirmed(true);
    size_t before = Calls("OpenMessageBox").size();
    // The refusal comes before anything is stored, so the earlier name and its confirmation both
    // survive.
    Button(1, "Reed folk");
    EXPECT_EQ(BoxIds(before), std::vector<std::string>{"-1"});
    EXPECT_EQ(Calls("OpenMessageBox").back()[1], "That name may not be used.");
    EXPECT_EQ(dialog->GetTypedName(), u"Reedfolk");
    EXPECT_TRUE(dialog->IsNameConfirmed());
    before = Calls("OpenMessageBox").size();
    // "Otters" passes the length and character tests and replaces "Reedfolk". The confirmation
    // belonged to the old name, so it is dropped and box 21037 asks for a check.
    Button(1, "Otters");
    EXPECT_EQ(BoxIds(before), std::vector<std::string>{"21037"});
    EXPECT_FALSE(dialog->IsNameConfirmed());
}

TEST_F(LeagueManagerDialogTest, DissolvingWantsTheExactNameTypedAndSendsFromItsLastPageOnly)
{
    // With the player as the last member the members-left check lets button 3 through. From there
    // the pages run 3, 4, 5, 6: button 3, the typed name, button 4, and button 5 sends from page
    // 6.
    Join({});
    OpenIn(kLeagueManagerDissolve, npc);
    EXPECT_EQ(LastPage(), "3");
    EXPECT_EQ(Calls(kManagerRoot, "SetTitle"), (Args{{"Dissolve"}}));
    Button(5);
    EXPECT_TRUE(Sent().empty()) << "button 5 without the typed-name page sends nothing";
    Button(3);
    EXPECT_EQ(LastPage(), "4");
    size_t before = Calls("OpenMessageBox").size();
    // Differs from "Reedfolk" in the case of one letter, which is enough to be refused.
    Click("onClickLeagueDeleteCheckBtn", {"reedfolk"});
    EXPECT_EQ(BoxIds(before), std::vector<std::string>{"21008"});
    EXPECT_EQ(LastPage(), "4");
    const size_t clears = Calls(kManagerRoot, "ClearInputText").size();
    // Answering the refusal box empties both the movie's input field and the name the window kept,
    // so the player starts over on the same page.
    ASSERT_TRUE(Container()->CallExternal("onMessageBoxClick", {21008, 0}));
    EXPECT_EQ(Calls(kManagerRoot, "ClearInputText").size(), clears + 1);
    EXPECT_EQ(dialog->GetTypedName(), u"");
    Click("onClickLeagueDeleteCheckBtn", {"Reedfolk"});
    EXPECT_EQ(LastPage(), "5");
    // The right name alone does not send: page 5 still waits for button 4.
    Button(5);
    EXPECT_TRUE(Sent().empty());
    Button(4);
    EXPECT_EQ(LastPage(), "6");
    EXPECT_EQ(Calls(kManagerRoot, "SetDeleteLeagueName"), (Args{{"Reedfolk", "Rowan"}}));
    Button(4);
    EXPECT_EQ(LastPage(), "6");
    Button(5);
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Sub(), 2);
    // The dissolving request begins with the NPC's object id.
    EXPECT_EQ(sent[0].Reader().U32(), kKeeperObject);
}

TEST_F(LeagueManagerDialogTest, ALeagueWithMembersLeftCannotBeDissolvedAndStrayButtonsDoNothing)
{
    Join({{20, u"Wren"}});
    OpenIn(kLeagueManagerDissolve, npc);
    const size_t before = Calls("OpenMessageBox").size();
    Button(3);
    EXPECT_EQ(BoxIds(before), std::vector<std::string>{"21007"});
    EXPECT_EQ(LastPage(), "3");
    // Counting the page calls catches a stray button that shows the same page again, which a look
    // at the last page would miss.
    const size_t types = Calls(kManagerRoot, "SetType").size();
    for (const int32_t stray : {8, 9, -1})
        Button(stray);
    EXPECT_EQ(Calls(kManagerRoot, "SetType").size(), types);
    EXPECT_TRUE(Sent().empty());
}

// The movie may report any button on any page: a request goes out only once its job has passed the members-left
// check, the typed name and its confirming button (dissolving) or the hand-over's confirmation.
TEST_F(LeagueManagerDialogTest, DissolvingAndHandingOverGoOutOnlyFromTheirConfirmedFlowNotFromButtonWalks)
{
    // Steps below 100 are button numbers; these two values lie outside them and stand for the
    // callbacks that are not buttons.
    constexpr int32_t kTypeName = 100; // the league's name typed on the typed-name page
    constexpr int32_t kBack = 101;     // the back button
    // Each refused walk leaves out or misplaces one condition of a job. The walks that do send use
    // the same set-up, so a refusal comes from the steps and not from a missing target or NPC.
    const struct
    {
        const char* walk;
        LeagueManagerMode mode;
        bool memberLeft;
        std::vector<int32_t> steps;
        int32_t sent; // the sub command that goes out, 0 for none
    } walks[] = {
        {"button 4 alone up to the last page", kLeagueManagerDissolve, false, {4, 4, 4, 5}, 0},
        {"past a member left", kLeagueManagerDissolve, true, {3, 4, 4, 4, 5}, 0},
        {"without the typed name", kLeagueManagerDissolve, false, {3, 4, 4, 5}, 0},
        {"button 3 again instead of the name", kLeagueManagerDissolve, false, {3, 3, 3, 4, 5}, 0},
        {"the name typed before the members-left check", kLeagueManagerDissolve, false, {kTypeName, 3, 4, 5}, 0},
        {"without the confirming button", kLeagueManagerDissolve, false, {3, kTypeName, 5}, 0},
        {"in order", kLeagueManagerDissolve, false, {3, kTypeName, 4, 5}, 2},
        {"hand-over at once", kLeagueManagerHandOver, true, {7}, 0},
        {"hand-over stepped back from", kLeagueManagerHandOver, true, {6, kBack, 7}, 0},
        {"hand-over confirmed", kLeagueManagerHandOver, true, {6, 7}, 10},
        {"hand-over confirmed again after a step back", kLeagueManagerHandOver, true, {6, kBack, 6, 7}, 10},
        {"hand-over buttons while dissolving", kLeagueManagerDissolve, true, {6, 7}, 0},
    };
    for (const auto& walk : walks)
    {
        // Members are added one at a time, so without the reset Wren from an earlier walk would
        // still count as a member left in the next one.
        leagues.ResetLeagueInfo();
        if (walk.memberLeft)
            Join({{20, u"Wren"}});
        else
            Join({});
        dialog->SetEntrustTarget(20);
        // A window left open by the walk before has to be closed first, or the Toggle in OpenIn
        // would close it instead of opening it.
        if (dialog->IsOpen()) panel->Toggle(LeagueManagerDialog_cl::kDialogType, nullptr);
        OpenIn(walk.mode, npc);
        ASSERT_TRUE(dialog->IsOpen()) << walk.walk;
        for (const int32_t step : walk.steps)
        {
            if (step == kTypeName)
                Click("onClickLeagueDeleteCheckBtn", {"Reedfolk"});
            else if (step == kBack)
                Click("onClickLeagueCreatedBackBtn");
            else
                Button(step);
        }
        // Read after every walk, also where nothing is expected, so that no message is carried
        // over into the next one.
        const auto sent = Sent();
        if (walk.sent == 0)
        {
            EXPECT_TRUE(sent.empty()) << walk.walk;
            continue;
        }
        ASSERT_EQ(sent.size(), 1u) << walk.walk;
        EXPECT_EQ(sent[0].Main(), 34) << walk.walk;
        EXPECT_EQ(sent[0].Sub(), walk.sent) << walk.walk;
    }
}

// A name counts as checked only for the name the server's answer was about.
TEST_F(LeagueManagerDialogTest, AFoundingNameCheckedAfterAnotherWasFoundFreeIsNotTakenAsChecked)
{
    OpenIn(kLeagueManagerFound, npc);
    Button(0);
    Click("onClickLeagueNameCheckBtn", {"Reedwardens"});
    // Gives the answer together with the name it was about. Checking "Otterfolk" afterwards
    // changes the typed name, and the answer for "Reedwardens" no longer counts.
    dialog->SetNameConfirmed(true, u"Reedwardens");
    Click("onClickLeagueNameCheckBtn", {"Otterfolk"});
    EXPECT_EQ(dialog->GetTypedName(), u"Otterfolk");
    const size_t before = Calls("OpenMessageBox").size();
    Button(1, "Otterfolk");
    EXPECT_EQ(BoxIds(before), std::vector<std::string>{"21037"}) << "the server has not answered for this name";
    Button(2);
    auto sent = Sent();
    // Nothing was taken from the peer before this, so both checks are here, and button 2 would
    // have added a third message had it founded the league.
    ASSERT_EQ(sent.size(), 2u) << "the two name checks only";
    EXPECT_EQ(sent[1].Sub(), 33);
    dialog->SetNameConfirmed(true, u"Otterfolk");
    Button(1, "Otterfolk");
    EXPECT_EQ(LastPage(), "2");
    Button(2);
    sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Sub(), 1);
}

TEST_F(LeagueManagerDialogTest, TheBackButtonOnTheFirstPageShowsPageMinusOne)
{
    OpenIn(kLeagueManagerFound, npc);
    // Back shows the page one lower: 2 became 1 in the founding test, and 0 becomes -1 here.
    Click("onClickLeagueCreatedBackBtn");
    EXPECT_EQ(LastPage(), "-1");
}

TEST_F(LeagueManagerDialogTest, OpeningWithoutAJobClosesAgainAndWithoutAnNpcNothingIsSent)
{
    // The window has closed itself by the time OpenIn returns, so the second OpenIn below opens it
    // rather than closing it.
    OpenIn(kLeagueManagerNone, npc);
    EXPECT_FALSE(dialog->IsOpen());
    Join({{20, u"Wren"}});
    dialog->SetEntrustTarget(20);
    OpenIn(kLeagueManagerHandOver, nullptr);
    ASSERT_TRUE(dialog->IsOpen());
    Button(7);
    EXPECT_TRUE(Sent().empty()) << "no NPC serves the window";
}

TEST_F(LeagueManagerDialogTest, TheEntrustListShowsEveryMemberButTheMasterAndItsChoiceOpensTheHandOver)
{
    // Given out of id order and with one name twice, so both the sorting (20, 25, 30) and the
    // choice between equal names can be seen.
    Join({{30, u"Wren"}, {20, u"Cai"}, {25, u"Wren"}});
    auto* entrust = FindDialog<LeagueEntrustDialog_cl>();
    ASSERT_NE(entrust, nullptr);
    panel->Toggle(LeagueEntrustDialog_cl::kDialogType, npc);
    PumpAndUpdate();
    PumpAndUpdate();
    ASSERT_TRUE(entrust->IsOpen());
    EXPECT_EQ(entrust->GetServiceNpcId(), kKeeperObject);
    EXPECT_EQ(Calls(kEntrustListRoot, "SetText").size(), 1u);
    VScaleformValue rows;
    ASSERT_TRUE(Container()->GetVariable(std::string(kEntrustListRoot) + ".MemberList.dataProvider", rows));
    ASSERT_EQ(rows.GetArraySize(), 3u) << "the master is not listed";
    std::vector<std::u16string> names;
    for (uint32_t i = 0; i < rows.GetArraySize(); ++i)
    {
        VScaleformValue row;
        VScaleformValue name;
        ASSERT_TRUE(rows.GetElement(i, row));
        ASSERT_TRUE(row.GetMember("txt0", name));
        names.push_back(name.GetStringW());
    }
    EXPECT_EQ(names, (std::vector<std::u16string>{u"Cai", u"Wren", u"Wren"})) << "in character id order";
    VScaleformValue rowCount;
    ASSERT_TRUE(Container()->GetVariable(std::string(kEntrustListRoot) + ".MemberList.rowCount", rowCount));
    EXPECT_EQ(rowCount.GetInt(), 3) << "the list's eight rows lowered to the three members";

    // The movie reports just the name, which fits members 25 and 30. The window has to turn it
    // into one id itself, then set the job and open the management window with its own NPC.
    Click("onClickLeagueEntrustConfirm", {"Wren"});
    PumpAndUpdate();
    PumpAndUpdate();
    EXPECT_FALSE(entrust->IsOpen());
    ASSERT_TRUE(dialog->IsOpen());
    EXPECT_EQ(dialog->GetEntrustTarget(), 25u) << "of two equal names, the lower id";
    EXPECT_EQ(LastPage(), "8");
    EXPECT_EQ(Calls(kManagerRoot, "SetEntrustLeagueMessage").back()[5], "Rowan");
    EXPECT_EQ(Calls(kManagerRoot, "SetEntrustLeagueMessage").back()[6], "Wren");
    // Button 6 confirms without leaving page 8, so the changed title is the visible sign of it.
    // Button 7 sends once this has happened.
    Button(6);
    EXPECT_EQ(LastPage(), "8");
    EXPECT_EQ(Calls(kManagerRoot, "SetTitle").back(), std::vector<std::string>{"Confirm hand-over"});
    Button(7);
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Sub(), 10);
    // Each read moves the reader on, so these lines must keep the order of the fields: league 31,
    // NPC 9100, new master 25.
    auto reader = sent[0].Reader();
    EXPECT_EQ(reader.U32(), static_cast<uint32_t>(kManagedLeague));
    EXPECT_EQ(reader.U32(), kKeeperObject);
    EXPECT_EQ(reader.U32(), 25u);
}

TEST_F(LeagueManagerDialogTest, AMemberWhoIsNotTheMasterGetsNoRowsAndAnUnknownNameDoesNothing)
{
    Join({{20, u"Cai"}});
    // The league's masterId still names the player, so the empty list comes from his grade as a
    // member.
    leagues.FindMember(kManagingMaster)->value1 = 4;
    panel->Toggle(LeagueEntrustDialog_cl::kDialogType, npc);
    PumpAndUpdate();
    PumpAndUpdate();
    VScaleformValue rows;
    // The result is not checked because the list may have been given no rows at all; an undefined
    // value counts as empty below.
    Container()->GetVariable(std::string(kEntrustListRoot) + ".MemberList.dataProvider", rows);
    EXPECT_TRUE(rows.IsUndefined() || rows.GetArraySize() == 0u);
    Click("onClickLeagueEntrustConfirm", {"Nobody"});
    EXPECT_FALSE(dialog->IsOpen());
}
} // namespace
