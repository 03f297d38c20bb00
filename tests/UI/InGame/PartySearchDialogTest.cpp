// The party board over the shipped "partysearch" movie: the level filter's first values, the checks of a new
// posting with the posting sent, the recruit button's four cases, the rows of both list clips, the portal labels,
// the district's portals a posting or a registration may name, the first touch of the movie, the enter key over a
// pop-up, applying and Reset.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/CParty.h"
#include "GameClient/Manager/CPartyMatchingManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Network/Records/PartyRecords.h"
#include "GameClient/System/PartyMatchingHost.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/MakeToModeRecords.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/Map/MiniMapControl_cl.h"
#include "GameClient/UI/Party/PartySearchDialog_cl.h"
#include "Platform/GamePlugin/VEventBox.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"
#include "tests/Support/LocalPlayer.h"
#include "tests/Support/PeerSocket.h"
#include "tests/Support/TableFiles.h"
#include "tests/UI/InGame/DialogFixture.h"

// A namespace of its own: the unity build compiles this file beside the other party tests.
namespace PartySearchDialogTests
{
using Args = std::vector<std::vector<std::string>>;
constexpr const char* kClip = PartySearchDialog_cl::kRootClip;
// The same id serves as the local player, the party leader and the player's own row in the waiting
// list, so the board recognises them as one.
constexpr uint32_t kMyId = 42;

// The district's portals by the one maze each leads to that matters, for a player of level 30.
struct BoardPortal
{
    uint16_t id;
    // The index in the portal row's maze array where this maze's id is put. If it is not 0, the
    // first slot gets a maze of kind 5, so the search must look beyond slot 0.
    size_t slot;
    // Kinds 0, 2 and 8 make a portal eligible; 5 and 9 do not.
    uint8_t mazeKind;
    // The portal is listed while this is not above the player's level; equal is enough.
    uint8_t requiredLevel;
    // This number must have no influence on the list. It is 99 for a portal that is listed and 1
    // for one whose required level is too high, so a check that reads it in place of the required
    // level gets both wrong.
    uint8_t mazeNumber;
};
constexpr uint8_t kPlayerLevel = 30;
// The ids are not in ascending order here, so the expected list also proves that the board sorts
// them.
constexpr BoardPortal kDistrictPortals[] = {
    {317, 0, 8, 30, 99}, // listed: kind 8 at the player's own level; its number is above the level
    {315, 0, 2, 12, 1},  // listed: kind 2
    {314, 0, 5, 1, 1},   // only an open field
    {313, 2, 0, 20, 1},  // listed: kind 0 behind a field in the first slot
    {316, 0, 8, 31, 1},  // kind 8 above the player's level; its number is below
    {318, 1, 9, 1, 1},   // kind 9
};

// The fixture shares several process-wide objects with other tests: the matching manager, the
// party, the tables, the event boxes and the dialog's play scene query. What a test puts into them
// has to be taken out again in TearDown.
class PartySearchDialogTest : public Testing::DialogFixture<PartySearchDialog_cl>
{
protected:
    // The base fixture calls this hook during its own set-up, so the tables and texts are ready
    // before a test opens the board.
    void RegisterMoreMovies() override
    {
        // Empty tables come first; the two filled ones written below then take the place of their
        // empty versions. The other way round the rows would be lost.
        Testing::WriteEmptyTables(root);
        tb_Maze_Portal portal{};
        portal.id = 301;
        portal.nameTextId = 4301;
        // Together with an id that has no row at all, the two portals give three cases for a name:
        // 301 has a text, 302 has a row but no text, and 999 has no row. The board shows them
        // differently.
        tb_Maze_Portal unnamed{};
        unnamed.id = 302;
        unnamed.nameTextId = 4399; // no text
        std::vector<tb_Maze_Portal> portals{portal, unnamed};
        std::vector<tb_Maze_Info> mazes;
        for (const BoardPortal& gate : kDistrictPortals)
        {
            tb_Maze_Portal row{};
            row.id = gate.id;
            tb_Maze_Info maze{};
            // Ten times the portal's id keeps the maze ids apart and leaves room for the extra
            // maze at id + 1: portal 313 gets the mazes 3130 and 3131.
            maze.id = static_cast<uint16_t>(gate.id * 10);
            maze.kind = gate.mazeKind;
            maze.requiredLevel = gate.requiredLevel; // the maze's required level
            maze.f16_17[0] = gate.mazeNumber;
            mazes.push_back(maze);
            // For portal 313 the first slot ends up with maze 3131, the second stays 0 and the
            // third holds 3130. The board must pass over both an unsuitable maze and an empty slot
            // to find it.
            row.f7_27[gate.slot] = maze.id;
            if (gate.slot != 0)
            {
                // A maze of a kind the board does not seek parties for stands before it.
                tb_Maze_Info other{};
                other.id = static_cast<uint16_t>(maze.id + 1);
                other.kind = 5;
                mazes.push_back(other);
                row.f7_27[0] = other.id;
            }
            portals.push_back(row);
        }
        Testing::WriteTable<tb_Maze_Portal>(root, "tb_Maze_Portal", portals);
        Testing::WriteTable<tb_Maze_Info>(root, "tb_Maze_Info", mazes);
        ASSERT_TRUE(GameTableManager::GetInstance()->LoadAll(Testing::TableRoot(root)));
        // Text 31105, "Any", is used twice by the board: as the name of purpose 3 and as the entry
        // for no particular portal. Text 4399 is left out on purpose, so portal 302 has no name.
        const std::pair<uint16_t, const char16_t*> texts[] = {
            {4301, u"Old Mine"}, {31105, u"Any"},      {31079, u"{0} min"}, {31080, u"Apply"},
            {31082, u"Withdraw"}, {31083, u"Post"},    {31086, u"Register"}, {31087, u"Unregister"},
            {31078, u"Posting time"}, {31159, u"Waiting time"}, {31102, u"Hunt"}, {31104, u"Quest"},
            {31074, u"New posting"}, {31073, u"Apply to"}, {31125, u"Levels"}, {31177, u"1 to 55"}, {1, u"OK!"},
            {90, u"Sure?"}, {91, u"Yes"}, {92, u"No"}};
        for (const auto& [id, text] : texts) uiStrings[id] = text;
        // Each of these boxes asks "Sure?" and has two buttons, Yes and No, so a test can answer
        // either way and see whether something is sent.
        for (uint16_t id : {20011, 20013, 20021, 20022}) popups[id] = Testing::PopUpRow(id, 2, 90, 90, {91, 92});
        uiText.Load();
    }
    void SetUp() override
    {
        DialogFixture::SetUp();
        matching.SetView(&PartyMatchingHost::GetInstance());
        matching.Reset();
        // The query is static and captures this fixture, so a test can leave the play scene by
        // clearing a flag. It has to be removed in TearDown, or it would point to a destroyed
        // fixture.
        PartySearchDialog_cl::SetPlaySceneQuery([this] { return playSceneCurrent; });
        // With a connected peer, the tests can read back what the board really sends.
        ASSERT_TRUE(ConnectPeer());
    }
    void TearDown() override
    {
        // The query goes first, since it refers to a member of this fixture.
        PartySearchDialog_cl::SetPlaySceneQuery(nullptr);
        // The portal icons and the event boxes belong together by id, so both are cleared;
        // otherwise a later test would start inside a district.
        if (MiniMapControl_cl* minimap = FindDialog<MiniMapControl_cl>()) minimap->GetMapIcons().Clear(MapIconLayer_Portal);
        VGamePlugInSceneManager::GetInstance().ClearEventBoxes();
        matching.Reset();
        matching.SetView(nullptr);
        CParty::GetInstance().DeleteParty();
        // The player is removed while the base fixture is still up; its TearDown comes last.
        objects.DeleteAll();
        objects.DestroyMyPlayer();
        DialogFixture::TearDown();
    }
    // Ids as (main, sub) of what was sent since the last look.
    std::vector<std::pair<int, int>> SentIds()
    {
        std::vector<std::pair<int, int>> ids;
        // Reading uses the messages up. Tests therefore call SentIds() and ignore the result to
        // discard what opening the board has sent, and later checks see just their own messages.
        for (const auto& message : Testing::SentBeforeMarker(socket, Peer())) ids.emplace_back(message.Main(), message.Sub());
        return ids;
    }
    MessageBoxDialog_cl& Box() const { return *GetMessageBox(); }
    // The members of the rows a list clip holds, in order.
    std::vector<std::string> RowMembers(const char* clip, size_t row, std::initializer_list<const char*> names) const
    {
        std::vector<std::string> values;
        VScaleformValue entries, entry;
        // A clip without rows, or with too few, gives an empty result, so the comparison fails
        // instead of the test reading a row that is not there.
        if (!Dialog()->GetMovieValue(clip).GetMember("dataArray", entries) || !entries.GetElement(row, entry))
            return values;
        for (const char* name : names)
        {
            VScaleformValue value;
            if (!entry.GetMember(name, value))
                values.push_back("<none>");
            else if (value.IsBool())
                values.push_back(value.GetBool() ? "true" : "false");
            else if (value.IsString())
                values.push_back(OS::Utf16ToUtf8(value.GetStringW()));
            else
                values.push_back(std::to_string(value.GetInt()));
        }
        return values;
    }

