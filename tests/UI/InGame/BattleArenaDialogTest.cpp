// The battle arena's lobby and matching wait over their shipped movies: the contents listed with their entries
// and only the matchable one with its condition, the reward table of a content, the match button's checks in
// their order, the confirmation that queues the player with the content and the operation, the ranking request,
// and the wait dialog's states and its cancel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/Manager/BattleArenaMatchState.h"
#include "GameClient/Manager/CSharePointManager.h"
#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Network/Records/WorldRecords.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "GameClient/Table/Records/MakeToModeRecords.h"
#include "GameClient/Table/Records/MonsterToRandomChangeRecords.h"
#include "GameClient/UI/Dungeon/BattleArenaAutoMatchingDialog_cl.h"
#include "GameClient/UI/Dungeon/BattleArenaDialog_cl.h"
#include "GameClient/UI/Dungeon/EntranceRules.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/LocalPlayer.h"
#include "tests/Support/PeerSocket.h"
#include "tests/UI/InGame/DialogFixture.h"

namespace BattleArenaDialogTests
{
constexpr const char* kLobby = BattleArenaDialog_cl::kRootClip;
constexpr const char* kWait = BattleArenaAutoMatchingDialog_cl::kRootClip;
constexpr uint16_t kArena = 1;
constexpr uint16_t kOtherContent = 2;
constexpr uint16_t kArenaMaze = 20011;
constexpr uint16_t kTownMaze = 10001;
// The value is larger than 16 bits on purpose: a request that sends only the low half carries
// 0x2345, which the tests can tell from the full number.
constexpr uint32_t kOperation = 0x12345;

// The second content starts as a copy of the first, so both share the operation and every other
// field that is not set again.
std::vector<tb_Battle_Arena_Info> ArenaRows()
{
    tb_Battle_Arena_Info arena;
    arena.id = kArena;
    arena.f2 = 60590;
    arena.f3 = 2;
    arena.operationInfoId = kOperation;
    arena.f5 = kArenaMaze;
    tb_Battle_Arena_Info other = arena;
    other.id = kOtherContent;
    other.f2 = 60591;
    other.f3 = 1;
    return {arena, other};
}

// The town row keeps its defaults apart from the id. It is there so that the zone check can place
// the player in a maze other than the arena's.
std::vector<tb_Maze_Info> MazeRows()
{
    tb_Maze_Info arena;
    arena.id = kArenaMaze;
    arena.kind = 12;
    arena.linkValue = 100; // the FP it asks
    arena.f9_11 = {3, 0, 0}; // three entries
    tb_Maze_Info town;
    town.id = kTownMaze;
    return {arena, town};
}

tb_Operation_Info OperationRow()
{
    tb_Operation_Info row;
    row.id = kOperation;
    row.textIds = {60592, 60593};
    // Rewards are written to elements 8 to 15, one for each place, in steps of 100: place 1 gets
    // 100 and place 8 gets 800.
    for (size_t place = 0; place < 8; ++place)
        row.f18_33[8 + place] = static_cast<int32_t>(100 * (place + 1));
    row.f34_36[0] = 60594;
    return row;
}

// Opens the lobby with a local player who meets the conditions for the arena, and lets each test
// change what it needs. The tables and texts are filled before Open. World, share point and
// entrance state is global, so TearDown puts it back for the next test.
class BattleArenaDialogTest : public Testing::DialogFixture<BattleArenaDialog_cl>
{
protected:
    // The wait dialog has a movie of its own, which is needed because the last test opens that
    // dialog in the same panel as the lobby.
    void RegisterMoreMovies() override
    {
        movies.RegisterMovieScript("battleautomatching.gfx", Testing::SampleMovie("battleautomatching"));
    }
    void SetUp() override
    {
        DialogFixture::SetUp();
        tables.ReplaceTable("tb_Battle_Arena_Info", ArenaRows());
        tables.ReplaceTable("tb_Maze_Info", MazeRows());
        tables.ReplaceTable("tb_Operation_Info", std::vector<tb_Operation_Info>{OperationRow()});
        uiStrings[60590] = u"Battle Arena";
        uiStrings[60591] = u"Practice";
        uiStrings[60570] = u"Level 55";
        uiStrings[60513] = u"Place {0}";
        uiStrings[60592] = u"First";
        uiStrings[60593] = u"Second";
        uiStrings[60594] = u"Third";
        uiStrings[60572] = u"Found";
        uiStrings[60573] = u"Ended";
        // These are the boxes the tests expect from the match checks, the match confirmation and
        // the cancel. Their rows must be there before a click asks for one.
        for (uint16_t popup : {55053, 53204, 20030, 29108, 29100, 29101})
            popups[popup] = Testing::PopUpRow(popup, 2, 1, 1, {1, 1});
        uiText.Load();
        ASSERT_TRUE(ConnectPeer());
        // The entrance rules ask through callbacks, and this one reports a play scene so that its
        // absence cannot decide a test. TearDown installs an empty set again, since the callbacks
        // are stored statically.
        EntranceRules::SetPlaySceneQueries({.playSceneExists = [] { return true; }});
        // Level 60 is above the 55 the match asks for and 100 FP is exactly the maze's price, so
        // the player passes both checks by default.
        player.SetLevel(60);
        player.Status().Fp().SetFPInfo(100, 0, 0, 0);
    }
    void TearDown() override
    {
        WorldResourceHandler::GetInstance().m_zoneKind = 0;
        WorldResourceHandler::GetInstance().m_currentWorldId = 0;
        CSharePointManager::GetInstance().ClearEnterMazeCounts();
        EntranceRules::SetPlaySceneQueries({});
        // The player is removed before the base TearDown, while the fixture's tables still exist.
        objects.DeleteAll();
        objects.DestroyMyPlayer();
        DialogFixture::TearDown();
    }
    std::vector<Testing::PeerMessage> Sent(uint8_t main, uint8_t sub)
    {
        return Testing::SentOfKindBeforeMarker(socket, Peer(), main, sub);
    }
    // Sets how many entries into the arena maze are already used. With a maximum of 3, a count of
    // 3 makes the match button refuse.
    void Entries(uint8_t count)
    {
        CSharePointManager::GetInstance().UpdateEnterMazeCount(
            STMazeLimitEntry{static_cast<int16_t>(kArenaMaze), {count, 0}});
    }

