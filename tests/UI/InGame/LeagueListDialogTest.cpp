// The league list over its shipped movie: its captions, the rows in either order with the members against the
// limit of each level, one list or search request waiting at a time, the
// search field's length by what it looks for, the reset that asks whatever waits, the application's refusals and
// confirmation, and another league's information opened anew with the chosen league.
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/World/CNpc.h"
#include "GameClient/Manager/CLeagueManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Network/Records/LeagueRecords.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/League/AnotherLeagueInfoDialog_cl.h"
#include "GameClient/UI/League/LeagueListDialog_cl.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/LocalPlayer.h"
#include "tests/Support/PeerRecord.h"
#include "tests/Support/PeerSocket.h"
#include "tests/Support/TableFiles.h"
#include "tests/UI/InGame/DialogFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using ListArgs = std::vector<std::vector<std::string>>;
// The recorded calls are kept apart by clip: captions come under the root, rows and the column
// captions under the list clip, and the other league's window has a root of its own.
constexpr const char* kListRoot = LeagueListDialog_cl::kRootClip;
constexpr const char* kListRows = LeagueListDialog_cl::kListClip;
constexpr const char* kInformation = AnotherLeagueInfoDialog_cl::kRootClip;

// Opens the list on three leagues already received and a connected peer. Each test clicks through
// the movie's callbacks and compares the calls made to the clips and the requests that reached the
// peer.
class LeagueListDialogTest : public Testing::DialogFixture<LeagueListDialog_cl>
{
protected:
    // Choosing a league's information opens a second window with its own movie, which has to be
    // registered along with the list's.
    void RegisterMoreMovies() override
    {
        movies.RegisterMovieScript("leagueinformation.gfx", Testing::SampleMovie("leagueinformation"));
    }
    void SetUp() override
    {
        DialogFixture::SetUp();
        // Empty tables come first, then the few with rows are written over them, and LoadAll reads
        // the whole set. Writing the empty ones later would wipe the rows.
        Testing::WriteEmptyTables(root);
        // The member limit is looked up by level: 30 at level 3 and 40 at level 5. Level 1 has no
        // row on purpose, as one test depends on a limit of 0.
        Testing::WriteTable<tb_League_Info>(
            root, "tb_League_Info", {{.id = 1, .level = 3, .maxMembers = 30}, {.id = 2, .level = 5, .maxMembers = 40}});
        tb_League_Mark symbol{};
        symbol.id = 51;
        symbol.name = u"reed";
        tb_League_Mark background{};
        background.id = 52;
        background.f2 = 1;
        background.name = u"marsh";
        Testing::WriteTable<tb_League_Mark>(root, "tb_League_Mark", {symbol, background});
        ASSERT_TRUE(GameTableManager::GetInstance()->LoadAll(Testing::TableRoot(root)));
        uiStrings = {{49970, u"{0}/{1}"}, {28171, u"By founding"}, {28172, u"By level"}, {28174, u"League name"},
                     {28175, u"Master"},  {28001, u"Leagues"},     {28176, u"Search"}};
        for (const uint16_t popup : {21022, 21023, 21024})
            popups[popup] = Testing::PopUpRow(popup, 2, popup);
        uiStrings[21022] = u"Full.";
        uiStrings[21023] = u"Apply to {0}?";
        uiStrings[21024] = u"Not possible.";
        uiText.Load();
        // Ids 9 and 4 at level 3, 7 at level 5 (full at 40), arriving out of order.
        for (const STLeagueListEntry& entry :
             {Listed(9, u"Heron", 3, 12), Listed(7, u"Otter", 5, 40), Listed(4, u"Reedfolk", 3, 29)})
            leagues.ReceiveLeagueList(&entry);
        ASSERT_TRUE(ConnectPeer());
        list = Open();
        ASSERT_NE(list, nullptr);
        ASSERT_TRUE(list->IsOpen());
    }
    // The manager is a singleton, so the list, the applications and the league information are
    // cleared here; otherwise they would be there for the next test.
    void TearDown() override
    {
        leagues.ClearLeagueList();
        leagues.ClearAppliedLeagues();
        leagues.ResetLeagueInfo();
        DialogFixture::TearDown();
    }
    // Fills an entry with the fields the rows use: value1 is the member count and value2 the
    // level. value3 packs both marks, the symbol in the low 16 bits (0x0033 is 51) and the
    // background in the high ones (0x0034 is 52).
    static STLeagueListEntry Listed(int32_t id, const char16_t* name, uint8_t level, int32_t members)
    {
        STLeagueListEntry entry;
        entry.leagueId = id;
        entry.name = name;
        entry.value2 = level;
        entry.value1 = members;
        entry.value3 = 0x00340033; // symbol 51, background 52
        entry.text1 = u"Ava";
        entry.introduction = u"Rowers wanted";
        return entry;
    }
    // The ASSERT leaves just this helper when the callback fails; the calling test runs on and
    // fails at its next check.
    void Click(const char* callback, const std::vector<ScaleformScriptArg>& args = {})
    {
        ASSERT_TRUE(Container()->CallExternal(callback, args)) << callback;
    }
    std::vector<std::string> RowNames(size_t from) const
    {
        std::vector<std::string> names;
        for (const auto& row : Calls(kListRows, "SetList", from))
            names.push_back(row[0]);
        return names;
    }
    std::vector<Testing::PeerMessage> Sent() { return Testing::SentBeforeMarker(socket, Peer()); }
    // Reads a member of the search field from the running movie. Numbers come back as whole-number
    // text, so the length limit and the content can be compared in the same way.
    std::string SearchField(const char* member) const
    {
        VScaleformValue value;
        DialogMovie()->GetVariable(std::string(kListRoot) + ".inputtxt." + member, value);
        return value.IsNumber() ? std::to_string(value.GetInt()) : value.GetString();
    }

