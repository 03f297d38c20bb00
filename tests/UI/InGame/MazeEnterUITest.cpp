// The maze entrance over its shipped movie: a gate's list with its locked and open difficulties, the district
// progress bar, the refusals of entering with a party that cannot follow, the matching refusals, and the
// opening that asks whether to leave the arena matching.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/BattleArenaMatchState.h"
#include "GameClient/Manager/CParty.h"
#include "GameClient/Manager/CPartyMatchingManager.h"
#include "GameClient/Manager/CSharePointManager.h"
#include "GameClient/Manager/SPartyInfo.h"
#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Network/Records/WorldRecords.h"
#include "GameClient/System/GlobalKeyHost.h"
#include "GameClient/System/PartyMatchingHost.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Table/Records/MakeToModeRecords.h"
#include "GameClient/UI/Dungeon/EntranceRules.h"
#include "GameClient/UI/Dungeon/MazeEnterUI_cl.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/LocalPlayer.h"
#include "tests/Support/PeerSocket.h"
#include "tests/UI/InGame/DialogFixture.h"

namespace MazeEnterUITests
{
using Texts = std::vector<std::string>;
constexpr const char* kRoot = MazeEnterUI_cl::kRootClip;
constexpr uint16_t kPortal = 31;
// The gate's event box, a number apart from the portal's table id. The portal id picks the row of
// mazes to list, while the box id is what the entrance keeps for the open gate and what the
// remembered difficulty is looked up by.
constexpr int32_t kBox = 77;
constexpr uint16_t kGroup = 7;
constexpr uint16_t kBefore = 20100; // the prerequisite of the harder mazes
constexpr uint16_t kNormal = 20101;
constexpr uint16_t kHard = 20102;
constexpr uint16_t kManiac = 20103;
constexpr uint32_t kStepItem = 610000061;

// Builds one maze row. The row's f3 ties it to the tb_DS_Point row with the same id, which drives
// the progress bar. A prerequisite of 0 means none: the normal maze is enterable while nothing is
// cleared. The fp value comes back in the list as the cost, 40 for the normal maze.
tb_Maze_Info Maze(uint16_t id, uint8_t level, uint32_t prerequisite, uint16_t fp = 0)
{
    tb_Maze_Info row;
    row.id = id;
    row.f3 = kGroup;
    row.requiredLevel = level;
    row.linkValue = fp;
    row.f18 = prerequisite;
    row.nameTextId = 9000;
    row.listImageName = u"maze_list_img";
    return row;
}

// Sets up one gate with one maze per difficulty, a level 30 player and a connected peer. Tests
// drive the entrance directly or through the movie's callbacks, then read the calls the movie
// received and the packets that reached the peer. Party, matching, arena and share point state
// live in singletons that outlast a test, so TearDown has to put each of them back.
class MazeEnterUITest : public Testing::DialogFixture<MazeEnterUI_cl>
{
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        // The slots form one flat array, so a maze sits at difficulty * kSlots + slot. The
        // prerequisite maze is left out of the gate on purpose of the counts below: three mazes
        // here give three SetMazeList calls per opening.
        tb_Maze_Portal portal;
        portal.id = kPortal;
        portal.nameTextId = 9001;
        portal.f7_27[0] = kNormal;                          // difficulty 0, slot 0
        portal.f7_27[tb_Maze_Portal::kSlots] = kHard;       // difficulty 1, slot 0
        portal.f7_27[2 * tb_Maze_Portal::kSlots] = kManiac; // difficulty 2, slot 0
        tables.ReplaceTable("tb_Maze_Portal", std::vector<tb_Maze_Portal>{portal});
        tables.ReplaceTable("tb_Maze_Info", std::vector<tb_Maze_Info>{Maze(kBefore, 1, 0), Maze(kNormal, 1, 0, 40),
                                                                       Maze(kHard, 1, kBefore), Maze(kManiac, 90, kBefore)});
        tb_DS_Point steps;
        steps.id = kGroup;
        steps.stepTotals = {10, 20, 0, 0, 0}; // two steps: the zero ends the list
        steps.rewardKinds = {1, 1, 0, 0, 0};
        steps.rewardIds = {kStepItem, kStepItem, 0, 0, 0};
        steps.rewardCounts = {2, 3, 0, 0, 0};
        tables.ReplaceTable("tb_DS_Point", std::vector<tb_DS_Point>{steps});
        // The step reward is resolved in two hops: the reward id finds the item, which gives the
        // grade 3, and its Item_Script_ID finds the script row, whose icon name reaches the movie
        // as icon_step.png.
        tb_Item item;
        item.id = kStepItem;
        item.Item_Script_ID = kStepItem;
        item.grade = 3;
        tables.ReplaceTable("tb_Item", std::vector<tb_Item>{item});
        tb_item_script script;
        script.id = kStepItem;
        script.iconName = u"icon_step";
        script.itemName = u"Step Box";
        tables.ReplaceTable("tb_item_script", std::vector<tb_item_script>{script});
        uiStrings[8000] = u"{0}/{1} {2}%";
        uiStrings[9000] = u"Cave";
        uiStrings[9001] = u"Gate";
        uiStrings[55040] = u" is offline.";
        uiStrings[55041] = u" is elsewhere.";
        uiStrings[21032] = u"Not enough FP.";
        uiStrings[1] = u"OK";
        // These are the boxes the tests expect by id: 20000, 20005 and 20030 for the three
        // matching refusals, and 29102 for the question about leaving the arena matching.
        for (const uint16_t popup : {20000, 20005, 20030, 29102})
            popups[popup] = Testing::PopUpRow(popup, 2, 1, 1, {1, 1});
        popups[20005].durationSeconds = 60; // the penalty's box counts its time
        uiText.Load();
        ASSERT_TRUE(ConnectPeer());
        player.SetLevel(30);
        // The normal maze costs 40. The first number alone, 30, would fall short of it, yet
        // entering succeeds with this setting, so the other numbers count towards the cost as
        // well. Tests that need a refusal lower this to 10, 0, 0, 0.
        player.Status().Fp().SetFPInfo(30, 10, 5, 0);
        WorldResourceHandler::GetInstance().m_currentWorldId = 2;
        // The entrance asks the play scene through these callbacks. The clear check reads the
        // fixture's set at the time of the call, so a test can fill the set between two openings
        // and see the new locks. The clock stands still at 0.
        EntranceRules::SetPlaySceneQueries(
            {.playSceneExists = [] { return true; },
             .isCleared = [this](int32_t group, int32_t maze) { return group == kGroup && cleared.contains(maze); },
             .isNewMaze = [](int32_t) { return false; },
             .serverClock = [] { return int64_t{0}; }});
        entrance = Dialog();
        ASSERT_NE(entrance, nullptr);
        ASSERT_TRUE(entrance->HasFlashRoot()) << "the entrance loads with the container";
    }
    void TearDown() override
    {
        // A failed ASSERT in SetUp skips the test body but still runs TearDown, so the entrance
        // may be null here. It is closed first, while the player, the tables and the queries it
        // may use are still in place.
        if (entrance && entrance->IsOpen()) entrance->SetOpenUI(false);
        // The clear check captures this fixture, so the queries must be replaced before the
        // fixture is destroyed, or a later call would reach a dead object.
        EntranceRules::SetPlaySceneQueries({});
        CParty::GetInstance().DeleteParty();
        CPartyMatchingManager::GetInstance().SetView(nullptr);
        BattleArenaMatchState::GetInstance().SetMatchingPhase(BattleArenaMatchState::kPhaseNone);
        CSharePointManager::GetInstance().Init();
        // The player is owned by the object manager. After the next two lines the player reference
        // no longer names a live object and must not be used.
        objects.DeleteAll();
        objects.DestroyMyPlayer();
        DialogFixture::TearDown();
    }
    // Gives the arguments of the latest call of a function on the root clip. A function that was
    // never called yields a placeholder text, so a comparison fails with a readable message
    // instead of reading the back of an empty list.
    Texts Last(const std::string& function) const
    {
        const auto calls = Calls(kRoot, function);
        return calls.empty() ? Texts{"(not called)"} : calls.back();
    }
    // Counts the packets of one main and sub number that the peer received. In these tests 4, 65
    // asks to enter a maze, 18, 48 asks for matching and 51, 3 leaves the arena matching.
    size_t SentOf(uint8_t main, uint8_t sub)
    {
        return Testing::SentOfKindBeforeMarker(socket, Peer(), main, sub).size();
    }
    // Adds a party member on the player's own channel, so that login and map alone decide whether
    // the member can follow. The current world is 2: a member on map 2 is here and one on map 3 is
    // elsewhere. The id is the member count plus 100, which keeps it apart from the player's 42.
    void Member(const char16_t* name, bool login, int32_t map)
    {
        SPartyInfo member;
        member.memberId = static_cast<uint32_t>(CParty::GetInstance().GetMemberCount() + 100);
        member.name = name;
        member.login = login;
        member.mapId = map;
        member.channel = socket.GetChannel();
        CParty::GetInstance().AddMember(member);
    }
    void Points(int32_t points)
    {
        // The maze's share point (its tb_DS_Point row) inside district group 1.
        STMazeStateInfo record{};
        // The third value, 1, is the district the points belong to and has to match the districtId
        // given below. The last value is the number of points compared with the step thresholds.
        record.values = {kNormal, kGroup, 1, 0, points};
        STDistrictStateInfo district{};
        district.districtId = 1;
        CSharePointManager::GetInstance().ReceiveDistrictState(district);
        CSharePointManager::GetInstance().ReceiveMazeState(record);
    }

