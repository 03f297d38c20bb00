// The infinite tower's panel of the in-game panel: a stage result before the movie loads it and is shown once the
// movie is there (a later result replacing an earlier open); the clear result's texts depend on the stage, its
// rewards come from the chapter's row and the reward record; Escape and Enter go on or out as the view says; the
// failed result counts ten seconds down and then leaves the tower; going on after the fifth stage completes it.
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Table/Records/MakeToModeRecords.h"
#include "GameClient/Table/Records/MonsterToRandomChangeRecords.h"
#include "GameClient/Manager/CSharePointManager.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Network/Records/WorldRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Dungeon/EntranceRules.h"
#include "GameClient/UI/Dungeon/InfiniteTowerDialog_cl.h"
#include "GameClient/UI/Framework/IUISoundPlayer.h"
#include "GameClient/UI/Widgets/VScaleformGamePadManager.h"
#include "tests/Support/CharacterTables.h"
#include "tests/UI/InGame/InGamePanelFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace
{
// Drives the tower panel through a sample movie and checks it from two sides: the state its
// getters report, and the calls recorded on its root clip. The base fixture puts the panel in a
// play scene with its movie not yet loaded; a test then opens a view or sets a result, and pumping
// brings the movie in. A derived fixture adds six chapters with their mazes, monsters and texts.
// The scene queries, sound player, share points, options and pad layouts are shared beyond one
// test, so what a test changes there is put back or cleared at its end.
constexpr const char* kTowerRoot = InfiniteTowerDialog_cl::kRootClip;
constexpr uint32_t kStageItem = 510001;
constexpr uint32_t kMissionItem = 510002;

// The sounds the panel asks for, by name and kind.
class SoundLog final : public IUISoundPlayer
{
public:
    // The three kinds of play request go into one list in call order, so comparing the whole list
    // also proves that no further sound was asked for. Which of the three methods was used is not
    // kept.
    void PlayButtonSound(const std::string& name, int32_t variant) override { played.emplace_back(name, variant); }
    void PlayActSound(const std::string& name, int32_t variant) override { played.emplace_back(name, variant); }
    void PlayInSound(const std::string& name, int32_t variant) override { played.emplace_back(name, variant); }
    // Stops are left out of the list, so a test that compares the list says nothing about them.
    void StopActSound(const std::string&) override {}
    std::vector<std::pair<std::string, int32_t>> played;
};

class InfiniteTowerPanelTest : public Testing::InGamePanelFixture
{
protected:
    void SetUp() override
    {
        InGamePanelFixture::SetUp();
        // The movie has to be registered before a test opens the panel, because the load happens
        // on demand and takes the movie by this name.
        movies.RegisterMovieScript("infinitemaze.gfx", Testing::SampleMovie("infinitemaze"));
        // Each text spells out its own id, 46100 becoming "T46100", so an expected text shows
        // which id the panel looked up. 46202 is set apart below because it needs a placeholder
        // for the seconds.
        for (uint16_t id : {46100, 46101, 46102, 46103, 46104, 46105, 46106, 46107, 46304, 46200, 46201, 46203, 46204})
            uiStrings[id] = u"T" + DecimalText(id);
        uiStrings[46202] = u"Leaving in {0}";
        uiStrings[3114] = u"BP";
        uiText.Load();
        // Kept for TearDown: the installed player is a member of this fixture and must not stay
        // installed once the fixture is gone.
        previousSound = IUISoundPlayer::Get();
        IUISoundPlayer::Install(&sounds);
        // The panel works in the play scene.
        EntranceRules::SetPlaySceneQueries({.playSceneExists = [] { return true; }});
        Activate();
        PumpAndUpdate();
        tower = panel->Find<InfiniteTowerDialog_cl>();
        ASSERT_NE(tower, nullptr);
        ASSERT_FALSE(tower->HasFlashRoot()) << "the panel's movie loads on demand";
    }
    void TearDown() override
    {
        // An empty set takes away the lambdas installed by SetUp or by a test, so the next fixture
        // starts without a play scene.
        EntranceRules::SetPlaySceneQueries({});
        IUISoundPlayer::Install(previousSound);
        InGamePanelFixture::TearDown();
    }
    // The tower maze has loaded: the panel's movie comes with the in-tower view.
    void EnterTower()
    {
        // The first flag opens or closes the panel and the second chooses the in-tower view;
        // opening with false as the second flag gives the list view instead.
        tower->SetOpenUI(true, true);
        LoadMovie();
    }
    void LoadMovie()
    {
        // The first round must give the panel its root; the second runs with the root there,
        // before a test reads the view. A failed ASSERT in this helper ends only the helper, not
        // the test that called it.
        PumpAndUpdate();
        ASSERT_TRUE(tower->HasFlashRoot());
        PumpAndUpdate();
    }
    // Gathers the calls movie by movie, oldest first, since the movies were loaded. The log only
    // grows, so a test that cares about later calls takes the count beforehand and compares
    // against it.
    std::vector<ScaleformInvocation> CallsOf(const std::string& function) const
    {
        std::vector<ScaleformInvocation> calls;
        for (VScaleformMovieInstance* movie : movies.GetMovies())
            for (const ScaleformInvocation& call : movie->InvocationsOn(kTowerRoot))
                if (call.function == function) calls.push_back(call);
        return calls;
    }
    // The texts of the last call of the function.
    std::vector<std::u16string> LastTexts(const std::string& function) const
    {
        // The result is empty both when the function was not called and when its last call had no
        // arguments, so a test that indexes into it relies on a call having been made.
        const std::vector<ScaleformInvocation> calls = CallsOf(function);
        std::vector<std::u16string> result;
        if (calls.empty()) return result;
        for (const VScaleformValue& arg : calls.back().args)
            result.push_back(arg.GetStringW());
        return result;
    }

    SoundLog sounds;
    IUISoundPlayer* previousSound = nullptr;
    // Owned by the panel and looked up in SetUp; the tests only borrow it.
    InfiniteTowerDialog_cl* tower = nullptr;
};

TEST_F(InfiniteTowerPanelTest, AResultBeforeTheMovieReplacesTheOpenAndIsShownOnceTheMovieIsThere)
{
    // Opened without pumping, so this request is still waiting for the movie when the result
    // arrives.
    tower->SetOpenUI(true, true);
    STInfiniteTowerRewardInfo reward;
    reward.value4 = 75;
    tower->SetStageReward(reward, u"01m 15s ");
    tower->ShowStageResult(true);
    EXPECT_EQ(tower->GetViewState(), InfiniteTowerDialog_cl::kViewNone) << "nothing is shown before the movie";
    LoadMovie();
    EXPECT_EQ(tower->GetViewState(), InfiniteTowerDialog_cl::kViewCleared);
    EXPECT_TRUE(CallsOf("InfiniteMazeInGameVisible").empty()) << "the later result replaced the open";
    ASSERT_EQ(CallsOf("InfiniteMazeClearVisible").size(), 1u);
    // These are the texts of a stage before the last. The closing entry is the time handed to
    // SetStageReward, passed on unchanged down to its trailing space.
    const std::vector<std::u16string> expected = {u"T46100", u"T46101", u"T46102", u"T46103",
                                                  u"T46104", u"T46105", u"T46304", u"01m 15s "};
    EXPECT_EQ(LastTexts("SetInfiniteMazeClearText"), expected);
    const std::vector<std::pair<std::string, int32_t>> clearSound = {{"Clear_SG", 4}};
    // Only the clear sound is in the list: the replaced open did not play its "Window_SG" either.
    EXPECT_EQ(sounds.played, clearSound);
}

TEST_F(InfiniteTowerPanelTest, TheInTowerViewOpensWithItsSoundAndNeverHoldsThePlayer)
{
    tower->SetOpenUI(true, true);
    LoadMovie();
    EXPECT_EQ(tower->GetViewState(), InfiniteTowerDialog_cl::kViewInTower);
    EXPECT_TRUE(tower->IsInTower());
    EXPECT_FALSE(tower->IsOpen()) << "the in-tower view leaves the full panel closed";
    EXPECT_EQ(sounds.played, (std::vector<std::pair<std::string, int32_t>>{{"Window_SG", 2}}));
}

TEST_F(InfiniteTowerPanelTest, TheFifthStageShowsTheLastTextsAndGoingOnCompletesTheTower)
{
    EnterTower();
    tower->ShowStageResult(true);
    // The loop runs four times. Each Enter moves on one stage and the next result is shown at
    // once, so the stage goes 1, 2, 3, 4, 5 and the fifth stage's clear result is on screen when
    // the loop ends.
    for (int16_t stage = 1; stage < InfiniteTowerDialog_cl::kStagesPerChapter; ++stage)
    {
        ASSERT_EQ(tower->GetViewState(), InfiniteTowerDialog_cl::kViewCleared);
        EXPECT_TRUE(tower->OnEnterEvent()) << "Enter on the clear result goes on";
        EXPECT_EQ(tower->GetViewState(), InfiniteTowerDialog_cl::kViewNone);
        EXPECT_FALSE(tower->IsTowerCompleted());
        tower->ShowStageResult(true);
    }
    EXPECT_EQ(tower->GetCurrentStage(), 5);
    const std::vector<std::u16string> clearTexts = LastTexts("SetInfiniteMazeClearText");
    ASSERT_EQ(clearTexts.size(), 8u);
    // Only entries 4 and 5 depend on the stage: T46104 and T46105 on the earlier stages, T46106
    // and T46107 on the fifth.
    EXPECT_EQ(clearTexts[4], u"T46106");
    EXPECT_EQ(clearTexts[5], u"T46107");
    EXPECT_TRUE(tower->OnEscapeEvent()) << "Escape on the clear result goes on too";
    // The stage counter goes one past the last stage, and that is the state in which the tower
    // counts as completed.
    EXPECT_EQ(tower->GetCurrentStage(), 6);
    EXPECT_TRUE(tower->IsTowerCompleted());
}

TEST_F(InfiniteTowerPanelTest, TheFailedResultCountsTenSecondsDownOnceASecondAndThenLeaves)
{
    EnterTower();
    tower->ShowStageResult(false);
    ASSERT_EQ(tower->GetViewState(), InfiniteTowerDialog_cl::kViewFailed);
    EXPECT_EQ(LastTexts("SetInfiniteMazeFailedText"),
              (std::vector<std::u16string>{u"T46200", u"T46201", u"T46203", u"T46204"}));
    EXPECT_FALSE(tower->OnEscapeEvent()) << "Escape on the failed result goes on to the other widgets";
    // Taken after the result is shown, so the count below covers only the calls made by Update.
    const size_t before = CallsOf("SetInfiniteMazeFailedMessage").size();
    // The numbers match the time left rounded up: 9.9 seconds show 10, 9.8 still show 10 and so
    // make no new call, and 8.8 show 9.
    tower->Update(0.1f);
    EXPECT_EQ(LastTexts("SetInfiniteMazeFailedMessage"), std::vector<std::u16string>{u"Leaving in 10"});
    tower->Update(0.1f);
    EXPECT_EQ(CallsOf("SetInfiniteMazeFailedMessage").size(), before + 1) << "one number per second";
    tower->Update(1.0f);
    EXPECT_EQ(LastTexts("SetInfiniteMazeFailedMessage"), std::vector<std::u16string>{u"Leaving in 9"});
    EXPECT_TRUE(tower->IsExitCountdownRunning());
    // The steps now add up to 10.2 seconds, past the ten of the countdown, so this one Update has
    // to end it and leave the tower.
    tower->Update(9.0f);
    EXPECT_FALSE(tower->IsExitCountdownRunning());
    EXPECT_EQ(tower->GetViewState(), InfiniteTowerDialog_cl::kViewNone) << "the tower is left";
}

TEST_F(InfiniteTowerPanelTest, EnterOnTheFailedResultLeavesAndStopsTheCountdown)
{
    EnterTower();
    tower->ShowStageResult(false);
    // Enter gives the same end as the countdown running out, without waiting for it.
    EXPECT_TRUE(tower->OnEnterEvent());
    EXPECT_FALSE(tower->IsExitCountdownRunning());
    EXPECT_EQ(tower->GetViewState(), InfiniteTowerDialog_cl::kViewNone);
    EXPECT_FALSE(tower->IsTowerCompleted());
}

TEST_F(InfiniteTowerPanelTest, TheClearRewardsListTheStagesBpAndItemAndTheRecordsMissionReward)
{
    const Testing::CharacterTables tables{{}};
    tb_Infinite_Tower chapter{};
    chapter.id = 1;
    // Each of these arrays has one entry per stage, and entry 0 is stage 1: the item's id, then
    // its count, then the BP. The tower is on stage 1 here, so the rows read "X 3" for the item
    // and "X 250" for the BP.
    chapter.f10_14 = {kStageItem, 0, 0, 0, 0};
    chapter.f15_19 = {3, 0, 0, 0, 0};
    chapter.f20_24 = {250, 0, 0, 0, 0};
    tables.ReplaceTable("tb_Infinite_Tower", std::vector<tb_Infinite_Tower>{chapter});
    tb_Item stageItem{};
    stageItem.id = kStageItem;
    // The name and icon shown come from the script row that this id points to, not from the item
    // row. Both rows share one number here only to keep the data short.
    stageItem.Item_Script_ID = kStageItem;
    tb_Item missionItem{};
    missionItem.id = kMissionItem;
    missionItem.Item_Script_ID = kMissionItem;
    tables.ReplaceTable("tb_Item", std::vector<tb_Item>{stageItem, missionItem});
    tb_item_script stageScript{};
    stageScript.id = kStageItem;
    stageScript.itemName = u"Tower Coin";
    stageScript.iconName = u"Icon/Coin";
    tb_item_script missionScript{};
    missionScript.id = kMissionItem;
    missionScript.itemName = u"Tower Key";
    missionScript.iconName = u"Icon/Key";
    tables.ReplaceTable("tb_item_script", std::vector<tb_item_script>{stageScript, missionScript});
    STInfiniteTowerRewardInfo reward;
    // The mission reward comes from the record and not from the chapter's row: value3 is the
    // item's id and short2 its count, shown as "X 2".
    reward.value3 = static_cast<int32_t>(kMissionItem);
    reward.short2 = 2;
    // Loaded again because the tables were replaced after SetUp had loaded the texts.
    uiText.Load();
    tower->SetStageReward(reward, u"");
    // Shown before the movie is there, so the reward rows are filled in when the waiting result is
    // finally displayed.
    tower->ShowStageResult(true);
    LoadMovie();
    const std::vector<ScaleformInvocation> rows = CallsOf("SetInfiniteMazeClearRewordList");
    ASSERT_EQ(rows.size(), 2u) << "BP first, then the item";
    EXPECT_EQ(rows[0].args[0].GetStringW(), u"BP");
    EXPECT_EQ(rows[0].args[1].GetStringW(), u"X 250");
    EXPECT_EQ(rows[0].args[2].GetString(), "Icon/Item/Goods/Goods_BP.png");
    EXPECT_EQ(rows[1].args[0].GetStringW(), u"Tower Coin");
    EXPECT_EQ(rows[1].args[1].GetStringW(), u"X 3");
    // The table's icon path has no extension; the panel adds ".png" to it.
    EXPECT_EQ(rows[1].args[2].GetString(), "Icon/Coin.png");
    EXPECT_EQ(CallsOf("SetInfiniteMazeClearMissionRewordListClear").size(), 1u);
    EXPECT_EQ(LastTexts("SetInfiniteMazeClearMissionRewordList")[0], u"Tower Key");
    EXPECT_EQ(LastTexts("SetInfiniteMazeClearMissionRewordList")[1], u"X 2");
}
} // namespace