    const Testing::CharacterTables tables{{}};
    CObjectMng objects;
    // Must be declared after objects: members are initialised in declaration order, and the player
    // is created in that manager.
    CMyPlayer& player = Testing::MakeLocalPlayer(objects, 42, "Rowan");
};

TEST_F(BattleArenaDialogTest, TheLobbyListsEveryContentWithItsEntriesAndOnlyTheArenaWithItsCondition)
{
    Entries(2);
    ASSERT_NE(Open(), nullptr);
    // ArrayElement takes the argument index, the row and the field name. The list is argument 0,
    // row 0 is the arena and row 1 the other content.
    EXPECT_EQ(ArrayElement(kLobby, "SetBattleArenaList", 0, 0, "sContentsName"), "Battle Arena");
    EXPECT_EQ(ArrayElement(kLobby, "SetBattleArenaList", 0, 0, "nFP"), "100");
    EXPECT_EQ(ArrayElement(kLobby, "SetBattleArenaList", 0, 0, "nRemainEnter"), "2");
    EXPECT_EQ(ArrayElement(kLobby, "SetBattleArenaList", 0, 0, "nMaxEnter"), "3");
    EXPECT_EQ(ArrayElement(kLobby, "SetBattleArenaList", 0, 0, "sEnterCondition"), "Level 55");
    EXPECT_EQ(ArrayElement(kLobby, "SetBattleArenaList", 0, 1, "nType"), "1");
    // The second content still gets its row but an empty condition, and it does not touch the
    // match button, as the single call below shows.
    EXPECT_EQ(ArrayElement(kLobby, "SetBattleArenaList", 0, 1, "sEnterCondition"), "");
    for (uint32_t row : {0u, 1u})
        EXPECT_EQ(ArrayElement(kLobby, "SetBattleArenaList", 0, row, "bHottime"), "false");
    EXPECT_EQ(Calls(kLobby, "SetEnabledMatchBtn").size(), 1u) << "only the matchable content sets the button";
    EXPECT_EQ(Calls(kLobby, "SetBattleArenaInfoMessageText").size(), 1u);
    EXPECT_EQ(Calls(kLobby, "SetText").size(), 1u);
}

TEST_F(BattleArenaDialogTest, SelectingAContentShowsItsTextsAndTheEightPlacesRewards)
{
    ASSERT_NE(Open(), nullptr);
    Dialog()->SetBattleArenaInfo(kArena);
    const auto calls = Calls(kLobby, "SetBattleArenaInfo");
    ASSERT_EQ(calls.size(), 1u);
    // The first three arguments are plain texts. The reward table follows as argument 3, which is
    // why the checks below ask for index 3.
    EXPECT_EQ(std::vector<std::string>(calls[0].begin(), calls[0].begin() + 3),
              (std::vector<std::string>{"First", "Second", "Third"}));
    // Rows count from 0 and the shown place from 1, so row 7 reads Place 8 with its 800.
    EXPECT_EQ(ArrayElement(kLobby, "SetBattleArenaInfo", 3, 0, "sRewardTarget"), "Place 1");
    EXPECT_EQ(ArrayElement(kLobby, "SetBattleArenaInfo", 3, 7, "sRewardTarget"), "Place 8");
    EXPECT_EQ(ArrayElement(kLobby, "SetBattleArenaInfo", 3, 7, "nRewardValue"), "800");
    Dialog()->SetBattleArenaInfo(99);
    EXPECT_EQ(Calls(kLobby, "SetBattleArenaInfo").size(), 1u) << "an unknown content sends nothing";
}

TEST_F(BattleArenaDialogTest, TheMatchButtonChecksEntriesLevelFpAndZoneInThisOrder)
{
    struct Case
    {
        const char* name;
        uint8_t entries;
        int32_t level;
        int32_t fp;
        bool inMaze;
        int32_t box;
    };
    // Each row meets the checks before the one it names. The first fails all four, so box 55053
    // proves that entries come first; the others set a single value at its edge: 54 against 55, 99
    // FP against 100, then exact values inside a maze.
    const Case cases[] = {
        {"entries at the limit even at a low level", 3, 10, 0, true, 55053},
        {"level 54", 0, 54, 100, false, 53204},
        {"FP one short", 0, 55, 99, false, 20030},
        {"FP equal, in a maze", 0, 55, 100, true, 29108},
        {"all passed", 0, 55, 100, false, 29100},
    };
    ASSERT_NE(Open(), nullptr);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Drops the box left by the previous case, so the id read below can only come from this
        // click.
        GetMessageBox()->RemoveCurrentMessageBox();
        Entries(c.entries);
        player.SetLevel(c.level);
        player.Status().Fp().SetFPInfo(c.fp, 0, 0, 0);
        // Zone kind and world id are set together. The outside case uses world 4, which has no row
        // in the maze table.
        WorldResourceHandler::GetInstance().m_zoneKind = c.inMaze ? 1 : 0;
        WorldResourceHandler::GetInstance().m_currentWorldId = c.inMaze ? kTownMaze : 4;
        Dialog()->OnClickBattleMatch(kArena);
        EXPECT_EQ(GetMessageBox()->GetCurrentBoxId(), c.box);
    }
    EXPECT_TRUE(Sent(51, 1).empty()) << "nothing is sent before the confirmation";
    // Answers the confirmation left open by the last case, the only one that passes all checks. A
    // refused case added after it would leave a different box here.
    GetMessageBox()->AnswerCurrent(true);
    const auto asked = Sent(51, 1);
    ASSERT_EQ(asked.size(), 1u);
    Testing::PeerReader fields = asked[0].Reader();
    EXPECT_EQ(fields.U16(), kArena);
    EXPECT_EQ(fields.U16(), kOperation & 0xFFFF) << "the low half of the operation";
}