    // Members are initialised in the order they are declared. The object manager has to stay above
    // the player, because the player is made inside it.
    const Testing::CharacterTables tables{{}};
    CObjectMng objects;
    CMyPlayer& player = Testing::MakeLocalPlayer(objects, 42, "Rowan");
    std::set<int32_t> cleared;
    MazeEnterUI_cl* entrance = nullptr;
};

TEST_F(MazeEnterUITest, TheHarderDifficultiesOpenOnlyOnceTheirPrerequisiteIsClearedWhateverTheLevel)
{
    entrance->OpenGate(kPortal, kBox);
    // The two flags stand for difficulties 1 and 2. Difficulty 0 has no flag of its own here.
    EXPECT_EQ(Last("SetEnableDifficulty"), (Texts{"false", "false"})) << "both harder mazes are locked";
    const auto rows = Calls(kRoot, "SetMazeList");
    ASSERT_EQ(rows.size(), 3u);
    // The row starts with the slot and the difficulty. Further on come the level text, the
    // enterable flag at index 6 and the cost of 40.
    EXPECT_EQ(rows[0], (Texts{"0", "0", "false", "maze_list_img", "Cave", "Lv.1", "true", "true", "40", "true"}));
    EXPECT_EQ(rows[1][6], "false") << "locked: not enterable";
    EXPECT_TRUE(entrance->IsOpen());
    entrance->SetOpenUI(false);

    cleared = {kBefore};
    entrance->OpenGate(kPortal, kBox);
    EXPECT_EQ(Last("SetEnableDifficulty"), (Texts{"true", "true"}))
        << "the maniac maze's level is above the player's, yet its difficulty is open";
    const auto again = Calls(kRoot, "SetMazeList");
    // The call log still holds the rows of the first opening, so the newest row is read from the
    // back. It is the maniac maze at slot 0, difficulty 2. With the prerequisite cleared its
    // difficulty is open, but level 90 against the player's 30 keeps the maze itself not
    // enterable.
    EXPECT_EQ(again.back(),
              (Texts{"0", "2", "false", "maze_list_img", "Cave", "Lv.90", "false", "false", "0", "true"}));
}

