// The casual raid entrance over its shipped movie: the raid of the game day that starts at 09:00, the entries of
// the day's base maze with the bonus, the opening hours past midnight, the entry limits of matching, and force
// matching of the day's base maze.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/CParty.h"
#include "GameClient/Manager/CRaidOpenTimeManager.h"
#include "GameClient/Manager/CSharePointManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Network/Records/WorldRecords.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Table/Records/MakeToModeRecords.h"
#include "GameClient/UI/Dungeon/CasualRaidEnterUI_cl.h"
#include "GameClient/UI/Dungeon/EntranceRules.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "Platform/OS/Testing.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/LocalPlayer.h"
#include "tests/Support/PeerSocket.h"
#include "tests/UI/InGame/DialogFixture.h"

namespace CasualRaidEnterUITests
{
// Opens the raid entrance at a portal whose table rows name a raid for Monday and one for Sunday,
// and checks what it chooses, shows and sends. SetUp builds the rows, loads the opening times and
// replaces the play scene's queries; OpenAt then sets the server time and opens the entrance.
// Entry counters, the bonus flag, opening times and queries live outside the fixture, so TearDown
// puts each of them back. Requests are read from the connected peer.
constexpr const char* kRoot = CasualRaidEnterUI_cl::kRootClip;
constexpr uint16_t kPortal = 41;
constexpr int32_t kBox = 88;
constexpr uint16_t kBase = 20200;
constexpr uint16_t kMondayMaze = 20201;
constexpr uint16_t kSundayMaze = 20207;
constexpr uint16_t kForceMaze = 20210;
// Monday, 28 December 2026, 08:59 UTC (the test holds the wall clock, so local time is UTC).
constexpr int64_t kMondayBeforeNine = 1798448340;

// Builds a row that differs only in id and entry mode, so the base maze and the day's mazes share
// portal, element and limits.
tb_Maze_Info RaidMaze(uint16_t id, uint8_t entryMode = 0)
{
    tb_Maze_Info row;
    row.id = id;
    row.f3 = 9;
    row.elementKey = 3; // its element
    row.requiredLevel = 1;
    row.layerCode = entryMode;
    row.f9_11 = {5, 2, 0}; // five entries a day and two more with the bonus
    row.portalId = kPortal;
    return row;
}

class CasualRaidEnterUITest : public Testing::DialogFixture<CasualRaidEnterUI_cl>
{
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        tb_DailyMaze_Portal portal;
        portal.id = kPortal;
        portal.f2 = 4;
        // Monday (entry 0) and Sunday (entry 6): element, element name, base maze, the three mazes.
        const std::array<uint16_t, 6> monday = {3, 0, kBase, kMondayMaze, 0, 0};
        const std::array<uint16_t, 6> sunday = {3, 0, kBase, kSundayMaze, 0, 0};
        // The days lie one after another behind the first value, six values each. Monday takes
        // places 1 to 6; Sunday begins at 1 + 6 * 6 = 37.
        std::copy(monday.begin(), monday.end(), portal.f3_48.begin() + 1);
        std::copy(sunday.begin(), sunday.end(), portal.f3_48.begin() + 1 + 6 * 6);
        tables.ReplaceTable("tb_DailyMaze_Portal", std::vector<tb_DailyMaze_Portal>{portal});
        tables.ReplaceTable("tb_Maze_Info", std::vector<tb_Maze_Info>{RaidMaze(kBase), RaidMaze(kMondayMaze),
                                                                       RaidMaze(kSundayMaze), RaidMaze(kForceMaze, 5)});
        tb_Maze_OpenControl window;
        // The id is composed as maze * 10000 + 2 * 100 + 1, which gives 202010201 here.
        window.id = kMondayMaze * 10000 + 2 * 100 + 1; // Monday's first window
        window.f2 = 2;
        window.openTime = 2300;
        window.lengthMinutes = 120;
        tables.ReplaceTable("tb_Maze_OpenControl", std::vector<tb_Maze_OpenControl>{window});
        // Has to follow the table's replacement, since the manager takes its windows from the rows
        // present at this call.
        CRaidOpenTimeManager::GetInstance().LoadOpenControl();
        for (const uint16_t popup : {55053, 20000})
            popups[popup] = Testing::PopUpRow(popup, 1, 1, 1, {1});
        uiStrings[1] = u"OK";
        uiText.Load();
        ASSERT_TRUE(ConnectPeer());
        player.SetLevel(30);
        // The server clock reads the fixture's now at each call, so a test moves the time by
        // changing that member. The other answers keep the scene present, no maze cleared and none
        // new.
        EntranceRules::SetPlaySceneQueries({.playSceneExists = [] { return true; },
                                            .isCleared = [](int32_t, int32_t) { return false; },
                                            .isNewMaze = [](int32_t) { return false; },
                                            .serverClock = [this] { return now; }});
        // The wall clock stays at 08:59 in every test, and just the server time moves.
        OS::Testing::SetWallClockSeconds(kMondayBeforeNine);
        entrance = Dialog();
        ASSERT_NE(entrance, nullptr);
    }
    void TearDown() override
    {
        // A test may end with the entrance open or already closed, so it is closed only when
        // needed, and before the queries it may use are taken away.
        if (entrance && entrance->IsOpen()) entrance->SetOpenUI(false);
        // The clock query holds a pointer to this fixture and must not outlive it.
        EntranceRules::SetPlaySceneQueries({});
        CRaidOpenTimeManager::GetInstance().ReleaseOpenControl();
        CSharePointManager::GetInstance().ClearEnterMazeCounts();
        CSharePointManager::GetInstance().SetExtraEntryFlag(0);
        objects.DeleteAll();
        objects.DestroyMyPlayer();
        DialogFixture::TearDown();
    }
    // Opens the entrance at the portal as the world does and lets its movie arrive.
    void OpenAt(int64_t time)
    {
        // The time is set before the opening, because the day's raid is chosen from it.
        now = time;
        entrance->OpenPortal(1, kPortal, kBox);
        PumpAndUpdate();
        PumpAndUpdate();
        ASSERT_TRUE(entrance->HasFlashRoot());
        ASSERT_TRUE(entrance->IsOpen());
    }
    // The requests of a kind sent since the last look (each look takes what was sent).
    std::vector<Testing::PeerMessage> Sent(uint8_t main, uint8_t sub)
    {
        return Testing::SentOfKindBeforeMarker(socket, Peer(), main, sub);
    }
    void Counts(uint8_t entries, uint8_t extra)
    {
        // Counts under the base maze, not under the maze of the day that the entrance selects. The
        // id 20200 fits the entry's 16-bit field.
        CSharePointManager::GetInstance().UpdateEnterMazeCount(STMazeLimitEntry{static_cast<int16_t>(kBase), {entries, extra}});
    }