    // A portal of the district as the minimap marks it: its event box names the portal's row.
    static void MarkPortal(int32_t boxId, int32_t portalId)
    {
        // The event box and the map icon are tied by the box id, while m_gui carries the id of the
        // portal's table row. The board needs both steps to get from an icon to a portal.
        auto box = std::make_unique<VEventBox>();
        box->m_type = VEventBox::kPortal;
        box->m_id = boxId;
        box->m_gui = portalId;
        // The manager takes over the box here, so the icon below uses the id from the parameter
        // and not from the box.
        VGamePlugInSceneManager::GetInstance().AddEventBox(std::move(box));
        // The minimap must exist before this helper is called; the test asserts it first.
        FindDialog<MiniMapControl_cl>()->GetMapIcons().Add(MapIconLayer_Portal, static_cast<uint32_t>(boxId));
    }

    Testing::TempDir root;
    // The dialog asks for this through the query set in SetUp, so a change takes effect at the
    // next question without further calls.
    bool playSceneCurrent = true;
    CObjectMng objects;
    CPartyMatchingManager& matching = CPartyMatchingManager::GetInstance();
};

TEST_F(PartySearchDialogTest, TheDefaultLevelsSpanTenAroundThePlayersLevelWithinOneAnd55)
{
    int32_t minimum = 0;
    int32_t maximum = 0;
    PartySearchDialog_cl::DefaultLevelRange(minimum, maximum);
    EXPECT_EQ(std::make_pair(minimum, maximum), std::make_pair(1, 1)) << "without a local player";
    CMyPlayer& player = Testing::MakeLocalPlayer(objects, 42, "Rowan");
    struct Case
    {
        uint8_t level;
        int32_t minimum;
        int32_t maximum;
    };
    // Ten levels are taken off and added, then both ends are held within 1 and 55. Level 45 gives
    // 35 and exactly 55; level 10 gives 0, raised to 1; level 11 reaches 1 by itself; level 60
    // gives 50 and 70, which is cut to 55.
    for (const Case& c : {Case{44, 34, 54}, Case{45, 35, 55}, Case{5, 1, 15}, Case{10, 1, 20}, Case{11, 1, 21},
                          Case{60, 50, 55}})
    {
        SCOPED_TRACE(c.level);
        player.SetLevel(c.level);
        PartySearchDialog_cl::DefaultLevelRange(minimum, maximum);
        EXPECT_EQ(minimum, c.minimum);
        EXPECT_EQ(maximum, c.maximum);
    }
    uiStrings[31100] = u"~";
    uiText.Load();
    // The loop above left the player at level 60, so the level is set again before the board reads
    // it.
    player.SetLevel(44);
    PartySearchDialog_cl* board = Open();
    ASSERT_NE(board, nullptr);
    board->SetDefaultInputText();
    const auto calls = Calls(PartySearchDialog_cl::kRootClip, "SetDefaultInputText");
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back(), (std::vector<std::string>{"34", "54", "~", "34", "54"}));
}
TEST_F(PartySearchDialogTest, ANewPostingIsCheckedInOrderAndSentWhole)
{
    Testing::MakeLocalPlayer(objects, kMyId, "Rowan").SetLevel(30);
    ASSERT_NE(Open(), nullptr);
    // Opening the board sends a request of its own; it is discarded so that the cases below can
    // count on seeing their own messages alone.
    SentIds();
    struct Case
    {
        // In order: the title, the index of the purpose, the lowest level, the highest level and
        // the index of the portal.
        std::vector<ScaleformScriptArg> args;
        int32_t box; // 0: the posting is sent
    };
    // The first four fail on the levels: a lowest level of 0, a lowest above the highest (30 and
    // 20), a highest of 56, and both at 56. The fifth has valid levels but purpose index 0, which
    // gets a different box. The last is valid at the upper limit, 55 to 55.
    const Case cases[] = {
        {{"Join us", 1, 0, 20, 0}, 31177},  {{"Join us", 1, 30, 20, 0}, 31177}, {{"Join us", 1, 20, 56, 0}, 31177},
        {{"Join us", 1, 56, 56, 0}, 31177}, {{"Join us", 0, 20, 30, 0}, 20013}, {{"Join us", 2, 55, 55, 0}, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.box);
        const size_t before = CallCount(kClip);
        DialogMovie()->CallExternal("onPopupConfirmBtnClick", c.args);
        const auto sent = Testing::SentBeforeMarker(socket, Peer());
        if (c.box != 0)
        {
            EXPECT_TRUE(sent.empty());
            EXPECT_EQ(Box().GetCurrentBoxId(), c.box);
            EXPECT_TRUE(Calls(kClip, "SetPartyPopupClose", before).empty()) << "a refused posting keeps its pop-up";
            // The box is answered before the next case, so that case cannot mistake it for its
            // own.
            Box().AnswerCurrent(false);
            continue;
        }
        EXPECT_EQ(Calls(kClip, "SetPartyPopupClose", before).size(), 1u);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(std::make_pair(int(sent[0].Main()), int(sent[0].Sub())), std::make_pair(18, 55));
        // The fields have no names in the message, so they must be read in exactly the order and
        // widths in which the board writes them.
        Testing::PeerReader reader = sent[0].Reader();
        EXPECT_EQ(reader.U32(), 0u) << "no party id without a party";
        EXPECT_EQ(reader.WStr(), u"Rowan");
        EXPECT_EQ(reader.U16(), 55u);
        EXPECT_EQ(reader.U16(), 55u);
        EXPECT_EQ(reader.U8(), 1u) << "purpose index 2 is purpose 1";
        EXPECT_EQ(reader.WStr(), u"Join us");
        EXPECT_EQ(reader.U8(), 1u) << "one member without a party";
        EXPECT_EQ(reader.U32(), 0u);
        EXPECT_EQ(reader.U32(), 0u) << "the 'any' portal";
        EXPECT_TRUE(reader.Ok());
    }
    // The portal index is missing. The call must be dropped whole and not sent with a value filled
    // in.
    DialogMovie()->CallExternal("onPopupConfirmBtnClick", {"Join us", 2, 20, 30});
    EXPECT_TRUE(SentIds().empty()) << "four values are one too few";
}