TEST_F(MazeEnterUITest, AGateTouchedAgainUnderTheShownListLeavesItAsItIs)
{
    EXPECT_TRUE(entrance->OpenGate(kPortal, kBox));
    const size_t listed = CountCalls("SetMazeList");
    // The return value tells the caller whether this touch opened the entrance. A second gate with
    // another box id must not replace the first, or the shown list and the kept box would belong
    // to different gates.
    EXPECT_FALSE(entrance->OpenGate(kPortal, kBox + 1)) << "the entrance does not count as opened again";
    EXPECT_EQ(CountCalls("SetMazeList"), listed) << "the list is not drawn again";
    EXPECT_EQ(entrance->GetEventBoxId(), kBox) << "the first gate's box is kept";
    entrance->OnCancel();
    EXPECT_TRUE(entrance->OpenGate(kPortal, kBox + 1)) << "once closed the next gate opens it";
    EXPECT_EQ(entrance->GetEventBoxId(), kBox + 1);
}

TEST_F(MazeEnterUITest, TheProgressBarFollowsTheStepsOfTheGroupUpToTheZeroThreshold)
{
    struct Case
    {
        int32_t points;
        Texts bar;
        const char* text;
    };
    // The bar holds the current step, the percentage within that step, a done flag, then the
    // reward's id, icon, grade and count. With 15 points the first threshold of 10 is passed, so
    // step 2 is running and (15 - 10) / (20 - 10) gives 50%, with the second step's reward count
    // of 3.
    const Case cases[] = {
        // Short of the zero threshold the progress still counts five steps.
        {0, {"1", "0", "false", "610000061", "icon_step.png", "3", "2"}, "1/5 0%"},
        {15, {"2", "50", "false", "610000061", "icon_step.png", "3", "3"}, "2/5 50%"},
        {25, {"2", "100", "true", "0", "", "1", "0"}, "2/2 100%"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.points);
        Points(c.points);
        // The list is opened anew for each case without closing it in between. This call redraws
        // the bar every time, unlike OpenGate, which leaves a shown list alone.
        entrance->OpenMazeList(kPortal, kBox);
        EXPECT_EQ(Last("SetDSProgressBar"), c.bar);
        EXPECT_EQ(Last("SetTotalProgressText"), (Texts{"Gate", c.text}));
    }
}