    // Members are initialised in this order, so the character tables and the object manager exist
    // before the player is made.
    const Testing::CharacterTables tables{{}};
    CObjectMng objects;
    CMyPlayer& player = Testing::MakeLocalPlayer(objects, 42, "Rowan");
    int64_t now = 0;
    CasualRaidEnterUI_cl* entrance = nullptr;
};

TEST_F(CasualRaidEnterUITest, TheGameDayStartsAtNineSoMondayMorningStillOffersSundaysRaid)
{
    struct Case
    {
        int64_t time;
        int32_t maze;
    };
    // One minute apart: 08:59 still belongs to Sunday's game day, and 09:00 exactly is the first
    // moment of Monday's.
    for (const Case& c : {Case{kMondayBeforeNine, kSundayMaze}, Case{kMondayBeforeNine + 60, kMondayMaze}})
    {
        SCOPED_TRACE(c.time);
        OpenAt(c.time);
        EXPECT_EQ(entrance->GetSelectedMazeId(), c.maze);
        entrance->CloseUI();
    }
}

TEST_F(CasualRaidEnterUITest, TheEntriesCountTheBaseMazeWithTheBonusAndTheWindowEndsPastMidnight)
{
    CSharePointManager::GetInstance().SetExtraEntryFlag(1);
    // 2 entries and 1 extra make the 3 shown, and the limit is 5 + 2 = 7. The counters lie under
    // the base maze while Monday's maze is selected.
    Counts(2, 1);
    OpenAt(kMondayBeforeNine + 60);
    EXPECT_EQ(ArrayElement(kRoot, "SetMazeInfo", 7, 2), "3 / 7(+2)");
    EXPECT_EQ(ArrayElement(kRoot, "SetEnteranceTimeInfo", 1, 0), "23:00");
    // 23:00 and 120 minutes give 1500 minutes, written as 25:00.
    EXPECT_EQ(ArrayElement(kRoot, "SetEnteranceTimeInfo", 2, 0), "25:00") << "the end is not wrapped at midnight";
}

TEST_F(CasualRaidEnterUITest, MatchingCountsBothCountersAgainstBothLimitsWithTheBonus)
{
    CSharePointManager::GetInstance().SetExtraEntryFlag(1);
    OpenAt(kMondayBeforeNine + 60);
    // The counters change after the opening and still decide the click, so matching reads them at
    // that moment.
    Counts(6, 1);
    entrance->OnClickAutoMatch(3, 0);
    EXPECT_EQ(GetMessageBox()->GetCurrentBoxId(), 55053) << "7 of 5 + 2";
    EXPECT_TRUE(Sent(18, 48).empty());
    // 5 + 1 = 6 stays below 7, though the entries alone have already reached the base limit of 5.
    Counts(5, 1);
    entrance->OnClickAutoMatch(3, 0);
    const auto asked = Sent(18, 48);
    ASSERT_EQ(asked.size(), 1u) << "6 of 7 still enters";
    // The request names the maze of the day, although the limits were counted for the base maze.
    EXPECT_EQ(asked[0].Reader().U32(), kMondayMaze);
    EXPECT_TRUE(entrance->ProcessKey(200, 0)) << "every key waits with the matching";
    entrance->OnClickEnter(3, 0);
    EXPECT_TRUE(Sent(4, 65).empty()) << "the enter button waits too";
}

TEST_F(CasualRaidEnterUITest, EnteringSendsTheChosenMazeAndClosesTheEntrance)
{
    OpenAt(kMondayBeforeNine + 60);
    // The refused choices come first, because the accepted click closes the entrance. 3 is the
    // first value beyond the range.
    entrance->OnClickEnter(3, 5);
    entrance->OnClickEnter(3, 3);
    EXPECT_TRUE(Sent(4, 65).empty()) << "a difficulty outside 0 to 2 chooses nothing";
    entrance->OnClickEnter(3, 0);
    EXPECT_EQ(Sent(4, 65).size(), 1u);
    EXPECT_FALSE(entrance->IsOpen());
    // Closing also forgets which kind of entrance was opened.
    EXPECT_EQ(entrance->GetKind(), -1);
}
} // namespace CasualRaidEnterUITests