TEST_F(PartySearchDialogTest, AFullPartysLeaderCannotPostAndAFollowerNeither)
{
    Testing::MakeLocalPlayer(objects, kMyId, "Rowan").SetLevel(30);
    CParty& party = CParty::GetInstance();
    party.SetPartyLeaderId(kMyId);
    // Three members and the leader make four, a full party; the board shows member counts out of
    // four.
    for (uint32_t id : {43u, 44u, 45u})
    {
        STPartyMemberInfo member;
        member.charId = id;
        member.name = u"M";
        member.online = 1;
        party.AddPartyUser(member);
    }
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Calls(kClip, "SetRecruitBtnEnabled").back(), (std::vector<std::string>{"false"}));
    SentIds();
    // The movie's event is raised directly, past the disabled button, so the dialog itself has to
    // refuse as well.
    DialogMovie()->CallExternal("onPopupConfirmBtnClick", {"Join us", 1, 20, 30, 0});
    EXPECT_TRUE(SentIds().empty());
    EXPECT_EQ(Box().GetCurrentBoxId(), 1) << "the party error box";
    EXPECT_EQ(LastCall("OpenMessageBox"), (std::vector<std::string>{"Error", "Party Error", "1", "OK!", "", "", "1"}))
        << "its button is the board's UI text 1";
    Box().AnswerCurrent(true);
    // Taking text 1 out and loading again checks the fallback: the same refusal must still have a
    // button label.
    uiStrings.erase(1);
    uiText.Load();
    DialogMovie()->CallExternal("onPopupConfirmBtnClick", {"Join us", 1, 20, 30, 0});
    EXPECT_EQ(LastCall("OpenMessageBox"), (std::vector<std::string>{"Error", "Party Error", "1", "OK", "", "", "1"}))
        << "OK while the table lacks it";
    EXPECT_TRUE(SentIds().empty());
}