namespace
{
TEST_F(InfiniteTowerPanelTest, TheChapterOpenedNamesTheDistrictsPopUpOnceAndItsEndChoosesWhich)
{
    constexpr uint16_t kChapterName = 46900;
    const Testing::CharacterTables tables{{}};
    tb_Infinite_Tower chapter{};
    chapter.id = 1;
    // The chapter row holds a text id rather than the name itself, so the string below has to be
    // stored under the same id.
    chapter.f2 = kChapterName;
    tables.ReplaceTable("tb_Infinite_Tower", std::vector<tb_Infinite_Tower>{chapter});
    uiStrings[kChapterName] = u"Iron Stair";
    uiText.Load();
    std::u16string name;
    EXPECT_EQ(tower->TakeChapterPopup(name), 0) << "no chapter played, no pop-up";
    tower->SetOpenUI(true, true);
    LoadMovie();
    EXPECT_EQ(tower->GetChapterName(), u"Iron Stair");
    // The tower is not completed at this point, so the pop-up is the one for a chapter left early.
    // Taking it uses the name up, and the next call returns 0 again.
    EXPECT_EQ(tower->TakeChapterPopup(name), InfiniteTowerDialog_cl::kChapterLeftPopup);
    EXPECT_EQ(name, u"Iron Stair");
    EXPECT_EQ(tower->TakeChapterPopup(name), 0) << "the name goes to one pop-up";

    // The name was used up above, so the panel is closed and opened anew to have one ready for the
    // second ending.
    tower->SetOpenUI(false, true);
    tower->SetOpenUI(true, true);
    // Five results, each followed by a step on, take the stage from 1 to 6, which completes the
    // tower and changes the kind of pop-up.
    for (int16_t stage = 1; stage <= InfiniteTowerDialog_cl::kStagesPerChapter; ++stage)
    {
        tower->ShowStageResult(true);
        tower->RequestNextStage();
    }
    ASSERT_TRUE(tower->IsTowerCompleted());
    EXPECT_EQ(tower->TakeChapterPopup(name), InfiniteTowerDialog_cl::kChapterCompletedPopup);
}
} // namespace