TEST_F(MazeEnterUITest, WithAllStepsDoneTheBarShowsTheRewardOfTheStepAtTheCount)
{
    struct Case
    {
        std::array<uint16_t, 5> totals;
        int32_t points;
        Texts bar;
    };
    // The reward is looked up at the index equal to the number of finished steps. With 25 points
    // two steps are done, so index 2 gives the count 4. With 60 points all five are done, and
    // index 5 lies past the end, so the bar gets the empty reward.
    const Case cases[] = {
        // The reward placed at the zero threshold is the one shown.
        {{10, 20, 0, 0, 0}, 25, {"2", "100", "true", "610000061", "icon_step.png", "3", "4"}},
        // Past five steps no step is left to name a reward.
        {{10, 20, 30, 40, 50}, 60, {"5", "100", "true", "0", "", "1", "0"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.points);
        tb_DS_Point steps;
        steps.id = kGroup;
        std::copy(c.totals.begin(), c.totals.end(), steps.stepTotals.begin());
        steps.rewardKinds = {1, 1, 1, 1, 1};
        steps.rewardIds = {kStepItem, kStepItem, kStepItem, kStepItem, kStepItem};
        steps.rewardCounts = {2, 3, 4, 5, 6};
        tables.ReplaceTable("tb_DS_Point", std::vector<tb_DS_Point>{steps});
        Points(c.points);
        entrance->OpenMazeList(kPortal, kBox);
        EXPECT_EQ(Last("SetDSProgressBar"), c.bar);
    }
}

TEST_F(MazeEnterUITest, APartyThatCannotFollowIsNamedAndNothingIsSent)
{
    // A is offline and B is online on another map, so each falls into a different group of members
    // that cannot follow. Offline members are reported ahead of those elsewhere.
    Member(u"A", false, 2);
    Member(u"B", true, 3);
    entrance->OpenGate(kPortal, kBox);
    entrance->EnterMaze(0, 0);
    EXPECT_EQ(Calls("OpenMessageBox").back()[0], "ERROR");
    EXPECT_EQ(Calls("OpenMessageBox").back()[1], "A is offline.") << "only the first group is named";
    EXPECT_EQ(SentOf(4, 65), 0u);
    EXPECT_TRUE(entrance->IsOpen());

    // The error box is answered and the party dissolved, so the second attempt differs from the
    // first only in having nobody left to wait for. The entrance stayed open after the refusal, so
    // no new OpenGate is needed.
    GetMessageBox()->AnswerCurrent(true);
    CParty::GetInstance().DeleteParty();
    entrance->EnterMaze(0, 0);
    EXPECT_EQ(SentOf(4, 65), 1u) << "alone the maze is asked for";
    EXPECT_FALSE(entrance->IsOpen());
    EXPECT_EQ(entrance->GetPortalRow(), nullptr) << "the gate is forgotten";
    EXPECT_TRUE(player.InputLock().IsInputEnabled()) << "the input comes back";
    EXPECT_EQ(entrance->GetStoredDifficulty(kBox), 0);
}

TEST_F(MazeEnterUITest, APartyWhoseMembersAreAllHereEntersAndTheInputComesBack)
{
    Member(u"A", true, 2);
    Member(u"B", true, 2);
    entrance->OpenGate(kPortal, kBox);
    entrance->EnterMaze(0, 0);
    EXPECT_EQ(CountCalls("OpenMessageBox"), 0u) << "nobody is named";
    EXPECT_EQ(SentOf(4, 65), 1u);
    EXPECT_FALSE(entrance->IsOpen());
    EXPECT_TRUE(player.InputLock().IsInputEnabled());
}

TEST_F(MazeEnterUITest, TooLittleFpRefusesTheEntryWithItsText)
{
    // 10 against the normal maze's cost of 40. The level and the prerequisite are in order, which
    // leaves the cost as the reason for the refusal.
    player.Status().Fp().SetFPInfo(10, 0, 0, 0);
    entrance->OpenGate(kPortal, kBox);
    entrance->EnterMaze(0, 0);
    EXPECT_EQ(Calls("OpenMessageBox").back()[1], "Not enough FP.");
    EXPECT_EQ(SentOf(4, 65), 0u);
}

TEST_F(MazeEnterUITest, MatchingIsRefusedInAPartyWithAPenaltyOrShortOfFpAndOnceAskedTheEnterButtonWaits)
{
    CPartyMatchingManager& matching = CPartyMatchingManager::GetInstance();
    matching.SetView(&PartyMatchingHost::GetInstance());
    entrance->OpenGate(kPortal, kBox);
    // Each refusal is set up alone: the party is dissolved before the penalty starts, and the
    // penalty is reset before the FP is lowered. A box id that differs from the previous one
    // therefore points to a single cause.
    Member(u"A", true, 2);
    entrance->OnClickAutoMatchingBtn(0, 0);
    EXPECT_EQ(GetMessageBox()->GetCurrentBoxId(), 20000);
    CParty::GetInstance().DeleteParty();
    matching.StartPenalty(30);
    entrance->OnClickAutoMatchingBtn(0, 0);
    EXPECT_EQ(GetMessageBox()->GetCurrentBoxId(), 20005);
    matching.Reset();
    player.Status().Fp().SetFPInfo(10, 0, 0, 0);
    entrance->OnClickAutoMatchingBtn(0, 0);
    EXPECT_EQ(GetMessageBox()->GetCurrentBoxId(), 20030);
    EXPECT_EQ(SentOf(18, 48), 0u) << "every refusal sends nothing";

    // Exactly the cost of 40 is enough, so the check refuses only what lies below it.
    player.Status().Fp().SetFPInfo(40, 0, 0, 0);
    entrance->OnClickAutoMatchingBtn(0, 0);
    EXPECT_EQ(SentOf(18, 48), 1u);
    EXPECT_TRUE(entrance->IsMatchingRequested());
    // The click arrives the way the movie sends it, through the external callback, so the guard on
    // a pending matching request is tested on the button's own path.
    Container()->CallExternal("onClickEnterBtn", {0, 0});
    EXPECT_EQ(SentOf(4, 65), 0u) << "the enter button waits for the matching";
    EXPECT_TRUE(entrance->OnMazeKey(159, 0)) << "the navigation keys are taken";
    EXPECT_EQ(CountCalls("SpaceKey"), 0u) << "but do nothing";
}

TEST_F(MazeEnterUITest, TheKeyHandlingLeavesTheEntranceOnlyItsNavigationKeys)
{
    struct Case
    {
        int32_t keyCode;
        bool consumed;
        const char* function;
    };
    // A key code is the character's code plus 127, as the 'K' entry spells out: 75 + 127 = 202.
    // The space character, 32, gives 159 in the same way. Keys without a movie function must be
    // reported as not consumed, or the key commands would never see them.
    const Case cases[] = {
        {159, true, "SpaceKey"}, {192, true, "LeftKey"}, {195, true, "RightKey"}, {210, true, "DownKey"},
        {214, true, "UpKey"},
        // The skill window's key and any other go on to the key commands.
        {'K' + 127, false, nullptr}, {200, false, nullptr},
    };
    GlobalKeyHost keys;
    entrance->OpenGate(kPortal, kBox);
    ASSERT_TRUE(entrance->IsOpen());
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.keyCode);
        const size_t before = c.function ? CountCalls(c.function) : 0;
        EXPECT_EQ(keys.OfferKeyToEntryWidgets(c.keyCode), c.consumed);
        if (c.function)
        {
            EXPECT_EQ(CountCalls(c.function), before + 1);
        }
    }
    entrance->SetOpenUI(false);
    EXPECT_FALSE(keys.OfferKeyToEntryWidgets(192)) << "a closed entrance takes no key";
}