    Testing::TempDir root;
    CLeagueManager& leagues = CLeagueManager::GetInstance();
    LeagueListDialog_cl* list = nullptr;
};

TEST_F(LeagueListDialogTest, TheCaptionsAndTheRowsInIdOrderComeWithTheFirstOpening)
{
    EXPECT_EQ(Calls(kListRoot, "SetText"), (ListArgs{{"Leagues", "", "Search"}}));
    EXPECT_EQ(Calls(kListRows, "SetText").size(), 1u);
    // The leagues arrived as 9, 7, 4 and are drawn by id as 4, 7, 9. The limit comes from the
    // level's row, so the two leagues of level 3 show 30 and Otter shows 40/40.
    EXPECT_EQ(Calls(kListRows, "SetList"), (ListArgs{{"Reedfolk", "", "Ava", "", "29/30", "4", "true"},
                                                     {"Otter", "", "Ava", "", "40/40", "7", "true"},
                                                     {"Heron", "", "Ava", "", "12/30", "9", "true"}}));
    EXPECT_EQ(list->GetListKind(), 0);
    EXPECT_EQ(list->GetSearchCriterion(), 0);
    EXPECT_EQ(SearchField("maxChars"), "16");
}

TEST_F(LeagueListDialogTest, ByLevelTheHighestComesFirstAndEqualLevelsKeepTheirIdOrder)
{
    // Kind 1 sorts by level: Otter at 5 first, then ids 4 and 9, both at 3, in id order. Kinds 2
    // and -1 have no order of their own; the list is still cleared but gets no rows.
    const struct
    {
        int32_t kind;
        std::vector<std::string> names;
    } cases[] = {{1, {"Otter", "Reedfolk", "Heron"}}, {0, {"Reedfolk", "Otter", "Heron"}}, {2, {}}, {-1, {}}};
    for (const auto& c : cases)
    {
        list->SetListKind(c.kind);
        const size_t before = CallCount(kListRows);
        list->RefreshList();
        EXPECT_EQ(Calls(kListRows, "setListClear", before).size(), 1u);
        EXPECT_EQ(RowNames(before), c.names) << c.kind;
    }
}