TEST_F(BattleArenaDialogTest, AContentThatCannotBeMatchedDoesNothingNotEvenAPopUp)
{
    ASSERT_NE(Open(), nullptr);
    // With the box removed first, an id of 0 afterwards shows that neither click opened one. One
    // content has a row but cannot be matched, the other has no row at all.
    GetMessageBox()->RemoveCurrentMessageBox();
    Dialog()->OnClickBattleMatch(kOtherContent);
    Dialog()->OnClickBattleMatch(99);
    EXPECT_EQ(GetMessageBox()->GetCurrentBoxId(), 0);
}

TEST_F(BattleArenaDialogTest, TheRankingButtonAsksForTheOperationsRanking)
{
    ASSERT_NE(Open(), nullptr);
    Dialog()->OnClickBattleRanking(kArena);
    const auto asked = Sent(51, 33);
    ASSERT_EQ(asked.size(), 1u);
    Testing::PeerReader fields = asked[0].Reader();
    EXPECT_EQ(fields.U32(), 42u) << "the local player";
    // The ranking request carries the operation in full 32 bits, unlike the match request with its
    // low 16 bits.
    EXPECT_EQ(fields.U32(), kOperation);
    EXPECT_EQ(fields.U8(), 0u) << "the current season";
}

TEST_F(BattleArenaDialogTest, TheWaitShowsItsStatesTextsAndItsCancelWaitsForTheServer)
{
    InGamePanel_cl* inGame = panel;
    inGame->Toggle(BattleArenaAutoMatchingDialog_cl::kDialogType, nullptr);
    PumpAndUpdate();
    PumpAndUpdate();
    auto* wait = inGame->Find<BattleArenaAutoMatchingDialog_cl>();
    ASSERT_NE(wait, nullptr);
    ASSERT_TRUE(wait->IsOpen());
    struct Case
    {
        int32_t state;
        std::string text;
    };
    // States 1 and 2 come without text. The order matters: state 2 is last, and the check at the
    // end of the test expects the dialog to be in it still.
    for (const Case& c : {Case{1, ""}, Case{3, "Found"}, Case{4, "Ended"}, Case{2, ""}})
    {
        SCOPED_TRACE(c.state);
        wait->UpdateMatchingState(c.state);
        EXPECT_EQ(Calls(kWait, "SetMatchingState").back(), (std::vector<std::string>{std::to_string(c.state), c.text}));
    }
    // The cancel only opens a confirmation. Answering no sends nothing and leaves the dialog able
    // to ask again, so the second click and a yes give exactly one request.
    wait->OnClickMatchingCancel();
    EXPECT_EQ(GetMessageBox()->GetCurrentBoxId(), 29101);
    GetMessageBox()->AnswerCurrent(false);
    EXPECT_TRUE(Sent(51, 3).empty()) << "another button keeps the matching";
    wait->OnClickMatchingCancel();
    GetMessageBox()->AnswerCurrent(true);
    EXPECT_EQ(Sent(51, 3).size(), 1u);
    EXPECT_EQ(wait->GetMatchingState(), 2) << "the state waits for the reply";
}
} // namespace BattleArenaDialogTests