TEST_F(MazeEnterUITest, OpeningDuringTheArenaMatchingAsksToLeaveItAndItsSecondButtonStepsBackAndCloses)
{
    BattleArenaMatchState::GetInstance().SetMatchingPhase(1);
    // Stands for the player being inside the gate, so that the change to -1 after the second
    // button can be seen.
    player.LocalEventBoxes().SetPortalBoxId(kBox);
    entrance->OpenGate(kPortal, kBox);
    EXPECT_TRUE(entrance->IsOpen()) << "the window opens whatever the answer";
    ASSERT_EQ(GetMessageBox()->GetCurrentBoxId(), 29102);
    GetMessageBox()->AnswerCurrent(false);
    EXPECT_FALSE(entrance->IsOpen());
    EXPECT_EQ(player.LocalEventBoxes().GetPortalBoxId(), -1) << "the player steps back out of the gate";
    EXPECT_EQ(SentOf(51, 3), 0u);

    // Refusing did not end the arena matching, so the next opening asks again. This time the first
    // button sends the leave packet and the entrance stays open behind the box.
    entrance->OpenGate(kPortal, kBox);
    ASSERT_EQ(GetMessageBox()->GetCurrentBoxId(), 29102);
    GetMessageBox()->AnswerCurrent(true);
    EXPECT_EQ(SentOf(51, 3), 1u) << "the first button leaves the arena matching";
    EXPECT_TRUE(entrance->IsOpen());
}