namespace
{
TEST_F(InfiniteTowerPanelTest, TheLocalPlayersDeathReachesThePanelAsAFailedStage)
{
    EnterTower();
    IInfiniteTowerHost* host = IInfiniteTowerHost::Get();
    ASSERT_EQ(host, static_cast<IInfiniteTowerHost*>(tower)) << "the panel set up is the one a death reaches";
    // The call goes through the interface and carries no arguments; it must end in the same view
    // and running countdown as ShowStageResult(false).
    host->ShowStageFailed();
    EXPECT_EQ(tower->GetViewState(), InfiniteTowerDialog_cl::kViewFailed);
    EXPECT_TRUE(tower->IsExitCountdownRunning());
}
} // namespace

namespace
{
// The mazes and their names are numbered from these bases by a stage index that starts at 0: stage
// 3 has index 2, so maze 30003 and text 46912.
constexpr uint16_t kStageMazeBase = 30001;
constexpr uint16_t kStageNameBase = 46910;
constexpr uint16_t kMonsterGroup = 7;

// Chapters 1 to 6 of the share points 601 to 606, named 46901 to 46906; chapter 1's stages are the mazes 30001
// to 30005, named 46910 to 46914, its second stage fought by monster group 7.
std::vector<tb_Infinite_Tower> TowerChapters()
{
    std::vector<tb_Infinite_Tower> rows;
    for (uint16_t id = 1; id <= 6; ++id)
    {
        tb_Infinite_Tower row{};
        row.id = id;
        row.f2 = static_cast<uint16_t>(46900 + id);
        row.f4 = static_cast<int16_t>(600 + id);
        for (uint16_t stage = 0; stage < 5; ++stage)
            row.f5_9[stage] = static_cast<uint16_t>(kStageMazeBase + stage);
        // Entry 1 is stage 2. A 0 stands for no group, so the other stages send no monster rows
        // and a test can tell which stage was chosen.
        row.f25_29 = {0, kMonsterGroup, 0, 0, 0};
        rows.push_back(row);
    }
    return rows;
}

class InfiniteTowerStageViewTest : public InfiniteTowerPanelTest
{
protected:
    void SetUp() override
    {
        InfiniteTowerPanelTest::SetUp();
        // The rows must be in place before a test opens the panel. The base SetUp only finds the
        // panel and leaves it closed, so replacing them here is early enough.
        tables.ReplaceTable("tb_Infinite_Tower", TowerChapters());
        std::vector<tb_Maze_Info> mazes;
        for (uint16_t stage = 0; stage < 5; ++stage)
        {
            tb_Maze_Info maze{};
            maze.id = static_cast<uint16_t>(kStageMazeBase + stage);
            maze.textId28 = static_cast<uint16_t>(kStageNameBase + stage);
            mazes.push_back(maze);
            uiStrings[maze.textId28] = u"Stage " + DecimalText(stage + 1);
        }
        tables.ReplaceTable("tb_Maze_Info", mazes);
        // Ten monsters, the first 0 counted; the fourth has no script row.
        tb_Infinite_Tower_Monster group{};
        group.id = kMonsterGroup;
        std::vector<tb_Monster> monsters;
        std::vector<tb_Monster_script> scripts;
        for (uint32_t i = 0; i < 10; ++i)
        {
            // Slot i holds monster 140 + i with count i, named by script 900 + i. Slot 0 therefore
            // shows "X ?" and slot 9 shows "X 9"; since slot 3 is dropped, slot 9 ends up as row 8
            // of nine.
            group.f2_11[i] = 140 + i;
            group.f12_21[i] = static_cast<uint16_t>(i);
            tb_Monster monster{};
            monster.id = 140 + i;
            monster.nameScriptId = 900 + i;
            monster.f5 = u"Icon/Monster" + DecimalText(i);
            monsters.push_back(monster);
            tb_Monster_script script{};
            script.id = 900 + i;
            script.name = u"Crab " + DecimalText(i);
            // Leaves a gap at script 903, so monster 143 is in its table but has no name to show.
            if (i != 3) scripts.push_back(script);
        }
        tables.ReplaceTable("tb_Infinite_Tower_Monster", std::vector<tb_Infinite_Tower_Monster>{group});
        tables.ReplaceTable("tb_Monster", monsters);
        tables.ReplaceTable("tb_Monster_script", scripts);
        for (uint16_t id = 1; id <= 6; ++id)
            uiStrings[static_cast<uint16_t>(46900 + id)] = u"Chapter " + DecimalText(id);
        // The stage and chapter names were added after the base SetUp loaded the texts, so they
        // are loaded again.
        uiText.Load();
    }
    void TearDown() override
    {
        // The manager is a singleton and outlives the test; share points left in it would change
        // which chapters the next test sees listed.
        CSharePointManager::GetInstance().ClearSharePoints();
        InfiniteTowerPanelTest::TearDown();
    }
    // Imitates the click coming from the movie. The stage arrives as a double and counts from 1.
    void SelectStage(double stage) { Container()->CallExternal("onClickInfiniteSelectMazeStageBtn", {stage}); }