TEST_F(LeagueListDialogTest, OneRequestWaitsAtATimeButTheResetAsksWhateverWaits)
{
    // The search goes out under sub number 32 with the league name in the first text, and the
    // window is then waiting for its answer.
    Click("onClickLeagueRankingSearchBtn", {"Heron"});
    auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Sub(), 32);
    STLeagueSearchRequest search;
    ASSERT_TRUE(Testing::ReadPeerRecord(sent[0], search));
    EXPECT_EQ(search.kind, 0);
    EXPECT_EQ(search.text1, u"Heron");
    EXPECT_EQ(search.text2, u"");
    EXPECT_TRUE(list->IsRequestPending());

    // Both clicks would ask the server but are held back by the waiting search. The chosen kind is
    // stored all the same, so the next list request can use it.
    Click("onClickLeagueRankingSearchBtn", {"Otter"});
    Click("onLeagueRankingSearchDropdownMenuChange0", {1});
    EXPECT_TRUE(Sent().empty()) << "the search waits for its answer";
    EXPECT_EQ(list->GetListKind(), 1) << "the kind chosen meanwhile is kept";
    // The reset passes the waiting check and puts the kind back to 0 before it asks, so the
    // request under sub number 3 carries 0 and not the 1 chosen just before.
    Click("onClickLeagueRankingResetBtn");
    sent = Sent();
    ASSERT_EQ(sent.size(), 1u) << "the reset asks whatever waits";
    EXPECT_EQ(sent[0].Sub(), 3);
    EXPECT_EQ(sent[0].Reader().U8(), 0);
    EXPECT_EQ(list->GetListKind(), 0);

    // The answer has come.
    list->SetRequestPending(false);
    // The second dropdown sets what is searched for. A master's name may have 12 characters and a
    // league name 16, so the limit changes and the text typed for the other criterion is cleared.
    Click("onLeagueRankingSearchDropdownMenuChange1", {1});
    EXPECT_EQ(SearchField("maxChars"), "12");
    EXPECT_EQ(SearchField("text"), "");
    Click("onClickLeagueRankingSearchBtn", {"Ava"});
    sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_TRUE(Testing::ReadPeerRecord(sent[0], search));
    EXPECT_EQ(search.kind, 1);
    // The record is the one that held "Heron" before, so an empty first text shows it was filled
    // anew from this message.
    EXPECT_EQ(search.text1, u"");
    EXPECT_EQ(search.text2, u"Ava") << "a master's name goes into the second text";
}

TEST_F(LeagueListDialogTest, AnEmptySearchAsksForTheListOfTheChosenKind)
{
    // Choosing the kind sends nothing by itself: the single request below comes from the search
    // button, and it carries this kind as its one byte.
    list->SetListKind(1);
    Click("onClickLeagueRankingSearchBtn", {""});
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Sub(), 3);
    EXPECT_EQ(sent[0].Reader().U8(), 1);
    EXPECT_TRUE(list->IsRequestPending());
}

TEST_F(LeagueListDialogTest, AnApplicationIsRefusedForAFullLeagueAndConfirmedForOneWithRoom)
{
    // The application needs a local player, which the fixture does not create, so this test brings
    // its own.
    CObjectMng objects;
    Testing::MakeLocalPlayer(objects, 42, "Rowan");
    // Otter has 40 of 40 and is full. Reedfolk has 29 of 30, one below its limit, and still asks
    // for confirmation. 99 is not in the list, so there is no league to name.
    const struct
    {
        int32_t league;
        const char* box;
        const char* text;
    } cases[] = {{7, "21022", "Full."}, {4, "21023", "Apply to Reedfolk?"}, {99, "21024", "Not possible."}};
    for (const auto& c : cases)
    {
        const size_t before = Calls("OpenMessageBox").size();
        Click("onLeagueRankingListSupportClick", {c.league});
        const auto boxes = Calls("OpenMessageBox");
        ASSERT_EQ(boxes.size(), before + 1) << c.league;
        EXPECT_EQ(boxes.back()[2], c.box);
        EXPECT_EQ(boxes.back()[1], c.text);
        // Each box gets the same button 0, but it sends the application just for the confirmation
        // 21023; on the two refusals it does no more than answer the box.
        ASSERT_TRUE(Container()->CallExternal("onMessageBoxClick", {std::stoi(c.box), 0}));
        const auto sent = Sent();
        if (std::string(c.box) != "21023")
        {
            EXPECT_TRUE(sent.empty()) << c.league;
            continue;
        }
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].Sub(), 5);
        EXPECT_EQ(sent[0].Reader().U32(), 4u);
    }
}

