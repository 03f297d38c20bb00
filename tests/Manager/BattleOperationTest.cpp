// The battle operation of an arena match: the revive wait of the local player's death from its earlier revivals
// and the maze's base seconds, member scores, and the result dialog that follows the end-of-match pop-up once.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/CBattleOperationManager.h"
#include "GameClient/Manager/IBattleOperationView.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/LocalPlayer.h"

namespace
{
constexpr uint32_t kArenaMe = 7;
// Only kArenaMe gets a character in the object manager. This id stays without one, and the kill
// line and member score tests rely on that.
constexpr uint32_t kArenaOther = 8;
constexpr uint16_t kFiveSecondArena = 900;
constexpr uint16_t kZeroSecondArena = 901;

// The base seconds of the revive wait sit in the first element of f9_11; the other elements keep
// their defaults.
tb_Maze_Info Arena(uint16_t id, uint8_t baseReviveSeconds)
{
    tb_Maze_Info row;
    row.id = id;
    row.kind = 12;
    row.f9_11[0] = baseReviveSeconds;
    return row;
}

constexpr int32_t kRewardItem = 11;
// This item gets an item row whose script id 9999 matches no script row, so it can be found but
// has no name to show.
constexpr int32_t kUnnamedItem = 12;

tb_Item RewardItem(int32_t id, uint32_t scriptId)
{
    tb_Item row;
    row.id = static_cast<uint32_t>(id);
    row.Item_Script_ID = scriptId;
    return row;
}

tb_item_script RewardScript(uint32_t id, const char16_t* name)
{
    tb_item_script script;
    script.id = id;
    script.itemName = name;
    return script;
}

OperationMemberInfo OperationMember(int32_t id, const char16_t* name, int32_t count)
{
    OperationMemberInfo member;
    member.memberId = id;
    member.name = name;
    member.count = count;
    // Ten times the count, so a notice built from the wrong field would read 30 where the test
    // expects 3.
    member.overheadValue = count * 10;
    return member;
}

// Scores 4/2 and 90 seconds left.
OperationInfo OperationState(std::vector<OperationMemberInfo> members)
{
    // The third and fourth values are score A and score B, the last two the start and end of the
    // match in seconds: 1090 - 1000 = 90.
    return OperationInfo{{0, 0, 4, 2, 1000, 1090}, std::move(members)};
}

// Stands in for the game's UI. The plain flags and the clock are what a test sets to steer the
// manager; the counters and vectors keep what the manager asked for, in call order, so a test can
// check both the values and how often a call came.
class RecordingOperationView final : public IBattleOperationView
{
public:
    int64_t now = 0;
    bool sceneActive = true;
    bool popupCurrent = false;
    bool hasResultDialog = true;
    int32_t popupsOpened = 0;
    int32_t dialogsShown = 0;
    int32_t hudHidden = 0;

    int64_t GetServerTime() const override { return now; }
    bool IsPlaySceneActive() const override { return sceneActive; }
    void OpenResultPopup() override
    {
        ++popupsOpened;
        // Opening makes the pop-up current by itself, so the result dialog stays held back until a
        // test clears this flag.
        popupCurrent = true;
    }
    bool IsResultPopupCurrent() const override { return popupCurrent; }
    bool ShowResultDialog() override
    {
        // A missing dialog is reported as false and not counted; the manager must take that answer
        // as "not shown yet".
        if (hasResultDialog) ++dialogsShown;
        return hasResultDialog;
    }
    void HideBattleHud() override { ++hudHidden; }
    // Joins the text id and its arguments with bars instead of looking up a text, so one
    // comparison checks the id, the arguments and their order: id 60522 with "me" and "3" gives
    // "60522|me|3".
    std::u16string FormatText(uint16_t textId, std::initializer_list<std::u16string> args) const override
    {
        const std::string id = std::to_string(textId);
        std::u16string text(id.begin(), id.end());
        for (const std::u16string& arg : args) text += u"|" + arg;
        return text;
    }
    bool HasScoreBoard() const override { return hasScoreBoard; }
    bool HasScoreTimer() const override { return hasScoreTimer; }
    void SetScoreBoardLayout(int32_t mode, int32_t rows) override { layouts.push_back({mode, rows}); }
    void SetScoreBoardRow(int32_t row, int32_t, int32_t characterClass, int32_t promotion, const std::u16string&,
                          int32_t, int32_t) override
    {
        // Keeps the row number and class here and the promotion in a parallel vector at the same
        // index; name and scores are dropped.
        rows.push_back({row, characterClass});
        promotions.push_back(promotion);
    }
    void StartScoreTimer(int32_t seconds) override { timerStarts.push_back(seconds); }
    void UpdateScoreTimer(int32_t seconds, int32_t scoreA, int32_t scoreB) override
    {
        timerUpdates.push_back({seconds, scoreA, scoreB});
    }
    void RemoveScoreTimer() override { ++timerRemovals; }
    void ShowNotices(const std::vector<std::u16string>& lines) override { notices.push_back(lines); }
    void PostRewardLine(const std::u16string& text) override { rewardLines.push_back(text); }
    void AddKillLine(uint32_t killerId, uint32_t victimId) override { killFeed.push_back({killerId, victimId}); }