    const Testing::CharacterTables tables{{}};
};

TEST_F(InfiniteTowerStageViewTest, TheStageViewNamesTheFiveStagesAndTheChosenStagesMonstersWithAnUnknownCount)
{
    EnterTower();
    EXPECT_EQ(LastTexts("SetInfiniteMazeStage"),
              (std::vector<std::u16string>{u"Stage 1", u"Stage 2", u"Stage 3", u"Stage 4", u"Stage 5"}));
    // Opening the view already selects the current stage, so the caption names stage 1 before
    // anything is clicked.
    EXPECT_EQ(LastTexts("SetInfiniteSelectMazeChapter"), (std::vector<std::u16string>{u"Chapter 1", u"Stage 1"}));
    SelectStage(2);
    EXPECT_EQ(tower->GetSelectedStage(), 2);
    EXPECT_EQ(LastTexts("SetInfiniteSelectMazeChapter"), (std::vector<std::u16string>{u"Chapter 1", u"Stage 2"}));
    // Stage 1 has no monster group, so all rows gathered since the movie loaded belong to the
    // choice of stage 2.
    const std::vector<ScaleformInvocation> rows = CallsOf("SetInfiniteMazeMonsterList");
    ASSERT_EQ(rows.size(), 9u) << "the monster without a script row is left out";
    EXPECT_EQ(rows[0].args[0].GetStringW(), u"Crab 0");
    EXPECT_EQ(rows[0].args[1].GetStringW(), u"X ?") << "a count of 0";
    EXPECT_EQ(rows[0].args[2].GetString(), "Icon/Monster0.png");
    EXPECT_EQ(rows[8].args[1].GetStringW(), u"X 9");
}

TEST_F(InfiniteTowerStageViewTest, AStageFromTheMovieOutsideOneToFiveIndexesNoStageTable)
{
    EnterTower();
    // 0 and 6 lie just outside the range and -3 is negative. 1e12 does not fit a 32-bit integer,
    // and C++ leaves such a conversion from double undefined, so the range has to be checked on
    // the double itself.
    for (const double stage : {0.0, 6.0, -3.0, 1e12})
    {
        SCOPED_TRACE(stage);
        // Opening the view has already written one caption, so the check compares counts instead
        // of expecting none.
        const size_t captions = CallsOf("SetInfiniteSelectMazeChapter").size();
        SelectStage(stage);
        EXPECT_TRUE(CallsOf("SetInfiniteMazeMonsterList").empty());
        EXPECT_EQ(CallsOf("SetInfiniteSelectMazeChapter").size(), captions) << "no stage name, no caption";
    }
}

TEST_F(InfiniteTowerStageViewTest, AChapterWhoseSharePointIsOnlyAMazesEntryEndsTheChapterList)
{
    CSharePointManager& sharePoints = CSharePointManager::GetInstance();
    for (int32_t sharePoint : {601, 602, 604})
        sharePoints.ReceiveDistrictState(STDistrictStateInfo{sharePoint, 1, 0});
    // Chapter 3's share point is known only as a maze of district 601.
    sharePoints.ReceiveMazeState(STMazeStateInfo{{30001, 603, 601, 0, 5}, 0});
    // Proves that the manager does know 603, so chapter 3 is missing from the list because of the
    // kind of entry and not because nothing was received.
    ASSERT_NE(sharePoints.FindRewardEntry(603), nullptr);
    EnterTower();
    // 604 has a district state, yet chapter 4 is not listed either: the list stops at the first
    // gap instead of skipping it.
    EXPECT_EQ(CallsOf("SetInfiniteMazeList").size(), 2u) << "chapter 3 has no share point of its own";
}

TEST_F(InfiniteTowerStageViewTest, TheProgressTheEntranceHandedOverHoldsWhenThePanelsMovieFirstLoads)
{
    // All six chapters get a share point, so the list is not cut short and the locks of every row
    // can be checked.
    for (int32_t sharePoint : {601, 602, 603, 604, 605, 606})
        CSharePointManager::GetInstance().ReceiveDistrictState(STDistrictStateInfo{sharePoint, 1, 0});
    // The queries are handed over as one set, so playSceneExists is given again along with the
    // progress.
    EntranceRules::SetPlaySceneQueries({.playSceneExists = [] { return true; },
                                        .towerProgress = [] { return EntranceRules::TowerProgress{3, 0}; }});
    // The entrance opens before the tower maze loads the panel's movie.
    tower->ResetForEntrance();
    EnterTower();
    EXPECT_EQ(tower->GetProgressChapter(), 3);
    const std::vector<ScaleformInvocation> rows = CallsOf("SetInfiniteMazeList");
    ASSERT_EQ(rows.size(), 6u);
    for (size_t i = 0; i < rows.size(); ++i)
    {
        SCOPED_TRACE(i);
        // The third argument is the lock. A progress of 3 opens one chapter more, 1 to 4, and
        // leaves 5 and 6 locked.
        EXPECT_EQ(rows[i].args[2].GetBool(), i + 1 > 4) << "chapters 1 to 4 are open on the first climb";
    }
}

TEST_F(InfiniteTowerStageViewTest, TheChapterListEndsAtTheFirstChapterWithoutSharePointsAndLocksPastTheProgress)
{
    // 605 is left out while 606 is there, which separates ending the list at the gap from merely
    // leaving one chapter out.
    for (int32_t sharePoint : {601, 602, 603, 604, 606})
        CSharePointManager::GetInstance().ReceiveDistrictState(STDistrictStateInfo{sharePoint, 1, 0});
    EntranceRules::SetPlaySceneQueries({.playSceneExists = [] { return true; },
                                        .towerProgress = [] { return EntranceRules::TowerProgress{2, 0}; }});
    EnterTower();
    tower->SetOpenUI(false, true);
    // The entrance of the next climb takes the progress; the panel opens again.
    tower->ResetForEntrance();
    EXPECT_EQ(tower->GetProgressChapter(), 2);
    const size_t before = CallsOf("SetInfiniteMazeList").size();
    tower->SetOpenUI(true, true);
    std::vector<ScaleformInvocation> rows = CallsOf("SetInfiniteMazeList");
    // Drops the rows sent by the first opening, so that only those of the reopened panel are
    // checked.
    rows.erase(rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(before));
    ASSERT_EQ(rows.size(), 4u) << "chapter 5 has no share points: 6 is not listed";
    for (size_t i = 0; i < rows.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i].args[1].GetNumber(), static_cast<double>(i + 1));
        // The progress of 2 taken from the entrance opens chapters 1 to 3; of the four rows listed
        // only the last is locked.
        EXPECT_EQ(rows[i].args[2].GetBool(), i + 1 > 3) << "chapters 1 to 3 are open";
    }
}

