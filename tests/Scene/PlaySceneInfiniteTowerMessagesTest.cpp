// The infinite tower's stage reward and the day-event and coupon messages in the play scene: the reward reaches the
// tower panel with its clear time in the remaining-time form, the panel's way on and way out reach the server, a
// district after the tower names the chapter played, the account's benefit reaches the entrances' flag, the
// day-event boosts reach the maze entrance (an id listed twice keeps its first booster), and a coupon's answer is
// told in a box whose text follows the result code.
#include "GameClient/Manager/CSharePointManager.h"
#include "GameClient/Network/Records/CommonRecords.h"
#include "GameClient/Network/Records/FeatureRecords.h"
#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/UI/Dungeon/EntranceRules.h"
#include "GameClient/UI/Dungeon/InfiniteTowerDialog_cl.h"
#include "GameClient/UI/Dungeon/MazeEnterUI_cl.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/System/CouponInputDialog_cl.h"
#include "tests/Scene/DeliverReceived.h"
#include "tests/Scene/PlaySceneFixture.h"
#include "tests/Support/UITextRows.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace
{
using Testing::Payload;

class PlaySceneInfiniteTowerMessagesTest : public Testing::PlaySceneFixture
{
protected:
    void SetUp() override
    {
        PlaySceneFixture::SetUp();
        ShowMessageBoxes();
        uiText.texts = {{769, u"s"},
                        {770, u"m"},
                        {771, u"h"},
                        {18650, u"Registered"},
                        {18651, u"Not registered"},
                        {18652, u"You got {0}."},
                        {18654, u"That coupon was used."},
                        {18700, u"a tower key"},
                        {1, u"OK"}};
        uiText.Load();
        tower = FindDialog<InfiniteTowerDialog_cl>();
        ASSERT_NE(tower, nullptr);
    }
    void TearDown() override
    {
        UIManager::GetInstance().Deinit();
        PlaySceneFixture::TearDown();
    }
    // The title and text of the last box the container was asked to open.
    std::pair<std::u16string, std::u16string> LastBox() const
    {
        const VScaleformMovieInstance* movie =
            VScaleformManager::GlobalManager().GetMovieInstanceByFileName(panel->GetMovieFilePath());
        std::pair<std::u16string, std::u16string> box;
        if (!movie) return box;
        for (const auto& call : movie->GetCallLog())
            if (call.name == "OpenMessageBox" && call.args.size() > 1)
                box = {call.args[0].GetStringW(), call.args[1].GetStringW()};
        return box;
    }

    // The texts of the boxes that named a chapter played in the tower, oldest first.
    std::vector<std::u16string> ChapterBoxes() const
    {
        const VScaleformMovieInstance* movie =
            VScaleformManager::GlobalManager().GetMovieInstanceByFileName(panel->GetMovieFilePath());
        std::vector<std::u16string> texts;
        if (!movie) return texts;
        for (const auto& call : movie->GetCallLog())
            if (call.name == "OpenMessageBox" && call.args.size() > 2 &&
                (call.args[2].GetNumber() == InfiniteTowerDialog_cl::kChapterLeftPopup ||
                 call.args[2].GetNumber() == InfiniteTowerDialog_cl::kChapterCompletedPopup))
                texts.push_back(call.args[1].GetStringW());
        return texts;
    }

    Testing::UITextRows uiText;
    InfiniteTowerDialog_cl* tower = nullptr;
};

TEST_F(PlaySceneInfiniteTowerMessagesTest, TheStageRewardReachesTheTowerPanelWithItsClearTime)
{
    STInfiniteTowerRewardInfo reward{1, 2, 3, 510002, 4, 75};
    Payload(40, 4, reward).Deliver();
    const STInfiniteTowerRewardInfo& kept = tower->GetStageReward();
    EXPECT_EQ(kept.value3, 510002) << "the clear-mission reward item";
    EXPECT_EQ(kept.short2, 4) << "its count";
    EXPECT_EQ(kept.value4, 75);
    EXPECT_EQ(tower->GetClearTimeText(), u"01m 15s ") << "75 s as 75,000 ms in the remaining-time form";
}

TEST_F(PlaySceneInfiniteTowerMessagesTest, TheAccountsBenefitSetsAndClearsTheFlagTheEntrancesCountExtraEntriesBy)
{
    CSharePointManager& sharePoints = CSharePointManager::GetInstance();
    for (const uint8_t flag : {uint8_t{1}, uint8_t{0}})
    {
        SCOPED_TRACE(static_cast<int>(flag));
        Payload(3, 84, STByteIntResult{flag, 7}).Deliver();
        EXPECT_EQ(sharePoints.GetExtraEntryFlag(), flag);
    }
}

// Back in a district after the tower, the scene's activation names the chapter played: completed after going on
// from the fifth stage, left otherwise; after another maze, nothing.
TEST_F(PlaySceneInfiniteTowerMessagesTest, BackInADistrictFromTheTowerAPopUpNamesTheChapterPlayed)
{
    constexpr uint16_t kTowerMaze = 30110;
    constexpr uint16_t kOtherMaze = 30111;
    constexpr uint16_t kChapterName = 46900;
    constexpr int32_t kNoChapterBox = 0;
    struct Case
    {
        const char* name;
        uint16_t lastMaze;
        bool completed;
        int32_t box;
    };
    const Case cases[] = {
        {"the chapter left", kTowerMaze, false, InfiniteTowerDialog_cl::kChapterLeftPopup},
        {"the chapter completed", kTowerMaze, true, InfiniteTowerDialog_cl::kChapterCompletedPopup},
        {"another maze after the tower", kOtherMaze, false, kNoChapterBox},
    };
    tb_Infinite_Tower chapter{};
    chapter.id = 1;
    chapter.f2 = kChapterName;
    uiText.texts[kChapterName] = u"Iron Stair";
    for (const uint16_t popup :
         {InfiniteTowerDialog_cl::kChapterLeftPopup, InfiniteTowerDialog_cl::kChapterCompletedPopup})
        uiText.popups[popup] = Testing::PopUpRow(popup, 1, popup);
    VScaleformManager::GlobalManager().RegisterMovieScript("infinitemaze.gfx", Testing::SampleMovie("infinitemaze"));
    EntranceRules::SetPlaySceneQueries({.playSceneExists = [] { return true; }});
    // The box the activation left open, when it is one of the chapter's.
    auto chapterBox = []
    {
        const int32_t id = GetMessageBox()->GetCurrentBoxId();
        const bool named = id == InfiniteTowerDialog_cl::kChapterLeftPopup ||
                           id == InfiniteTowerDialog_cl::kChapterCompletedPopup;
        return named ? id : kNoChapterBox;
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The activation takes the container's movies with it: each visit starts on a container of its own.
        ShowMessageBoxes();
        tower = FindDialog<InfiniteTowerDialog_cl>();
        ASSERT_NE(tower, nullptr);
        MessageBoxDialog_cl* box = GetMessageBox();
        EnterMaze(kTowerMaze, 7);
        // The world's tables are written again with each world: the tower's rows go in after.
        characterTables->ReplaceTable("tb_Infinite_Tower", std::vector<tb_Infinite_Tower>{chapter});
        uiText.Load();
        tower->SetOpenUI(true, true);
        // The panel's movie loads with the tower maze and replays the open.
        for (int frame = 0; frame < 2; ++frame)
        {
            VScaleformManager::GlobalManager().Advance(0.0f);
            tower->Update(0.0f);
        }
        ASSERT_EQ(tower->GetChapterName(), u"Iron Stair") << "the chapter entered";
        if (c.completed)
            while (tower->GetCurrentStage() <= InfiniteTowerDialog_cl::kStagesPerChapter)
                tower->RequestNextStage();
        if (c.lastMaze != kTowerMaze) EnterMaze(c.lastMaze, 1);
        EnterDistrict(2);
        box->RemoveCurrentMessageBox();
        ASSERT_EQ(chapterBox(), kNoChapterBox);
        ASSERT_EQ(scene.ActivateScene(), 0);
        EXPECT_EQ(chapterBox(), c.box);
        box->RemoveCurrentMessageBox();
        scene.DeactivateScene();
        tower->SetOpenUI(false, true);
    }
    EntranceRules::SetPlaySceneQueries({});
}

TEST_F(PlaySceneInfiniteTowerMessagesTest, GoingOnAsksForTheNextStageAndLeavingAsksToExitTheMaze)
{
    tower->RequestNextStage();
    ASSERT_TRUE(Pump([&] { return !Peer().ReceivedOf(40, 3).empty(); }));
    EXPECT_EQ(tower->GetCurrentStage(), 2);
    tower->ExitTower();
    ASSERT_TRUE(Pump([&] { return !Peer().ReceivedOf(17, 35).empty(); }));
    Testing::PeerReader exit = Peer().ReceivedOf(17, 35).front().Reader();
    exit.U32();
    exit.U64();
    EXPECT_EQ(exit.U32(), 0u);
    EXPECT_EQ(exit.U32(), 0u);
    EXPECT_EQ(exit.U32(), 0u);
    EXPECT_EQ(exit.U8(), 1u);
    EXPECT_EQ(CountRequests(40, 3), 1u);
    EXPECT_EQ(CountRequests(17, 35), 1u);
}

TEST_F(PlaySceneInfiniteTowerMessagesTest, TheDayEventBoostsReachTheMazeEntranceAndARepeatedMazeKeepsItsFirst)
{
    MazeEnterUI_cl* entrance = FindDialog<MazeEnterUI_cl>();
    ASSERT_NE(entrance, nullptr);
    Payload boosts(42, 32);
    const int16_t fields[] = {3, 20011, 5, 20012, 6, 20011, 9};
    for (int16_t field : fields)
        boosts.Put(field);
    boosts.Deliver();
    const std::map<int16_t, int16_t> expected = {{20011, 5}, {20012, 6}};
    EXPECT_EQ(entrance->GetEventBoostList(), expected);
    Payload(42, 32, STDayEventBoosterList{}).Deliver();
    EXPECT_TRUE(entrance->GetEventBoostList().empty()) << "a new list replaces the old";
}

TEST_F(PlaySceneInfiniteTowerMessagesTest, ACouponsAnswerIsToldByItsResultCode)
{
    struct Case
    {
        const char* name;
        STTwoIntInfo reply;
        std::u16string title;
        std::u16string text;
    };
    const Case cases[] = {
        {"a used coupon", {3, 0}, u"Not registered", u"That coupon was used."},
        {"an unknown code", {9, 0}, u"Not registered", u"Not registered"},
        {"a gift whose text exists", {0, 0x10000 + 18700}, u"Registered", u"You got a tower key."},
        {"a gift without a text", {0, 7}, u"Registered", u"String : 7"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Payload(42, 33, c.reply).Deliver();
        EXPECT_EQ(LastBox(), std::make_pair(c.title, c.text));
        GetMessageBox()->RemoveCurrentMessageBox();
    }
}
} // namespace