TEST_F(PartySearchDialogTest, TheRecruitButtonPostsWithdrawsRegistersOrUnregisters)
{
    Testing::MakeLocalPlayer(objects, kMyId, "Rowan").SetLevel(30);
    ASSERT_NE(Open(), nullptr);
    SentIds();
    struct Case
    {
        int32_t tab;
        bool own;
        int32_t box;            // 0: a pop-up of the movie opens
        const char* movieCall;  // the movie's pop-up
        int32_t sentSub;        // sent on button 0 of the box
    };
    // For each tab the case with an own entry comes first, and the one without follows after
    // clearing it. A case with an entry leads to a confirmation box, one without opens a pop-up of
    // the movie.
    const Case cases[] = {
        {0, true, 20011, nullptr, 60},
        {0, false, 0, "SetPartyPopupOpen", 0},
        {1, true, 20022, nullptr, 65},
        {1, false, 0, "SetRegisterPopupVisible", 0},
    };
    for (const Case& c : cases)
    {
        // The trace number is made of both choices: tab 1 with an own entry gives 1 * 2 + 1 = 3.
        SCOPED_TRACE(c.tab * 2 + c.own);
        matching.SetSearchPage(c.tab);
        if (c.tab == 0 && c.own) matching.StartOwnPosting(9, 300);
        if (c.tab == 1 && c.own) matching.StartOwnWaiting(kMyId, 300);
        // Confirming a withdrawal above just sends the request, so the test clears the own posting
        // and the waiting flag itself to reach the other branch.
        if (!c.own)
        {
            matching.StopOwnPosting();
            matching.ClearAwaitingFlag();
        }
        const size_t before = CallCount(kClip);
        DialogMovie()->CallExternal("onRecruitBtnClick", {});
        if (c.box != 0)
        {
            ASSERT_EQ(Box().GetCurrentBoxId(), c.box);
            Box().AnswerCurrent(true);
            // Exactly one message may go out, and only once the box is confirmed: sub id 60
            // withdraws the posting, 65 ends the registration.
            EXPECT_EQ(SentIds(), (std::vector<std::pair<int, int>>{{18, c.sentSub}}));
            continue;
        }
        EXPECT_EQ(Calls(kClip, c.tab == 0 ? "SetPopupMazeList" : "SetRegisterDropdownMenu", before),
                  (Args{{"Any"}})) << "outside a district only the 'any' entry";
        EXPECT_EQ(Calls(kClip, c.movieCall, before).size(), 1u);
    }
    EXPECT_EQ(Calls(kClip, "SetPartyPopupOpen").back(), (std::vector<std::string>{"New posting", "0"}));
}