TEST_F(InfiniteTowerStageViewTest, AfterTheFifthStageTheViewStaysAsItWasAndNoListIsIndexed)
{
    EnterTower();
    for (int16_t stage = 1; stage <= InfiniteTowerDialog_cl::kStagesPerChapter; ++stage)
    {
        tower->ShowStageResult(true);
        tower->RequestNextStage();
    }
    // Stage 6 would be index 5, one past the end of the chapter's five-entry arrays, so everything
    // below must get by without a stage entry.
    ASSERT_EQ(tower->GetCurrentStage(), 6);
    const size_t stageNames = CallsOf("SetInfiniteMazeStage").size();
    tower->SetOpenUI(true, true);
    EXPECT_EQ(CallsOf("SetInfiniteMazeStage").size(), stageNames) << "stage 6 leaves the view as it was";
    tower->ShowStageResult(true);
    EXPECT_EQ(tower->GetSelectedStage(), 6);
    EXPECT_TRUE(CallsOf("SetInfiniteMazeClearRewordList").empty()) << "no reward of a sixth stage";
}
} // namespace

namespace
{
TEST_F(InfiniteTowerPanelTest, EscapeAndEnterActByTheViewShown)
{
    enum class View
    {
        kList,
        kInTower,
        kCleared,
        kFailed
    };
    struct Case
    {
        const char* name;
        View view;
        // The expected return value of the key handler: true when the panel used the key, false
        // when it is passed on to the other widgets.
        bool escapeUsed;
        int32_t viewAfterEscape;
        bool enterUsed;
        int32_t viewAfterEnter;
    };
    // The list view and the failed result are opposites: the list closes on Escape and ignores
    // Enter, while the failed result ignores Escape and leaves on Enter.
    const Case cases[] = {
        {"the list view outside the tower", View::kList, true, InfiniteTowerDialog_cl::kViewNone, false,
         InfiniteTowerDialog_cl::kViewList},
        {"the in-tower view", View::kInTower, true, InfiniteTowerDialog_cl::kViewNone, true,
         InfiniteTowerDialog_cl::kViewNone},
        {"the clear result", View::kCleared, true, InfiniteTowerDialog_cl::kViewNone, true,
         InfiniteTowerDialog_cl::kViewNone},
        {"the failed result", View::kFailed, false, InfiniteTowerDialog_cl::kViewFailed, true,
         InfiniteTowerDialog_cl::kViewNone},
    };
    // Loads the movie first, so the views below change at once instead of waiting for it.
    EnterTower();
    auto show = [this](View view)
    {
        // Closing first gives every view the same starting point, whatever the previous key or
        // case left on screen.
        tower->SetOpenUI(false, true);
        if (view == View::kList) tower->SetOpenUI(true, false);
        if (view == View::kInTower) tower->SetOpenUI(true, true);
        if (view == View::kCleared) tower->ShowStageResult(true);
        if (view == View::kFailed) tower->ShowStageResult(false);
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        show(c.view);
        EXPECT_EQ(tower->OnEscapeEvent(), c.escapeUsed);
        EXPECT_EQ(tower->GetViewState(), c.viewAfterEscape);
        // Escape may have closed the view, so it is set up again before Enter is tried.
        show(c.view);
        EXPECT_EQ(tower->OnEnterEvent(), c.enterUsed);
        EXPECT_EQ(tower->GetViewState(), c.viewAfterEnter);
    }
    tower->SetOpenUI(false, true);
}
} // namespace