    bool hasScoreBoard = true;
    bool hasScoreTimer = true;
    std::vector<std::pair<int32_t, int32_t>> layouts;
    std::vector<std::pair<int32_t, int32_t>> rows;
    std::vector<int32_t> promotions;
    std::vector<int32_t> timerStarts;
    std::vector<std::array<int32_t, 3>> timerUpdates;
    int32_t timerRemovals = 0;
    std::vector<std::vector<std::u16string>> notices;
    std::vector<std::u16string> rewardLines;
    std::vector<std::pair<uint32_t, uint32_t>> killFeed;
};

class BattleOperationTest : public ::testing::Test
{
protected:
    // The constructor body runs after all members are built, so the view exists by the time the
    // manager gets its address.
    BattleOperationTest() { operations.SetView(&view); }
    ~BattleOperationTest() override
    {
        // The manager is a singleton that outlives the fixture. Reset drops this test's deaths,
        // scores and results, and the view is detached before it is destroyed, so no pointer to it
        // stays behind.
        operations.Reset();
        operations.SetView(nullptr);
    }
    // Stands for one frame of the game loop, the step in which a waiting result can turn into the
    // dialog.
    void Frame() { operations.OnHandleCallback(nullptr); }

    // Declared before the objects and the player, so the rows are in place while those are built
    // and are destroyed after them.
    const Testing::CharacterTables tables{Testing::CharacterTableRows{
        .items = {RewardItem(kRewardItem, kRewardItem + 1000), RewardItem(kUnnamedItem, 9999)},
        .itemScripts = {RewardScript(kRewardItem + 1000, u"Arena Medal")},
        .mazes = {Arena(kFiveSecondArena, 5), Arena(kZeroSecondArena, 0)}}};
    CObjectMng objects;
    CMyPlayer& me = Testing::MakeLocalPlayer(objects, kArenaMe, "me");
    CBattleOperationManager& operations = CBattleOperationManager::GetInstance();
    RecordingOperationView view;
};

TEST_F(BattleOperationTest, TheReviveWaitGrowsWithEarlierRevivalsUpToThirtySeconds)
{
    struct Case
    {
        uint16_t maze;
        int32_t revivals;
        int32_t wait;
    };
    // The waits fit base + 5 for each earlier revival + 1: 5 + 0 + 1 = 6 and 5 + 15 + 1 = 21. Six
    // revivals on base 5 would give 36 and are held at 30, while base 0 gives 0 + 30 + 1 = 31.
    // Maze 0 has no row, so there is no wait however many revivals came before.
    const std::vector<Case> cases = {
        {kFiveSecondArena, 0, 6}, {kFiveSecondArena, 3, 21}, {kFiveSecondArena, 6, 30}, {kZeroSecondArena, 6, 31},
        {0, 6, 0},
    };
    for (const Case& c : cases)
    {
        // The cases share one manager, so the maze and the revive count are both set again before
        // each death.
        operations.PrepareOperation(c.maze);
        operations.SetReviveCount(kArenaMe, c.revivals);
        // The clock moves with the revivals (5000, 5003, 5006), so the death time checked below
        // must come from the view and not from a fixed value.
        view.now = 5000 + c.revivals;
        operations.OnCharacterKilled(kArenaMe, kArenaOther);
        EXPECT_EQ(operations.GetReviveWait(), c.wait) << "maze " << c.maze << ", " << c.revivals << " revivals";
        EXPECT_EQ(operations.GetDeathTime(), view.now);
        EXPECT_TRUE(operations.GetKillLines().empty()) << "the killer is not in the world";
    }
}

TEST_F(BattleOperationTest, TheWaitLeftCountsTheServersSecondsSinceTheDeath)
{
    operations.PrepareOperation(kFiveSecondArena);
    view.now = 5000;
    operations.OnCharacterKilled(kArenaMe, kArenaOther);
    ASSERT_EQ(operations.GetReviveWait(), 6);
    // What is left is the wait minus the seconds since the death: at 5004, 6 - 4 = 2. At 5010 the
    // result would be -4 and stops at 0; at 4990 the elapsed time would be -10 and counts as 0,
    // which leaves the full 6.
    const std::pair<int64_t, int32_t> cases[] = {{5000, 6}, {5004, 2}, {5006, 0}, {5010, 0}, {4990, 6}};
    for (const auto& [now, left] : cases)
    {
        view.now = now;
        EXPECT_EQ(operations.GetReviveWaitLeft(), left) << "at " << now << " (a clock before the death counts none)";
    }
    operations.ClearDeathTime();
    EXPECT_EQ(operations.GetDeathTime(), 0);
}

TEST_F(BattleOperationTest, AnotherPlayersDeathLeavesTheReviveWait)
{
    operations.PrepareOperation(kFiveSecondArena);
    operations.OnCharacterKilled(kArenaMe, kArenaOther);
    // The first argument is the one who died and the second the killer, the reverse of
    // AddKillLine. Here the local player is only the killer, so the 6 seconds from its own death
    // must stand.
    operations.OnCharacterKilled(kArenaOther, kArenaMe);
    EXPECT_EQ(operations.GetReviveWait(), 6);
}

TEST_F(BattleOperationTest, AMemberScoreCountsOnlyForAPlayerInTheWorld)
{
    operations.ReceiveMemberScore(kArenaMe, 40, 2);
    // The last argument is the revive count. For an id without a character the 5 is dropped, and
    // asking for it gives 0.
    operations.ReceiveMemberScore(kArenaOther, 10, 5);
    EXPECT_EQ(operations.GetReviveCount(kArenaMe), 2);
    EXPECT_EQ(operations.GetReviveCount(kArenaOther), 0);
}

TEST_F(BattleOperationTest, TheResultDialogOpensOnceAfterTheEndOfMatchPopup)
{
    OperationResultInfo mine;
    mine.memberId = kArenaMe;
    mine.rewardItemId = 11;
    mine.rewardCount = 3;
    OperationResultInfo other;
    other.memberId = kArenaOther;
    // The local player's entry is put second on purpose: FindMyResult has to search by member id,
    // while GetResult goes by position and gives null past the end.
    operations.ReceiveOperationResult({other, mine}, 1);
    EXPECT_EQ(view.popupsOpened, 1);
    EXPECT_EQ(operations.GetResultState(), CBattleOperationManager::kResultWaitingForPopup);
    EXPECT_EQ(operations.GetResultKind(), 1);
    ASSERT_NE(operations.FindMyResult(), nullptr);
    EXPECT_EQ(operations.FindMyResult()->rewardCount, 3);
    EXPECT_EQ(operations.GetResult(0)->memberId, static_cast<int32_t>(kArenaOther));
    EXPECT_EQ(operations.GetResult(2), nullptr);

    Frame();
    EXPECT_EQ(view.dialogsShown, 0) << "the pop-up is still the current box";
    view.popupCurrent = false;
    view.sceneActive = false;
    Frame();
    EXPECT_EQ(view.dialogsShown, 0) << "not while the play scene is inactive";
    view.sceneActive = true;
    // The second frame shows that kResultShown ends the waiting; without that state the dialog
    // would open again on each frame.
    Frame();
    Frame();
    EXPECT_EQ(view.dialogsShown, 1);
    EXPECT_EQ(view.hudHidden, 1);
    EXPECT_EQ(operations.GetResultState(), CBattleOperationManager::kResultShown);
}

TEST_F(BattleOperationTest, WithoutAResultDialogTheResultKeepsWaiting)
{
    view.hasResultDialog = false;
    // Even an empty result list starts the wait. The HUD is hidden only once the dialog has really
    // opened, so a failed opening must leave both the state and the HUD as they were.
    operations.ReceiveOperationResult({}, 0);
    view.popupCurrent = false;
    Frame();
    EXPECT_EQ(operations.GetResultState(), CBattleOperationManager::kResultWaitingForPopup);
    EXPECT_EQ(view.hudHidden, 0);
}

TEST_F(BattleOperationTest, TheFirstStateStartsTheTimerAndARisenCountIsAnnounced)
{
    operations.ReceiveOperationInfo(OperationState({OperationMember(kArenaMe, u"me", 2)}));
    EXPECT_EQ(view.timerStarts, std::vector<int32_t>{90});
    // One layout call with mode 1 and one row, as the state has one member.
    EXPECT_EQ(view.layouts, (std::vector<std::pair<int32_t, int32_t>>{{1, 1}}));
    EXPECT_TRUE(view.notices.empty()) << "no earlier state to compare with";
    EXPECT_EQ(operations.GetScoreA(), 4);
    EXPECT_EQ(operations.GetScoreB(), 2);

    // "me" rises from 2 to 3 and is announced with the new count, not the difference. "other" has
    // no earlier entry, so its 5 is no rise.
    operations.ReceiveOperationInfo(OperationState({OperationMember(kArenaMe, u"me", 3), OperationMember(kArenaOther, u"other", 5)}));
    EXPECT_EQ(view.timerStarts.size(), 1u) << "a second state does not restart the timer";
    // Both states update the timer, the first one in addition to starting it.
    ASSERT_EQ(view.timerUpdates.size(), 2u);
    EXPECT_EQ(view.timerUpdates[1], (std::array<int32_t, 3>{90, 4, 2}));
    ASSERT_EQ(view.notices.size(), 1u) << "the member beyond the earlier state's is not announced";
    EXPECT_EQ(view.notices[0], std::vector<std::u16string>{u"60522|me|3"});
    EXPECT_EQ(operations.GetMembers().size(), 2u);
    EXPECT_TRUE(operations.HasMembers());
}

TEST_F(BattleOperationTest, AMatchTimeBeyondThirtyTwoBitsStandsAtTheEndOfWhatTheTimerHolds)
{
    const struct
    {
        int32_t start;
        int32_t end;
        int32_t remaining;
    } kCases[] = {{-625511835, 1835619428, INT32_MAX}, {1835619428, -625511835, INT32_MIN}, {1000, 1090, 90}};
    // 1835619428 - (-625511835) is 2461131263, more than the 2147483647 an int32_t holds, so the
    // difference has to be taken in a wider type and then clamped. The second case is the same
    // distance below zero and ends at INT32_MIN.
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(c.start);
        EXPECT_EQ((OperationInfo{{0, 0, 0, 0, c.start, c.end}, {}}).RemainingSeconds(), c.remaining);
    }
}