TEST_F(PartySearchDialogTest, InTheDistrictTheRegistrationListHoldsThePortalsToPartyMazesOfThePlayersLevelByTheirIds)
{
    Testing::MakeLocalPlayer(objects, kMyId, "Rowan").SetLevel(kPlayerLevel);
    ASSERT_NE(FindDialog<MiniMapControl_cl>(), nullptr);
    // The box ids start at 700, far from the portal ids, so code that looks up a portal by its box
    // id finds no row.
    int32_t box = 700;
    for (const BoardPortal& gate : kDistrictPortals) MarkPortal(box++, gate.id);
    MarkPortal(box++, 399); // a portal without a row
    ASSERT_NE(Open(), nullptr);
    Dialog()->BuildPortalList();
    // Portal 317 passes with a required level equal to the player's 30, 315 by kind 2, and 313 by
    // the maze in its third slot. Portals 314 and 318 fail by kind and 316 by level 31. Portals
    // 301 and 302 have rows but no mark on the minimap, and 399 has a mark but no row.
    EXPECT_EQ(Dialog()->GetRegistrationPortals(), (std::vector<uint32_t>{0, 313, 315, 317}))
        << "'any', then the portals to mazes of kinds 0, 2 and 8 up to the player's level, ascending";
    // The portals stay marked on the minimap, so it is the scene alone that shortens the list to
    // the "any" entry.
    playSceneCurrent = false;
    Dialog()->BuildPortalList();
    EXPECT_EQ(Dialog()->GetRegistrationPortals(), (std::vector<uint32_t>{0})) << "only in the play scene";
}