namespace
{
TEST_F(InfiniteTowerPanelTest, InGamepadPlayAResultViewTakesThePadsFocusFromItsFirstGroup)
{
    struct Case
    {
        const char* name;
        // 0 is gamepad play and 1 is mouse play, as the option stores it.
        int32_t useGamePad;
        bool cleared;
        const char* panelAfter;
        int32_t groupAfter;
        // How many new SetPadMode calls the result makes; the same number is expected of
        // SetPadStart.
        size_t padModes;
    };
    const Case cases[] = {
        {"the clear result in gamepad play", 0, true, "InfiniteTower", 0, 1},
        {"the failed result in gamepad play", 0, false, "InfiniteTower", 0, 1},
        {"a result in mouse play", 1, true, "Inventory", 5, 0},
    };
    VScaleformGamePadManager& pad = VScaleformGamePadManager::GlobalManager();
    // Remembered so that the layout is unloaded at the end only if this test was the one to fill
    // the manager.
    const bool emptyBefore = pad.GetPanelCount() == 0;
    const std::filesystem::path layout = std::filesystem::temp_directory_path() / "tower-pad-layout.xml";
    // The stream is a temporary and closes at the end of this statement, so the file is written in
    // full before LoadLayout reads it. The layout names only the inventory, which shows that the
    // tower's panel does not depend on the file.
    std::ofstream(layout) << "<GamePadData><ScaleformPanel PanelName=\"Inventory\"/></GamePadData>\n";
    ASSERT_TRUE(pad.LoadLayout(layout.string().c_str())) << "the tower's panel is one of the built-in ones";
    std::filesystem::remove(layout);
    COptionManager& options = COptionManager::GetInstance();
    const int32_t useGamePad = options.GetUseGamePad();
    EnterTower();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The call toggles, so it is made only when the mode is off; otherwise it would switch the
        // cursor away.
        if (!panel->IsUIMode()) panel->ToggleUIMode(false);
        ASSERT_TRUE(panel->IsUIMode()) << "the cursor is on";
        options.SetUseGamePad(c.useGamePad);
        // Each case starts from another panel and a group other than 0, so both taking the focus
        // and leaving it alone can be seen.
        pad.ActivatePanel("Inventory");
        pad.SetCurrentGroupId(5);
        const size_t modes = CallsOf("SetPadMode").size();
        const size_t starts = CallsOf("SetPadStart").size();
        tower->ShowStageResult(c.cleared);
        EXPECT_EQ(pad.GetCurrentPanelName(), c.panelAfter);
        EXPECT_EQ(pad.GetCurrentGroupId(), c.groupAfter);
        const std::vector<ScaleformInvocation> padModes = CallsOf("SetPadMode");
        ASSERT_EQ(padModes.size(), modes + c.padModes);
        ASSERT_EQ(CallsOf("SetPadStart").size(), starts + c.padModes);
        // In mouse play no call was added, so the last one in the log belongs to an earlier case
        // and must not be checked.
        if (c.padModes == 0) continue;
        EXPECT_EQ(padModes.back().args[0].GetNumber(), c.cleared ? 2.0 : 3.0) << "the view shown";
        EXPECT_EQ(CallsOf("SetPadStart").back().args[0].GetNumber(), 0.0);
    }
    // The option lives in a singleton, so the value found at the start is put back for later
    // tests.
    options.SetUseGamePad(useGamePad);
    if (emptyBefore) pad.Unload();
}

TEST_F(InfiniteTowerPanelTest, TakingTheCallbacksAwayLeavesTheMoviesLoadStateAsItWas)
{
    EnterTower();
    const uint32_t loaded = tower->GetMovieState();
    tower->UnregisterCallbacks();
    EXPECT_EQ(tower->GetMovieState(), loaded);
    // Registered again so that the panel reaches TearDown with its callbacks in place, as in the
    // other tests.
    tower->RegisterCallbacks();
}
} // namespace