TEST_F(LeagueListDialogTest, AnotherLeaguesInformationOpensAnewWithTheChosenLeague)
{
    // The information window is not open yet, so it gets two updates before it is looked at. The
    // later click on league 7 finds it open and draws at once.
    Click("onLeagueRankingListinfoClick", {9});
    PumpAndUpdate();
    PumpAndUpdate();
    auto* information = FindDialog<AnotherLeagueInfoDialog_cl>();
    ASSERT_NE(information, nullptr);
    ASSERT_TRUE(information->IsOpen());
    EXPECT_EQ(Calls(kInformation, "SetInfo").back(), (std::vector<std::string>{"Heron", "Ava", "", "", "", "12/30"}));
    // The file names come from the mark table: id 51 gives "reed.png" and 52 gives "marsh.png".
    EXPECT_EQ(Calls(kInformation, "SetIcon").back(), (std::vector<std::string>{"reed.png", "marsh.png"}));
    EXPECT_EQ(Calls(kInformation, "SetRecruitDesc").back(), (std::vector<std::string>{"Rowers wanted"}));
    EXPECT_EQ(Calls(kInformation, "SetText").size(), 1u);

    Click("onLeagueRankingListinfoClick", {7});
    EXPECT_TRUE(information->IsOpen());
    EXPECT_EQ(Calls(kInformation, "SetInfo").back(), (std::vector<std::string>{"Otter", "Ava", "", "", "", "40/40"}));
    EXPECT_EQ(Calls(kInformation, "SetText").size(), 1u) << "the captions go in at the first opening only";
    Click("onLeagueRankingListinfoClick", {99});
    EXPECT_EQ(information->GetShownLeague().name, u"Otter") << "a league no longer listed changes nothing";

    // The list was opened in SetUp, so this toggle closes it, and the information window that
    // depends on it has to close too.
    panel->Toggle(LeagueListDialog_cl::kDialogType, nullptr);
    EXPECT_FALSE(list->IsOpen());
    EXPECT_FALSE(information->IsOpen()) << "closing the list closes the information";
}

TEST_F(LeagueListDialogTest, BeforeAnyChoiceTheInformationShowsTheEmptyRecord)
{
    auto* information = FindDialog<AnotherLeagueInfoDialog_cl>();
    ASSERT_NE(information, nullptr);
    // Opens the window directly and not through a row, so no league has been chosen. The empty
    // record finds no limit and no marks: the members read "0/0" and the icon names are empty,
    // without a lone ".png".
    panel->Toggle(AnotherLeagueInfoDialog_cl::kDialogType, nullptr);
    PumpAndUpdate();
    PumpAndUpdate();
    EXPECT_EQ(Calls(kInformation, "SetInfo").back(), (std::vector<std::string>{"", "", "", "", "", "0/0"}))
        << "level 1 has no row here";
    EXPECT_EQ(Calls(kInformation, "SetIcon").back(), (std::vector<std::string>{"", ""}));
}

TEST_F(LeagueListDialogTest, TheLeagueNpcServesTheListWhileItIsOpen)
{
    // SetUp has already loaded the tables without an NPC, so the new row counts only after a
    // second LoadAll. The texts are loaded again after it as well.
    Testing::WriteTable<tb_NPC>(root, "tb_NPC", {Testing::NpcRow(1)});
    Testing::WriteCharacterParts(root);
    ASSERT_TRUE(GameTableManager::GetInstance()->LoadAll(Testing::TableRoot(root)));
    uiText.Load();
    CObjectMng objects;
    CNpc* npc = objects.CreateNpc(hkvVec3(), 900, 1, "Guide");
    ASSERT_NE(npc, nullptr);
    // The list is open from SetUp. It is closed first so that the NPC id is in place before the
    // opening that follows, since opening is what marks the NPC as serving this dialog and closing
    // is what takes the mark off.
    panel->Toggle(LeagueListDialog_cl::kDialogType, nullptr);
    list->SetServiceNpcId(900);
    panel->Toggle(LeagueListDialog_cl::kDialogType, nullptr);
    ASSERT_TRUE(list->IsOpen());
    EXPECT_EQ(npc->GetServiceType(), LeagueListDialog_cl::kDialogType);
    EXPECT_TRUE(npc->HasServiceFlag(CNpc::kServiceDialogOpened));
    panel->Toggle(LeagueListDialog_cl::kDialogType, nullptr);
    EXPECT_FALSE(npc->HasServiceFlag(CNpc::kServiceDialogOpened));
    EXPECT_EQ(list->GetServiceNpcId(), 900u) << "the id stays for the next list";
    objects.DeleteAll();
}
} // namespace