TEST_F(PartySearchDialogTest, ARegistrationAsksFirstAndSendsThePortalOfItsIndex)
{
    ASSERT_NE(Open(), nullptr);
    SentIds();
    // No portal has been marked, so index 5 lies beyond the registration list. The question is
    // still asked, and the index is turned into a portal for the message.
    DialogMovie()->CallExternal("onClickRegisterConfirm", {5});
    ASSERT_EQ(Box().GetCurrentBoxId(), 20021);
    Box().AnswerCurrent(false);
    EXPECT_TRUE(SentIds().empty()) << "the other button sends nothing";
    // The refusal above must leave nothing behind: the same click asks again, and this time the
    // answer sends one message.
    DialogMovie()->CallExternal("onClickRegisterConfirm", {5});
    Box().AnswerCurrent(true);
    const auto sent = Testing::SentBeforeMarker(socket, Peer());
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Sub(), 64);
    EXPECT_EQ(sent[0].Reader().U32(), 0u) << "an index out of range is 'any'";
}

TEST_F(PartySearchDialogTest, TheListsFillTheirRowObjectsAndTheOwnRowOffersNoInvitation)
{
    Testing::MakeLocalPlayer(objects, kMyId, "Rowan").SetLevel(30);
    ASSERT_NE(Open(), nullptr);
    STPartyRecruitInfo posting;
    posting.name = u"Ria";
    posting.title = u"Mine run";
    posting.value1 = 20;
    posting.value2 = 40;
    posting.value3 = 3;
    posting.value4 = 2;
    // The values are 59 seconds, portal 301, the posting's number 77 and 500. The row's id is
    // therefore 77, and its portal name comes from text 4301.
    posting.values = {59, 301, 77, 500};
    matching.ReceiveRecruitList({posting});
    EXPECT_EQ(RowMembers(PartySearchDialog_cl::kSearchListClip, 0,
                         {"label", "purpose", "name", "people", "time", "bEnable", "id", "portal", "btnLabel"}),
              (std::vector<std::string>{"Mine run", "Any", "Ria", "2/4", "1 min", "true", "77", "Old Mine", "Apply"}))
        << "purpose 3 is text 31105; 59 s is one minute";
    // The portal filter offers "Any" and then the portals that the listed rows name, so it has to
    // be rebuilt with each list received.
    EXPECT_EQ(Calls(kClip, "SetDropdownPortalFilter").back(), (std::vector<std::string>{"Any", "Old Mine"}));
    STPartyAwaiterInfo me;
    me.charId = kMyId;
    me.name = u"Rowan";
    me.value1 = 30;
    // 600 seconds are shown as 10 minutes. Portal 302 has a row without a text, so its name is
    // empty.
    me.values = {600, 0, 302};
    STPartyAwaiterInfo other = me;
    other.charId = 50;
    other.name = u"Ash";
    // With 700 seconds this row sorts behind the own one at 600, which fixes the row numbers used
    // below. Portal 999 has no row in the table and is shown as "Any".
    other.values = {700, 0, 999};
    matching.ReceiveAwaiterList({me, other});
    const char* stand = PartySearchDialog_cl::kStandListClip;
    // The own row is recognised by its id, 42, which is also the local player's. Its enable member
    // is false, so players cannot invite themselves, while the other row stays enabled.
    EXPECT_EQ(RowMembers(stand, 0, {"label", "purpose", "time", "id", "enable", "portal"}),
              (std::vector<std::string>{"Rowan", "30", "10 min", "42", "false", ""}))
        << "the own row; a row's missing text is empty (the drop-down's is a space)";
    EXPECT_EQ(RowMembers(stand, 1, {"label", "enable", "portal"}), (std::vector<std::string>{"Ash", "true", "Any"}));
    EXPECT_EQ(Calls(kClip, "SetDropdownPortalFilter").back(), (std::vector<std::string>{"Any", " ", "Any"}));
}