TEST_F(BattleOperationTest, AFoundMatchPreparesTheBoardWithThePlayersRowAndSevenEmptyOnes)
{
    // Set before PrepareOperation, which reads it for row 0; 2 differs from the 0 of the empty
    // rows.
    me.SetPromotionLevel(2);
    operations.PrepareOperation(kFiveSecondArena);
    // The layout is asked for with 0 rows since no member is known yet, though eight rows are
    // filled: the player's in row 0 and empty ones with class 1 and promotion 0 after it.
    EXPECT_EQ(view.layouts, (std::vector<std::pair<int32_t, int32_t>>{{1, 0}}));
    ASSERT_EQ(view.rows.size(), 8u);
    EXPECT_EQ(view.rows[0], (std::pair<int32_t, int32_t>{0, me.GetClassId()}));
    EXPECT_EQ(view.rows[7], (std::pair<int32_t, int32_t>{7, 1}));
    EXPECT_EQ(view.promotions[0], 2) << "the player's own row shows its promotion";
    EXPECT_EQ(view.promotions[7], 0);
    EXPECT_EQ(operations.GetMatchMazeId(), kFiveSecondArena);
}

TEST_F(BattleOperationTest, TheRewardLineNamesTheItemAndFromTwoOnTheCount)
{
    const struct
    {
        int32_t item;
        int32_t count;
        // A count of 1 shows the bare name. No line comes for a count of 0, for an item without a
        // script row, or for 999, which has no item row at all.
        std::vector<std::u16string> lines;
    } cases[] = {{kRewardItem, 1, {u"Arena Medal"}},
                 {kRewardItem, 3, {u"Arena Medal x 3"}},
                 {kRewardItem, 0, {}},
                 {kUnnamedItem, 2, {}},
                 {999, 2, {}}};
    for (const auto& c : cases)
    {
        // The lines are cleared for each case but the timer removals are not, so the five cases
        // add up to the 5 checked at the end, including those without a reward line.
        view.rewardLines.clear();
        OperationResultInfo mine;
        mine.memberId = kArenaMe;
        mine.rewardItemId = c.item;
        mine.rewardCount = c.count;
        operations.ReceiveOperationResult({mine}, 0);
        EXPECT_EQ(view.rewardLines, c.lines) << c.item << " x " << c.count;
    }
    EXPECT_EQ(view.timerRemovals, 5) << "every result removes the score timer";
}
} // namespace