TEST_F(MazeEnterUITest, TheDifficultyChosenAtAGateIsRememberedUntilTheLobby)
{
    entrance->OpenGate(kPortal, kBox);
    // Difficulty 2 is chosen while its maze is still locked, and it is remembered all the same.
    // The memory belongs to the box id and survives closing the window, so the next opening passes
    // 2 to the movie until the memory is cleared.
    Container()->CallExternal("onChangeMazeDifficulty", {2});
    entrance->OnCancel();
    entrance->OpenGate(kPortal, kBox);
    EXPECT_EQ(Last("MazeOnOff"), (Texts{"true", "2"}));
    entrance->ClearDifficultyMemory();
    EXPECT_EQ(entrance->GetStoredDifficulty(kBox), 0);
}
} // namespace MazeEnterUITests

namespace MazeEnterUITests
{
// Only two inputs change: mode 1 becomes 5 in a party, and mode 2 becomes 6 when alone. The other
// cases pass through unchanged. The party is a singleton and this test has no fixture, so each
// case dissolves it before the next one runs.
TEST(MazeEntryTypeTest, APartyTurnsTheSoloAndPartyEntryModesIntoTheirPartyForms)
{
    struct Case
    {
        int32_t mode;
        bool inParty;
        int32_t type;
    };
    const Case cases[] = {{0, false, 0}, {0, true, 0}, {1, false, 1}, {1, true, 5}, {2, false, 6},
                          {2, true, 2},  {3, true, 3},  {7, false, 7}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.mode << (c.inParty ? " in a party" : " alone"));
        if (c.inParty)
        {
            SPartyInfo member;
            member.memberId = 5;
            CParty::GetInstance().AddMember(member);
        }
        EXPECT_EQ(MazeEnterUI_cl::GetPartyEntryType(c.mode), c.type);
        CParty::GetInstance().DeleteParty();
    }
}
} // namespace MazeEnterUITests

namespace MazeEnterUITests
{
// The entrance whose movie brought no root clip.
class MazeEnterUIWithoutMovieTest : public Testing::DialogFixture<MazeEnterUI_cl>
{
protected:
    // Replaces the entrance's movie with a sample one that never makes its load calls, which
    // leaves the dialog without a root clip.
    void RegisterMoreMovies() override
    {
        movies.RegisterMovieScript("maze.gfx", Testing::SampleMovieWithoutLoadCalls("maze"));
    }
};

TEST_F(MazeEnterUIWithoutMovieTest, AGateCountsTheEntranceAsOpenedEvenWithoutItsMovie)
{
    MazeEnterUI_cl* entrance = Dialog();
    ASSERT_NE(entrance, nullptr);
    ASSERT_FALSE(entrance->HasFlashRoot());
    // The return value and the window are separate: OpenGate reports an opening although IsOpen
    // stays false. Code that holds the player in the gate must not take a true result as proof
    // that a window is shown.
    EXPECT_TRUE(entrance->OpenGate(kPortal, kBox)) << "the player is held in the gate all the same";
    EXPECT_FALSE(entrance->IsOpen()) << "no window without its movie";
}
} // namespace MazeEnterUITests