TEST_F(PartySearchDialogTest, ApplyingWithoutAPickedPostingOnlyClosesThePopup)
{
    ASSERT_NE(Open(), nullptr);
    SentIds();
    const size_t before = CallCount(kClip);
    // Nothing has been picked yet, so the selected number is 0 and there is no posting to apply
    // to.
    DialogMovie()->CallExternal("onPopupFindBtnClick", {});
    EXPECT_TRUE(SentIds().empty());
    EXPECT_EQ(Calls(kClip, "SetPartyPopupClose", before).size(), 1u);
    DialogMovie()->CallExternal("onSupportClick", {77});
    DialogMovie()->CallExternal("onPopupFindBtnClick", {});
    // Applying sends two messages, and their order is part of the check: sub id 67 goes first,
    // then 56.
    EXPECT_EQ(SentIds(), (std::vector<std::pair<int, int>>{{18, 67}, {18, 56}}));
    panel->ClearAll(); // the game server took the player in again
    EXPECT_EQ(Dialog()->GetSelectedRecruit(), 0u);
    // The count runs from the start of the test: one close for each of the two find clicks and one
    // for the reset.
    EXPECT_EQ(Calls(kClip, "SetPartyPopupClose").size(), 3u) << "Reset closes the pop-up";
}

TEST_F(PartySearchDialogTest, TheFirstTouchSelectsTheFirstTabAndOpeningAsksForTheTabsList)
{
    // The manager is put on the other page beforehand, so the test shows that opening the board
    // changes the page and does not merely find it right.
    matching.SetSearchPage(PartySearchDialog_cl::kWaitingPage);
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Calls(kClip, "SetSelectedTab"), (Args{{"1"}}));
    EXPECT_EQ(matching.GetSearchPage(), PartySearchDialog_cl::kPostingsPage);
    EXPECT_EQ(Calls(kClip, "SetText").size(), 1u);
    // Nothing was discarded before this, so the list request is all that opening the board sends.
    EXPECT_EQ(SentIds(), (std::vector<std::pair<int, int>>{{18, 54}}));
}

TEST_F(PartySearchDialogTest, EnterAnswersTheVisiblePopupOnly)
{
    ASSERT_NE(Open(), nullptr);
    // With no pop-up visible the key is not used up, and false leaves it to others.
    EXPECT_FALSE(Dialog()->OnEnterEvent());
    const VScaleformValue root = Dialog()->GetMovieValue(kClip);
    // The test sets the visible flag in the movie itself, because the dialog reads it from there
    // when the key arrives.
    ASSERT_TRUE(root.SetMember("registerPopup.visible", VScaleformValue(true)));
    EXPECT_TRUE(Dialog()->OnEnterEvent());
    EXPECT_EQ(Calls(kClip, "DispatchRegisterOkEvent").size(), 1u);
    // The registration pop-up is still visible here, so both are open at once and the order of the
    // dialog's checks decides which one is answered.
    ASSERT_TRUE(root.SetMember("popup.visible", VScaleformValue(true)));
    EXPECT_TRUE(Dialog()->OnEnterEvent());
    EXPECT_EQ(Calls(kClip, "DispatchPopupOkEvent").size(), 1u) << "the posting pop-up comes first";
}
} // namespace PartySearchDialogTests
